// The command line of the installed command: --help and --version answer without a window, and
// an option the program does not know is refused in one line with exit status 2.
#include <QProcess>
#include <QTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
};

void TestCommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // what standard output starts with
    QTest::addColumn<QString>("err"); // standard error, whole

    const QString version = QStringLiteral("VerbaGrillo " VG_VERSION "\n");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "";
    // The command's name, not the path of the program behind the launcher.
    const QString usage = QStringLiteral("Usage: verbagrillo [options] [FILE]\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << "";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << usage << "";
    // Qt's own options go to the window's application; with --version it never opens.
    QTest::newRow("a Qt option") << QStringList{"-platform", "offscreen", "--version"} << 0
                                 << version << "";
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << ""
                                    << "verbagrillo: Unknown option 'colour'.\n";
    QTest::newRow("unknown option before --version")
        << QStringList{"--colour", "--version"} << 2 << ""
        << "verbagrillo: Unknown option 'colour'.\n";
    QTest::newRow("two file names") << QStringList{"puzzle.txt", "other.txt"} << 2 << ""
                                    << "verbagrillo: unexpected argument 'other.txt'\n";
}

void TestCommandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    // No display at all: a program that reached for a window would fail, not answer.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VG_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
    if (out.isEmpty())
        QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
    else
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), err);
    if (arguments.first() == QLatin1String("--help")) {
        QVERIFY(stdOut.contains(QStringLiteral("--version")));
        // Qt's own options are taken but not offered.
        QVERIFY(!stdOut.contains(QStringLiteral("platform")));
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
