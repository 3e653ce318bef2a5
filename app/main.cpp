#include "firstframe.h"
#include "frmMain.h"
#include "messagebox.h"
#include "onewindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

#ifdef VG_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// What the command line asks for, read before the window system is touched, so that --version
// and --help work without a display. Returns the exit status when the program is not to start;
// otherwise sets the file to open, if one is given.
std::optional<int> readCommandLine(int argc, char *argv[], QString &file)
{
    // The reader gets copies: an application object may take arguments out of what it is given,
    // and the window's application must see them all.
    std::vector<char *> arguments(argv, argv + argc);
    int count = argc;
    QCoreApplication reader(count, arguments.data());
    QCoreApplication::setApplicationName(QStringLiteral("verbagrillo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VG_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes word search puzzles for printing (the window is in Italian).\n\n"
        "The window's design is enlarged to fill the screen; VERBAGRILLO_ZOOM, a number\n"
        "from 1 to 4, sets the enlargement instead."));
    // Qt's own options (-platform, -style...) are single-dash words.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Also adds --help-all, which is answered the same way.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A puzzle saved by the program, to open."),
                                 QStringLiteral("[FILE]"));
    // Qt's options, which the application object takes for itself; not shown in the help.
    for (const char *name : {"platform", "platformpluginpath", "platformtheme", "plugin", "display",
                             "geometry", "title", "style", "stylesheet", "qwindowgeometry",
                             "qwindowtitle", "qwindowicon", "session", "name"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "verbagrillo: %s\n", qUtf8Printable(parser.errorText()));
        return 2;
    }
    if (parser.positionalArguments().size() > 1) {
        std::fprintf(stderr, "verbagrillo: unexpected argument '%s'\n",
                     qUtf8Printable(parser.positionalArguments().at(1)));
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The command's name, not the path of the program behind the launcher.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: verbagrillo [options] [FILE]"));
        std::fputs(qUtf8Printable(text), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("VerbaGrillo %s\n", VG_VERSION);
        return 0;
    }
    file = parser.positionalArguments().value(0);
    return std::nullopt;
}

// The first text the window measures waits for Fontconfig to read its configuration (some fifty
// XML files on a usual desktop), which takes longer than anything else before the first frame.
// Read on a second thread, it is ready by the time the application object has connected to the
// window system, which is mostly waiting.
std::jthread ReadFontConfigurationAside()
{
#ifdef VG_HAVE_FONTCONFIG
    return std::jthread([] { FcInit(); });
#else
    return {};
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QString file;
    if (const std::optional<int> status = readCommandLine(argc, argv, file))
        return *status;

    std::jthread fontConfiguration = ReadFontConfigurationAside();
    QApplication app(argc, argv);
    QApplication::setApplicationName(vg::kProgramName);
    QApplication::setApplicationVersion(QStringLiteral(VG_VERSION));
    vg::InstallItalianTranslation(app);

    // A program already running for this user and session takes the file, and comes to the
    // front: one window. Should it not answer in time, this one starts all the same, and leaves
    // it its channel.
    const QString name = OneWindow::serverName();
    const QString path = file.isEmpty() ? file : QFileInfo(file).absoluteFilePath();
    OneWindow::HandOver handed = OneWindow::handOver(name, path);
    // Listening before the window is made: a start meanwhile waits for it instead of opening a
    // second one. A start at the same moment may have taken the name first: it gets the file.
    OneWindow later;
    if (handed == OneWindow::HandOver::NoneThere && !later.listen(name)) {
        handed = OneWindow::handOver(name, path);
        if (handed != OneWindow::HandOver::Taken)
            std::fputs("verbagrillo: cannot listen for later starts; each opens its own window\n",
                       stderr);
    }
    if (handed == OneWindow::HandOver::Taken)
        return 0;

    // Once read, Qt finds the configuration that Fontconfig keeps for the process.
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    // Nothing is painted before the event loop runs, by then with every control made.
    frmMain window({}, vg::DefaultPuzzleFolder(), nullptr, frmMain::Showing::WhileMade);
    vg::ExitAfterFirstFrameWhenAsked(window);
    // Each later start brings the window forward and opens its file as if chosen in the open
    // dialog; while the window asks something, the file waits.
    QObject::connect(&later, &OneWindow::requested, &window, [&window](const QString &request) {
        window.comeForward();
        if (!request.isEmpty())
            window.openPuzzleFileWhenFree(request);
    });
    // Once the window is up: a file that is no saved puzzle is said in a box over it.
    if (!file.isEmpty())
        QTimer::singleShot(0, &window, [&window, file] { window.openPuzzleFile(file); });
    return QApplication::exec();
}
