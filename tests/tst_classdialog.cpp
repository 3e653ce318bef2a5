// "Foglio per la classe" as a teacher meets it: opened from the grid's context menu, its choices
// set through its widgets and found again the next time, the checks before a set goes out, and
// the PDF it exports.
#include "classsheetdialog.h"
#include "filedialog.h"
#include "messagebox.h"
#include "puzzleformat.h"
#include "texts.h"
#include "windowdriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <functional>

namespace {

const QString kClassSheet = QStringLiteral("Foglio per la classe\u2026");

// The pages of a PDF as QPdfWriter writes them: one page object each.
int pageCount(const QByteArray &pdf)
{
    return int(QString::fromLatin1(pdf).count(
        QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

} // namespace

class TestClassDialog : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void choicesAreRemembered();
    void previewShowsEveryPage();
    void exportsTheSet_data();
    void exportsTheSet();
    void missingWordsAreAskedFirst_data();
    void missingWordsAreAskedFirst();
    void aMissingTitleIsSaid();
    void withoutAPrinterPrintSaysSo();
    void aVersionTheChiaveCannotMakeIsSaid();

private:
    // A finished 12 x 12 puzzle of six animals, titled ANIMALI.
    bool makePuzzle();
    // Opens the dialog from the grid's context menu, runs the steps in it, and closes it with
    // Chiudi. False (and the test failed) when it did not open.
    bool inDialog(const std::function<void(ClassSheetDialog &)> &steps);
};

void TestClassDialog::initTestCase()
{
    // The remembered choices go to the test's own folder, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        qputenv("CUPS_SERVER", QDir::temp().filePath(QStringLiteral("vg-no-cups.sock")).toUtf8());
}

void TestClassDialog::init()
{
    ClassSheetDialog::settings()->clear();
    QVERIFY(openWithFolder(std::make_unique<vg::ClockRandom>(5)));
}

void TestClassDialog::cleanup()
{
    closeWindow();
}

bool TestClassDialog::makePuzzle()
{
    if (!setSize(QStringLiteral("12"))
        || !enterWords({QStringLiteral("cane"), QStringLiteral("gatto"), QStringLiteral("topo"),
                        QStringLiteral("leone"), QStringLiteral("tigre"), QStringLiteral("orso")}))
        return false;
    click("cmdStart");
    click("cmdFinish");
    control<QLineEdit>("TextTitolo")->setText(QStringLiteral("ANIMALI"));
    return !QTest::currentTestFailed();
}

bool TestClassDialog::inDialog(const std::function<void(ClassSheetDialog &)> &steps)
{
    return inMenuDialog<ClassSheetDialog>(kClassSheet, [&](ClassSheetDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Foglio per la classe"));
        steps(dialog);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
    });
}

// Set through the widgets as a user sets them, the choices are there again the next time, in the
// next run too (they are kept on disk).
void TestClassDialog::choicesAreRemembered()
{
    QVERIFY(makePuzzle());
    vg::ClassSheetOptions chosen;
    QVERIFY(inDialog([&](ClassSheetDialog &dialog) {
        // Defaults on a first run: one version, normal print, the name line, as the mode.
        QCOMPARE(dialog.options(), vg::ClassSheetOptions{});
        auto *versions = dialog.findChild<QSpinBox *>(QStringLiteral("spnVersions"));
        versions->setFocus();
        versions->selectAll();
        QTest::keyClicks(versions, QStringLiteral("25"));
        // On the box, where a user clicks: the widget may reach past its caption.
        auto *note = dialog.findChild<QLabel *>(QStringLiteral("lblVersionOne"));
        QCOMPARE(note->text(), vg::kVersionOneAsModeNote);
        for (const char *name : {"chkLargePrint", "chkNameLine", "optForwardOnly"}) {
            auto *box = dialog.findChild<QAbstractButton *>(QLatin1String(name));
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        }
        QCOMPARE(note->text(), vg::kVersionOneForwardNote);
        auto *list = dialog.findChild<QComboBox *>(QStringLiteral("cboWordList"));
        QCOMPARE(list->currentText(), vg::kWordListShownChoice);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentText(), vg::kWordCountOnlyChoice);
        chosen = dialog.options();
    }));
    QCOMPARE(chosen, (vg::ClassSheetOptions{25, true, false, true, true}));
    QVERIFY(inDialog([&](ClassSheetDialog &dialog) { QCOMPARE(dialog.options(), chosen); }));
    // Out of range on disk: the dialog's own limits.
    ClassSheetDialog::settings()->setValue(QStringLiteral("classSheet/versions"), 99);
    QVERIFY(inDialog(
        [&](ClassSheetDialog &dialog) { QCOMPARE(dialog.options().versions, vg::kMaxVersions); }));
}

// The preview shows the set as it will print, a sheet and a key for each version, and follows the
// count; its buttons leaf through the pages and zoom.
void TestClassDialog::previewShowsEveryPage()
{
    QVERIFY(makePuzzle());
    QVERIFY(inDialog([&](ClassSheetDialog &dialog) {
        auto *preview = dialog.findChild<QPrintPreviewWidget *>(QStringLiteral("preview"));
        auto *page = dialog.findChild<QLabel *>(QStringLiteral("lblPage"));
        auto *previous = dialog.findChild<QPushButton *>(QStringLiteral("cmdPreviousPage"));
        auto *next = dialog.findChild<QPushButton *>(QStringLiteral("cmdNextPage"));
        QCOMPARE(page->text(), vg::PreviewPageText(1, 2));
        QCOMPARE(preview->pageCount(), 2);
        auto *versions = dialog.findChild<QSpinBox *>(QStringLiteral("spnVersions"));
        versions->setFocus();
        versions->selectAll();
        QTest::keyClicks(versions, QStringLiteral("3"));
        // A count typed waits for a second digit, unless the field is left; no test waits on the
        // clock.
        QCOMPARE(page->text(), vg::PreviewPageText(1, 2));
        QTest::keyClick(versions, Qt::Key_Tab);
        QCOMPARE(page->text(), vg::PreviewPageText(1, 6));
        QCOMPARE(preview->pageCount(), 6);
        QVERIFY(!previous->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(preview->currentPage(), 3);
        QCOMPARE(page->text(), vg::PreviewPageText(3, 6));
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(page->text(), vg::PreviewPageText(2, 6));

        versions->setFocus();
        versions->selectAll();
        QTest::keyClicks(versions, QStringLiteral("12"));
        QTest::keyClick(versions, Qt::Key_Tab);
        // A long set: the preview holds the pages around the one in view, and every page of the
        // set is reached with the buttons, the last key too.
        QCOMPARE(page->text().section(u' ', -1), QStringLiteral("24"));
        QVERIFY(preview->pageCount() < 24);
        for (int click = 0; click < 30; ++click)
            QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(page->text(), vg::PreviewPageText(24, 24));
        QVERIFY(!next->isEnabled());
        QCOMPARE(preview->currentPage(), preview->pageCount());
        for (int click = 0; click < 23; ++click)
            QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(page->text(), vg::PreviewPageText(1, 24));
        QCOMPARE(preview->currentPage(), 1);
        QVERIFY(!previous->isEnabled());
        // The wheel goes on past the pages the preview holds, and back.
        QWidget *view = preview->findChild<QGraphicsView *>()->viewport();
        const auto wheelTo = [&](int pageNumber, int delta) {
            const QPointF at = QRectF(view->rect()).center();
            for (int turn = 0; turn < 500 && page->text() != vg::PreviewPageText(pageNumber, 24);
                 ++turn) {
                QWheelEvent wheel(at, view->mapToGlobal(at), {}, {0, delta}, Qt::NoButton,
                                  Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(view, &wheel);
            }
            return page->text();
        };
        QCOMPARE(wheelTo(8, -120), vg::PreviewPageText(8, 24));
        QCOMPARE(wheelTo(5, 120), vg::PreviewPageText(5, 24));
        // So do the page keys.
        const auto keyTo = [&](int pageNumber, Qt::Key key) {
            for (int press = 0; press < 100 && page->text() != vg::PreviewPageText(pageNumber, 24);
                 ++press)
                QTest::keyClick(view->parentWidget(), key);
            return page->text();
        };
        QCOMPARE(keyTo(14, Qt::Key_PageDown), vg::PreviewPageText(14, 24));
        QCOMPARE(keyTo(6, Qt::Key_PageUp), vg::PreviewPageText(6, 24));
        QTest::keyClick(view->parentWidget(), Qt::Key_End);
        QCOMPARE(page->text(), vg::PreviewPageText(24, 24));
        QTest::keyClick(view->parentWidget(), Qt::Key_Home);
        QCOMPARE(page->text(), vg::PreviewPageText(1, 24));

        const double fitted = preview->zoomFactor();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdZoomIn")),
                          Qt::LeftButton);
        QVERIFY(preview->zoomFactor() > fitted);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdZoomOut")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdZoomOut")),
                          Qt::LeftButton);
        QVERIFY(preview->zoomFactor() < fitted);
        QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::CustomZoom);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdFitPage")),
                          Qt::LeftButton);
        QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitInView);
    }));
}

void TestClassDialog::exportsTheSet_data()
{
    QTest::addColumn<int>("versions");
    QTest::addColumn<bool>("largePrint");
    QTest::newRow("one version") << 1 << false;
    QTest::newRow("three versions, large print") << 3 << true;
}

// Esporta in PDF: the file dialog proposes a name in the puzzles' folder; the PDF holds a sheet,
// then a key, for each version; the user is told where it went; the puzzle's own file is not
// written.
void TestClassDialog::exportsTheSet()
{
    QFETCH(int, versions);
    QFETCH(bool, largePrint);
    QVERIFY(makePuzzle());
    const QString path = folder() + QStringLiteral("ANIMALI - classe.pdf");
    FileDialogAnswerer files(path);
    QVERIFY(inDialog([&](ClassSheetDialog &dialog) {
        dialog.findChild<QSpinBox *>(QStringLiteral("spnVersions"))->setValue(versions);
        dialog.findChild<QCheckBox *>(QStringLiteral("chkLargePrint"))->setChecked(largePrint);
        m_boxes.answer({Button::Ok});
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdExportPdf")),
                          Qt::LeftButton);
    }));
    QVERIFY(files.seen);
    QCOMPARE(files.title, QStringLiteral("Esporta in PDF"));
    QCOMPARE(files.proposed, path);
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::ClassSetExportedText(QDir::toNativeSeparators(path)));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pageCount(pdf.readAll()), 2 * versions);
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

void TestClassDialog::missingWordsAreAskedFirst_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Stampa") << "cmdPrint";
    QTest::newRow("Esporta in PDF") << "cmdExportPdf";
}

// A word listed after completion is not in the grid: before anything goes out the user is asked,
// No by default; No leaves the dialog as it was, with no print dialog and no file.
void TestClassDialog::missingWordsAreAskedFirst()
{
    QFETCH(QString, button);
    QVERIFY(makePuzzle());
    enterWord(QStringLiteral("zebra"), {});
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    m_boxes.reset();
    FileDialogAnswerer files({});
    QVERIFY(inDialog([&](ClassSheetDialog &dialog) {
        m_boxes.answer({Button::No});
        QTest::mouseClick(dialog.findChild<QPushButton *>(qPrintable(button)), Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
    }));
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text,
             vg::ClassSetMissingWordsQuestionText({QStringLiteral("ZEBRA")}));
    QCOMPARE(m_boxes.seen()[0].defaultButton, Button::No);
    QVERIFY(!files.seen);
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{});
}

// Without a title there is nothing to put at the top of the sheets: the user is told, and
// nothing goes out.
void TestClassDialog::aMissingTitleIsSaid()
{
    QVERIFY(makePuzzle());
    control<QLineEdit>("TextTitolo")->setText(QStringLiteral("   "));
    FileDialogAnswerer files({});
    QVERIFY(inDialog([&](ClassSheetDialog &dialog) {
        m_boxes.answer({Button::Ok});
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdExportPdf")),
                          Qt::LeftButton);
    }));
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::EmptyTitleText());
    QCOMPARE(m_boxes.seen()[0].icon, QMessageBox::Critical);
    QVERIFY(!files.seen);
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{});
}

// No printer at all (the tests reach none): Stampa says so and points to the PDF, instead of a
// print dialog that may not open.
void TestClassDialog::withoutAPrinterPrintSaysSo()
{
    QVERIFY(makePuzzle());
    QVERIFY(inDialog([&](ClassSheetDialog &dialog) {
        m_boxes.answer({Button::Ok});
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdPrint")),
                          Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
    }));
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::NoPrinterText());
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{});
}

// A puzzle whose chiave no other arrangement of its list can hold (its one word is not in the
// grid, every cell is the phrase's): the user is told which version could not be made, and
// nothing goes out.
void TestClassDialog::aVersionTheChiaveCannotMakeIsSaid()
{
    const QString phrase = QStringLiteral("ABCDEFGHIJ").repeated(10);
    vg::Grid grid(10, 10, vg::kEmptyCell);
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c)
            grid.set(r, c, phrase.at(c - 1).unicode());
    }
    vg::Puzzle saved;
    saved.restore(QStringLiteral("ANIMALI"), 10, {QStringLiteral("CANE")}, grid,
                  vg::Grid(10, 10, vg::kEmptyCell), {phrase, {}});
    QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath(QStringLiteral("ANIMALI.txt"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(vg::PuzzleFileText(saved).toUtf8());
    }
    m_window->openPuzzleFile(file);
    QCOMPARE(m_window->puzzle().chiave().phrase, phrase);
    FileDialogAnswerer files({});
    QVERIFY(inDialog([&](ClassSheetDialog &dialog) {
        dialog.findChild<QSpinBox *>(QStringLiteral("spnVersions"))->setValue(2);
        m_boxes.answer({Button::Ok});
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdExportPdf")),
                          Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), &dialog);
    }));
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::VersionsNotMadeText({2}));
    QCOMPARE(m_boxes.seen()[0].icon, QMessageBox::Critical);
    QVERIFY(!files.seen);
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{});
}

QTEST_MAIN(TestClassDialog)
#include "tst_classdialog.moc"
