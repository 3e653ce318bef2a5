/*
 * Runs a throwaway CUPS scheduler for the tests as a child process and drives it with the CUPS
 * command-line tools. start() has to succeed before the rest is of use: it lays out a temporary
 * folder, writes two configuration files into it, launches cupsd on them, waits for an answer and
 * adds the queue. The queries and changes after that go through run(), which points each tool at
 * the scheduler's own socket. The destructor stops the process before the temporary folder goes.
 */
#include "privatecups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Shared by start(), which creates the queue, and setDefaultPaper(), which changes it: both must
// name the same one.
const QString kQueue = QStringLiteral("vgtest");
const QString kPpd = QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd");

// Gives an empty string when neither PATH nor the two sbin folders hold the program; start() tests
// for that before it launches anything.
QString tool(const QString &name)
{
    // cupsd and lpadmin live in sbin, which a normal user's PATH may not hold.
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(
               name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                           : found;
}

// The folder must exist already, since opening a file for writing does not create it.
bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

PrivateCups::~PrivateCups()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        // A polite stop first, so that the scheduler can end its own work; it is killed only if it
        // is still there after ten seconds.
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        // After a kill, this waits for the process to be gone: m_dir removes the folder once this
        // body ends, and the scheduler keeps its files there.
        m_cupsd.waitForFinished(5000);
    }
}

// Returns false in every case, so that start() can record the reason and give up in one statement.
bool PrivateCups::fail(const QString &why)
{
    m_error = why;
    return false;
}

bool PrivateCups::start()
{
    if (!m_dir.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString cupsd = tool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty() || tool(QStringLiteral("lpadmin")).isEmpty() || !QFileInfo::exists(kPpd))
        return fail(QStringLiteral("CUPS is not installed (cups-daemon, cups-client, "
                                   "cups-filters)"));

    // As root the scheduler runs its filters as the lp user, who must reach the spool below.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                            | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                            | QFile::ExeOther);
    const QDir dir(m_dir.path());
    // mkpath makes the parents too, so "spool/tmp" also gives the spool folder. These come before
    // the configuration, which is written into conf and names most of the others.
    for (const char *sub : {"conf", "spool/tmp", "cache", "state", "log", "out"})
        dir.mkpath(QLatin1String(sub));

    const QString root = m_dir.path();
    // arg() replaces each %1 with the same path. FileDevice lets a queue print to a file: address,
    // as this one does. The policy asks for no login on any operation, so lpadmin can add the
    // queue without a password prompt, as a normal user too.
    const bool written = writeFile(root + QStringLiteral("/conf/cups-files.conf"),
                                   QStringLiteral("FileDevice Yes\n"
                                                  "ServerRoot %1/conf\n"
                                                  "RequestRoot %1/spool\n"
                                                  "TempDir %1/spool/tmp\n"
                                                  "CacheDir %1/cache\n"
                                                  "StateDir %1/state\n"
                                                  "ErrorLog %1/log/error_log\n"
                                                  "AccessLog %1/log/access_log\n"
                                                  "PageLog %1/log/page_log\n")
                                       .arg(root))
                      && writeFile(root + QStringLiteral("/conf/cupsd.conf"),
                                   QStringLiteral("Listen %1\n"
                                                  "LogLevel warn\n"
                                                  "Browsing Off\n"
                                                  "WebInterface No\n"
                                                  "DefaultAuthType None\n"
                                                  "<Location />\n"
                                                  "  Order allow,deny\n"
                                                  "  Allow all\n"
                                                  "</Location>\n"
                                                  "<Policy default>\n"
                                                  "  JobPrivateAccess default\n"
                                                  "  JobPrivateValues default\n"
                                                  "  SubscriptionPrivateAccess default\n"
                                                  "  SubscriptionPrivateValues default\n"
                                                  "  <Limit All>\n"
                                                  "    Order deny,allow\n"
                                                  "  </Limit>\n"
                                                  "</Policy>\n")
                                       .arg(socketPath()));
    if (!written)
        return fail(QStringLiteral("cannot write the configuration"));

    // The scheduler's errors join its output in one file, so nothing here has to keep reading a
    // pipe while it runs.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.setStandardOutputFile(root + QStringLiteral("/log/cupsd.out"));
    // Should the test die without stopping it, the scheduler goes with it.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // With -f cupsd stays in the foreground, so m_cupsd is the scheduler itself; had it gone to
    // the background, the destructor would have no process to stop. -c and -s name the two files
    // written above in place of the system's.
    m_cupsd.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                          root + QStringLiteral("/conf/cupsd.conf"), QStringLiteral("-s"),
                          root + QStringLiteral("/conf/cups-files.conf")});
    if (!m_cupsd.waitForStarted(10000))
        return fail(QStringLiteral("cupsd did not start: ") + m_cupsd.errorString());

    // A started process may not be listening yet, so lpstat is asked until it answers. The text
    // counts as well as the exit code: "scheduler is not running" does not contain "is running".
    const QDeadlineTimer deadline(20000);
    QString status;
    while (!run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &status)
           || !status.contains(QStringLiteral("is running"))) {
        if (deadline.hasExpired() || m_cupsd.state() == QProcess::NotRunning)
            return fail(QStringLiteral("cupsd is not answering: ") + errorLog());
        QThread::msleep(100);
    }
    // -E enables the queue and makes it accept jobs only because it follows -p; placed before it,
    // it would ask for encryption instead. The second call makes the queue the default, and runs
    // only if the first succeeded.
    if (!run(tool(QStringLiteral("lpadmin")),
             {QStringLiteral("-p"), kQueue, QStringLiteral("-E"), QStringLiteral("-v"),
              QStringLiteral("file://") + outputPath(), QStringLiteral("-P"), kPpd})
        || !run(tool(QStringLiteral("lpadmin")), {QStringLiteral("-d"), kQueue}))
        return fail(QStringLiteral("cannot add the queue: ") + errorLog());
    return true;
}

// Needs the queue that start() adds. "Letter" is passed as PageSize=Letter.
bool PrivateCups::setDefaultPaper(const QString &pageSize)
{
    return run(tool(QStringLiteral("lpadmin")), {QStringLiteral("-p"), kQueue, QStringLiteral("-o"),
                                                 QStringLiteral("PageSize=") + pageSize});
}

bool PrivateCups::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The socket comes first because lpstat acts on its options in order: a -r or -o before -h
    // would ask the system's scheduler.
    process.start(program, QStringList{QStringLiteral("-h"), socketPath()} + arguments);
    // Also false when the program could not be started; output is then left as it was.
    if (!process.waitForFinished(30000))
        return false;
    // Filled even when the command fails, so a caller must look at the result before the text.
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

int PrivateCups::jobCount()
{
    QString jobs;
    if (!run(QStringLiteral("lpstat"),
             {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}, &jobs))
        return -1;
    // lpstat prints one line a job. Skipping empty parts makes no output count as 0 and ignores
    // the newline at the end.
    return static_cast<int>(jobs.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

// The deadline is looked at between rounds, so a slow lpstat can carry the wait past timeoutMs,
// and a timeout of 0 returns false without asking.
bool PrivateCups::waitForCompletedJobs(int timeoutMs, int atLeast)
{
    const QDeadlineTimer deadline(timeoutMs);
    QString pending;
    QString completed;
    while (!deadline.hasExpired()) {
        // -W must precede the -o it applies to. An empty pending list is not enough, as a
        // scheduler that has had no job gives one too: with atLeast 2 and one job completed, the
        // loop goes on.
        if (run(QStringLiteral("lpstat"),
                {QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o")},
                &pending)
            && pending.trimmed().isEmpty()
            && run(QStringLiteral("lpstat"),
                   {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")},
                   &completed)
            && completed.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() >= atLeast)
            return true;
        QThread::msleep(200);
    }
    return false;
}

// Empty when the log cannot be opened, for instance before the scheduler has written one.
QString PrivateCups::errorLog() const
{
    QFile log(m_dir.filePath(QStringLiteral("log/error_log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}
