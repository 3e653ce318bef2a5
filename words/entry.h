#pragma once

#include <QString>
#include <QStringList>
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
// (against the leading numbers of the two size fields, unrounded), empty, too short; each goes by
// the length of the word as listed.
WordEntry DecideWordEntry(QStringView typed, QStringView rowsText, QStringView colsText);

// The lines of the entry field's text, each to be entered as if typed alone: a pasted list holds
// several. Breaks are CR LF, LF, CR and the Unicode line and paragraph separators; every other
// control character (a tab) becomes a blank. A text without a break gives one line.
QStringList EntryLines(QStringView text);

// Removes the blanks at both ends.
QString TrimBlanks(QStringView text);
// The number of characters (code points) of a text.
int CharacterCount(QStringView text);

// Message texts, lines separated by CR LF.
QString SizeConfirmationText(QStringView rowsText, QStringView colsText);
QString TooLongText(QStringView rowsText, QStringView colsText);
QString TooShortText();
QString UsedUpText();
// Names the listed words that set-up could not place in the grid, in list order.
QString UnplacedWordsText(const QStringList &words);
// The tooltip of a listed word that is not in the grid.
inline const QString kUnplacedWordTip
    = QStringLiteral("Questa parola non ha trovato posto nella griglia");

// The three labels that read as one sentence around the word count.
struct WordCountForms
{
    QString before;
    QString number;
    QString after;
};
WordCountForms WordCountText(int count);

} // namespace vg
