#pragma once

// The chiave: a phrase that the letters left over spell, read row by row, once every listed word
// is found. Its rules of entry and how the sheet gives it away.

#include "codepage.h"
#include "grid.h"
#include "sizefields.h"

#include <QString>
#include <QStringView>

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

} // namespace vg
