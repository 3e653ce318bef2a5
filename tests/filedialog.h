#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

// Answers the next file dialog that a test action opens, and records how it came: its title,
// filters, folder and proposed file. Arm it with the file to choose (empty: cancel), run the
// action, then look at what it saw.
class FileDialogAnswerer : public QObject
{
public:
    explicit FileDialogAnswerer(QString choose) : m_choose(std::move(choose))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_timer.stop();
            seen = true;
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
            proposed = dialog->selectedFiles().value(0);
            if (m_choose.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(m_choose);
            // Through QDialog, where it is public: the file dialog's own checks run as on OK.
            static_cast<QDialog *>(dialog)->accept();
        });
        m_timer.start();
    }

    bool seen = false;
    QString title;
    QStringList filters;
    QString folder;
    QString proposed;

private:
    QString m_choose;
    QTimer m_timer;
};
