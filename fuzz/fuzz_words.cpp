// Fuzzes the number readings, the size-field rules and the word-entry decision with whatever a
// user could type or paste: the input is split at the first two 0x01 bytes into the entry field,
// the rows field and the columns field, each taken as UTF-8 (invalid sequences included).
#include "entry.h"
#include "grid.h"
#include "numbers.h"
#include "sizefields.h"
#include "texts.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cmath>
#include <cstdlib>

using namespace vg;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkField(const QString &text)
{
    const double leading = LeadingNumber(text);
    check(!std::isnan(leading));
    const std::optional<double> bounds = BoundsReading(text);
    if (bounds)
        check(*bounds == leading); // a whole-text number is its own leading number
    const int size = SizeReading(text);
    check(size >= -32768 && size <= 32767);
    // Whatever the field holds, leaving it leaves a size from 10 to 21 that stays put.
    const QString left = ClampedSizeText(text).value_or(text);
    const std::optional<double> value = BoundsReading(left);
    check(value && *value >= kMinGridSize && *value <= kMaxGridSize);
    check(!ClampedSizeText(left).has_value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> parts
        = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size))
              .split('\x01');
    const QString typed = QString::fromUtf8(parts.value(0));
    const QString rows = QString::fromUtf8(parts.value(1));
    const QString cols = QString::fromUtf8(parts.value(2));

    checkField(rows);
    checkField(cols);
    const GridSize grid = SizeRule(rows, cols);
    check(grid.cells() == static_cast<long long>(grid.rows) * grid.cols);
    (void)SizeConfirmationText(grid);
    (void)TooLongText(grid);

    const WordEntry entry = DecideWordEntry(typed, grid);
    if (entry.outcome == WordEntry::Outcome::Accepted) {
        // The word as listed is what must fit the grid.
        check(entry.length >= kMinWordLength);
        check(entry.length <= LeadingNumber(rows) && entry.length <= LeadingNumber(cols));
        check(entry.length == CellCount(entry.word));
        // Every cell of it shows in one cell of the grid.
        for (const Cell cell : CellsOf(entry.word))
            check(ShowsInOneCell(cell) && !TakesNoCell(cell));
        check(entry.word == entry.word.toUpper());
        check(!entry.word.isEmpty() && !entry.word.front().isSpace());
    } else {
        check(entry.word.isEmpty());
    }
    // No line of an entry holds a break or a control character: a grid cell would take it.
    for (const QString &line : EntryLines(typed)) {
        for (const QChar c : line)
            check(c.category() != QChar::Other_Control && c != QChar::LineSeparator
                  && c != QChar::ParagraphSeparator);
    }
    return 0;
}
