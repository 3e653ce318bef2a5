#include "entry.h"
#include <QStringList>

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
    // Every check goes by the word as it will be listed: upper-casing may change its length (the
    // German sharp s becomes SS), and a listed word longer than the grid never fits.
    const QString word = TrimBlanks(typed).toUpper();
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
    entry.word = word;
    entry.length = length;
    return entry;
}

QStringList EntryLines(QStringView text)
{
    QStringList lines{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator) {
            // CR LF is one break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines.append(QString());
        } else {
            // A control character would land in a grid cell and break the grid's columns.
            lines.last().append(c.category() == QChar::Other_Control ? QChar(u' ') : c);
        }
    }
    return lines;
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

QString UnplacedWordsText(const QStringList &words)
{
    return QStringLiteral("Queste parole non hanno trovato posto nella griglia:") + crlf + crlf
         + words.join(QStringLiteral(", ")) + crlf + crlf
         + QStringLiteral("Premi di nuovo \"IMPOSTA IL VERBAGRILLO\" per un'altra disposizione, "
                          "oppure cancellale dalla lista o scegli una griglia più grande.");
}

WordCountForms WordCountText(int count)
{
    if (count == 1)
        return {QStringLiteral("Nella lista c'è"), QStringLiteral("1"), QStringLiteral("parola")};
    return {QStringLiteral("Nella lista ci sono"), QString::number(count),
            QStringLiteral("parole")};
}

} // namespace vg
