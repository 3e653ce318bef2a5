/*
 * Works out how a phrase is to be shown by measuring it in several type sizes, and returns the
 * font, the line breaks and the rectangle; nothing is drawn or kept. Most attempts are a test on a
 * font, which largestThatFits repeats with smaller type until it holds. The tests and the final
 * text break lines through the same wrapped(), so a phrase that passed comes out with the lines
 * that were counted. The first attempt to succeed returns, so their order is the order of
 * preference.
 */
#include "chiavecaption.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <optional>

namespace vg {

namespace {

// The text's lines at that width: broken between words, or inside a word longer than a line.
QStringList wrapped(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Set before the next line is created, since that one starts where this one ends. A room
        // narrower than its padding gives a negative width, hence the least of 1; trimmed() then
        // drops the space left at a break.
        line.setLineWidth(std::max(1, width));
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

int widest(const QStringList &lines, const QFontMetrics &metrics)
{
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// The type from the full size down to two thirds of it, half a point at a time.
template<typename Fits> std::optional<QFont> largestThatFits(const QFont &full, Fits fits)
{
    // The font must be sized in points: for one set in pixels pointSizeF() is -1 and no size is
    // tried. From 10 points the sizes run 10, 9.5 and so on to 7, as 6.5 is under the bound of
    // 6.67.
    QFont font = full;
    const qreal size = full.pointSizeF();
    for (qreal points = size; points >= size * 2 / 3; points -= 0.5) {
        font.setPointSizeF(points);
        if (fits(font))
            return font;
    }
    return std::nullopt;
}

} // namespace

ChiaveCaption PlaceChiaveCaption(const QString &caption, const QFont &font,
                                 const ChiaveCaptionRooms &rooms, int pad)
{
    const int edgeWidth = rooms.edge.width() - 2 * pad;
    if (const std::optional<QFont> one = largestThatFits(font, [&](const QFont &f) {
            return QFontMetrics(f).horizontalAdvance(caption) <= edgeWidth;
        })) {
        const int width = QFontMetrics(*one).horizontalAdvance(caption) + 2 * pad;
        // right() is the last pixel inside, hence the + 1: an edge from 100 to 299 and a width of
        // 80 give a left of 220.
        return {
            *one, caption,
            QRect(rooms.edge.right() + 1 - width, rooms.edge.top(), width, rooms.edge.height())};
    }

    const auto belowHeight = [&](const QFont &f) {
        return int(wrapped(caption, f, rooms.belowTitle.width() - 2 * pad).size())
                 * QFontMetrics(f).lineSpacing()
             + 2 * pad;
    };
    const auto fitsBelow = [&](const QFont &f) {
        return !rooms.belowTitle.isEmpty() && belowHeight(f) <= rooms.belowTitle.height();
    };
    const auto placedBelow = [&](const QFont &f) {
        const QStringList lines = wrapped(caption, f, rooms.belowTitle.width() - 2 * pad);
        QRect place(0, 0, widest(lines, QFontMetrics(f)) + 2 * pad, belowHeight(f));
        place.moveCenter(rooms.belowTitle.center());
        return ChiaveCaption{f, lines.join(QLatin1Char('\n')), place};
    };
    if (fitsBelow(font))
        return placedBelow(font);

    // Over the edge on two lines; at the smallest type, cut where they end.
    const int twoWidth = rooms.aboveTitle.width() - 2 * pad;
    const auto twoLines = [&](const QFont &f) {
        const QFontMetrics metrics(f);
        return wrapped(caption, f, twoWidth).size() <= 2
            && 2 * metrics.lineSpacing() <= rooms.aboveTitle.height();
    };
    const std::optional<QFont> two = largestThatFits(font, twoLines);
    if (!two) {
        // More lines of a smaller type below the title, where there is room for them.
        if (const std::optional<QFont> smaller = largestThatFits(font, fitsBelow))
            return placedBelow(*smaller);
    }
    QFont smallest = font;
    smallest.setPointSizeF(font.pointSizeF() * 2 / 3);
    const QFont chosen = two.value_or(smallest);
    const QFontMetrics metrics(chosen);
    QStringList lines = wrapped(caption, chosen, twoWidth);
    // Counted again, as the smallest type can lie under the last size tried (6.67 against 7 points
    // for a font of 10) and may hold the phrase whole.
    const bool whole = lines.size() <= 2;
    if (!whole) {
        const QString rest = lines.mid(1).join(QLatin1Char(' '));
        lines = QStringList{lines.front(), metrics.elidedText(rest, Qt::ElideRight, twoWidth)};
    }
    const int width = widest(lines, metrics) + 2 * pad;
    // twoLines does not count the 2 extra pixels, so the room caps them: a spacing of 15 in a room
    // 31 high gives 31, not 32.
    const int height
        = std::min(rooms.aboveTitle.height(), int(lines.size()) * metrics.lineSpacing() + 2);
    return {chosen, lines.join(QLatin1Char('\n')),
            QRect(rooms.aboveTitle.right() + 1 - width, rooms.aboveTitle.top(), width, height),
            whole};
}

} // namespace vg
