// The answer key on screen: the grid display's context menu, the look of placed and fill letters,
// and that nothing printed or saved changes with it.
#include "controls.h"
#include "document.h"
#include "filedialog.h"
#include "messagebox.h"
#include "picture.h"
#include "random.h"
#include "scriptedrandom.h"
#include "texts.h"
#include "windowdriver.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Three draws a try (row, column, direction): placement tries (1, 1) and (4, 1) in turn, left to
// right, so GATT + a letter beyond the BMP (a cell of two UTF-16 units) goes into row 1 and LEONE
// into row 4; completion fills the other 90 cells with A and H (A is in the first word too), and
// leaves the script where it started for the next set-up.
const std::vector<double> kRowsOneAndFour{0.0, 0.0, 0.0, 0.3, 0.0, 0.0};

const QString kShowSolution = QStringLiteral("Mostra la soluzione");
const QString kPrintSolution = QStringLiteral("Stampa la soluzione");
const QString kExportPdf = QStringLiteral("Esporta in PDF\u2026");
const QString kClassSheet = QStringLiteral("Foglio per la classe\u2026");
const QString kPlayBoard = QStringLiteral("Gioca alla lavagna");

// The answer key's entries, last in the grid's context menu: all on or all off, the first checked
// or not.
QStringList answerKeyEntries(bool enabled, bool checked)
{
    const QString state = QStringLiteral("|%1|").arg(int(enabled));
    return {kShowSolution + state + QString::number(int(checked)),
            kPlayBoard + state + QStringLiteral("0"),
            QStringLiteral("-"),
            kPrintSolution + state + QStringLiteral("0"),
            kExportPdf + state + QStringLiteral("0"),
            kClassSheet + state + QStringLiteral("0")};
}
// The cat's last letter: beyond the BMP where a puzzle's file can hold it; on Windows, whose files
// hold the code page's letters alone, an accented one.
#ifdef Q_OS_WIN
const QString kCatLast = QStringLiteral("\u00C0");
#else
const QString kCatLast = QStringLiteral("\U00010400");
#endif
const QString kCat = QStringLiteral("gatt") + kCatLast;

} // namespace

class TestSolution : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuOffersTheSolutionOnceCompleted();
    void placedLettersBoldFillGrey();
    void numbersBesideTheEdgeShowWhole_data();
    void numbersBesideTheEdgeShowWhole();
    void eventsThatUncheckIt_data();
    void eventsThatUncheckIt();
    void printingWhileCheckedIsUnchanged();
    void aClickOnTheGridLeavesNoColourBehind();
    void answerKeyDocument();
    void answerKeyNeedsATitle_data();
    void answerKeyNeedsATitle();
    void everySheetAsksForMissingWords_data();
    void everySheetAsksForMissingWords();
    void menuDialogsOpenOnceTheMenuIsGone_data();
    void menuDialogsOpenOnceTheMenuIsGone();
    void exportsThePicture_data();
    void exportsThePicture();
    void copiesThePicture();

private:
    // A 10 x 10 puzzle of the word and LEONE, set up and completed.
    bool makePuzzle(const QString &firstWord = kCat);
    // Clicks between the second cell and its blank, as a user clicking a letter does.
    void clickTheSecondLetter();
    // One letter a cell, a row a line: B for bold dark blue, g for light grey, - for neither.
    QString cellLooks();
};

void TestSolution::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        qputenv("CUPS_SERVER", QDir::temp().filePath(QStringLiteral("vg-no-cups.sock")).toUtf8());
}

void TestSolution::init()
{
    QVERIFY(openWithFolder(std::make_unique<vg::ScriptedRandom>(kRowsOneAndFour)));
}

void TestSolution::cleanup()
{
    closeWindow();
}

bool TestSolution::makePuzzle(const QString &firstWord)
{
    if (!setSize(QStringLiteral("10")) || !enterWords({firstWord, QStringLiteral("leone")}))
        return false;
    click("cmdStart");
    click("cmdFinish");
    return !QTest::currentTestFailed();
}

QString TestSolution::cellLooks()
{
    QStringList rows;
    // The grid text ends with a line break: the last block is empty.
    for (QTextBlock row = display()->document()->begin(); row.isValid() && row.length() > 1;
         row = row.next()) {
        QString looks;
        // Every cell is one character (one or two UTF-16 units) followed by a blank.
        const QString text = row.text();
        for (int i = 0; i < text.size(); i += text[i].isHighSurrogate() ? 3 : 2) {
            QTextCursor cursor(row);
            cursor.setPosition(row.position() + i + 1); // the format of the unit before it
            const QTextCharFormat format = cursor.charFormat();
            const bool bold = format.fontWeight() == QFont::Bold;
            const QColor colour = format.foreground().color();
            if (bold && colour == QColor(0, 0, 192))
                looks += QLatin1Char('B');
            else if (!bold && format.hasProperty(QTextFormat::ForegroundBrush)
                     && colour == QColor(160, 160, 160))
                looks += QLatin1Char('g');
            else
                looks += QLatin1Char('-');
        }
        rows << looks;
    }
    return rows.join(QLatin1Char('\n'));
}

void TestSolution::menuOffersTheSolutionOnceCompleted()
{
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords({kCat, QStringLiteral("leone")}));
    click("cmdStart");
    // The standard entries of the box come first, then the answer key, off until completion.
    QStringList entries = useMenu(kShowSolution);
    QVERIFY2(entries.size() >= 3, qPrintable(entries.join(u',')));
    QCOMPARE(entries.mid(entries.size() - 6), answerKeyEntries(false, false));

    click("cmdFinish");
    const QString finished = display()->toPlainText();
    entries = useMenu();
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.mid(entries.size() - 6), answerKeyEntries(true, false));
    QVERIFY(!useMenu(kShowSolution).isEmpty());
    entries = useMenu();
    QVERIFY(!entries.isEmpty());
    QCOMPARE(entries.mid(entries.size() - 6), answerKeyEntries(true, true));
    QCOMPARE(display()->toPlainText(), finished);
}

void TestSolution::placedLettersBoldFillGrey()
{
    QVERIFY(makePuzzle());
    const QString finished = display()->toPlainText();
    const QRect place = display()->geometry();
    const QString plain = cellLooks();
    QVERIFY(!plain.contains(u'B') && !plain.contains(u'g'));

    QVERIFY(!useMenu(kShowSolution).isEmpty());
    // The cat in row 1, LEONE in row 4; every other cell is fill, the A and H among them too.
    const QString row = QStringLiteral("gggggggggg");
    QCOMPARE(cellLooks(), QStringList({QStringLiteral("BBBBBggggg"), row, row,
                                       QStringLiteral("BBBBBggggg"), row, row, row, row, row, row})
                              .join(u'\n'));
    QVERIFY(finished.startsWith(QStringLiteral("G A T T ") + kCatLast));
    // The letter beyond A to Z stands in the fill too, so that it does not give the word away.
    QCOMPARE(finished.count(kCatLast), 2);
    // The same text in the same place: only its look changed.
    QCOMPARE(display()->toPlainText(), finished);
    QCOMPARE(display()->geometry(), place);
    for (QTextBlock block = display()->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.blockFormat().alignment(), Qt::AlignHCenter);
    // Each word outlined along its row.
    const auto *grid = qobject_cast<GridDisplay *>(display());
    QVERIFY(grid);
    std::vector<vg::Reading> outlined;
    for (const vg::KeyOutline &outline : grid->outlines())
        outlined.push_back(outline.reading);
    QCOMPARE(outlined, (std::vector<vg::Reading>{{1, 1, 1, 5}, {4, 1, 1, 5}}));

    QVERIFY(!useMenu(kShowSolution).isEmpty());
    QVERIFY(grid->outlines().empty());
    QCOMPARE(cellLooks(), plain);
    QCOMPARE(display()->toPlainText(), finished);
}

void TestSolution::numbersBesideTheEdgeShowWhole_data()
{
    QTest::addColumn<QByteArray>("zoom"); // where the screen's cells are large enough for the
                                          // numbers to stand before the words, off the grid
    QTest::newRow("1920 x 1080") << QByteArray("1.75");
    QTest::newRow("2560 x 1440") << QByteArray("2.25");
}

// The number before a word that starts on the grid's edge stands outside its cells: its ring shows
// whole on the screen all round, none of it cut off by the grid display's edge.
void TestSolution::numbersBesideTheEdgeShowWhole()
{
    QFETCH(QByteArray, zoom);
    closeWindow();
    qputenv("VERBAGRILLO_ZOOM", zoom);
    const auto unzoom = qScopeGuard([] { qunsetenv("VERBAGRILLO_ZOOM"); });
    QVERIFY(openWithFolder(std::make_unique<vg::ScriptedRandom>(kRowsOneAndFour)));
    QVERIFY(makePuzzle());
    action("actShowSolution")->setChecked(true);
    const auto *grid = qobject_cast<GridDisplay *>(display());
    const std::vector<vg::KeyOutline> &outlines = grid->outlines();
    // Both words read from the first column.
    QCOMPARE(outlines.size(), std::size_t(2));
    const vg::CellPlaces cells
        = vg::CellPlaces::inDocument(*display()->document(), 0, m_window->puzzle().grid());
    const double radius = vg::NumberRadius(cells.pitch(), 1);
    QVERIFY2(radius <= cells.pitch() / 4, "the numbers stand before the words");
    const std::vector<QPointF> places = vg::NumberPlaces(outlines, cells, 1);

    auto *frame = control<QWidget>("cornicePuzzle");
    const QImage image = frame->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const QColor behind[] = {vg::kLightGrey, vg::kLightYellow, Qt::white};
    int beforeTheCells = 0;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const QPointF centre = display()->viewport()->mapTo(frame, places[i].toPoint());
        // Off the cells, before the word's first letter: where the display ends at the cells'
        // edge (as with the fonts of Linux), half outside it.
        const vg::Reading &word = outlines[i].reading;
        const QPointF cellsEdge = display()->viewport()->mapTo(
            frame, (cells.centre(word.row, word.col) - QPointF(cells.pitch() / 2, 0)).toPoint());
        beforeTheCells += centre.x() <= cellsEdge.x() + 1 ? 1 : 0;
        for (int step = 0; step < 16; ++step) {
            const double angle = step * 2 * M_PI / 16;
            const QPointF along(std::cos(angle), std::sin(angle));
            bool inked = false;
            for (double r = radius - 2; r <= radius + 2 && !inked; r += 0.5) {
                const QPoint at = ((centre + r * along) * ratio).toPoint();
                if (!image.rect().contains(at))
                    continue;
                // The ring's line is thin: smoothed, it shows in a mix of its colour and what is
                // behind it, the frame's grey or the display's yellow (and the disc's white
                // inside).
                const QColor seen = image.pixelColor(at);
                inked = std::all_of(std::begin(behind), std::end(behind), [&](const QColor &plain) {
                    return std::abs(seen.red() - plain.red())
                             + std::abs(seen.green() - plain.green())
                             + std::abs(seen.blue() - plain.blue())
                         > 60;
                });
            }
            QVERIFY2(inked, qPrintable(QStringLiteral("number %1, at %2 degrees")
                                           .arg(outlines[i].number)
                                           .arg(step * 360 / 16)));
        }
    }
    QVERIFY(beforeTheCells > 0);
}

void TestSolution::eventsThatUncheckIt_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("set-up") << "cmdStart";
    QTest::newRow("clear-all") << "cmdNew";
}

void TestSolution::eventsThatUncheckIt()
{
    QFETCH(QString, event);
    QVERIFY(makePuzzle());
    QVERIFY(!useMenu(kShowSolution).isEmpty());
    if (event == QLatin1String("cmdNew"))
        m_boxes.answer({Button::Yes});
    click(event.toLatin1().constData());
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    auto *action = m_window->findChild<QAction *>(QStringLiteral("actShowSolution"));
    QVERIFY(!action->isChecked());
    for (const char *name : {"actShowSolution", "actPrintSolution", "actExportPdf"})
        QVERIFY2(!m_window->findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
    if (event == QLatin1String("cmdStart")) {
        // The new arrangement is shown plain, and the key comes back with its completion.
        QVERIFY(!cellLooks().contains(u'B'));
        click("cmdFinish");
        const QStringList entries = useMenu();
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.mid(entries.size() - 6), answerKeyEntries(true, false));
    }
}

void TestSolution::printingWhileCheckedIsUnchanged()
{
    // A word that every code page can write: the file is compared.
    QVERIFY(makePuzzle(QStringLiteral("gatto")));
    const QString file = folder() + QStringLiteral("ZOO.txt");
    const auto exportAndRead = [&] {
        control<QLineEdit>("TextTitolo")->setText(QStringLiteral("ZOO"));
        m_boxes.reset();
        // No printer here: the print failure, then the save.
        m_boxes.answer({Button::Ok, Button::Ok});
        click("cmdExport");
        QFile saved(file);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    };
    const QByteArray plainFile = exportAndRead();
    QVERIFY(!plainFile.isEmpty());
    QVERIFY(!useMenu(kShowSolution).isEmpty());
    QCOMPARE(exportAndRead(), plainFile);
}

void TestSolution::clickTheSecondLetter()
{
    QTextCursor afterIt(display()->document());
    afterIt.setPosition(3);
    QTest::mouseClick(display()->viewport(), Qt::LeftButton, {},
                      display()->cursorRect(afterIt).center());
}

// A click puts the box's cursor beside a coloured letter; the grids shown after it are plain.
void TestSolution::aClickOnTheGridLeavesNoColourBehind()
{
    QVERIFY(makePuzzle());
    const QString plain = cellLooks();
    QVERIFY(!useMenu(kShowSolution).isEmpty());
    clickTheSecondLetter();
    QCOMPARE(display()->textCursor().position(), 3);
    QCOMPARE(display()->textCursor().charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!useMenu(kShowSolution).isEmpty());
    QCOMPARE(cellLooks(), plain);

    QVERIFY(!useMenu(kShowSolution).isEmpty());
    clickTheSecondLetter();
    click("cmdStart");
    QVERIFY(!cellLooks().contains(u'B') && !cellLooks().contains(u'g'));
}

// The answer key as it is printed: the printout with " - Soluzione" after the title and its list
// numbered, and in the grid the placed letters bold black, the fill light grey, as the screen
// shows them.
void TestSolution::answerKeyDocument()
{
    QVERIFY(makePuzzle());
    control<QLineEdit>("TextTitolo")->setText(QStringLiteral("ZOO"));
    const std::unique_ptr<QTextDocument> key = vg::MakeSolutionDocument(m_window->puzzle());
    QStringList expected = vg::PrintDocumentText(m_window->puzzle()).split(vg::kCrLf);
    expected[0] = QStringLiteral("ZOO - Soluzione");
    // (The plain text gives the blank that binds a number to its word as any blank.)
    expected.last() = vg::WordListLine(vg::NumberedWords(m_window->puzzle().words()))
                          .replace(QChar(0xA0), QLatin1Char(' '));
    QVERIFY(expected.last().startsWith(QStringLiteral("1. GATT")));
    QCOMPARE(key->toPlainText().split(QLatin1Char('\n')), expected);
    QCOMPARE(key->defaultFont().family(), QStringLiteral("Courier New"));

    // Row 1 holds GATT and the letter beyond the BMP, row 4 LEONE; the rest is fill.
    const vg::Grid &solution = m_window->puzzle().solution();
    QTextBlock row = key->findBlockByNumber(3);
    for (int r = 1; r <= 10; ++r, row = row.next()) {
        QCOMPARE(row.blockFormat().alignment(), Qt::AlignHCenter);
        int position = row.position();
        for (int c = 1; c <= 10; ++c) {
            QTextCursor cursor(key.get());
            cursor.setPosition(position + 1);
            const QTextCharFormat format = cursor.charFormat();
            const bool placed = solution.at(r, c) != vg::kEmptyCell;
            QCOMPARE(format.fontWeight() == QFont::Bold, placed);
            QCOMPARE(format.foreground().color(), placed ? QColor(0, 0, 0) : QColor(160, 160, 160));
            // The cell as the grid holds it: one character, one or two UTF-16 units.
            position += int(vg::FromCell(m_window->puzzle().grid().at(r, c)).size()) + 1;
        }
    }
    // The printout itself stays plain.
    const std::unique_ptr<QTextDocument> printed = vg::MakePrintDocument(m_window->puzzle());
    QTextCursor cursor(printed.get());
    cursor.setPosition(printed->findBlockByNumber(3).position() + 1);
    QVERIFY(cursor.charFormat().fontWeight() != QFont::Bold);
}

void TestSolution::answerKeyNeedsATitle_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("print") << kPrintSolution;
    QTest::newRow("PDF") << kExportPdf;
}

// Without a title the answer key says so, as print-and-save does, and goes no further: no dialog,
// no file.
void TestSolution::answerKeyNeedsATitle()
{
    QFETCH(QString, entry);
    QVERIFY(makePuzzle());
    control<QLineEdit>("TextTitolo")->clear();
    m_boxes.reset();
    m_boxes.answer({Button::Ok});
    QVERIFY(!useMenu(entry).isEmpty());
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::EmptyTitleText());
    QCOMPARE(m_boxes.seen()[0].icon, QMessageBox::Critical);
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{});
}

void TestSolution::everySheetAsksForMissingWords_data()
{
    QTest::addColumn<QString>("entry"); // of the menu; none for STAMPA E SALVA
    QTest::addColumn<bool>("added");    // a word added after completion, else one left out
    for (const QString &entry : {QString(), kPrintSolution, kExportPdf}) {
        const QString path = entry.isEmpty() ? QStringLiteral("STAMPA E SALVA") : entry;
        QTest::newRow(qPrintable(path + QStringLiteral(", a word left out"))) << entry << false;
        // STAMPA E SALVA is off once a word is added: the grid has to be made again.
        if (!entry.isEmpty())
            QTest::newRow(qPrintable(path + QStringLiteral(", a word added"))) << entry << true;
    }
}

// Every way of putting the puzzle on paper asks first, naming them, when the list asks for words
// the grid lacks; No, the default, prints, saves and exports nothing.
void TestSolution::everySheetAsksForMissingWords()
{
    QFETCH(QString, entry);
    QFETCH(bool, added);
    QVERIFY(setSize(QStringLiteral("10")));
    // Letters every system's file can hold: STAMPA E SALVA would refuse others first on Windows.
    QVERIFY(enterWords({QStringLiteral("gatto"), QStringLiteral("leone")}));
    if (!added) {
        // Only rows 1 and 4 are ever tried: TOPO finds no place.
        QVERIFY(enterWords({QStringLiteral("topo")}));
        m_boxes.reset();
        m_boxes.answer({Button::Ok});
    }
    click("cmdStart");
    click("cmdFinish");
    if (added)
        QVERIFY(enterWords({QStringLiteral("topo")}));
    // Each names the sheet it would go on with.
    const QString question = vg::MissingWordsQuestionText(
        {QStringLiteral("TOPO")}, entry == kPrintSolution ? vg::SheetAction::PrintKey
                                  : entry == kExportPdf   ? vg::SheetAction::ExportPdf
                                                          : vg::SheetAction::PrintAndSave);

    for (const Button answer : {Button::No, Button::Yes}) {
        m_boxes.reset();
        m_boxes.answer({answer});
        // Yes goes on: the PDF's dialog (cancelled here) or the printer, which the tests lack.
        std::optional<FileDialogAnswerer> dialog;
        if (answer == Button::Yes && entry == kExportPdf)
            dialog.emplace(QString());
        if (answer == Button::Yes && entry != kExportPdf)
            m_boxes.answer({Button::Ok});
        if (answer == Button::Yes && entry.isEmpty())
            m_boxes.answer({Button::Ok}); // the save's own box
        if (entry.isEmpty())
            click("cmdExport");
        else
            QVERIFY(!useMenu(entry).isEmpty());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!m_boxes.seen().empty());
        QCOMPARE(m_boxes.seen()[0].text, question);
        QCOMPARE(m_boxes.seen()[0].defaultButton, Button::No);
        QCOMPARE(m_boxes.pending(), std::size_t(0));
        if (answer == Button::No) {
            QCOMPARE(m_boxes.seen().size(), std::size_t(1));
            QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{});
        }
        QCOMPARE(dialog.has_value() && dialog->seen, answer == Button::Yes && entry == kExportPdf);
    }
}

void TestSolution::menuDialogsOpenOnceTheMenuIsGone_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<QString>("box");
    // Cancelled: no box follows the dialog.
    QTest::newRow("PDF") << kExportPdf << true << QString();
    QTest::newRow("PDF, no title") << kExportPdf << false << vg::EmptyTitleText();
    // No printer can be reached from the tests: the print says so.
    QTest::newRow("print") << kPrintSolution << true
                           << vg::PrintFailedText(vg::NoDefaultPrinterText());
}

// The entries of the grid's context menu that open a dialog or a box open it after the menu has
// closed and its key press has returned, never nested inside the menu's handling: chosen with
// the keyboard, again and again, as a teacher trying things out would.
void TestSolution::menuDialogsOpenOnceTheMenuIsGone()
{
    QFETCH(QString, entry);
    QFETCH(bool, titled);
    QFETCH(QString, box);
    QVERIFY(makePuzzle());
    if (!titled)
        control<QLineEdit>("TextTitolo")->clear();
    for (int cycle = 0; cycle < 20; ++cycle) {
        m_boxes.reset();
        if (!box.isEmpty())
            m_boxes.answer({Button::Ok});
        // Armed only for the PDF with a title, so that no dialog may come for the other rows.
        std::optional<FileDialogAnswerer> dialog;
        if (entry == kExportPdf && titled)
            dialog.emplace(QString());
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                display()->viewport()->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(display()->viewport(), &event);
        QMenu *menu = nullptr;
        QVERIFY(QTest::qWaitFor([&menu] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu != nullptr;
        }));
        const QList<QAction *> actions = menu->actions();
        const auto chosen = std::find_if(actions.begin(), actions.end(), [&entry](QAction *a) {
            return a->text().remove(u'&') == entry;
        });
        QVERIFY(chosen != actions.end());
        menu->setActiveAction(*chosen);
        QTest::keyClick(menu, Qt::Key_Return);
        // Back from the key press with nothing shown yet: the dialog or box comes afterwards.
        QVERIFY(!dialog || !dialog->seen);
        QCOMPARE(m_boxes.seen().size(), std::size_t(0));
        QVERIFY(!QApplication::activePopupWidget());
        if (dialog)
            QTRY_VERIFY(dialog->seen);
        QTRY_COMPARE(m_boxes.seen().size(), std::size_t(box.isEmpty() ? 0 : 1));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        if (!box.isEmpty())
            QCOMPARE(m_boxes.seen()[0].text, box);
    }
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{});
}

void TestSolution::exportsThePicture_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("extension"); // of the file chosen
    QTest::newRow("the sheet, PNG") << "actExportPicture"
                                    << "png";
    QTest::newRow("the key, SVG") << "actExportKeyPicture"
                                  << "svg";
}

// Once the grid is complete, the sheet or its key goes into a picture where the save dialog says,
// as it proposes it: PNG or SVG as the name ends.
void TestSolution::exportsThePicture()
{
    QFETCH(QString, entry);
    QFETCH(QString, extension);
    if (extension == QLatin1String("svg") && !vg::SvgPictures())
        QSKIP("built without Qt's Svg module");
    QVERIFY(!action(qPrintable(entry))->isEnabled());
    QVERIFY(makePuzzle());
    QVERIFY(action(qPrintable(entry))->isEnabled());
    const bool key = entry == QLatin1String("actExportKeyPicture");
    const QString title = m_window->puzzle().title();
    const QString proposed = folder() + vg::PictureFileName(title, key);
    const QString path = QFileInfo(proposed).path() + u'/' + QFileInfo(proposed).completeBaseName()
                       + u'.' + extension;
    FileDialogAnswerer dialog(path);
    m_boxes.reset();
    m_boxes.answer({Button::Ok});
    action(qPrintable(entry))->trigger();
    QTRY_VERIFY(dialog.seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(dialog.title, key ? vg::kExportKeyPictureTitle : vg::kExportPictureTitle);
    QCOMPARE(dialog.filters, vg::PictureFilters());
    QCOMPARE(dialog.proposed, QDir(folder()).absoluteFilePath(vg::PictureFileName(title, key)));
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::ExportedPictureText(QDir::toNativeSeparators(path), key));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (extension == QLatin1String("png")) {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        QCOMPARE(image.size(),
                 vg::SheetPictureSize(m_window->puzzle(), key, vg::kPictureResolution));
    } else {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains((title + vg::kSolutionTitleEnd).toUtf8()));
    }
}

// Copied from the Modifica menu, the sheet is on the clipboard, as an image and as PNG.
void TestSolution::copiesThePicture()
{
    QVERIFY(makePuzzle());
    QGuiApplication::clipboard()->clear();
    action("actCopyPicture")->trigger();
    QTRY_VERIFY(
        QGuiApplication::clipboard()->mimeData()
        && QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
    QCOMPARE(QGuiApplication::clipboard()->image().size(),
             vg::SheetPictureSize(m_window->puzzle(), false, vg::kPictureResolution));
    QVERIFY(m_boxes.seen().empty());
}

QTEST_MAIN(TestSolution)
#include "tst_solution.moc"
