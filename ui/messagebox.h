#pragma once

// The program's message boxes, and Qt's Italian translation that names their buttons.

#include "puzzledocument.h"
#include "texts.h"

#include <QMessageBox>
#include <QString>

#include <optional>

class QCoreApplication;
class QDialog;
class QWidget;

namespace vg {

// Shows a modal message box and returns the button pressed. The standard buttons read in Italian:
// from Qt's own translation when it is installed, otherwise set here.
QMessageBox::StandardButton
ShowMessage(QWidget *parent, const QString &text, QMessageBox::Icon icon,
            QMessageBox::StandardButtons buttons, const QString &title = kProgramName,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// A box for what the document reports (none for nothing).
void ShowReport(QWidget *parent, const std::optional<Report> &report);
// Asks each question in turn, No by default, until one is answered No; true when all were Yes.
bool AskAll(QWidget *parent, const QStringList &questions);

// Asks where to write a PDF, in the save dialog "Esporta in PDF" opened on the folder with the
// file name proposed (only proposed: the user sees it and may change it). Nothing when cancelled.
std::optional<QString> AskPdfPath(QWidget *parent, const QString &folder,
                                  const QString &proposedName);

// Asks where to write a picture, in the save dialog so titled opened on the folder with the file
// name proposed, offering the filters ("Name (*.ext)", the first chosen). Choosing another filter
// gives the name its extension. Nothing when cancelled.
std::optional<QString> AskPicturePath(QWidget *parent, const QString &title, const QString &folder,
                                      const QString &proposedName, const QStringList &filters);

// Runs a modal dialog, fitted to its screen (FitToScreen), then hands the keyboard back to the
// window that opened it. Returns what exec() returns.
int RunDialog(QDialog &dialog);
// Asks which saved puzzle to open, in the open dialog "Apri un VerbaGrillo" on the folder. Nothing
// when cancelled.
std::optional<QString> AskPuzzlePath(QWidget *parent, const QString &folder);

// Loads Qt's Italian translation (dialog buttons, context menus) into the application.
// Returns false when the translation is not installed.
bool InstallItalianTranslation(QCoreApplication &app);

} // namespace vg
