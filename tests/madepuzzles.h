#pragma once

// Completed puzzles made as a teacher makes them, from seeds.
#include "puzzle.h"
#include "random.h"

#include <QString>
#include <QStringList>

// Twelve animals of four to eight letters.
inline const QStringList kAnimals{
    "CANE", "GATTO",    "TOPO",  "CAVALLO", "PECORA", "MUCCA",
    "LUPO", "CONIGLIO", "LEONE", "TIGRE",   "ORSO",   "VOLPE",
};

// The words listed on a square grid of side cells, under the title.
inline vg::Puzzle ListedPuzzle(const QStringList &words, int side, bool easy, const QString &title)
{
    vg::Puzzle puzzle;
    puzzle.setSize(QString::number(side), QString::number(side));
    puzzle.setEasy(easy);
    puzzle.setTitle(title);
    for (const QString &word : words)
        puzzle.addWord(word);
    return puzzle;
}

// The words set up and completed on a square grid of side cells, titled ANIMALI.
inline vg::Puzzle CompletedPuzzle(const QStringList &words, int side, bool easy, std::uint64_t seed)
{
    vg::Puzzle puzzle = ListedPuzzle(words, side, easy, QStringLiteral("ANIMALI"));
    vg::ClockRandom random(seed);
    puzzle.setUp(random);
    puzzle.complete(random);
    return puzzle;
}

// A phrase of exactly that many letters: Latin words in turn, the last one cut to fit.
inline QString PhraseOfLetters(int letters)
{
    static const QStringList words{"VERBA", "VOLANT", "SCRIPTA", "MANENT", "FESTINA", "LENTE"};
    QStringList phrase;
    for (int left = letters, i = 0; left > 0; ++i) {
        const QString &word = words.at(i % words.size());
        phrase << word.left(left);
        left -= int(phrase.back().size());
    }
    return phrase.join(QLatin1Char(' '));
}

// With a chiave: the list set up first, then a phrase as long as the cells it left free, then
// completion. Not completed when the chiave found no arrangement: the test then fails on the
// stage.
inline vg::Puzzle ChiavePuzzle(const QStringList &words, int side, std::uint64_t seed,
                               const QString &definition = {}, bool easy = true)
{
    vg::Puzzle puzzle = ListedPuzzle(words, side, easy, QStringLiteral("CON LA CHIAVE"));
    vg::ClockRandom random(seed);
    puzzle.setUp(random);
    int free = 0;
    for (int r = 1; r <= side; ++r) {
        for (int c = 1; c <= side; ++c)
            free += puzzle.grid().at(r, c) == vg::kEmptyCell ? 1 : 0;
    }
    puzzle.setChiave({PhraseOfLetters(free), definition});
    // The phrase written there would make a listed word read: another arrangement is laid.
    if (puzzle.stage() == vg::Stage::Listing)
        puzzle.setUp(random);
    puzzle.complete(random);
    return puzzle;
}
