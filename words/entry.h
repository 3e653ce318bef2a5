#pragma once

#include <QString>
#include <QStringView>

namespace vg {

inline constexpr int kMinWordLength = 3;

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
// (against the leading numbers of the two size fields, unrounded), empty, too short.
WordEntry DecideWordEntry(QStringView typed, QStringView rowsText, QStringView colsText);

// Removes the blanks at both ends.
QString TrimBlanks(QStringView text);
// The number of characters (code points) of a text.
int CharacterCount(QStringView text);

// Message texts, lines separated by CR LF.
QString SizeConfirmationText(QStringView rowsText, QStringView colsText);
QString TooLongText(QStringView rowsText, QStringView colsText);
QString TooShortText();
QString UsedUpText();

// The three labels that read as one sentence around the word count.
struct WordCountForms
{
    QString before;
    QString number;
    QString after;
};
WordCountForms WordCountText(int count);

} // namespace vg
