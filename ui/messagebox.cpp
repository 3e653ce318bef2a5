#include "messagebox.h"

#include "screenfit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

#ifdef Q_OS_WIN
#include "winapi.h"
#endif

namespace vg {

QMessageBox::StandardButton ShowMessage(QWidget *parent, const QString &text,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const QString &title,
                                        QMessageBox::StandardButton defaultButton)
{
    // A long list would push the buttons off the screen: the box shows its first lines, and the
    // whole text is a click away.
    const BoxText shown = ShortForBox(text);
    QMessageBox box(icon, title, shown.text, buttons, parent);
    if (!shown.details.isEmpty())
        box.setDetailedText(shown.details);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Texts carry what the user typed (a title, a word): never read as markup.
    box.setTextFormat(Qt::PlainText);
    // Qt names the buttons through its own translation; without it they would read in English.
    const struct
    {
        QMessageBox::StandardButton button;
        const char *english;
        QString italian;
    } names[] = {
        {QMessageBox::Ok, "OK", QStringLiteral("OK")},
        {QMessageBox::Cancel, "Cancel", QStringLiteral("Annulla")},
        {QMessageBox::Yes, "&Yes", QStringLiteral("&Sì")},
        {QMessageBox::No, "&No", QStringLiteral("&No")},
    };
    for (const auto &name : names) {
        QAbstractButton *button = box.button(name.button);
        if (button && button->text() == QLatin1String(name.english))
            button->setText(name.italian);
    }
    RunDialog(box);
    return box.standardButton(box.clickedButton());
}

void ShowReport(QWidget *parent, const std::optional<Report> &report)
{
    if (report)
        ShowMessage(parent, report->text,
                    report->failed ? QMessageBox::Critical : QMessageBox::Information,
                    QMessageBox::Ok, report->title);
}

bool AskAll(QWidget *parent, const QStringList &questions)
{
    return std::all_of(questions.begin(), questions.end(), [parent](const QString &question) {
        return ShowMessage(parent, question, QMessageBox::Question,
                           QMessageBox::Yes | QMessageBox::No, kProgramName, QMessageBox::No)
            == QMessageBox::Yes;
    });
}

namespace {

// The file dialog of the system where its keyboard comes back as the dialog closes; under Wine,
// Qt's.
void chooseFileDialogKind(QFileDialog &dialog)
{
#ifdef Q_OS_WIN
    // Wine's file dialog, once closed, leaves the keyboard nowhere: keys typed and clicks go
    // unheard until another window comes and goes. Qt's own dialog is such a window.
    static const bool underWine
        = ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    dialog.setOption(QFileDialog::DontUseNativeDialog, underWine);
#else
    Q_UNUSED(dialog)
#endif
}

// The path the user takes in the dialog; nothing when cancelled.
std::optional<QString> chosenPath(QFileDialog &dialog)
{
    chooseFileDialogKind(dialog);
    if (RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> AskPdfPath(QWidget *parent, const QString &folder,
                                  const QString &proposedName)
{
    QFileDialog dialog(parent, QStringLiteral("Esporta in PDF"), folder,
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(proposedName);
    return chosenPath(dialog);
}

std::optional<QString> AskPicturePath(QWidget *parent, const QString &title, const QString &folder,
                                      const QString &proposedName, const QStringList &filters)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The extension of the filter: "Immagine PNG (*.png)" gives "png".
    const auto extensionOf = [](const QString &filter) {
        return filter.section(QStringLiteral("*."), 1).section(u')', 0, 0);
    };
    dialog.setDefaultSuffix(extensionOf(filters.value(0)));
    dialog.selectFile(proposedName);
    // The format goes by the file's extension: the filter chosen changes the one proposed.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const QString extension = extensionOf(filter);
        dialog.setDefaultSuffix(extension);
        const QString chosen = dialog.selectedFiles().value(0);
        if (!chosen.isEmpty())
            dialog.selectFile(QFileInfo(chosen).completeBaseName() + u'.' + extension);
    });
    return chosenPath(dialog);
}

std::optional<QString> AskPuzzlePath(QWidget *parent, const QString &folder)
{
    QFileDialog dialog(parent, QStringLiteral("Apri un VerbaGrillo"), folder,
                       QStringLiteral("VerbaGrillo (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenPath(dialog);
}

int RunDialog(QDialog &dialog)
{
    FitToScreen(dialog);
    const int result = dialog.exec();
    // Hand the keyboard back to the window that asked. Window managers that pass the focus back
    // only to windows with a task bar button (openbox) would otherwise leave it nowhere.
    if (QWidget *parent = dialog.parentWidget())
        parent->window()->activateWindow();
    return result;
}

bool InstallItalianTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace vg
