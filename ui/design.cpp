#include "design.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace vg {

namespace {

// The zoom goes in twentieths: steps small enough to fill a screen, each one laid out whole.
constexpr int kZoomStepsPerUnit = 20;

} // namespace

void SetColours(QWidget *widget, const QColor &back, const QColor &fore)
{
    const bool editor = qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
                     || qobject_cast<QListWidget *>(widget);
    const bool button = qobject_cast<QPushButton *>(widget);
    QPalette palette = widget->palette();
    if (back.isValid()) {
        // Option buttons, like other buttons, fill their background with the button colour.
        palette.setColor(editor ? QPalette::Base : widget->backgroundRole(), back);
        // Plain widgets such as labels don't paint their background role unless told to; editors
        // and push buttons paint their own.
        if (!editor && !button)
            widget->setAutoFillBackground(true);
    }
    if (fore.isValid()) {
        palette.setColor(editor   ? QPalette::Text
                         : button ? QPalette::ButtonText
                                  : QPalette::WindowText,
                         fore);
    }
    widget->setPalette(palette);
}

int DesignScale::pixels(double twips) const
{
    // Rounds to the nearest pixel, halves away from zero: 90 twips at 1.25 give 7.5, so 8, which
    // twips() turns back into 96.
    return static_cast<int>(std::lround(twips * m_zoom / kTwipsPerPixel));
}

double DesignScale::twips(int pixels) const
{
    return pixels * kTwipsPerPixel / m_zoom;
}

int DesignScale::scaled(int designPixels) const
{
    return static_cast<int>(std::lround(designPixels * m_zoom));
}

DesignZoom DesignZoomFor(const QSizeF &available, const QString &asked,
                         const std::function<int(double)> &barHeight)
{
    DesignZoom result;
    if (!asked.isEmpty()) {
        bool number = false;
        const double factor = asked.toDouble(&number);
        if (number && factor >= 1 && factor <= 4) {
            result.factor = factor;
            return result;
        }
        result.warning
            = QStringLiteral("VERBAGRILLO_ZOOM=%1 is not a number from 1 to 4: ignored").arg(asked);
    }
    // In whole steps, so that no rounding of the fraction makes a step fit that does not.
    const double fits = std::min(available.width() / 800, available.height() / 600);
    int steps = std::max(kZoomStepsPerUnit,
                         static_cast<int>(std::floor(fits * kZoomStepsPerUnit + 1e-9)));
    // The bar's text grows with the design, though not quite in step.
    const auto factor = [](int n) { return double(n) / kZoomStepsPerUnit; };
    while (barHeight && steps > kZoomStepsPerUnit
           && 600 * factor(steps) + barHeight(factor(steps)) > available.height())
        --steps;
    result.factor = factor(steps);
    return result;
}

DesignZoom DesignZoomOfScreen(const std::function<int(double)> &barHeight)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the size is -1 x -1, which the lower limit turns into a zoom of 1.
    return DesignZoomFor(screen ? screen->availableGeometry().size() : QSize(),
                         qEnvironmentVariable("VERBAGRILLO_ZOOM"), barHeight);
}

} // namespace vg
