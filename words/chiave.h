#pragma once

// The chiave: a phrase that the letters left over spell, read row by row, once every listed word
// is found. Its rules of entry and how the sheet gives it away.

#include "codepage.h"
#include "grid.h"
#include "sizefields.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace vg {

// Whether a character of the phrase takes no cell: a blank or a punctuation mark (the apostrophe
// of L'ORA, a comma, a full stop, an exclamation mark). Letters and digits take one each.
bool TakesNoChiaveCell(char32_t c);

// The cells the phrase fills, in reading order.
Word ChiaveLetters(QStringView phrase);

// What a phrase typed in the chiave dialog comes to.
struct ChiaveEntry
{
    enum class Outcome {
        Empty,          // no letter at all: no chiave
        UnfitCharacter, // a combining mark left over, or a character this system knows nothing of
        RightToLeft,    // a letter of a right-to-left script
        NoCell,         // a character that cannot show in one cell (see character)
        NotInCodePage,  // (Windows) a letter the puzzle's file could not hold (see character)
        TooLong,        // more letters than the grid has cells
        Accepted,
    };
    Outcome outcome = Outcome::Empty;
    // As the puzzle keeps it, and as its file gives it back: format characters removed, composed,
    // upper-cased, its words one blank apart, apostrophes kept where they join or end a word
    // (L'ORA, PO'), any other punctuation left out.
    QString phrase;
    // The cells it takes.
    int letters = 0;
    QString character;
};

// The phrase as word entry would take its characters, for a file in the code page; size gives
// the grid's cells.
ChiaveEntry DecideChiave(QStringView typed, const GridSize &size, const CodePage &codePage = {});

// The lengths of the phrase's words as the sheet gives them: "4, 6" for ROMA CAPUT, "1'3, 1, 6"
// for L'ORA È GIUNTA, "2, 2'" for UN PO' (an apostrophe stays where it joins or ends a word;
// other punctuation is left out).
QString ChiaveLengths(QStringView phrase);

// The phrase again from its letters and its lengths as ChiaveLengths gave them: blanks between
// its words and apostrophes where they stood. Empty when the lengths are not such a text or do
// not add up to the letters.
QString PhraseFromLengths(WordView letters, QStringView lengths);

// A character of the listed words that the fill would decoy (see TakesADecoy) and the phrase
// holds fewer times than the words do.
struct ChiaveShortfall
{
    char32_t character = 0;
    // How many more times the phrase would have to hold it.
    int missing = 0;
    // Whether the phrase can hold it at all: a letter or a digit can; an apostrophe or a hyphen
    // takes no cell of the phrase, so only a change of the words mends it.
    bool holdable = false;

    friend bool operator==(const ChiaveShortfall &, const ChiaveShortfall &) = default;
};

// With a chiave every free cell takes a phrase letter, so the fill places no decoy: the words'
// characters outside A to Z stand only where the words and the phrase put them, and the one É of
// the grid may be PERCHÉ's. The phrase keeps a puzzle as fair as one without a chiave when it
// holds each such character at least as many times as the listed words hold it, as the fill
// would have placed one decoy for each: a pupil looking for an É then finds a word no more often
// than a decoy. The words are counted one by one, as listed: before set-up nothing says that two
// of them will cross on that character, and a count one too high only asks for a letter more.
// words: as the puzzle lists them; phrase: as DecideChiave keeps it (both upper-cased). Returns
// the shortfalls in code point order; none for an empty phrase (no chiave: the fill places the
// decoys).
std::vector<ChiaveShortfall> ChiaveShortfalls(const QStringList &words, QStringView phrase);

// A short Italian word that holds the accented vowel c, for the phrase (GIÀ for À, PIÙ for Ù),
// that is none of the listed words and holds none of them, forwards or backwards, so that it
// asks set-up for no word twice; empty for any other character, or when every one is listed.
QString ChiaveExampleWord(char32_t c, const QStringList &words);

} // namespace vg
