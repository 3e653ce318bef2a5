#include "entry.h"

#include "grid.h"

#include <QStringList>

#include <algorithm>

namespace vg {

WordEntry DecideWordEntry(QStringView typed, const GridSize &size)
{
    WordEntry entry;
    // Every check goes by the word as it will be listed: upper-casing may change its length (the
    // German sharp s becomes SS), and a listed word longer than the grid never fits.
    QString cleaned;
    cleaned.reserve(typed.size());
    for (const char32_t c : typed.toString().toUcs4()) {
        if (QChar::category(c) != QChar::Other_Format)
            cleaned += QString::fromUcs4(&c, 1);
    }
    // Composed before upper-casing, so that a letter and its accent pasted apart take one cell;
    // upper-casing may leave a letter apart from its accent again (no capital has both), which
    // composing once more joins where it can.
    const QString word = cleaned.normalized(QString::NormalizationForm_C)
                             .trimmed()
                             .toUpper()
                             .normalized(QString::NormalizationForm_C);
    const int length = CharacterCount(word);
    if (length > size.rowsNumber || length > size.colsNumber) {
        entry.outcome = WordEntry::Outcome::TooLong;
        return entry;
    }
    if (length == 0) {
        entry.outcome = WordEntry::Outcome::Empty;
        return entry;
    }
    const QList<uint> characters = word.toUcs4();
    const bool unfit = std::any_of(characters.begin(), characters.end(), [](uint c) {
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing: return true;
        default: break;
        }
        const QChar::Direction direction = QChar::direction(c);
        return direction == QChar::DirR || direction == QChar::DirAL;
    });
    if (unfit) {
        entry.outcome = WordEntry::Outcome::UnfitCharacter;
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

QString TitleText(QStringView typed)
{
    QString title = typed.toString();
    for (QChar &c : title) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return title;
}

QStringList EntryLines(QStringView text)
{
    QStringList lines{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == u',' || c == QChar::LineSeparator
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
