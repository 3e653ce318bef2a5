// Fuzzes the reader of saved puzzles with any file: it never crashes, a file it takes holds a
// puzzle the program could have written (its size, its solution within its grid), and that
// puzzle, written again, reads back the same, its chiave too.
#include "document.h"
#include "puzzle.h"
#include "puzzleformat.h"
#include "puzzlelimits.h"

#include <QByteArray>
#include <QStringEncoder>

#include <cstdlib>

using namespace vg;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ReadOutcome read = ReadPuzzleFile(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!read.puzzle) {
        check(!read.problem.isEmpty());
        return 0;
    }
    const SavedPuzzle &saved = *read.puzzle;
    check(read.problem.isEmpty());
    check(saved.size >= kMinGridSize && saved.size <= kMaxGridSize);
    check(saved.grid.rows() == saved.size && saved.solution.cols() == saved.size);
    check(!saved.title.isEmpty());
    for (int r = 1; r <= saved.size; ++r) {
        for (int c = 1; c <= saved.size; ++c) {
            const Cell cell = saved.solution.at(r, c);
            check(cell == kEmptyCell || cell == saved.grid.at(r, c));
        }
    }

    // The puzzle takes the title without the blanks at its ends; one of blanks alone is no
    // title, and such a puzzle is never saved again.
    Puzzle puzzle;
    puzzle.restore(saved.title, saved.size, saved.words, saved.grid, saved.solution, saved.chiave);
    check(puzzle.title() == saved.title.trimmed());
    if (puzzle.title().isEmpty())
        return 0;
    const ReadOutcome again
        = ReadPuzzleFile(QStringEncoder(QStringConverter::System).encode(PuzzleFileText(puzzle)));
    check(again.puzzle.has_value());
    check(again.puzzle->title == puzzle.title() && again.puzzle->words == saved.words);
    check(GridText(again.puzzle->grid) == GridText(saved.grid));
    check(GridText(again.puzzle->solution) == GridText(saved.solution));
    check(again.puzzle->chiave == saved.chiave);
    return 0;
}
