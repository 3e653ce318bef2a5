// The design fills the screen: the zoom it takes from the screen, or from VERBAGRILLO_ZOOM; and
// the window on a 1920 x 1080 screen (the offscreen platform given that screen), where every
// position, size and point size is 1.75 times the design's.
#include "design.h"
#include "messagebox.h"
#include "windowdriver.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

class TestZoom : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void cleanup();

    void zoomRule_data();
    void zoomRule();
    void theWindowOnAFullHdScreen_data();
    void theWindowOnAFullHdScreen();
    void theGridIsCentred();
    void boxesAndOptionsGrowWithTheWindow();
    void captionsWholeAtEveryStep_data() { zoomSteps(); }
    void captionsWholeAtEveryStep();
    void barHeightAsLaidOut_data() { zoomSteps(); }
    void barHeightAsLaidOut();

private:
    static void zoomSteps();
    // Opens the window at the zoom asked for (VERBAGRILLO_ZOOM).
    bool openAt(const QString &zoom);
};

void TestZoom::cleanup()
{
    m_boxes.reset();
    m_window.reset();
}

void TestZoom::zoomRule_data()
{
    QTest::addColumn<QSizeF>("available"); // logical pixels
    QTest::addColumn<QString>("asked");    // VERBAGRILLO_ZOOM
    QTest::addColumn<int>("bar");          // the menu bar's height at a zoom of 1, in step with it
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("warned");

    // Without a bar the design alone fills the height.
    QTest::newRow("1920 x 1080") << QSizeF(1920, 1080) << "" << 0 << 1.8 << false;
    // A scaling of 200% on 3840 x 2160 is 1920 x 1080 logical pixels.
    QTest::newRow("3840 x 2160 at 200%") << QSizeF(3840, 2160) / 2 << "" << 0 << 1.8 << false;
    QTest::newRow("1366 x 768") << QSizeF(1366, 768) << "" << 0 << 1.25 << false;
    QTest::newRow("1024 x 768") << QSizeF(1024, 768) << "" << 0 << 1.25 << false;
    QTest::newRow("800 x 600") << QSizeF(800, 600) << "" << 0 << 1.0 << false;
    QTest::newRow("smaller") << QSizeF(640, 480) << "" << 0 << 1.0 << false;
    QTest::newRow("1280 x 800") << QSizeF(1280, 800) << "" << 0 << 1.3 << false;
    QTest::newRow("2560 x 1440") << QSizeF(2560, 1440) << "" << 0 << 2.4 << false;
    QTest::newRow("a panel takes 40 pixels") << QSizeF(1920, 1040) << "" << 0 << 1.7 << false;
    // 1080 + 29 pixels do not fit 1080, 1050 + 28 do; 750 + 20 do not fit 768, 720 + 19 do.
    QTest::newRow("1920 x 1080, a bar") << QSizeF(1920, 1080) << "" << 16 << 1.75 << false;
    QTest::newRow("1366 x 768, a bar") << QSizeF(1366, 768) << "" << 16 << 1.2 << false;
    // A task bar of 40 pixels below: 720 + 19 do not fit 728, 690 + 18 do.
    QTest::newRow("1366 x 768, a bar and a task bar")
        << QSizeF(1366, 728) << "" << 16 << 1.15 << false;
    QTest::newRow("1600 x 900, a bar") << QSizeF(1600, 900) << "" << 16 << 1.45 << false;
    QTest::newRow("1024 x 768, a bar") << QSizeF(1024, 768) << "" << 16 << 1.2 << false;
    QTest::newRow("800 x 600, a bar") << QSizeF(800, 600) << "" << 16 << 1.0 << false;
    QTest::newRow("asked 1.5") << QSizeF(1920, 1080) << "1.5" << 16 << 1.5 << false;
    QTest::newRow("asked 1") << QSizeF(1920, 1080) << "1" << 0 << 1.0 << false;
    QTest::newRow("asked 4") << QSizeF(800, 600) << "4" << 16 << 4.0 << false;
    QTest::newRow("asked too little") << QSizeF(1920, 1080) << "0.5" << 0 << 1.8 << true;
    QTest::newRow("asked too much") << QSizeF(1920, 1080) << "5" << 0 << 1.8 << true;
    QTest::newRow("asked in words") << QSizeF(1366, 768) << "big" << 0 << 1.25 << true;
}

void TestZoom::zoomRule()
{
    QFETCH(QSizeF, available);
    QFETCH(QString, asked);
    QFETCH(int, bar);
    QFETCH(double, zoom);
    QFETCH(bool, warned);
    const vg::DesignZoom result = vg::DesignZoomFor(
        available, asked, [bar](double factor) { return int(std::lround(bar * factor)); });
    QCOMPARE(result.factor, zoom);
    QCOMPARE(!result.warning.isEmpty(), warned);
    if (warned)
        QVERIFY(result.warning.contains(asked));
}

void TestZoom::theWindowOnAFullHdScreen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points");

    QTest::newRow("cmdExit") << "cmdExit" << QRect(9585, 6780, 2370, 540) << 9.75;
    QTest::newRow("cornicePuzzle") << "cornicePuzzle" << QRect(5475, 30, 6495, 6690) << 9.75;
    QTest::newRow("txtGridRows") << "txtGridRows" << QRect(1080, 270, 720, 285) << 12.0;
    QTest::newRow("lstInputWord") << "lstInputWord" << QRect(120, 705, 2955, 4650) << 12.0;
    QTest::newRow("lblLabel1_6") << "lblLabel1_6" << QRect(3150, 3330, 2160, 1065) << 8.25;
}

void TestZoom::theWindowOnAFullHdScreen()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(double, points);

    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1920, 1080));
    QVERIFY(open(std::make_unique<frmMain>()));
    QCOMPARE(m_window->zoom(), 1.75);
    const auto pixels = [](int t) { return int(std::lround(t * 1.75 / 15)); };
    const QWidget *control = m_window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), QRect(pixels(twips.x()), pixels(twips.y()), pixels(twips.width()),
                                        pixels(twips.height())));
    QCOMPARE(control->font().pointSizeF(), points * 1.75);
    // The design right under the menu bar, the two within the screen.
    const QWidget *design = m_window->findChild<QWidget *>(QStringLiteral("design"));
    const QMenuBar *bar = m_window->findChild<QMenuBar *>();
    QVERIFY(design && bar);
    QCOMPARE(design->geometry(), QRect(0, bar->height(), pixels(12000), pixels(9000)));
    QCOMPARE(m_window->minimumSize(), QSize(pixels(12000), bar->height() + pixels(9000)));
    QVERIFY(m_window->minimumHeight() <= 1080);
}

// The grid display keeps its 300 x 276 twips a cell, and its centring, at the zoom.
void TestZoom::theGridIsCentred()
{
    QVERIFY(open(std::make_unique<frmMain>()));
    QVERIFY(enterWords({QStringLiteral("casa")}));
    click("cmdStart");
    const auto pixels = [](double t) { return int(std::lround(t * 1.75 / 15)); };
    QCOMPARE(display()->size(), QSize(pixels(21 * 300), pixels(21 * 276)));
    // In the frame of 758 x 781: 11.5 pixels either side, 52.5 above and below, and the box 38.5
    // lower, below the title.
    QCOMPARE(m_window->findChild<QGroupBox *>(QStringLiteral("cornicePuzzle"))->size(),
             QSize(758, 781));
    QCOMPARE(display()->pos(), QPoint(11, 91));
}

// On the 1920 x 1080 screen the boxes, menus and dialogs the window opens read as large as its own
// text, and the option buttons' circles grow with their captions.
void TestZoom::boxesAndOptionsGrowWithTheWindow()
{
    QVERIFY(open(std::make_unique<frmMain>()));
    QCOMPARE(QApplication::font().pointSizeF(), 9.75 * 1.75);
    m_boxes.answer({Button::No});
    click("cmdExit");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].points, 9.75 * 1.75);
    const auto *easy = m_window->findChild<QRadioButton *>(QStringLiteral("optEasy"));
    QVERIFY(easy);
    const int plain = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
    QCOMPARE(easy->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, easy),
             int(std::lround(plain * 1.75)));
}

void TestZoom::zoomSteps()
{
    QTest::addColumn<QString>("zoom"); // VERBAGRILLO_ZOOM
    // The steps the window may take, 0.05 apart.
    for (int step = 20; step <= 40; ++step) {
        const QString zoom = QString::number(step * 0.05, 'f', 2);
        QTest::newRow(qPrintable(zoom)) << zoom;
    }
}

namespace {

// Where a caption drawn in its box with the flags leaves it (none when its letters stay in it):
// the ink beyond each edge, in pixels, found by drawing it with room around the box. A faint
// edge of antialiasing does not count.
QString cutCaption(const QFont &font, const QRect &box, int flags, const QString &caption)
{
    if (caption.isEmpty() || box.isEmpty())
        return {};
    const int room = box.height() + QFontMetrics(font).height();
    QImage image(box.size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRect inside(QPoint(room, room), box.size());
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Unclipped, where the control clips: what it cuts off shows.
        painter.drawText(inside, flags | Qt::TextDontClip, caption);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 96)
                ink |= QRect(x, y, 1, 1);
        }
    }
    if (inside.contains(ink))
        return {};
    return QStringLiteral("ink %1 %2 %3 %4 px beyond its box")
        .arg(inside.left() - ink.left())
        .arg(inside.top() - ink.top())
        .arg(ink.right() - inside.right())
        .arg(ink.bottom() - inside.bottom());
}

} // namespace

// Every caption of the design reads whole at every step of the zoom the window may take: each
// label's, button's, frame's and option's text within its control, as drawn.
void TestZoom::captionsWholeAtEveryStep()
{
    QFETCH(QString, zoom);
    QVERIFY(openAt(zoom));
    const vg::DesignScale scale(zoom.toDouble());
    QStringList cut;
    const QWidget *design = m_window->findChild<QWidget *>(QStringLiteral("design"));
    for (const QWidget *control : design->findChildren<QWidget *>()) {
        QString why;
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            why = cutCaption(label->font(), label->contentsRect(), flags, label->text());
        } else if (const auto *option = qobject_cast<const QRadioButton *>(control)) {
            // Where the style puts the text beside the circle, cut by the button's edges.
            QStyleOptionButton drawn;
            drawn.initFrom(option);
            drawn.text = option->text();
            const QRect text
                = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &drawn, option);
            const QRect visible = text & option->rect();
            why = cutCaption(option->font(), text,
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                             option->text());
            if (why.isEmpty() && visible != text)
                why = cutCaption(option->font(), visible,
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                 option->text());
        } else if (const auto *button = qobject_cast<const QPushButton *>(control)) {
            // As CaptionButton draws it: inside its bevel.
            const QRect area = button->rect().adjusted(scale.scaled(3), scale.scaled(2),
                                                       -scale.scaled(3), -scale.scaled(2));
            why = cutCaption(button->font(), area, Qt::AlignCenter | Qt::TextWordWrap,
                             button->text());
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
            // As CaptionFrame draws it: over the border, from its left end.
            const int wide = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
            if (scale.scaled(6) + scale.scaled(2) + wide > frame->width())
                why = QStringLiteral("%1 px").arg(wide);
        }
        if (!why.isEmpty())
            cut << control->objectName() + QStringLiteral(": ") + why;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

bool TestZoom::openAt(const QString &zoom)
{
    qputenv("VERBAGRILLO_ZOOM", zoom.toLatin1());
    const auto unset = qScopeGuard([] { qputenv("VERBAGRILLO_ZOOM", ""); });
    [&] {
        QVERIFY(open(std::make_unique<frmMain>()));
        QCOMPARE(m_window->zoom(), zoom.toDouble());
    }();
    return !QTest::currentTestFailed();
}

// The bar's height that the zoom is chosen with is the height the bar takes in the window, at
// every step.
void TestZoom::barHeightAsLaidOut()
{
    QFETCH(QString, zoom);
    QVERIFY(openAt(zoom));
    const QMenuBar *bar = m_window->findChild<QMenuBar *>();
    QVERIFY(bar);
    QCOMPARE(frmMain::menuBarHeight(vg::DesignScale(zoom.toDouble())), bar->height());
    QCOMPARE(m_window->minimumHeight(),
             bar->height() + vg::DesignScale(zoom.toDouble()).pixels(9000));
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
