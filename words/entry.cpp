#include "entry.h"
#include <QList>

#include "numbers.h"

namespace vg {

namespace {
const QString crlf = QStringLiteral("\r\n");
}

QString TrimBlanks(QStringView text)
{
    // Every Unicode white space character lies in the BMP, so trimming UTF-16 units never cuts a
    // surrogate pair.
    return text.trimmed().toString();
}

int CharacterCount(QStringView text)
{
    return static_cast<int>(text.toUcs4().size());
}

WordEntry DecideWordEntry(QStringView typed, QStringView rowsText, QStringView colsText)
{
    WordEntry entry;
    const QString word = TrimBlanks(typed);
    const int length = CharacterCount(word);
    if (length > LeadingNumber(rowsText) || length > LeadingNumber(colsText)) {
        entry.outcome = WordEntry::Outcome::TooLong;
        return entry;
    }
    if (length == 0) {
        entry.outcome = WordEntry::Outcome::Empty;
        return entry;
    }
    if (length < kMinWordLength) {
        entry.outcome = WordEntry::Outcome::TooShort;
        return entry;
    }
    entry.outcome = WordEntry::Outcome::Accepted;
    entry.word = word.toUpper();
    // Upper-casing may change the length (the German sharp s becomes SS): the list and the count
    // both go by the word as listed.
    entry.length = CharacterCount(entry.word);
    return entry;
}

QString SizeConfirmationText(QStringView rowsText, QStringView colsText)
{
    return QStringLiteral("Stai per iniziare un VerbaGrillo con una griglia di") + crlf
         + NumberText(LeadingNumber(rowsText)) + QStringLiteral(" righe e ")
         + NumberText(LeadingNumber(colsText)) + QStringLiteral(" colonne.") + crlf + crlf
         + QStringLiteral("L'impostazione della griglia non potrà essere cambiata") + crlf
         + QStringLiteral("sino alla fine del VerbaGrillo.");
}

QString TooLongText(QStringView rowsText, QStringView colsText)
{
    return QStringLiteral("Questa parola è troppo lunga per una griglia impostata ") + crlf
         + QStringLiteral("con ") + NumberText(LeadingNumber(rowsText))
         + QStringLiteral(" righe e ") + NumberText(LeadingNumber(colsText))
         + QStringLiteral(" colonne.");
}

QString TooShortText()
{
    return QStringLiteral("Una parola deve essere lunga almeno tre lettere.");
}

QString UsedUpText()
{
    return QStringLiteral("Non è possibile immettere altre parole,") + crlf
         + QStringLiteral("procedi con il completamento del VerbaGrillo,") + crlf
         + QStringLiteral("oppure cancella qualche parola");
}

WordCountForms WordCountText(int count)
{
    if (count == 1)
        return {QStringLiteral("Nella lista c'è"), QStringLiteral("1"), QStringLiteral("parola")};
    return {QStringLiteral("Nella lista ci sono"), QString::number(count),
            QStringLiteral("parole")};
}

} // namespace vg
