#include "design.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include <cmath>

namespace vg {

void SetColours(QWidget *widget, const QColor &back, const QColor &fore)
{
    const bool editor = qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
                     || qobject_cast<QListWidget *>(widget);
    const bool button = qobject_cast<QPushButton *>(widget);
    QPalette palette = widget->palette();
    if (back.isValid()) {
        // Option buttons, like other buttons, fill their background with the button colour.
        palette.setColor(editor ? QPalette::Base : widget->backgroundRole(), back);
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

int TwipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

double PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

} // namespace vg
