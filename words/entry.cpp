#include "entry.h"

#include "grid.h"

#include <QStringList>

#include <algorithm>

namespace vg {

bool ShowsInOneCell(char32_t c)
{
    switch (QChar::category(c)) {
    // Emoji, and the other symbols, come from fonts of their own, drawn wider than a letter.
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other: return false;
    default: break;
    }
    // The scripts of East Asia are drawn two cells wide (their wide and full-width blocks).
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    return !(within(0x1100, 0x115F) || within(0x2E80, 0x303E) || within(0x3041, 0x33FF)
             || within(0x3400, 0x4DBF) || within(0x4E00, 0x9FFF) || within(0xA000, 0xA4CF)
             || within(0xAC00, 0xD7A3) || within(0xF900, 0xFAFF) || within(0xFE30, 0xFE4F)
             || within(0xFF00, 0xFF60) || within(0xFFE0, 0xFFE6) || within(0x20000, 0x3FFFD));
}

QString EntryText(QStringView typed)
{
    QString cleaned;
    cleaned.reserve(typed.size());
    for (const char32_t c : typed.toString().toUcs4()) {
        if (QChar::category(c) != QChar::Other_Format)
            cleaned += QString::fromUcs4(&c, 1);
    }
    // Composed before upper-casing, so that a letter and its accent pasted apart take one cell;
    // upper-casing may leave a letter apart from its accent again (no capital has both), which
    // composing once more joins where it can.
    return cleaned.normalized(QString::NormalizationForm_C)
        .trimmed()
        .toUpper()
        .normalized(QString::NormalizationForm_C);
}

WordEntry::Outcome CharacterCheck(const QString &text, QString *character, const CodePage &codePage)
{
    const QList<uint> characters = text.toUcs4();
    const auto any = [&characters](auto test) {
        return std::find_if(characters.begin(), characters.end(), test);
    };
    const auto name = [character](uint c) {
        const char32_t found = c;
        if (character)
            *character = QString::fromUcs4(&found, 1);
    };
    const bool unfit = any([](uint c) {
                           switch (QChar::category(c)) {
                           case QChar::Mark_NonSpacing:
                           case QChar::Mark_SpacingCombining:
                           case QChar::Mark_Enclosing:
                           // A character this system knows nothing of could not be read back from
                           // the puzzle's file.
                           case QChar::Other_NotAssigned:
                           case QChar::Other_Surrogate: return true;
                           default: return false;
                           }
                       })
                    != characters.end();
    if (unfit)
        return WordEntry::Outcome::UnfitCharacter;
    if (any([](uint c) {
            const QChar::Direction direction = QChar::direction(c);
            return direction == QChar::DirR || direction == QChar::DirAL;
        })
        != characters.end())
        return WordEntry::Outcome::RightToLeft;
    if (const auto wide = any([](uint c) { return !ShowsInOneCell(c); });
        wide != characters.end()) {
        name(*wide);
        return WordEntry::Outcome::NoCell;
    }
    // Said now rather than when the finished puzzle is saved, as the file could not hold it.
    if (!codePage.holdsEverything()) {
        if (const QString lacking = codePage.firstLacking(text); !lacking.isEmpty()) {
            if (character)
                *character = lacking;
            return WordEntry::Outcome::NotInCodePage;
        }
    }
    return WordEntry::Outcome::Accepted;
}

WordEntry DecideWordEntry(QStringView typed, const GridSize &size, const CodePage &codePage)
{
    WordEntry entry;
    // Every check goes by the word as it will be listed: upper-casing may change its length (the
    // German sharp s becomes SS), and a listed word longer than the grid never fits.
    const QString word = EntryText(typed);
    const int length = CellCount(word);
    if (length > size.rowsNumber || length > size.colsNumber) {
        entry.outcome = WordEntry::Outcome::TooLong;
        return entry;
    }
    if (word.isEmpty()) {
        entry.outcome = WordEntry::Outcome::Empty;
        return entry;
    }
    entry.outcome = CharacterCheck(word, &entry.character, codePage);
    if (entry.outcome != WordEntry::Outcome::Accepted)
        return entry;
    if (length < kMinWordLength) {
        entry.outcome = WordEntry::Outcome::TooShort;
        return entry;
    }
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

QStringList EntryLines(QStringView text, std::vector<qsizetype> *starts)
{
    QStringList lines{QString()};
    if (starts)
        *starts = {0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == u'\t' || c == u',' || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator) {
            // CR LF is one break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines.append(QString());
            if (starts)
                starts->push_back(i + 1);
        } else {
            // A control character would land in a grid cell and break the grid's columns.
            lines.last().append(c.category() == QChar::Other_Control ? QChar(u' ') : c);
        }
    }
    return lines;
}

} // namespace vg
