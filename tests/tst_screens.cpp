// The window and every dialog it opens within the free area of the screen, frame included, their
// buttons in view: the class sheet dialog, the chiave's, the board, the guide, the print dialog,
// the file dialogs and the message boxes (Informazioni, the size's question, the largest a box
// shows); at the zoom the window takes on the screen, whole, and at a zoom asked for that makes
// a dialog larger than the screen, where its contents scroll below the buttons. One run for each
// screen of the table in CMakeLists.txt, on the offscreen platform given that screen.
#include "boardview.h"
#include "chiavedialog.h"
#include "classsheetdialog.h"
#include "messagebox.h"
#include "screenfit.h"
#include "windowdriver.h"
// The program's boxes and its way of running a dialog, beside the tests' answerer of the same
// name.
#include "../ui/messagebox.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>

namespace {

const QString kClassSheet = QStringLiteral("Foglio per la classe\u2026");
// As large as the program lets a box be: the most lines of the longest a box shows, and more.
QString largestBoxText()
{
    const QString line = QStringLiteral("parola ").repeated(vg::kLongestBoxLine / 7);
    return QStringList(vg::kMostBoxLines + 4, line).join(u'\n');
}

} // namespace

class TestScreens : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void placeRule_data();
    void placeRule();
    void windowFits();
    void dialogFits_data();
    void dialogFits();

private:
    QRect area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // The window at the zoom asked for, none for its own, with a finished puzzle, or only set
    // up.
    bool openAt(const QString &zoom, bool finished);
    // Whether the dialog, frame and all, lies in the screen's free area (the whole screen when
    // it is shown full screen), with each of its buttons whole in view; and, when it is to show
    // whole, whether it does without scrolling. Fails the test when not.
    void checkFits(const QWidget &dialog, bool whole);
};

void TestScreens::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    ClassSheetDialog::settings()->clear();
}

void TestScreens::cleanup()
{
    qputenv("VERBAGRILLO_ZOOM", "");
    closeWindow();
}

bool TestScreens::openAt(const QString &zoom, bool finished)
{
    qputenv("VERBAGRILLO_ZOOM", zoom.toLatin1());
    if (!openWithFolder(std::make_unique<vg::ClockRandom>(5)) || !setSize(QStringLiteral("12"))
        || !enterWords({QStringLiteral("cane"), QStringLiteral("gatto"), QStringLiteral("topo"),
                        QStringLiteral("leone"), QStringLiteral("tigre"), QStringLiteral("orso")}))
        return false;
    click("cmdStart");
    if (finished)
        click("cmdFinish");
    control<QLineEdit>("TextTitolo")->setText(QStringLiteral("ANIMALI"));
    return !QTest::currentTestFailed();
}

void TestScreens::checkFits(const QWidget &dialog, bool whole)
{
    const bool fullScreen = dialog.windowState().testFlag(Qt::WindowFullScreen);
    const QRect room = fullScreen ? dialog.screen()->geometry() : area();
    QVERIFY2(room.contains(dialog.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4 in %5 x %6")
                            .arg(dialog.frameGeometry().width())
                            .arg(dialog.frameGeometry().height())
                            .arg(dialog.frameGeometry().x())
                            .arg(dialog.frameGeometry().y())
                            .arg(room.width())
                            .arg(room.height())));
    QList<QAbstractButton *> buttons;
    for (const QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>())
        buttons << box->buttons();
    if (qobject_cast<const BoardView *>(&dialog))
        buttons = dialog.findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : std::as_const(buttons)) {
        if (button->isVisible())
            QVERIFY2(ShownRect(*button) == QRect(button->mapToGlobal(QPoint(0, 0)), button->size()),
                     qPrintable(button->text()));
    }
    if (whole)
        QVERIFY(!dialog.findChild<QScrollArea *>(QStringLiteral("dialogScrollArea")));
}

void TestScreens::placeRule_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("scrolls");

    const QMargins frame(8, 31, 8, 8);
    const QRect fullHd(0, 0, 1920, 1080);
    QTest::newRow("as large as it asks, centred over its window")
        << QSize(600, 400) << QSize(300, 200) << frame << fullHd << fullHd
        << QRect(659, 339, 600, 400) << false;
    QTest::newRow("taller than the screen: as tall as the area below its title bar")
        << QSize(1364, 1055) << QSize(900, 700) << frame << fullHd << fullHd
        << QRect(277, 31, 1364, 1041) << false;
    QTest::newRow("a task bar at the foot")
        << QSize(1000, 800) << QSize(700, 500) << frame << QRect(0, 0, 1280, 752)
        << QRect(0, 0, 1280, 800) << QRect(139, 31, 1000, 713) << false;
    QTest::newRow("a task bar at the top")
        << QSize(600, 400) << QSize(300, 200) << frame << QRect(0, 48, 1366, 720)
        << QRect(0, 0, 1366, 768) << QRect(382, 183, 600, 400) << false;
    QTest::newRow("its window at the screen's edge: the dialog within the screen")
        << QSize(600, 400) << QSize(300, 200) << frame << fullHd << QRect(1500, 0, 400, 300)
        << QRect(1312, 31, 600, 400) << false;
    QTest::newRow("asking less than its least: its least")
        << QSize(200, 100) << QSize(300, 200) << frame << fullHd << fullHd
        << QRect(809, 439, 300, 200) << false;
    QTest::newRow("its least larger than the screen: scrolls in all the room")
        << QSize(2254, 1496) << QSize(2254, 1496) << frame << QRect(0, 0, 1024, 720)
        << QRect(0, 0, 2400, 1800) << QRect(8, 31, 1008, 681) << true;
    QTest::newRow("its least wider than the screen: scrolls, as tall as it asks")
        << QSize(1200, 300) << QSize(1100, 300) << frame << QRect(0, 0, 1024, 768)
        << QRect(0, 0, 1024, 768) << QRect(8, 233, 1008, 300) << true;
}

// Where a dialog goes, from the size it asks for, its least, its frame, the free area and its
// window.
void TestScreens::placeRule()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, least);
    QFETCH(QMargins, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, over);
    QFETCH(QRect, geometry);
    QFETCH(bool, scrolls);
    const vg::DialogPlace place = vg::PlaceDialog(wanted, least, frame, area, over);
    QCOMPARE(place.geometry, geometry);
    QCOMPARE(place.scrolls, scrolls);
    QVERIFY(area.contains(place.geometry.marginsAdded(frame)));
}

// The window itself, below its menu bar, at the zoom it takes on the screen: more than 1 on
// every screen of the table.
void TestScreens::windowFits()
{
    QVERIFY(openWithFolder(std::make_unique<vg::ClockRandom>(5)));
    QVERIFY(m_window->zoom() > 1);
    QVERIFY(m_window->minimumWidth() <= area().width());
    QVERIFY(m_window->minimumHeight() <= area().height());
}

void TestScreens::dialogFits_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("zoom"); // VERBAGRILLO_ZOOM: none for the window's own

    for (const char *dialog : {"class sheet", "chiave", "board", "guide", "print", "open",
                               "export PDF", "Informazioni", "size question", "largest box"}) {
#ifdef Q_OS_WIN
        // Windows' own print dialog, which Windows places, and no test can drive.
        if (QByteArray(dialog) == "print")
            continue;
#endif
        QTest::newRow(dialog) << dialog << QString();
        QTest::newRow(qPrintable(QStringLiteral("%1, zoom 3 asked for").arg(dialog)))
            << dialog << QStringLiteral("3");
    }
}

void TestScreens::dialogFits()
{
    QFETCH(QString, dialog);
    QFETCH(QString, zoom);
    const bool whole = zoom.isEmpty();
    const auto check = [&](QDialog &shown) { checkFits(shown, whole); };

    if (dialog == QLatin1String("size question")) {
        qputenv("VERBAGRILLO_ZOOM", zoom.toLatin1());
        QVERIFY(openWithFolder(std::make_unique<vg::ClockRandom>(5)));
        enterWord(QStringLiteral("cane"), {Button::Ok});
    } else if (dialog == QLatin1String("Informazioni") || dialog == QLatin1String("largest box")) {
        qputenv("VERBAGRILLO_ZOOM", zoom.toLatin1());
        QVERIFY(openWithFolder(std::make_unique<vg::ClockRandom>(5)));
        m_boxes.answer({Button::Ok});
        if (dialog == QLatin1String("Informazioni"))
            action("actAbout")->trigger();
        else
            vg::ShowMessage(m_window.get(), largestBoxText(), QMessageBox::Warning,
                            QMessageBox::Ok);
    }
    if (!m_boxes.seen().empty()) {
        QCOMPARE(m_boxes.seen().size(), std::size_t(1));
        const MessageBoxAnswerer::Box &box = m_boxes.seen().front();
        QVERIFY2(box.area.contains(box.frame), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                              .arg(box.frame.width())
                                                              .arg(box.frame.height())
                                                              .arg(box.frame.x())
                                                              .arg(box.frame.y())));
        QVERIFY(box.buttonsShown);
        return;
    }

    if (dialog == QLatin1String("open")) {
        // With nothing in the list, which the open would ask about.
        qputenv("VERBAGRILLO_ZOOM", zoom.toLatin1());
        QVERIFY(openWithFolder(std::make_unique<vg::ClockRandom>(5)));
    } else {
        QVERIFY(openAt(zoom, dialog != QLatin1String("chiave")));
    }
    if (dialog == QLatin1String("class sheet")) {
        QVERIFY(inMenuDialog<ClassSheetDialog>(kClassSheet, check));
    } else if (dialog == QLatin1String("chiave")) {
        QVERIFY(inMenuDialog<ChiaveDialog>(vg::kChiaveCommandCaption, check));
    } else if (dialog == QLatin1String("board")) {
        QVERIFY(inMenuDialog<BoardView>(vg::kBoardTitle, check));
    } else if (dialog == QLatin1String("open")) {
        QVERIFY(inDialog<QFileDialog>(
            [this] {
                action("actOpen")->trigger();
                return true;
            },
            check));
    } else if (dialog == QLatin1String("export PDF")) {
        QVERIFY(inDialog<QFileDialog>(
            [this] {
                action("actExportPdf")->trigger();
                return true;
            },
            check));
    } else if (dialog == QLatin1String("print")) {
        // The system's dialog, as the class sheet dialog opens it once there is a printer.
        QVERIFY(inDialog<QPrintDialog>(
            [this] {
                QPrinter printer(QPrinter::HighResolution);
                QPrintDialog print(&printer, m_window.get());
                vg::RunDialog(print);
                return true;
            },
            check));
    } else if (dialog == QLatin1String("guide")) {
        action("actGuide")->trigger();
        auto *guide = m_window->findChild<QDialog *>(QStringLiteral("GuideWindow"));
        QVERIFY(guide);
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        check(*guide);
        guide->close();
    } else {
        QFAIL("no such dialog");
    }
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
