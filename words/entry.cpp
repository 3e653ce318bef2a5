#include "entry.h"

#include "grid.h"

#include <QStringList>

namespace vg {

WordEntry DecideWordEntry(QStringView typed, const GridSize &size)
{
    WordEntry entry;
    // Every check goes by the word as it will be listed: upper-casing may change its length (the
    // German sharp s becomes SS), and a listed word longer than the grid never fits.
    const QString word = typed.trimmed().toString().toUpper();
    const int length = CharacterCount(word);
    if (length > size.rowsNumber || length > size.colsNumber) {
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

} // namespace vg
