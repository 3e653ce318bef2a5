#include "completion.h"

#include "readings.h"

#include <algorithm>

namespace vg {

bool TakesADecoy(Cell c)
{
    return c != kEmptyCell && c != kNoCell && !TakesNoCell(c) && !(c >= U'A' && c <= U'Z');
}

std::vector<Cell> FillAlphabet(const Grid &solution)
{
    std::vector<Cell> alphabet;
    for (Cell c = U'A'; c <= U'Z'; ++c)
        alphabet.push_back(c);
    std::vector<Cell> held;
    for (int row = 1; row <= solution.rows(); ++row) {
        for (int col = 1; col <= solution.cols(); ++col) {
            const Cell c = solution.at(row, col);
            if (TakesADecoy(c))
                held.push_back(c);
        }
    }
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    alphabet.insert(alphabet.end(), held.begin(), held.end());
    return alphabet;
}

QString CompleteGrid(Grid &sGrid, Grid &sGridTemp, RandomSource &random, const QStringList &listed)
{
    for (int row = 1; row <= sGrid.rows(); ++row) {
        for (int col = 1; col <= sGrid.cols(); ++col)
            sGridTemp.set(row, col, sGrid.at(row, col));
    }
    const std::vector<Cell> alphabet = FillAlphabet(sGrid);
    const ListedWords words(listed);
    const auto completesAWord = [&](int row, int col) {
        // A reading through this cell holds a fill letter, so it is never one that was laid.
        return words.readingsThrough(sGrid, row, col, [](const Reading &) { return true; });
    };
    const auto draw = [&random](const std::vector<Cell> &from) {
        return from[std::size_t(ScaleDraw(random.draw(), double(from.size()), 0))];
    };

    // Every character of the hidden words outside A to Z stands in the fill too, once for each
    // time it stands in the words, where the empty cells allow: the one À of a grid is never the
    // one in CITTÀ by chance. Each goes to an empty cell drawn at random, or the next one along
    // where it would complete a listed word.
    std::vector<std::pair<int, int>> empty;
    std::vector<Cell> decoys;
    for (int row = 1; row <= sGrid.rows(); ++row) {
        for (int col = 1; col <= sGrid.cols(); ++col) {
            const Cell c = sGrid.at(row, col);
            if (c == kEmptyCell)
                empty.emplace_back(row, col);
            else if (TakesADecoy(c))
                decoys.push_back(c);
        }
    }
    // The decoys placed, where they stand.
    std::vector<std::pair<std::pair<int, int>, Cell>> placed;
    const auto fits = [&](std::pair<int, int> at, Cell decoy) {
        sGrid.set(at.first, at.second, decoy);
        return !completesAWord(at.first, at.second);
    };
    // Of the decoys placed, those a chain of moves has taken in.
    std::vector<bool> visited;
    // The decoy into the empty cell e, where it completes no word; false leaves the cell empty.
    const auto takeEmpty = [&](std::size_t e, Cell decoy) {
        if (!fits(empty[e], decoy)) {
            sGrid.set(empty[e].first, empty[e].second, kEmptyCell);
            return false;
        }
        placed.push_back({empty[e], decoy});
        visited.push_back(true);
        empty.erase(empty.begin() + std::ptrdiff_t(e));
        return true;
    };
    // Where no empty cell takes a decoy, an earlier one may have taken the only cell that would
    // (a 2 beside R and E, completing RE2, where that 2 could have stood elsewhere): it gives
    // its cell up and moves on, to an empty cell or to another decoy's cell in turn. Every cell
    // changed is read again as it changes, so a chain of moves never completes a word either.
    const auto makeRoom = [&](auto &self, Cell decoy) -> bool {
        for (std::size_t p = 0; p < placed.size(); ++p) {
            const auto [at, moved] = placed[p];
            // A cell where this decoy would complete a word stays open to the others of the chain.
            if (visited[p] || moved == decoy)
                continue;
            if (!fits(at, decoy)) {
                sGrid.set(at.first, at.second, moved);
                continue;
            }
            visited[p] = true;
            placed[p].second = decoy;
            for (std::size_t e = 0; e < empty.size(); ++e) {
                if (takeEmpty(e, moved))
                    return true;
            }
            if (self(self, moved))
                return true;
            placed[p].second = moved;
            sGrid.set(at.first, at.second, moved);
        }
        return false;
    };
    for (const Cell decoy : decoys) {
        if (empty.empty())
            break;
        const std::size_t first = std::size_t(ScaleDraw(random.draw(), double(empty.size()), 0));
        bool done = false;
        for (std::size_t k = 0, cells = empty.size(); k < cells && !done; ++k)
            done = takeEmpty((first + k) % cells, decoy);
        if (!done) {
            visited.assign(placed.size(), false);
            makeRoom(makeRoom, decoy);
        }
    }

    for (int row = 1; row <= sGrid.rows(); ++row) {
        for (int col = 1; col <= sGrid.cols(); ++col) {
            if (sGrid.at(row, col) != kEmptyCell)
                continue;
            sGrid.set(row, col, draw(alphabet));
            if (!completesAWord(row, col))
                continue;
            std::vector<Cell> left = alphabet;
            while (true) {
                left.erase(std::find(left.begin(), left.end(), sGrid.at(row, col)));
                if (left.empty())
                    break; // every character refused: the last draw stays
                sGrid.set(row, col, draw(left));
                if (!completesAWord(row, col))
                    break;
            }
        }
    }
    return GridText(sGrid);
}

} // namespace vg
