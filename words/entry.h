#pragma once

#include "puzzlelimits.h"
#include "sizefields.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vg {

// The outcome of Enter in the word entry field, once the grid size has been confirmed.
struct WordEntry
{
    enum class Outcome {
        TooLong,  // longer than the rows or the columns
        Empty,    // nothing but blanks: ignored without a message
        TooShort, // fewer than three characters
        Accepted,
    };
    Outcome outcome = Outcome::Empty;
    // The word as it goes into the list: blanks at both ends removed, upper-cased.
    QString word;
    // Its length in characters, the amount it takes from the available characters.
    int length = 0;
};

// Decides what Enter does with the entry field's text. The checks come in this order: too long
// (against the leading numbers of the two size fields, unrounded), empty, too short; each goes by
// the length of the word as listed.
WordEntry DecideWordEntry(QStringView typed, const GridSize &size);

// The lines of the entry field's text, each to be entered as if typed alone: a pasted list holds
// several. Breaks are CR LF, LF, CR and the Unicode line and paragraph separators; every other
// control character (a tab) becomes a blank. A text without a break gives one line.
QStringList EntryLines(QStringView text);

} // namespace vg
