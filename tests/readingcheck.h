#pragma once

// A reading check written apart from the engine's: where each listed word reads in a finished
// grid, found by walking the grid cell by cell.
#include "grid.h"
#include "placement.h"
#include "puzzle.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <map>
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

// The cells of a place, from its first end to its last.
inline std::set<int> cellsOf(const std::pair<int, int> &place)
{
    const int rows = place.second / 100 - place.first / 100;
    const int cols = place.second % 100 - place.first % 100;
    const int steps = std::max(std::abs(rows), std::abs(cols));
    std::set<int> cells;
    for (int k = 0; k <= steps; ++k) {
        const int row = place.first / 100 + (steps ? rows / steps * k : 0);
        const int col = place.first % 100 + (steps ? cols / steps * k : 0);
        cells.insert(row * 100 + col);
    }
    return cells;
}

// A listed word in the grid that does not read in the finished grid exactly as many times as it
// is listed (ORO hidden inside TESORO reads once; a word listed twice, twice), unless it reads
// inside longer listed words in the grid at more places than that (two words crossing over the
// same three cells, PERA and MARE read backwards, hold ERA once); empty when there is none. A
// word and its reverse partner (ASSO and OSSA) share their places: together they read as often
// as the more listed of the two; two texts of the same letters (FIUME PO and FIUMEPO) read as
// often as both are listed.
inline QString UnfairReading(const vg::Puzzle &puzzle)
{
    using namespace vg;
    const QStringList listed = puzzle.words();
    // By text, the places of each listed word.
    std::map<QString, std::set<std::pair<int, int>>> places;
    for (const QString &text : listed) {
        if (!places.count(text))
            places[text] = placesOf(puzzle.grid(), CellsOf(text));
    }
    const auto laidTimes = [&](const QString &text) {
        int laid = 0;
        for (int i = 0; i < listed.size(); ++i)
            laid += listed[i] == text && !puzzle.notInGrid(i) ? 1 : 0;
        return laid;
    };
    for (const QString &text : listed) {
        const Word cells = CellsOf(text);
        const Word reversed(cells.rbegin(), cells.rend());
        int laid = laidTimes(text);
        const auto &found = places[text];
        std::set<std::pair<int, int>> inside;
        for (int i = 0; i < listed.size(); ++i) {
            if (listed[i] == text || puzzle.notInGrid(i))
                continue;
            const Word host = CellsOf(listed[i]);
            // Typed apart (FIUME PO, FIUMEPO), the same letters are two words, each laid.
            if (host == cells) {
                laid += laidTimes(listed[i]);
                continue;
            }
            if (host == reversed) {
                laid = std::max(laid, laidTimes(listed[i]));
                continue;
            }
            if (host.size() <= cells.size())
                continue;
            for (const auto &hostPlace : places[listed[i]]) {
                const std::set<int> hostCells = cellsOf(hostPlace);
                for (const auto &place : found) {
                    if (hostCells.count(place.first) && hostCells.count(place.second))
                        inside.insert(place);
                }
            }
        }
        if (int(found.size()) != std::max(laid, int(inside.size())))
            return QStringLiteral("%1 reads %2 times in\n%3")
                .arg(text)
                .arg(found.size())
                .arg(GridText(puzzle.grid()));
    }
    return {};
}
