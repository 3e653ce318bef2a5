#pragma once

// The colours of the window's design, and how a control takes them.

#include <QColor>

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
// The random letters of the grid while the solution is shown.
inline const QColor kFillGrey(160, 160, 160);

// Sets a control's back and fore colours (an invalid colour leaves the platform's own): the
// palette roles a control of that kind paints with, so that the containers' colours do not run
// into the text boxes and lists inside them.
void SetColours(QWidget *widget, const QColor &back, const QColor &fore = QColor());

} // namespace vg
