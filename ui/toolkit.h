#pragma once

#include <QMessageBox>
#include <QString>

class QCoreApplication;
class QIcon;
class QImage;
class QTextEdit;
class QWidget;
class QWindow;

namespace vg {

// The program's name: the title of every message box but the two that report a save.
inline const QString kProgramName = QStringLiteral("VerbaGrillo");

// Window positions and sizes are designed in twips; 15 twips are one logical pixel.
inline constexpr double kTwipsPerPixel = 15.0;
int TwipsToPixels(double twips);
double PixelsToTwips(int pixels);

// Shows a modal message box and returns the button pressed. The standard buttons read in Italian:
// from Qt's own translation when it is installed, otherwise set here.
QMessageBox::StandardButton ShowMessage(QWidget *parent, const QString &text,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons,
                                        const QString &title = kProgramName);

// Loads Qt's Italian translation (dialog buttons, context menus) into the application.
// Returns false when the translation is not installed.
bool InstallItalianTranslation(QCoreApplication &app);

// The program's icon: a small letter grid with one word found, drawn for every common size.
QIcon ProgramIcon();
// The same drawing at one size, for the icon files that installers put on the desktop.
QImage ProgramIconImage(int size);

// Keeps the native window out of the task bar (and in the list of windows to switch to). Call it
// before the window is shown (from showEvent, say): the window manager, or Windows, reads the
// request when the window is mapped.
void HideFromTaskBar(QWindow &window);

// A rich-text box's whole text as plain text with CR LF line breaks, every other character as it
// stands; and back.
QString PlainTextCrLf(const QTextEdit &box);
void SetPlainTextCrLf(QTextEdit &box, const QString &text);
// Centres every paragraph of the box's text; with a line height (pixels), gives every line
// exactly that height.
void CentreParagraphs(QTextEdit &box, double lineHeight = 0);

} // namespace vg
