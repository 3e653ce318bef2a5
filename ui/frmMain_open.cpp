// Opening a saved puzzle: from the open key and its dialog, a file dropped on the window, or the
// file a later start of the program hands over.
#include "frmMain.h"

#include "messagebox.h"
#include "texts.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

using namespace vg;

bool frmMain::mayReplaceWork()
{
    // A puzzle its file holds as it is on show loses nothing.
    return m_document.onShowIsSaved() || ask(OpenQuestionText());
}

void frmMain::openClicked()
{
    if (!mayReplaceWork())
        return;
    if (const std::optional<QString> path = AskPuzzlePath(this, m_document.folder()))
        openWithoutAsking(*path);
}

void frmMain::openPuzzleFile(const QString &path)
{
    if (mayReplaceWork())
        openWithoutAsking(path);
}

bool frmMain::openWithoutAsking(const QString &path)
{
    // An opened puzzle reaches the fields through the refresh, as every change does.
    const std::optional<Report> problem = m_document.open(path);
    if (!problem)
        rememberFile(path);
    tell(problem);
    return !problem;
}

void frmMain::openPuzzleFileWhenFree(const QString &path)
{
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(200, this, [this, path] { openPuzzleFileWhenFree(path); });
        return;
    }
    openPuzzleFile(path);
}

void frmMain::comeForward()
{
    showMaximized();
    raise();
    activateWindow();
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    const QString path = event->mimeData()->urls().value(0).toLocalFile();
    event->acceptProposedAction();
    // After the drop has ended: the question and the messages are modal.
    QTimer::singleShot(0, this, [this, path] { openPuzzleFile(path); });
}
