#include "outline.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>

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

void DrawOutlines(QPainter &painter, const std::vector<Reading> &readings, const CellPlaces &cells)
{
    // Dark enough to read on white and to print as a dark grey in black and white.
    static const QColor colours[] = {
        QColor(0, 70, 170),   QColor(180, 20, 30), QColor(0, 120, 50),
        QColor(120, 40, 150), QColor(160, 80, 0),  QColor(0, 110, 130),
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    std::size_t turn = 0;
    for (const Reading &reading : readings) {
        QPen pen(colours[turn++ % std::size(colours)]);
        pen.setWidthF(std::max(cells.pitch() * 0.06, 0.5));
        painter.setPen(pen);
        painter.drawPath(OutlinePath(reading, cells));
    }
    painter.restore();
}

} // namespace vg
