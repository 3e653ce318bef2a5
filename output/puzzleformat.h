#pragma once

// The puzzle's sheet and file, written and read in one place: the lines of the printout, the
// file that adds the solution to them, and the reader that takes the file back.

#include "codepage.h"
#include "grid.h"
#include "puzzle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vg {

// Between two listed words on the printed list and in the file. Word entry ends a word at a comma
// (EntryLines), so no listed word holds one, and the list line reads back as the words it was
// written from. (Files of an older version may hold a word with a comma and no blank after it,
// such as 3,14: it reads back whole.)
inline const QString kWordSeparator = QStringLiteral(", ");

// The word list's line: the words with the separator between them and "." after the last; empty
// for no word.
QString WordListLine(const QStringList &words);

// The sheet's text under a first line: that line, the maker's address, an empty line, the grid
// text (which ends with its own line break), an empty line, "Lista delle parole:", an empty line
// and the word list's line; with a chiave, an empty line and the chiave's line (ChiaveLine: its
// lengths, never the phrase). Lines are separated by CR LF; the last line has no break of its
// own. The list is the puzzle's as it stands: it may have lost words since completion, while the
// grid keeps them.
QString SheetText(const Puzzle &puzzle, const QString &firstLine);
// The sheet under the puzzle's title, as it is printed.
QString PrintDocumentText(const Puzzle &puzzle);
// The answer key's chiave line: the phrase itself, and the definition; empty without a chiave.
QString ChiaveSolutionLine(const Chiave &chiave);
// The words as the answer key lists them, each with the number that marks it in the grid: its
// place in the list, from 1.
QStringList NumberedWords(const QStringList &words);
// The answer key's text: the sheet under the title and " - Soluzione", its list numbered, its
// chiave line giving the phrase.
QString SolutionSheetText(const Puzzle &puzzle);
// The sheet's line number (from 0) of the grid's first row.
inline constexpr int kSheetGridFirstLine = 3;

// The puzzle file's text: the printed sheet (with a chiave, its line too), a line holding one
// blank, "Soluzione:" and the solution rows (each cell followed by one blank), every line ended
// by CR LF. The chiave's phrase stands in the grid at the solution's "." cells.
QString PuzzleFileText(const Puzzle &puzzle);

// A puzzle as its file holds it.
struct SavedPuzzle
{
    QString title;
    int size = 0; // rows and columns
    QStringList words;
    Grid grid;     // the finished grid
    Grid solution; // its letters of the hidden words, "." elsewhere
    // The phrase read from the grid at the solution's "." cells by the lengths of its line.
    Chiave chiave;
};

// The lines of a saved puzzle besides its 2R rows of grid and solution, and those a chiave adds:
// every count is odd.
inline constexpr int kPuzzleFileLines = 9;
inline constexpr int kChiaveFileLines = 2;

// What reading a file came to: the puzzle, or why it did not open, as the user is told it.
struct ReadOutcome
{
    enum class Failure {
        None,
        // Not a saved puzzle: problem says which line, and what it should have been.
        NotAPuzzle,
        // No file at the path: moved, renamed, deleted, or on a drive that is not there now.
        Missing,
        // The system would not give the file's bytes: problem gives its words for why.
        Unreadable,
        // A saved puzzle in every line, but a listed word or the chiave holds a letter that the
        // code page lacks (a file from Linux, opened on Windows): problem names the line, the
        // word and the letter. The title and the definition may hold one: they can be mended
        // before the puzzle is saved here.
        CodePage,
    };
    std::optional<SavedPuzzle> puzzle;
    Failure failure = Failure::None;
    QString problem;
};

// The text of a puzzle file from either system: UTF-8 (Linux), else the Windows code page (the
// system's own on Windows, the Western one elsewhere); nothing when it is neither.
std::optional<QString> DecodePuzzleText(const QByteArray &bytes);

// Reads a puzzle file as the program writes it on either system: text in UTF-8 or the Windows
// code page (DecodePuzzleText), lines ended by CR LF or LF, the last one with or without its end;
// 2R + 9 lines for a grid of R from 10 to 21 a side (kPuzzleFileLines): the title, the maker's
// address, an empty line, R grid rows (each cell one character and a blank), an empty line, "Lista
// delle parole:", an empty line, the words
// (", " between them, "." after the last; the line empty for none), a line of one blank,
// "Soluzione:" and R solution rows, every solution cell "." or the grid's character. Every word
// is one that word entry would list as it stands. A puzzle with a chiave has 2R + 11 lines: after
// the words an empty line and "Chiave: " with the lengths ("4, 6", "1'3, 1, 6"), then " - " (or,
// from an editor that made it a dash, " – ") and the definition when there is one; the lengths add
// up to the solution's "." cells, whose grid letters spell the phrase. A file of 53 lines can only
// be a 21 x 21 with a chiave, and is read as one. Last, the words and the chiave are checked
// against the code page that this system's files are written in.
ReadOutcome ReadPuzzleFile(const QByteArray &bytes, const CodePage &codePage = {});

// The largest puzzle file: a saved 21 x 21 puzzle with a full list is a few kilobytes.
inline constexpr qint64 kLargestPuzzleFile = 64 * 1024;

// What the file at the path holds, as ReadPuzzleFile reads it; only a regular file up to
// kLargestPuzzleFile is read (never a device, a folder or a large file). A path where no file is
// found is Missing, before anything else.
struct FileRead
{
    ReadOutcome read;
    // The file's bytes, when it was read.
    QByteArray bytes;
};
FileRead ReadPuzzleFileAt(const QString &path, const CodePage &codePage = {});

} // namespace vg
