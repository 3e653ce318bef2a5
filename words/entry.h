#pragma once

#include "codepage.h"
#include "puzzlelimits.h"
#include "sizefields.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace vg {

// The outcome of Enter in the word entry field, once the grid size has been confirmed.
struct WordEntry
{
    enum class Outcome {
        TooLong, // takes more cells than the rows or the columns have
        Empty,   // nothing but blanks: ignored without a message
        // holds a character that cannot stand alone in a cell: a combining mark left over, or a
        // character this system knows nothing of
        UnfitCharacter,
        // holds a letter of a right-to-left script: the grid would read it mirrored against the
        // list
        RightToLeft,
        // holds a character that cannot show in one cell: an emoji or another symbol, a letter
        // drawn twice as wide as a cell (see character)
        NoCell,
        // (Windows) holds a letter that the code page lacks, so the puzzle's file could not hold
        // it (see character)
        NotInCodePage,
        TooShort, // takes fewer than three cells
        Accepted,
    };
    Outcome outcome = Outcome::Empty;
    // The word as it goes into the list: invisible format characters (a soft hyphen, a
    // zero-width space, a direction mark) removed, composed (NFC), blanks at both ends removed,
    // upper-cased.
    QString word;
    // The cells it takes (blanks and full stops take none): the amount it takes from the
    // available characters.
    int length = 0;
    // With NoCell and NotInCodePage: the character.
    QString character;
};

// Whether a character shows in one cell of the grid: not a symbol (an emoji, a currency sign), not
// a letter drawn two cells wide.
bool ShowsInOneCell(char32_t c);

// A typed text as the list or the puzzle keeps it: invisible format characters removed, composed
// (NFC), blanks at both ends removed, upper-cased.
QString EntryText(QStringView typed);

// The first check of those that word entry makes of each character that the text fails, in this
// order: a character unfit for a cell, right to left, a character that cannot show in a cell,
// (Windows) a letter the code page of the puzzle's file lacks; Accepted when it fails none.
// character, when given, takes the character named by the last two.
WordEntry::Outcome CharacterCheck(const QString &text, QString *character = nullptr,
                                  const CodePage &codePage = {});

// Decides what Enter does with the entry field's text. The checks come in this order: too long
// (against the leading numbers of the two size fields, unrounded), empty, a character unfit for a
// cell, right to left, a character that cannot show in a cell, a letter the code page lacks, too
// short; each goes by the word as listed.
WordEntry DecideWordEntry(QStringView typed, const GridSize &size, const CodePage &codePage = {});

// The lines of the entry field's text, each to be entered as if typed alone: a pasted list holds
// several. Breaks are CR LF, LF, CR, the Unicode line and paragraph separators and the tab (a
// table pasted from a spreadsheet gives each of its cells) and the comma, so that "cane, gatto"
// lists two words and no listed word ever holds the comma that separates the words of a printed
// list; every other control character becomes a blank. A text without a break gives one line.
// starts, when given, takes where each line begins in the text.
QStringList EntryLines(QStringView text, std::vector<qsizetype> *starts = nullptr);

// The title as its field holds it: a line break or another control character (pasted with the
// title) becomes a blank, as it would otherwise print as a line of its own and could never be
// part of a file's name.
QString TitleText(QStringView typed);

} // namespace vg
