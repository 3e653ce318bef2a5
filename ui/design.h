#pragma once

// The window's design: its colours, how a control takes them, and the twips it is measured in.

#include <QColor>
#include <QSizeF>
#include <QString>

#include <functional>

class QWidget;

namespace vg {

inline const QColor kDarkBlue(0, 0, 192);
inline const QColor kLightGrey(224, 224, 224);
inline const QColor kGrey(192, 192, 192);
inline const QColor kDarkRed(192, 0, 0);
inline const QColor kLightYellow(255, 255, 128);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);

// Sets a control's back and fore colours (an invalid colour leaves the platform's own): the
// palette roles a control of that kind paints with, so that the containers' colours do not run
// into the text boxes and lists inside them.
void SetColours(QWidget *widget, const QColor &back, const QColor &fore = QColor());

// Window positions and sizes are designed in twips; 15 twips are one logical pixel at a zoom of 1.
inline constexpr double kTwipsPerPixel = 15.0;

// The design's measures at a zoom, which multiplies every position, size and point size: twips
// to the window's pixels and back, and the pixels of the design as drawn.
class DesignScale
{
public:
    explicit DesignScale(double zoom = 1) : m_zoom(zoom) { }
    double zoom() const { return m_zoom; }
    int pixels(double twips) const;
    double twips(int pixels) const;
    int scaled(int designPixels) const;
    double points(double designPoints) const { return designPoints * m_zoom; }

private:
    double m_zoom;
};

// The design is 800 x 600 pixels at a zoom of 1, below a menu bar of barHeight(zoom) pixels. It
// is enlarged by the largest step of 0.05 at which the two still fit the screen's available area
// (logical pixels), never below 1; or by the zoom asked for (a number from 1 to 4:
// VERBAGRILLO_ZOOM), when it is valid. An invalid one is ignored, and the warning says so.
struct DesignZoom
{
    double factor = 1;
    QString warning;
};
DesignZoom DesignZoomFor(const QSizeF &available, const QString &asked,
                         const std::function<int(double)> &barHeight = {});
// The zoom for the primary screen, where the window opens, and VERBAGRILLO_ZOOM.
DesignZoom DesignZoomOfScreen(const std::function<int(double)> &barHeight = {});

// The grid display: each cell takes a box this wide and this high, and the box, centred in its
// frame, sits this much lower, below the title.
inline constexpr int kCellWidthTwips = 300;
inline constexpr int kCellHeightTwips = 276;
inline constexpr int kGridDisplayDropTwips = 330;
// The chiave's phrase on the grid frame's top edge: a line this high, as the frame's caption.
inline constexpr int kChiaveCaptionHeightTwips = 240;

} // namespace vg
