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
        TooLong, // longer than the rows or the columns
        Empty,   // nothing but blanks: ignored without a message
        // holds a character that cannot stand alone in a cell: a combining mark left over, or a
        // letter of a right-to-left script (the printout would mirror it against its solution)
        UnfitCharacter,
        TooShort, // fewer than three characters
        Accepted,
    };
    Outcome outcome = Outcome::Empty;
    // The word as it goes into the list: invisible format characters (a soft hyphen, a
    // zero-width space, a direction mark) removed, composed (NFC), blanks at both ends removed,
    // upper-cased.
    QString word;
    // Its length in characters, the amount it takes from the available characters.
    int length = 0;
};

// Decides what Enter does with the entry field's text. The checks come in this order: too long
// (against the leading numbers of the two size fields, unrounded), empty, a character unfit for a
// cell, too short; each goes by the word as listed.
WordEntry DecideWordEntry(QStringView typed, const GridSize &size);

// The lines of the entry field's text, each to be entered as if typed alone: a pasted list holds
// several. Breaks are CR LF, LF, CR, the Unicode line and paragraph separators and the tab (a
// table pasted from a spreadsheet gives each of its cells) and the comma, so that "cane, gatto"
// lists two words and no listed word ever holds the comma that separates the words of a printed
// list; every other control character becomes a blank. A text without a break gives one line.
QStringList EntryLines(QStringView text);

// The title as its field holds it: a line break or another control character (pasted with the
// title) becomes a blank, as it would otherwise print as a line of its own and could never be
// part of a file's name.
QString TitleText(QStringView typed);

} // namespace vg
