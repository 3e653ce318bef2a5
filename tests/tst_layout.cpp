// The window's look at start-up, checked on the live widgets: every control where the design puts
// it, with its font and state; the tab order; the colours as painted; the names screen readers
// read.
#include "icon.h"
#include "messagebox.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QRadioButton>

namespace {

// Stands in the width and height columns of geometry_data for a label with no designed size. Being
// negative, it can't be mistaken for a real width; geometry() looks for it in the width alone.
constexpr int kWholeRow = -1;

// The design is measured in twips, fifteen to a pixel, so Frame1's left and top of 30 and 7365
// become 2 and 491. Positions and sizes both go through here, so they are rounded alike.
int pixels(int twips)
{
    return qRound(twips / 15.0);
}

} // namespace

// Each test starts from a newly opened main window, reached through the WindowDriver base, and
// looks its controls up by object name. Positions, fonts and states are compared with a table of
// the design; colours are read from pixels of a grabbed image, and names through Qt's
// accessibility interface. Renaming a control therefore breaks its row here even when nothing
// changes on the screen.
class TestLayout : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void windowIcon();
    void geometry_data();
    void geometry();
    void everyControlInsideTheDesignArea();
    void tabOrder_data();
    void tabOrder();
    void availableCountColours();
    void accessibleNames();

private:
    // The window is handled apart because findChild searches a widget's descendants and not the
    // widget itself. An unknown name gives null, which geometry() checks before using the control.
    QWidget *widget(const QString &name)
    {
        return name == QLatin1String("frmMain")
                 ? m_window.get()
                 : m_window->findChild<QWidget *>(name, Qt::FindChildrenRecursively);
    }
    // Presses Tab the given number of times and returns the object names of the controls reached,
    // in order.
    QStringList tabChain(int presses);
};

// Qt Test runs this before every data row too, so no row sees words or focus left by another. If
// the check fails, the test function is not run.
void TestLayout::init()
{
    QVERIFY(open(std::make_unique<frmMain>()));
}

void TestLayout::cleanup()
{
    m_boxes.reset();
    m_window.reset();
}

void TestLayout::window()
{
    // Compared whole, so a change of version in the title has to be made here as well.
    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("VerbaGrillo, versione 1, www.verbagrillo.it"));
    QVERIFY(m_window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(m_window->isWindow());
    // Given once the first frame is painted.
    QTRY_VERIFY(!m_window->windowIcon().isNull());
    const QList<QSize> sizes = m_window->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(256, 256)));
    // The dark blue shows around the design area.
    QCOMPARE(m_window->grab().toImage().pixelColor(m_window->width() - 1, m_window->height() - 1),
             QColor(0, 0, 192));
}

// The tag of a row is the object name of the control, and geometry() looks the control up by it.
// Left and top are measured from the container, not from the window. The values of a row must
// follow the order of the columns.
void TestLayout::geometry_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("left"); // twips, as designed
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width"); // kWholeRow: sized to its caption
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("family"); // empty: no font of its own
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    const QString v = QStringLiteral("Verdana");
    const QString c = QStringLiteral("Courier New");
    // The object name of the area that holds the outermost frames and buttons.
    const QString w = QStringLiteral("design");
    // clang-format off
    QTest::newRow("Frame1")          << w << 30 << 7365 << 11940 << 1605 << v << 9.75 << false << true << true;
    QTest::newRow("cmdStart")        << w << 2430 << 6780 << 2370 << 540 << v << 9.75 << true << false << true;
    QTest::newRow("cmdFinish")       << w << 4815 << 6780 << 2370 << 540 << v << 9.75 << true << false << true;
    QTest::newRow("cmdNew")          << w << 45 << 6780 << 2370 << 540 << v << 9.75 << true << false << true;
    QTest::newRow("cmdExit")         << w << 9585 << 6780 << 2370 << 540 << v << 9.75 << true << true << true;
    QTest::newRow("cmdExport")       << w << 7200 << 6780 << 2370 << 540 << v << 9.75 << true << false << true;
    QTest::newRow("cornicePuzzle")   << w << 5475 << 30 << 6495 << 6690 << v << 9.75 << true << true << true;
    QTest::newRow("fraGrid")         << w << 30 << 30 << 5415 << 1170 << v << 9.75 << true << true << true;
    QTest::newRow("fraInputWord")    << w << 30 << 1245 << 5415 << 5460 << v << 9.75 << true << true << true;
    QTest::newRow("lbl")             << "Frame1" << 135 << 255 << 11745 << 1260 << v << 9.75 << false << true << true;
    QTest::newRow("TextTitolo")      << "cornicePuzzle" << 315 << 330 << 5850 << 330 << c << 12.0 << true << true << true;
    // The one row expected to be hidden; a hidden control is still found by name and keeps its
    // place and size.
    QTest::newRow("txtWord")         << "cornicePuzzle" << 90 << 765 << 6300 << 5790 << c << 12.0 << false << true << false;
    // With the family empty, the points and bold of this row are fillers that geometry() doesn't
    // compare.
    QTest::newRow("Frame2")          << "fraGrid" << 2040 << 150 << 1815 << 975 << QString() << 0.0 << false << true << true;
    QTest::newRow("txtGridRows")     << "fraGrid" << 1080 << 270 << 720 << 285 << c << 12.0 << true << true << true;
    QTest::newRow("txtGridCol")      << "fraGrid" << 1080 << 555 << 720 << 285 << c << 12.0 << true << true << true;
    QTest::newRow("lblLabel1_5")     << "fraGrid" << 180 << 885 << kWholeRow << kWholeRow << v << 8.25 << true << true << true;
    QTest::newRow("lblDisponibilita") << "fraGrid" << 4200 << 780 << 840 << 285 << c << 12.0 << true << true << true;
    QTest::newRow("lblLabel1_4")     << "fraGrid" << 3930 << 225 << 1350 << 495 << v << 9.75 << true << true << true;
    QTest::newRow("lblLabel1_1")     << "fraGrid" << 120 << 585 << kWholeRow << kWholeRow << v << 9.75 << true << true << true;
    QTest::newRow("lblLabel1_0")     << "fraGrid" << 135 << 285 << kWholeRow << kWholeRow << v << 9.75 << true << true << true;
    QTest::newRow("optEasy")         << "Frame2" << 270 << 165 << 1230 << 300 << v << 9.75 << true << true << true;
    QTest::newRow("optHard")         << "Frame2" << 270 << 510 << 1230 << 300 << v << 9.75 << true << true << true;
    QTest::newRow("cmdRemove")       << "fraInputWord" << 3150 << 4500 << 2175 << 840 << v << 9.75 << true << false << true;
    QTest::newRow("lstInputWord")    << "fraInputWord" << 120 << 705 << 2955 << 4650 << c << 12.0 << false << true << true;
    QTest::newRow("txtInputWord")    << "fraInputWord" << 120 << 300 << 2955 << 315 << c << 12.0 << false << true << true;
    QTest::newRow("lblNumeroParole3") << "fraInputWord" << 3105 << 2250 << 2160 << 240 << v << 9.75 << true << true << true;
    QTest::newRow("lblNumeroParole") << "fraInputWord" << 3120 << 2055 << 2160 << 225 << v << 9.75 << true << true << true;
    QTest::newRow("lblNumeroParole1") << "fraInputWord" << 3135 << 1845 << 2160 << 225 << v << 9.75 << true << true << true;
    QTest::newRow("lblLabel1_6")     << "fraInputWord" << 3150 << 3330 << 2160 << 1065 << v << 8.25 << true << true << true;
    QTest::newRow("lblLabel1_2")     << "fraInputWord" << 3165 << 300 << 2160 << 645 << v << 8.25 << true << true << true;
    // clang-format on
}

// For cmdExit the design gives 9585, 6780, 2370 and 540 twips, so the button must stand at (639,
// 452) and measure 158 by 36 pixels.
void TestLayout::geometry()
{
    QFETCH(QString, container);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);

    const QWidget *control = widget(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // Checked before the position, since pos() only means something relative to the right parent.
    QCOMPARE(control->parentWidget(), widget(container));
    QCOMPARE(control->pos(), QPoint(pixels(left), pixels(top)));
    if (width == kWholeRow) {
        // Sized to the caption in the font in use, so the caption is never cut.
        QCOMPARE(control->size(), control->sizeHint());
    } else {
        QCOMPARE(control->size(), QSize(pixels(width), pixels(height)));
    }
    if (!family.isEmpty()) {
        // QFont::family() gives the family asked for, not the one the system put in its place, so
        // this holds even where Verdana or Courier New is not installed.
        QCOMPARE(control->font().family(), family);
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().bold(), bold);
        QVERIFY(!control->font().italic());
        QVERIFY(!control->font().underline());
    }
    // Both states depend on the ancestors too: a control in a disabled or hidden container would
    // report itself disabled or not visible.
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->isVisible(), visible);
}

void TestLayout::everyControlInsideTheDesignArea()
{
    // The design's controls below the menu bar, in the design's own area.
    QWidget *designArea = widget(QStringLiteral("design"));
    // 12000 by 9000 twips is 800 by 600 pixels, placed directly under the menu bar whatever height
    // the style gives it.
    QCOMPARE(designArea->geometry(),
             QRect(0, widget(QStringLiteral("menuBar"))->height(), pixels(12000), pixels(9000)));
    const QRect design(0, 0, pixels(12000), pixels(9000));
    for (const QWidget *control : designArea->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty()
            || control->objectName().startsWith(QLatin1String("qt_")))
            continue; // Qt's own parts of a control
        // Controls inside the frames have positions relative to their frame, so they are first
        // translated to the design area's coordinates.
        const QRect area(control->mapTo(designArea, QPoint(0, 0)), control->size());
        QVERIFY2(design.contains(area), qPrintable(control->objectName()));
    }
    // Nothing moves with the window.
    const QPoint before = widget(QStringLiteral("cmdExit"))->pos();
    m_window->resize(1600, 1000);
    QCOMPARE(widget(QStringLiteral("cmdExit"))->pos(), before);
}

// The control focused at the beginning is not listed, only those reached. Some control must have
// the focus when this is called, as the key is sent to it.
QStringList TestLayout::tabChain(int presses)
{
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

void TestLayout::tabOrder_data()
{
    QTest::addColumn<QStringList>("words"); // accepted before the tabbing
    QTest::addColumn<QStringList>("chain");

    // Starting from txtGridRows, seven presses come back to it, so the list is the whole circle.
    QTest::newRow("at start-up") << QStringList{}
                                 << QStringList{"txtInputWord", "lstInputWord", "cmdExit",
                                                "TextTitolo",   "txtGridCol",   "optEasy",
                                                "txtGridRows"};
    // With a word in the list, cmdNew and cmdStart, disabled at start-up, join the circle, and the
    // two grid size fields are no longer in it.
    QTest::newRow("a word accepted")
        << QStringList{"gatto"} << QStringList{"lstInputWord", "cmdExit", "cmdNew",      "cmdStart",
                                               "TextTitolo",   "optEasy", "txtInputWord"};
}

void TestLayout::tabOrder()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, chain);

    QCOMPARE(QApplication::focusWidget(), widget(QStringLiteral("txtGridRows")));
    QVERIFY(enterWords(words));
    // QApplication::focusWidget() is null while no window of the program is active, and tabChain
    // sends its keys there.
    QApplication::setActiveWindow(m_window.get());
    QCOMPARE(tabChain(static_cast<int>(chain.size())), chain);

    // The option group is entered at its selected option, whichever that is.
    control<QRadioButton>("optHard")->setChecked(true);
    QStringList withHard = chain;
    withHard.replaceInStrings(QStringLiteral("optEasy"), QStringLiteral("optHard"));
    QCOMPARE(tabChain(static_cast<int>(chain.size())), withHard);
}

void TestLayout::availableCountColours()
{
    // As painted, inside the border: white while characters are left, red once they are used up.
    const auto back = [this] { return available()->grab().toImage().pixelColor(3, 3); };
    QCOMPARE(back(), QColor(255, 255, 255));
    QCOMPARE(available()->grab().toImage().pixelColor(0, 0), QColor(0, 0, 0));

    QVERIFY(setSize(QStringLiteral("10")));
    // Nine words of ten letters take 90 of the 100 characters of a grid of side 10. The tenth uses
    // up the rest and brings up a message box, answered with Ok.
    QVERIFY(enterWords(QStringList(9, QStringLiteral("abcdefghij"))));
    enterWord(QStringLiteral("abcdefghij"), {Button::Ok});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(back(), QColor(255, 0, 0));

    // Taking out one word gives back ten characters, so the count is above zero again and the
    // white returns.
    selectWord(0);
    click("cmdRemove");
    QCOMPARE(back(), QColor(255, 255, 255));
}

// First compares chosen controls with the exact name expected, then asks of the others only that
// the name is not empty, so a control added without one is caught without a new entry in the
// table.
void TestLayout::accessibleNames()
{
    // A text box, list or group is named by the caption beside it.
    const std::pair<const char *, QString> named[] = {
        {"txtGridRows", QStringLiteral("Righe")},
        {"txtGridCol", QStringLiteral("Colonne")},
        {"Frame2", QStringLiteral("Difficoltà")},
        {"txtInputWord", QStringLiteral("Immissione parole")},
        {"lstInputWord", QStringLiteral("Lista delle parole")},
        {"TextTitolo", QStringLiteral("Titolo del VerbaGrillo")},
        {"txtWord", QStringLiteral("Griglia del VerbaGrillo")},
        {"cmdRemove", QStringLiteral("CANCELLA LA PAROLA SELEZIONATA")},
        {"optEasy", QStringLiteral("Facile")},
        {"fraGrid", QStringLiteral("Griglia:")},
    };
    for (const auto &[name, expected] : named) {
        QAccessibleInterface *accessible
            = QAccessible::queryAccessibleInterface(widget(QLatin1String(name)));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), expected);
    }
    // And every control has a name.
    for (QWidget *control : m_window->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty()
            || control->objectName().startsWith(QLatin1String("qt_")))
            continue; // Qt's own parts of a control
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(control->objectName()));
    }
}

// The icon the window loads, once it is on the screen, is the drawing made at build time, at every
// size a desktop asks for.
void TestLayout::windowIcon()
{
    // The icon may still be missing when init() returns, so this keeps processing events until it
    // arrives or the wait runs out.
    QTRY_VERIFY(!m_window->windowIcon().isNull());
    const QIcon icon = m_window->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        // Asked for first because QIcon would otherwise scale down a larger picture to fill a
        // missing size.
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        // Both sides are brought to one format, since images in different formats can compare
        // unequal with the same picture in them. The comparison is then pixel by pixel, with no
        // tolerance.
        QCOMPARE(icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32),
                 vg::ProgramIconImage(side).convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
