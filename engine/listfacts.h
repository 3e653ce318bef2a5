#pragma once

// What every placement run over one list uses, made once per set-up.

#include "grid.h"
#include "hiddenwords.h"
#include "readings.h"

#include <QStringList>

#include <vector>

namespace vg {

struct ListFacts
{
    explicit ListFacts(const QStringList &sWords)
        : words(cellsOf(sWords)), listed(sWords), hidden(words)
    {
        for (const Word &word : words) {
            for (const Cell letter : word)
                letters.add(letter);
        }
    }

    // The placement list's words as the cells they take (entry 0 unused).
    std::vector<Word> words;
    ListedWords listed;
    HiddenPlaces hidden;
    LetterIds letters;

private:
    static std::vector<Word> cellsOf(const QStringList &sWords)
    {
        std::vector<Word> cells;
        cells.reserve(std::size_t(sWords.size()));
        for (const QString &text : sWords)
            cells.push_back(CellsOf(text));
        return cells;
    }
};

} // namespace vg
