#pragma once

// A reading check written apart from the engine's: where each listed word reads in a finished
// grid, found by walking the grid cell by cell.
#include "grid.h"
#include "placement.h"
#include "puzzle.h"

#include <QString>

#include <algorithm>
#include <set>
#include <utility>

// The places where a word reads in a grid, forwards or backwards along any of the eight
// directions: each as its two end cells, in order, so that a palindrome's two readings are one.
inline std::set<std::pair<int, int>> placesOf(const vg::Grid &grid, const vg::Word &word)
{
    using namespace vg;
    std::set<std::pair<int, int>> places;
    const auto n = static_cast<int>(word.size());
    for (int row = 1; row <= grid.rows(); ++row) {
        for (int col = 1; col <= grid.cols(); ++col) {
            for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
                const Step step = DirectionStep(direction);
                int k = 0;
                while (k < n && grid.isPuzzleCell(row + k * step.row, col + k * step.col)
                       && grid.at(row + k * step.row, col + k * step.col) == word[std::size_t(k)])
                    ++k;
                if (k < n)
                    continue;
                const int first = row * 100 + col;
                const int last = (row + (n - 1) * step.row) * 100 + col + (n - 1) * step.col;
                places.insert({std::min(first, last), std::max(first, last)});
            }
        }
    }
    return places;
}

// How often a word reads inside another word's own letters, forwards or backwards.
inline int readingsInside(const vg::Word &word, const vg::Word &other)
{
    vg::Grid line(1, int(other.size()), vg::kEmptyCell);
    for (std::size_t k = 0; k < other.size(); ++k)
        line.set(1, int(k) + 1, other[k]);
    return int(placesOf(line, word).size());
}

// A listed word in the grid that does not read in the finished grid exactly as many times as it
// is listed (ORO hidden inside TESORO reads once; a word listed twice, twice), unless it reads
// inside more laid words than that; empty when there is none.
inline QString UnfairReading(const vg::Puzzle &puzzle)
{
    using namespace vg;
    const QStringList listed = puzzle.words();
    for (const QString &text : listed) {
        const Word word = CellsOf(text);
        int laid = 0;
        int inside = 0;
        for (int i = 0; i < listed.size(); ++i) {
            if (listed[i] == text)
                laid += puzzle.notInGrid(i) ? 0 : 1;
            else if (!puzzle.notInGrid(i))
                inside += readingsInside(word, CellsOf(listed[i]));
        }
        const auto found = placesOf(puzzle.grid(), word);
        if (int(found.size()) != std::max(laid, inside))
            return QStringLiteral("%1 reads %2 times in\n%3")
                .arg(text)
                .arg(found.size())
                .arg(GridText(puzzle.grid()));
    }
    return {};
}
