#include "outline.h"

#include "document.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <optional>

namespace vg {

CellPlaces CellPlaces::regular(int rows, int cols, QPointF firstCentre, double pitch)
{
    CellPlaces places;
    places.m_rows = rows;
    places.m_cols = cols;
    places.m_pitch = pitch;
    places.m_centres.reserve(std::size_t(rows) * std::size_t(cols));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            places.m_centres.push_back(firstCentre + QPointF(c * pitch, r * pitch));
    }
    return places;
}

CellPlaces CellPlaces::inDocument(const QTextDocument &document, int firstBlock, const Grid &grid)
{
    CellPlaces places;
    // Laying the document out places each block's text layout at its place in the document.
    document.documentLayout()->documentSize();
    QTextBlock line = document.findBlockByNumber(firstBlock);
    for (int r = 1; r <= grid.rows(); ++r, line = line.next()) {
        const QTextLayout *text = line.isValid() ? line.layout() : nullptr;
        if (!text || text->lineCount() == 0)
            return {};
        const QPointF origin = text->position();
        int position = 0;
        for (int c = 1; c <= grid.cols(); ++c) {
            // A cell beyond the BMP takes two UTF-16 units; a blank follows every cell.
            const auto length = static_cast<int>(FromCell(grid.at(r, c)).size());
            const QTextLine row = text->lineForTextPosition(position);
            if (!row.isValid())
                return {};
            const double left = row.cursorToX(position);
            const double right = row.cursorToX(position + length);
            places.m_centres.push_back(origin
                                       + QPointF((left + right) / 2, row.y() + row.height() / 2));
            position += length + 1;
        }
    }
    places.m_rows = grid.rows();
    places.m_cols = grid.cols();
    if (grid.rows() > 1 && grid.cols() > 1) {
        const QPointF across = places.centre(1, 2) - places.centre(1, 1);
        const QPointF down = places.centre(2, 1) - places.centre(1, 1);
        places.m_pitch
            = std::min(std::hypot(across.x(), across.y()), std::hypot(down.x(), down.y()));
    }
    return places;
}

QPointF CellPlaces::centre(int row, int col) const
{
    if (row < 1 || row > m_rows || col < 1 || col > m_cols)
        return {};
    return m_centres[std::size_t(row - 1) * std::size_t(m_cols) + std::size_t(col - 1)];
}

QPainterPath OutlinePath(const Reading &reading, const CellPlaces &cells)
{
    const Step step = DirectionStep(reading.direction);
    if (cells.isEmpty() || reading.length < 1 || (step.row == 0 && step.col == 0))
        return {};
    const QPointF first = cells.centre(reading.row, reading.col);
    const QPointF last = cells.centre(reading.row + (reading.length - 1) * step.row,
                                      reading.col + (reading.length - 1) * step.col);
    const bool diagonal = step.row != 0 && step.col != 0;
    // Parallel diagonal lines of cells stand 0.71 of a cell apart, straight ones a whole cell.
    const double half = cells.pitch() * (diagonal ? 0.34 : 0.42);
    const QPointF along = last - first;
    const double length = std::hypot(along.x(), along.y());

    QPainterPath band;
    band.addRoundedRect(QRectF(-half, -half, length + 2 * half, 2 * half), half, half);
    QTransform placed;
    placed.translate(first.x(), first.y());
    placed.rotateRadians(std::atan2(along.y(), along.x()));
    return placed.map(band);
}

namespace {

// The floors on a device of few pixels to a cell, in its pixels: a line's width, at which a dash's
// gap stays a gap and a dot a dot, and a number's disc, whose face (a third larger) is then of nine
// pixels, the least at which bold digits keep their shapes.
constexpr double kLinePixels = 1.5;
constexpr double kNumberRadiusPixels = 7;

// Colours told apart by the colour-blind too (Okabe and Ito), without the yellow, which a thin
// line on white hides; each prints as a grey of its own.
const QColor kPalette[kOutlineColours] = {
    QColor(0, 114, 178), QColor(213, 94, 0),   QColor(0, 158, 115), QColor(204, 121, 167),
    QColor(230, 159, 0), QColor(86, 180, 233), QColor(0, 0, 0),
};

std::vector<std::pair<int, int>> cellsOf(const Reading &reading)
{
    const Step step = DirectionStep(reading.direction);
    std::vector<std::pair<int, int>> cells;
    for (int k = 0; k < reading.length; ++k)
        cells.emplace_back(reading.row + k * step.row, reading.col + k * step.col);
    return cells;
}

// Gives each outline one of the kinds (below count, at most 32) so that touching outlines
// differ: the most constrained outline first, each taking the first kind its neighbours left;
// on a dead end it goes back, within a bounded number of steps, so that a crowded key takes no
// noticeable time. Where no such kinds were found, each outline takes the kind fewest of its
// neighbours have.
class KindsApart
{
public:
    KindsApart(const std::vector<std::vector<std::size_t>> &touching, int count)
        : m_touching(touching), m_count(count), m_kind(touching.size(), -1)
    { }

    // Kinds that keep every touching pair apart, when the bounded search finds them.
    std::optional<std::vector<int>> found()
    {
        if (!place(0))
            return std::nullopt;
        return m_kind;
    }

    std::vector<int> kinds()
    {
        if (!place(0)) {
            std::fill(m_kind.begin(), m_kind.end(), -1);
            for (std::size_t turn = 0; turn < m_kind.size(); ++turn) {
                const std::size_t next = mostConstrained();
                std::vector<int> uses(std::size_t(m_count), 0);
                for (const std::size_t j : m_touching[next]) {
                    if (m_kind[j] >= 0)
                        ++uses[std::size_t(m_kind[j])];
                }
                m_kind[next] = int(std::min_element(uses.begin(), uses.end()) - uses.begin());
            }
        }
        return m_kind;
    }

private:
    // The kinds the outline's placed neighbours have, as bits.
    std::uint32_t taken(std::size_t i) const
    {
        std::uint32_t bits = 0;
        for (const std::size_t j : m_touching[i]) {
            if (m_kind[j] >= 0)
                bits |= std::uint32_t(1) << m_kind[j];
        }
        return bits;
    }

    // The outline without a kind whose neighbours have the most kinds; of those, the one with
    // the most neighbours.
    std::size_t mostConstrained() const
    {
        std::size_t next = m_kind.size();
        int nextTaken = -1;
        for (std::size_t i = 0; i < m_kind.size(); ++i) {
            if (m_kind[i] >= 0)
                continue;
            const int distinct = std::popcount(taken(i));
            if (distinct > nextTaken
                || (distinct == nextTaken && m_touching[i].size() > m_touching[next].size())) {
                next = i;
                nextTaken = distinct;
            }
        }
        return next;
    }

    bool place(std::size_t placed)
    {
        if (placed == m_kind.size())
            return true;
        const std::size_t next = mostConstrained();
        const std::uint32_t bits = taken(next);
        for (int k = 0; k < m_count; ++k) {
            if ((bits >> k) & 1U || ++m_steps > kMaxSteps)
                continue;
            m_kind[next] = k;
            if (place(placed + 1))
                return true;
        }
        m_kind[next] = -1;
        return false;
    }

    static constexpr long kMaxSteps = 20000;
    const std::vector<std::vector<std::size_t>> &m_touching;
    const int m_count;
    std::vector<int> m_kind;
    long m_steps = 0;
};

// Kinds (below count) apart for the touching outlines, and for those that cross between cells
// too where the kinds allow. Otherwise an outline crossing another of its kind takes, one at a
// time, a kind that none it touches or crosses has, where one is left: each such change parts
// one crossing more and joins none.
std::vector<int> kindsApart(const std::vector<std::vector<std::size_t>> &touching,
                            const std::vector<std::vector<std::size_t>> &between, int count)
{
    std::vector<std::vector<std::size_t>> either = touching;
    for (std::size_t i = 0; i < either.size(); ++i)
        either[i].insert(either[i].end(), between[i].begin(), between[i].end());
    if (std::optional<std::vector<int>> all = KindsApart(either, count).found())
        return *all;
    std::vector<int> kinds = KindsApart(touching, count).kinds();
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (std::none_of(between[i].begin(), between[i].end(),
                             [&](std::size_t j) { return kinds[j] == kinds[i]; }))
                continue;
            std::uint32_t taken = 0;
            for (const std::size_t j : either[i])
                taken |= std::uint32_t(1) << kinds[j];
            const int free = std::countr_one(taken);
            if (free < count) {
                kinds[i] = free;
                changed = true;
            }
        }
    }
    return kinds;
}

} // namespace

std::vector<KeyOutline> KeyOutlines(const Grid &solution, const QStringList &words)
{
    std::vector<KeyOutline> outlines;
    std::vector<Word> seen;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Word word = CellsOf(words[i]);
        if (std::find(seen.begin(), seen.end(), word) != seen.end())
            continue;
        seen.push_back(word);
        std::vector<int> numbers;
        for (qsizetype j = i; j < words.size(); ++j) {
            if (CellsOf(words[j]) == word)
                numbers.push_back(int(j) + 1);
        }
        const std::vector<Reading> readings = KeyReadings(solution, {words[i]});
        for (std::size_t k = 0; k < readings.size(); ++k)
            outlines.push_back({readings[k], numbers[std::min(k, numbers.size() - 1)]});
    }
    std::vector<std::vector<std::size_t>> touching(outlines.size());
    std::vector<std::vector<std::size_t>> between(outlines.size());
    for (std::size_t a = 0; a < outlines.size(); ++a) {
        for (std::size_t b = a + 1; b < outlines.size(); ++b) {
            const Reading &one = outlines[a].reading;
            const Reading &other = outlines[b].reading;
            std::vector<std::vector<std::size_t>> *pairs = nullptr;
            if (OutlinesTouch(one, other))
                pairs = &touching;
            else if (OutlinesCrossBetween(one, other))
                pairs = &between;
            if (pairs) {
                (*pairs)[a].push_back(b);
                (*pairs)[b].push_back(a);
            }
        }
    }
    const std::vector<int> styles = kindsApart(touching, between, kOutlineStyles);
    const std::vector<int> colours = kindsApart(touching, between, kOutlineColours);
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        outlines[i].style = styles[i];
        outlines[i].colour = colours[i];
    }
    return outlines;
}

bool OutlinesTouch(const Reading &a, const Reading &b)
{
    const Step along = DirectionStep(a.direction);
    const Step other = DirectionStep(b.direction);
    // Bands that meet at an angle are told apart by their directions, once they do not cross.
    const bool parallel = (along.row == other.row && along.col == other.col)
                       || (along.row == -other.row && along.col == -other.col);
    const int reach = parallel ? 1 : 0;
    const auto inA = cellsOf(a);
    const auto inB = cellsOf(b);
    return std::any_of(inA.begin(), inA.end(), [&](const std::pair<int, int> &x) {
        return std::any_of(inB.begin(), inB.end(), [&](const std::pair<int, int> &y) {
            return std::abs(x.first - y.first) <= reach && std::abs(x.second - y.second) <= reach;
        });
    });
}

bool OutlinesCrossBetween(const Reading &a, const Reading &b)
{
    const Step along = DirectionStep(a.direction);
    const Step other = DirectionStep(b.direction);
    // Only a diagonal and one the other way (down to the right, and down to the left) cross
    // between cells.
    if (along.row == 0 || along.col == 0 || other.row * other.col != -along.row * along.col)
        return false;
    const auto inB = cellsOf(b);
    const auto inOther = [&](int row, int col) {
        return std::find(inB.begin(), inB.end(), std::pair(row, col)) != inB.end();
    };
    // Each step of the one, with the other's step across the same square.
    const auto inA = cellsOf(a);
    for (std::size_t k = 0; k + 1 < inA.size(); ++k) {
        const auto [row, col] = inA[k];
        if (inOther(row, col + along.col) && inOther(row + along.row, col))
            return true;
    }
    return false;
}

double DevicePixel(const QPainter &painter)
{
    // The transform takes in a dense screen's scale factor, which the pixel leaves out again: a
    // number only as large as a few of its fine pixels would be as hard to read, however sharp.
    const double scale = std::sqrt(std::abs(painter.combinedTransform().determinant()));
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
    return scale > 0 ? ratio / scale : 0;
}

QPen OutlinePen(int style, int colour, double pitch, double pixel)
{
    QPen pen(kPalette[std::clamp(colour, 0, kOutlineColours - 1)]);
    pen.setWidthF(std::max({pitch * 0.06, 0.5, kLinePixels * pixel}));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // In widths of the line; a dot is a round cap on a dash of no length.
    constexpr double dot = 0.01;
    switch (std::clamp(style, 0, kOutlineStyles - 1)) {
    case 0: break;
    case 1: pen.setDashPattern({4, 3}); break;
    case 2:
        // Dots show only a little thicker than the other lines.
        pen.setWidthF(pen.widthF() * 1.4);
        pen.setDashPattern({dot, 2});
        break;
    case 3: pen.setDashPattern({6, 2.5, dot, 2.5}); break;
    case 4: pen.setDashPattern({6, 2.5, dot, 2.5, dot, 2.5}); break;
    case 5: pen.setDashPattern({12, 3}); break;
    }
    return pen;
}

double NumberRadius(double pitch, double pixel)
{
    return std::max(0.21 * pitch, kNumberRadiusPixels * pixel);
}

std::vector<QPointF> NumberPlaces(const std::vector<KeyOutline> &outlines, const CellPlaces &cells,
                                  double pixel)
{
    std::vector<QPointF> places;
    if (cells.isEmpty())
        return places;
    const double pitch = cells.pitch();
    const double radius = NumberRadius(pitch, pixel);
    // A disc grown to a screen's floor past a quarter of a cell would cover half of a letter in
    // the narrow gap between two; where four cells meet it clears them all, so it goes there
    // first, at the very corner, and wholly inside the frame, where a screen's grid box ends.
    const bool crowded = radius > pitch / 4;
    // Half the way to the next cell across and down: a screen's cells may be wider than high.
    const QPointF halfAcross
        = cells.cols() > 1 ? (cells.centre(1, 2) - cells.centre(1, 1)) / 2 : QPointF(pitch / 2, 0);
    const QPointF halfDown
        = cells.rows() > 1 ? (cells.centre(2, 1) - cells.centre(1, 1)) / 2 : QPointF(0, pitch / 2);
    // The cells' own area: a disc centred in it keeps within the grid's frame.
    const double margin = pitch / 2 + 0.01 - (crowded ? radius : 0);
    const QRectF area = QRectF(cells.centre(1, 1), cells.centre(cells.rows(), cells.cols()))
                            .normalized()
                            .adjusted(-margin, -margin, margin, margin);
    for (const KeyOutline &outline : outlines) {
        const Reading &reading = outline.reading;
        const Step step = DirectionStep(reading.direction);
        const QPointF first = cells.centre(reading.row, reading.col);
        const double back = std::atan2(-step.row, -step.col);
        // Just before the first letter, then turned aside step by step, either way.
        std::vector<QPointF> candidates;
        std::vector<QPointF> corners;
        for (const int turn : {0, 1, -1, 2, -2, 3, -3}) {
            const double angle = back + turn * std::numbers::pi / 4;
            const bool slanted = (std::lround(angle / (std::numbers::pi / 4)) % 2) != 0;
            if (slanted && crowded) {
                corners.push_back(first + (std::cos(angle) > 0 ? halfAcross : -halfAcross)
                                  + (std::sin(angle) > 0 ? halfDown : -halfDown));
                continue;
            }
            const double distance = pitch * (slanted ? 0.62 : 0.5);
            candidates.push_back(first + distance * QPointF(std::cos(angle), std::sin(angle)));
        }
        candidates.insert(candidates.begin(), corners.begin(), corners.end());
        if (crowded) {
            // Discs that large can fill the ring round a letter: then the nearest gap or corner
            // further out, up to two cells across and two down, never centred on a letter.
            std::vector<QPointF> further;
            for (int down = -4; down <= 4; ++down) {
                for (int across = -4; across <= 4; ++across) {
                    if (std::max(std::abs(down), std::abs(across)) > 1
                        && (down % 2 != 0 || across % 2 != 0))
                        further.push_back(first + across * halfAcross + down * halfDown);
                }
            }
            std::stable_sort(further.begin(), further.end(),
                             [&](const QPointF &a, const QPointF &b) {
                                 return QLineF(first, a).length() < QLineF(first, b).length();
                             });
            candidates.insert(candidates.end(), further.begin(), further.end());
        }
        const auto free = [&](const QPointF &at) {
            return std::none_of(places.begin(), places.end(), [&](const QPointF &other) {
                return std::hypot(at.x() - other.x(), at.y() - other.y()) < 2.1 * radius;
            });
        };
        auto chosen = std::find_if(candidates.begin(), candidates.end(), [&](const QPointF &at) {
            return free(at) && area.contains(at);
        });
        if (chosen == candidates.end())
            chosen = std::find_if(candidates.begin(), candidates.end(), free);
        places.push_back(chosen == candidates.end() ? candidates.front() : *chosen);
    }
    return places;
}

void DrawOutlines(QPainter &painter, const std::vector<KeyOutline> &outlines,
                  const CellPlaces &cells)
{
    if (cells.isEmpty())
        return;
    const double pitch = cells.pitch();
    const double pixel = DevicePixel(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const KeyOutline &outline : outlines) {
        painter.setPen(OutlinePen(outline.style, outline.colour, pitch, pixel));
        painter.drawPath(OutlinePath(outline.reading, cells));
    }
    // The numbers over every line, so that none is crossed out.
    const double radius = NumberRadius(pitch, pixel);
    const std::vector<QPointF> places = NumberPlaces(outlines, cells, pixel);
    QFont font = SheetFont(10, true);
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const QString number = QString::number(outlines[i].number);
        QPen ring = OutlinePen(0, outlines[i].colour, pitch, pixel);
        ring.setWidthF(ring.widthF() * 0.7);
        painter.setPen(ring);
        painter.setBrush(Qt::white);
        painter.drawEllipse(places[i], radius, radius);
        font.setPixelSize(std::max(1, int(radius * (number.size() > 2 ? 1.0 : 1.35))));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(places[i] - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
            Qt::AlignCenter, number);
    }
    painter.restore();
}

} // namespace vg
