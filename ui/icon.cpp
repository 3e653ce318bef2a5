/*
 * Paints the icon back to front on a transparent square: rounded ground, grid, letters or plain
 * lines, then the ring; measures are fractions of the side, so one drawing serves different sizes.
 */
#include "icon.h"

#include "design.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vg {

QImage ProgramIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show outside the rounded corners.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;

    // The window's dark blue, and on it the light yellow grid of the puzzle display.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDarkBlue);
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.16, s * 0.16);
    const QRectF grid(s * 0.14, s * 0.14, s * 0.72, s * 0.72);
    painter.setBrush(kLightYellow);
    painter.drawRect(grid);

    constexpr int cells = 4;
    const double cell = grid.width() / cells;
    if (size >= 32) {
        // Letters where they can be read, with the word VERB on the diagonal.
        const char *const rows[cells] = {"VAGO", "PELI", "SARE", "OTIB"};
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setBold(true);
        // A pixel size must be above zero. At size 64 the cell is 11.52, giving letters of 7
        // pixels.
        font.setPixelSize(std::max(1, static_cast<int>(cell * 0.62)));
        painter.setFont(font);
        painter.setPen(kBlack);
        for (int r = 0; r < cells; ++r) {
            for (int c = 0; c < cells; ++c) {
                const QRectF box(grid.left() + c * cell, grid.top() + r * cell, cell, cell);
                painter.drawText(box, Qt::AlignCenter, QString(QLatin1Char(rows[r][c])));
            }
        }
    } else {
        painter.setPen(QPen(kGrey, std::max(1.0, s / 32)));
        // Only the inner lines: the yellow square's own edge closes the grid.
        for (int i = 1; i < cells; ++i) {
            painter.drawLine(QPointF(grid.left() + i * cell, grid.top()),
                             QPointF(grid.left() + i * cell, grid.bottom()));
            painter.drawLine(QPointF(grid.left(), grid.top() + i * cell),
                             QPointF(grid.right(), grid.top() + i * cell));
        }
    }

    // The found word, ringed in red along the diagonal.
    QPen ring(kDarkRed, std::max(1.5, s * 0.025));
    ring.setCapStyle(Qt::RoundCap);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    // Move first, then turn: the origin sits at the grid's centre and the x axis runs from top
    // left to bottom right, so the ring is a level rectangle around zero.
    painter.translate(grid.center());
    painter.rotate(45);
    // The diagonal less 0.4 of a cell: at size 100, 101.8 - 7.2 = 94.6.
    const double length = grid.width() * std::sqrt(2.0) - cell * 0.4;
    painter.drawRoundedRect(QRectF(-length / 2, -cell * 0.5, length, cell), cell * 0.5, cell * 0.5);
    // Painting must finish before the image is handed back.
    painter.end();
    return image;
}

} // namespace vg
