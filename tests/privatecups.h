#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own: configuration, spool, logs and temporary files under a
// temporary folder, listening only on a local socket there, with one queue, its default, that
// prints through the "Generic PDF Printer" driver into a PDF file in the same folder. It never
// touches the system's scheduler or its printers. Works as root and as a normal user.
class PrivateCups
{
public:
    PrivateCups() = default;
    ~PrivateCups(); // stops the scheduler it started
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    // Starts the scheduler and adds the queue. On failure, error() says why.
    bool start();
    QString error() const { return m_error; }

    // Sets the queue's own default paper (a PPD page size: "Letter", "A4"), which a printer that
    // is not told otherwise prints on.
    bool setDefaultPaper(const QString &pageSize);

    // For CUPS_SERVER.
    QString socketPath() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    // Where the queue's device writes each job.
    QString outputPath() const { return m_dir.filePath(QStringLiteral("out/printed.pdf")); }
    // Every job the scheduler has had, printed or not; -1 when it does not answer.
    int jobCount();
    // Waits until at least that many jobs have completed and none is pending.
    bool waitForCompletedJobs(int timeoutMs, int atLeast = 1);
    QString errorLog() const;

private:
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr);
    bool fail(const QString &why);

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_error;
};
