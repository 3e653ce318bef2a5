// The chiave as a teacher meets it: the "Chiave…" dialog from the menu bar, what it says as the
// phrase is typed, set-up around the phrase or the box that says why not, the answer key that
// shows it, undo; and at the board, its cells lit in reading order once every word is found, or at
// once when the teacher shows it.
#include "boardview.h"
#include "chiavecaption.h"
#include "chiavedialog.h"
#include "entry.h"
#include "messagebox.h"
#include "seeds.h"
#include "texts.h"
#include "windowdriver.h"

#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPointingDevice>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

namespace {

// Letters no listed word holds: a phrase of them reads no word of the list, wherever it lies.
const QString kFreeLetters = QStringLiteral("QZXJKWY");

const QStringList kWords
    = {QStringLiteral("cane"),  QStringLiteral("gatto"), QStringLiteral("topo"),
       QStringLiteral("leone"), QStringLiteral("orso"),  QStringLiteral("pane"),
       QStringLiteral("luna"),  QStringLiteral("sole"),  QStringLiteral("mare"),
       QStringLiteral("fiore"), QStringLiteral("libro"), QStringLiteral("porta")};

// A phrase of that many letters drawn from kFreeLetters, in words of five.
QString phraseOf(int letters)
{
    QString phrase;
    for (int i = 0; i < letters; ++i) {
        if (i > 0 && i % 5 == 0)
            phrase += QLatin1Char(' ');
        phrase += kFreeLetters[i % kFreeLetters.size()];
    }
    return phrase;
}

// How many words the entry field's text lists.
qsizetype entryCount(const QString &text)
{
    return vg::EntryLines(text).size();
}

QString withoutBlanks(QString phrase)
{
    return phrase.remove(QLatin1Char(' '));
}

int freeCells(const vg::Grid &grid)
{
    int count = 0;
    for (int r = 1; r <= grid.rows(); ++r)
        for (int c = 1; c <= grid.cols(); ++c)
            count += grid.at(r, c) == vg::kEmptyCell;
    return count;
}

// What the puzzle's grid reads in its chiave's cells, in reading order.
QString chiaveRead(const vg::Puzzle &puzzle)
{
    QString read;
    for (const auto &[row, col] : puzzle.chiaveCells())
        read += vg::FromCell(puzzle.grid().at(row, col));
    return read;
}

// A completed 10 x 10 puzzle of the words whose free cells read a phrase of kFreeLetters.
vg::Puzzle puzzleWithChiave(std::uint64_t seed, QString *phrase)
{
    vg::ClockRandom random(seed);
    vg::Puzzle puzzle;
    puzzle.setSize(u"10", u"10");
    for (const QString &word : kWords)
        puzzle.addWord(word);
    puzzle.setUp(random);
    *phrase = phraseOf(freeCells(puzzle.grid()));
    puzzle.setChiave({vg::DecideChiave(*phrase, puzzle.size()).phrase, {}});
    puzzle.complete(random);
    return puzzle;
}

} // namespace

class TestChiaveWindow : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theDialogSaysAsTyped_data();
    void theDialogSaysAsTyped();
    void setUpAroundTheChiave_data();
    void setUpAroundTheChiave();
    void theKeyShowsThePhraseWhole_data();
    void theKeyShowsThePhraseWhole();
    void captionPlaces_data();
    void captionPlaces();
    void undoTakesTheChiaveBack();
    void aListChangeAsksBeforeTheGridGoes_data();
    void aListChangeAsksBeforeTheGridGoes();
    void theGridMenuOffersItUntilCompletion();
    void theDefinitionAfterCompletion();
    void theBoardLightsTheChiave_data();
    void theBoardLightsTheChiave();
    void theTeacherShowsItEarly_data();
    void theTeacherShowsItEarly();

private:
    // Opens "Chiave…" from the menu bar's Griglia menu and runs the steps in the dialog, which
    // close it; false (and the test failed) when it did not come or did not go.
    bool inChiaveDialog(const std::function<void(ChiaveDialog &)> &steps);
    // Types the phrase (and the definition, when given) and presses OK.
    bool setChiave(const QString &phrase, const QString &definition = {});
    void replace(QLineEdit *field, const QString &text);
    // The words found one after another on the board, by mouse.
    void findAll(BoardView &board);

    std::unique_ptr<QPointingDevice> m_touch;
};

void TestChiaveWindow::initTestCase()
{
    m_touch.reset(QTest::createTouchDevice());
}

void TestChiaveWindow::init()
{
    QVERIFY(openWithFolder(std::make_unique<vg::ClockRandom>(FirstSeed(4321))));
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords(kWords));
}

void TestChiaveWindow::cleanup()
{
    closeWindow();
}

bool TestChiaveWindow::inChiaveDialog(const std::function<void(ChiaveDialog &)> &steps)
{
    QAction *chiave = action("actChiave");
    QMenu *grid = nullptr;
    for (QAction *menu : control<QMenuBar>("menuBar")->actions())
        if (menu->text() == QStringLiteral("&Griglia"))
            grid = menu->menu();
    [&] {
        QVERIFY(grid && grid->actions().contains(chiave));
        QVERIFY(chiave->isEnabled());
        QCOMPARE(chiave->text(), vg::kChiaveCommandCaption);
    }();
    if (QTest::currentTestFailed())
        return false;
    return inDialog<ChiaveDialog>(
        [chiave] {
            chiave->trigger();
            return true;
        },
        [&](ChiaveDialog &dialog) {
            QCOMPARE(dialog.windowTitle(), vg::kChiaveTitle);
            steps(dialog);
        });
}

void TestChiaveWindow::replace(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    type(field, text);
}

bool TestChiaveWindow::setChiave(const QString &phrase, const QString &definition)
{
    return inChiaveDialog([&](ChiaveDialog &dialog) {
        replace(dialog.findChild<QLineEdit *>(QStringLiteral("txtChiavePhrase")), phrase);
        replace(dialog.findChild<QLineEdit *>(QStringLiteral("txtChiaveDefinition")), definition);
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

void TestChiaveWindow::findAll(BoardView &board)
{
    BoardGrid &grid = *board.grid();
    const auto cellOf = [&](const vg::Reading &reading, int k) {
        const vg::Step step = vg::DirectionStep(reading.direction);
        return grid.cellCentre(reading.row + k * step.row, reading.col + k * step.col).toPoint();
    };
    for (const vg::Reading &target : board.play().targets()) {
        QTest::mousePress(&grid, Qt::LeftButton, {}, cellOf(target, 0));
        QTest::mouseMove(&grid, cellOf(target, target.length - 1));
        QTest::mouseRelease(&grid, Qt::LeftButton, {}, cellOf(target, target.length - 1));
    }
}

void TestChiaveWindow::theDialogSaysAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    // "least" and "most": the range of free cells the list leaves, in the text; "cells" the grid's.
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("kept"); // the chiave after OK (or Annulla, when refused)
    // Words listed besides kWords, and what the dialog says of them after the fit.
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QString>("owed");

    QTest::newRow("nothing") << ""
                             << "none" << true << "" << QStringList{} << "";
    QTest::newRow("a short phrase, lower case")
        << "roma caput"
        << "too many free" << true << "ROMA CAPUT" << QStringList{} << "";
    QTest::newRow("more letters than the list leaves free")
        << phraseOf(80) << "too few free" << true << phraseOf(80) << QStringList{} << "";
    QTest::newRow("more letters than the grid has cells")
        << phraseOf(101) << "too long" << false << "" << QStringList{} << "";
    QTest::newRow("a right-to-left letter")
        << QStringLiteral("roma \u05e9") << "right to left" << false << "" << QStringList{} << "";
    // No decoy goes into a chiave's grid: the one É would be PERCHÉ's.
    const QStringList accented{QStringLiteral("perché"), QStringLiteral("città"),
                               QStringLiteral("l'acqua")};
    QTest::newRow("accented words the phrase lacks")
        << "roma caput"
        << "too many free" << true << "ROMA CAPUT" << accented
        << vg::ChiaveLettersOwedText({QStringLiteral("À"), QStringLiteral("É")}, {1, 1},
                                     {QStringLiteral("GIÀ"), QStringLiteral("NÉ")})
               + QStringLiteral("\n\n") + vg::ChiaveSignsUnheldText({QStringLiteral("'")});
    QTest::newRow("accented words the phrase holds")
        << "là né roma"
        << "too many free" << true << "LÀ NÉ ROMA" << accented
        << vg::ChiaveSignsUnheldText({QStringLiteral("'")});
    QTest::newRow("an accented word and a phrase that does not fit")
        << phraseOf(80) << "too few free" << true << phraseOf(80)
        << QStringList{QStringLiteral("perché")}
        << vg::ChiaveLettersOwedText({QStringLiteral("É")}, {1}, {QStringLiteral("NÉ")});
}

// Whatever is typed, the dialog says at once how it stands against the list, and OK takes only a
// phrase that can be set.
void TestChiaveWindow::theDialogSaysAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, says);
    QFETCH(bool, accepted);
    QFETCH(QString, kept);
    QFETCH(QStringList, more);
    QFETCH(QString, owed);
    QVERIFY(enterWords(more));
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Listing);
    const vg::FreeCellRange range = m_window->puzzle().freeCellRange();
    QVERIFY(range.least > 10 && range.most < 80);
    const int letters = int(withoutBlanks(typed).size());
    const std::map<QString, QString> texts = {
        {QStringLiteral("none"), vg::NoChiaveText(range.least, range.most)},
        {QStringLiteral("too many free"), vg::ChiaveTooManyFreeText(range.least, letters, false)},
        {QStringLiteral("too few free"), vg::ChiaveTooFewFreeText(range.most, letters)},
        {QStringLiteral("too long"), vg::ChiaveTooLongText(letters, 100)},
        {QStringLiteral("right to left"), vg::RightToLeftText(true)},
    };
    QVERIFY(inChiaveDialog([&](ChiaveDialog &dialog) {
        auto *phrase = dialog.findChild<QLineEdit *>(QStringLiteral("txtChiavePhrase"));
        auto *check = dialog.findChild<QLabel *>(QStringLiteral("lblChiaveCheck"));
        QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(phrase->hasFocus());
        replace(phrase, typed);
        // What it says of the words' letters comes after the fit, which stays whole.
        QCOMPARE(check->text(),
                 owed.isEmpty() ? texts.at(says) : texts.at(says) + QStringLiteral("\n\n") + owed);
        QCOMPARE(ok->isEnabled(), accepted);
        if (accepted)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            dialog.reject();
    }));
    QCOMPARE(m_window->puzzle().chiave().phrase, kept);
}

void TestChiaveWindow::setUpAroundTheChiave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("too short: the words leave more cells free") << "too many free";
    QTest::newRow("too long: the words leave fewer cells free") << "too few free";
    QTest::newRow("as many letters as a set-up leaves free") << "fits";
}

// IMPOSTA with a chiave that cannot fit says why in a warning and lays nothing; one that fits is
// laid around, and completion writes it into the free cells, which the answer key marks.
void TestChiaveWindow::setUpAroundTheChiave()
{
    QFETCH(QString, kind);
    // A set-up without the chiave, for a count of free cells that the words can leave.
    click("cmdStart");
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::SetUp);
    const vg::FreeCellRange range = m_window->puzzle().freeCellRange();
    const int letters = kind == QLatin1String("too many free") ? range.least - 5
                      : kind == QLatin1String("too few free")
                          ? range.most + 5
                          : freeCells(m_window->puzzle().grid());
    const QString phrase = phraseOf(letters);
    QVERIFY(setChiave(phrase, QStringLiteral("Una frase di prova")));
    QCOMPARE(m_window->puzzle().chiave(),
             (vg::Chiave{phrase, QStringLiteral("Una frase di prova")}));
    // The grid on show stays only when the phrase fits its free cells.
    const bool fits = kind == QLatin1String("fits");
    QCOMPARE(display()->isVisible(), fits);

    m_boxes.reset();
    if (!fits)
        m_boxes.answer({Button::Ok});
    click("cmdStart");
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    if (!fits) {
        QCOMPARE(m_boxes.seen().size(), std::size_t(1));
        const MessageBoxAnswerer::Box &box = m_boxes.seen().front();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("VerbaGrillo"));
        QCOMPARE(box.text, kind == QLatin1String("too many free")
                               ? vg::ChiaveTooManyFreeText(range.least, letters, false)
                               : vg::ChiaveTooFewFreeText(range.most, letters));
        QCOMPARE(m_window->puzzle().stage(), vg::Stage::Listing);
        QVERIFY(!display()->isVisible());
        QVERIFY(!button("cmdFinish")->isEnabled());
        return;
    }
    QVERIFY(m_boxes.seen().empty());
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::SetUp);
    QCOMPARE(freeCells(m_window->puzzle().grid()), letters);
    click("cmdFinish");
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
    QCOMPARE(chiaveRead(m_window->puzzle()), withoutBlanks(phrase));
    // Completed: the phrase is the grid's own now, its definition still open.
    QVERIFY(action("actChiave")->isEnabled());

    // The answer key: the chiave's letters underlined, in reading order, and its phrase beside.
    action("actShowSolution")->setChecked(true);
    QString underlined;
    for (QTextBlock block = display()->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().fontUnderline())
                underlined += fragment.fragment().text();
    QCOMPARE(withoutBlanks(underlined), withoutBlanks(phrase));
    auto *shown = control<QLabel>("lblChiave");
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->toolTip(), vg::ChiaveOnKeyText(phrase));
    action("actShowSolution")->setChecked(false);
    QVERIFY(!shown->isVisible());
}

void TestChiaveWindow::theKeyShowsThePhraseWhole_data()
{
    QTest::addColumn<QByteArray>("zoom");
    QTest::newRow("800 x 600") << QByteArray("1");
    QTest::newRow("1920 x 1080") << QByteArray("1.75");
}

// A phrase as long as a 10 x 10 grid's free cells, far too long for one line beside the frame's
// caption, reads whole on the screen with the answer key: every letter of it in the caption's
// lines, each line within the caption, the caption within the frame and clear of the title and of
// the grid's key.
void TestChiaveWindow::theKeyShowsThePhraseWhole()
{
    QFETCH(QByteArray, zoom);
    if (zoom != "1") {
        closeWindow();
        qputenv("VERBAGRILLO_ZOOM", zoom);
        const auto unzoom = qScopeGuard([] { qunsetenv("VERBAGRILLO_ZOOM"); });
        QVERIFY(openWithFolder(std::make_unique<vg::ClockRandom>(FirstSeed(4321))));
        QVERIFY(setSize(QStringLiteral("10")));
        QVERIFY(enterWords(kWords));
    }
    click("cmdStart");
    const QString phrase = phraseOf(freeCells(m_window->puzzle().grid()));
    QVERIFY(phrase.size() > 40);
    QVERIFY(setChiave(phrase));
    click("cmdFinish");
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
    action("actShowSolution")->setChecked(true);

    auto *shown = control<QLabel>("lblChiave");
    QVERIFY(shown->isVisible());
    QCOMPARE(withoutBlanks(shown->text().simplified()), withoutBlanks(vg::ChiaveOnKeyText(phrase)));
    const QFontMetrics metrics(shown->font());
    const QStringList lines = shown->text().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= shown->contentsRect().width(),
                 qPrintable(line));
    QVERIFY(lines.size() * metrics.lineSpacing() <= shown->height());
    const QWidget *frame = control<QWidget>("cornicePuzzle");
    QCOMPARE(shown->parentWidget(), frame);
    QVERIFY(frame->rect().contains(shown->geometry()));
    QVERIFY(!shown->geometry().intersects(control<QWidget>("TextTitolo")->geometry()));
    QVERIFY(!shown->geometry().intersects(control<QWidget>("txtWordKey")->geometry()));
}

void TestChiaveWindow::captionPlaces_data()
{
    QTest::addColumn<double>("edge"); // the edge's width, in widths of the caption at full size
    // Lines at full size the room below the title holds, each a little under half the caption.
    QTest::addColumn<int>("belowLines");
    QTest::addColumn<QString>("place"); // edge, below, above (two lines over the edge), cut

    QTest::newRow("one line on the edge") << 1.2 << 3 << "edge";
    QTest::newRow("one line on the edge, in a smaller type") << 0.8 << 3 << "edge";
    QTest::newRow("lines below the title") << 0.5 << 3 << "below";
    QTest::newRow("too many lines for the room below the title") << 0.5 << 1 << "above";
    QTest::newRow("no room below the title: two lines over the edge") << 0.5 << 0 << "above";
    QTest::newRow("too long for two lines over the edge: lines below in a smaller type")
        << 0.2 << 2 << "below";
    QTest::newRow("too long for two lines: cut") << 0.2 << 0 << "cut";
}

// The phrase takes the first place that holds it whole: its line on the edge, as designed, then
// the room below the title at its full size, then two lines over the edge; only where none holds
// it does it end in "…". Every line fits its place, and the place its room.
void TestChiaveWindow::captionPlaces()
{
    QFETCH(double, edge);
    QFETCH(int, belowLines);
    QFETCH(QString, place);
    const QString caption = vg::ChiaveOnKeyText(phraseOf(60));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(12);
    font.setBold(true);
    const QFontMetrics full(font);
    const int width = full.horizontalAdvance(caption);
    const int pad = 2;
    vg::ChiaveCaptionRooms rooms;
    rooms.edge = QRect(100, 0, int(edge * width) + 2 * pad, full.height());
    rooms.aboveTitle = QRect(100, 0, rooms.edge.width(), 2 * full.lineSpacing() + 2);
    if (belowLines > 0)
        rooms.belowTitle
            = QRect(20, 80, width * 45 / 100 + 2 * pad, belowLines * full.lineSpacing() + 2 * pad);

    const vg::ChiaveCaption shown = vg::PlaceChiaveCaption(caption, font, rooms, pad);
    const QStringList lines = shown.text.split(QLatin1Char('\n'));
    const QFontMetrics metrics(shown.font);
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) + 2 * pad <= shown.place.width(),
                 qPrintable(line));
    QCOMPARE(shown.whole, place != QLatin1String("cut"));
    if (shown.whole)
        QCOMPARE(withoutBlanks(shown.text.simplified()), withoutBlanks(caption));
    else
        QVERIFY(shown.text.endsWith(QChar(u'\u2026')));
    const QRect room = place == QLatin1String("edge")  ? rooms.edge
                     : place == QLatin1String("below") ? rooms.belowTitle
                                                       : rooms.aboveTitle;
    QVERIFY(room.contains(shown.place));
    if (place == QLatin1String("edge")) {
        QCOMPARE(lines.size(), 1);
        QCOMPARE(shown.font.pointSizeF() < font.pointSizeF(), edge < 1);
        // Against the edge's right end, beside the frame's caption.
        QCOMPARE(shown.place.right(), rooms.edge.right());
    } else if (place == QLatin1String("below")) {
        QVERIFY(lines.size() > 1);
        // At full size where it can.
        QCOMPARE(shown.font == font, edge > 0.25);
    } else {
        QCOMPARE(lines.size(), 2);
        QVERIFY(shown.font.pointSizeF() < font.pointSizeF());
        QCOMPARE(shown.place.right(), rooms.aboveTitle.right());
    }
}

// A chiave that sends the grid away is one step of the list's history: undo brings the grid
// back without it, redo takes it away again. The dialog opens with the chiave there is, and
// clearing its phrase removes it.
void TestChiaveWindow::undoTakesTheChiaveBack()
{
    click("cmdStart");
    const vg::Grid grid = m_window->puzzle().grid();
    QVERIFY(setChiave(QStringLiteral("roma"), QStringLiteral("La capitale")));
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Listing);
    QVERIFY(!display()->isVisible());

    action("actUndo")->trigger();
    QVERIFY(!m_window->puzzle().chiave().isSet());
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::SetUp);
    QCOMPARE(m_window->puzzle().grid(), grid);
    QVERIFY(display()->isVisible());
    action("actRedo")->trigger();
    QCOMPARE(m_window->puzzle().chiave(),
             (vg::Chiave{QStringLiteral("ROMA"), QStringLiteral("La capitale")}));
    QVERIFY(!display()->isVisible());

    QVERIFY(inChiaveDialog([&](ChiaveDialog &dialog) {
        auto *phrase = dialog.findChild<QLineEdit *>(QStringLiteral("txtChiavePhrase"));
        QCOMPARE(phrase->text(), QStringLiteral("ROMA"));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtChiaveDefinition"))->text(),
                 QStringLiteral("La capitale"));
        replace(phrase, {});
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }));
    QCOMPARE(m_window->puzzle().chiave(), vg::Chiave{});
    action("actUndo")->trigger();
    QCOMPARE(m_window->puzzle().chiave().phrase, QStringLiteral("ROMA"));
}

void TestChiaveWindow::aListChangeAsksBeforeTheGridGoes_data()
{
    QTest::addColumn<bool>("chiave");
    // "word" typed, "list" pasted, or the first word removed by the "button" or the "delete key".
    QTest::addColumn<QString>("change");
    QTest::addColumn<Button>("answer");
    QTest::newRow("a word typed, Sì: the grid goes, Annulla brings it back")
        << true << "word" << Button::Yes;
    QTest::newRow("a word typed, No: nothing changes") << true << "word" << Button::No;
    QTest::newRow("a pasted list, one question, Sì") << true << "list" << Button::Yes;
    QTest::newRow("a pasted list, No") << true << "list" << Button::No;
    QTest::newRow("the removal button, Sì") << true << "button" << Button::Yes;
    QTest::newRow("the removal button, No") << true << "button" << Button::No;
    QTest::newRow("the Delete key, Sì") << true << "delete key" << Button::Yes;
    QTest::newRow("the Delete key, No") << true << "delete key" << Button::No;
    QTest::newRow("no chiave, a word typed: no question, the grid stays")
        << false << "word" << Button::NoButton;
    QTest::newRow("no chiave, a word removed: no question, the grid stays")
        << false << "button" << Button::NoButton;
}

// A finished grid laid for the chiave goes with a change of the list only when the teacher says
// so, told that Annulla brings it back; No leaves the list, the field and the grid as they were.
// Without a chiave the grid stays, as it always did.
void TestChiaveWindow::aListChangeAsksBeforeTheGridGoes()
{
    QFETCH(bool, chiave);
    QFETCH(QString, change);
    QFETCH(Button, answer);
    click("cmdStart");
    if (chiave)
        QVERIFY(setChiave(phraseOf(freeCells(m_window->puzzle().grid()))));
    click("cmdFinish");
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
    const vg::Grid grid = m_window->puzzle().grid();
    const QStringList words = listed();
    const QString typed = change == QLatin1String("list") ? QStringLiteral("rana, vino, uva")
                                                          : QStringLiteral("rana");
    const bool adding = change == QLatin1String("word") || change == QLatin1String("list");

    m_boxes.reset();
    if (chiave)
        m_boxes.answer({answer});
    if (adding) {
        entry()->setFocus();
        type(entry(), typed);
        QTest::keyClick(entry(), Qt::Key_Return);
    } else {
        selectWord(0);
        if (change == QLatin1String("button"))
            click("cmdRemove");
        else
            QTest::keyClick(list(), Qt::Key_Delete);
    }
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    if (!chiave) {
        QVERIFY(m_boxes.seen().empty());
        QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
        QCOMPARE(m_window->puzzle().grid(), grid);
        QVERIFY(display()->isVisible());
        if (adding)
            QVERIFY(m_window->puzzle().notInGrid(int(m_window->puzzle().words().indexOf("RANA"))));
        return;
    }
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    const MessageBoxAnswerer::Box &box = m_boxes.seen().front();
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.defaultButton, QMessageBox::No);
    QCOMPARE(box.text, adding ? vg::ChiaveGridGoesOnEntryQuestionText(int(entryCount(typed)))
                              : vg::ChiaveGridGoesOnRemovalQuestionText(words.front()));
    QVERIFY(box.text.contains(QStringLiteral("Annulla (Ctrl+Z)")));
    if (answer == Button::No) {
        QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
        QCOMPARE(m_window->puzzle().grid(), grid);
        QCOMPARE(listed(), words);
        QVERIFY(display()->isVisible());
        QCOMPARE(entry()->text(), adding ? typed : QString());
        return;
    }
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Listing);
    QVERIFY(!display()->isVisible());
    QCOMPARE(listed().size(), words.size() + (adding ? entryCount(typed) : -1));
    // The list's Annulla, by its key, once the box has given the window back.
    QApplication::setActiveWindow(m_window.get());
    QTest::keySequence(list(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
    QCOMPARE(m_window->puzzle().grid(), grid);
    QCOMPARE(listed(), words);
    QVERIFY(display()->isVisible());
    QVERIFY(m_boxes.seen().size() == 1);
}

// While the grid is on show, its own menu opens the dialog too; once completed without a chiave,
// the entry is off: a phrase would need a grid set up anew.
void TestChiaveWindow::theGridMenuOffersItUntilCompletion()
{
    click("cmdStart");
    const QString entry = vg::kChiaveCommandCaption + QStringLiteral("|1|0");
    QVERIFY(useMenu().contains(entry));
    QVERIFY(inMenuDialog<ChiaveDialog>(vg::kChiaveCommandCaption, [&](ChiaveDialog &dialog) {
        replace(dialog.findChild<QLineEdit *>(QStringLiteral("txtChiavePhrase")),
                QStringLiteral("roma"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblChiaveCheck"))->text(),
                 vg::ChiaveTooManyFreeText(m_window->puzzle().freeCellRange().least, 4, false));
        dialog.reject();
    }));
    // Annulla leaves everything as it was.
    QVERIFY(!m_window->puzzle().chiave().isSet());
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::SetUp);
    click("cmdFinish");
    QVERIFY(useMenu().contains(vg::kChiaveCommandCaption + QStringLiteral("|0|0")));
}

// A finished grid holds its phrase in its free cells, and the sheet its definition alone: once
// complete, the dialog shows the phrase as it stays and takes another definition, which is a step
// of the history, changes no cell, and leaves the saved file behind.
void TestChiaveWindow::theDefinitionAfterCompletion()
{
    click("cmdStart");
    const QString phrase = phraseOf(freeCells(m_window->puzzle().grid()));
    QVERIFY(setChiave(phrase, QStringLiteral("Lettere rare")));
    click("cmdFinish");
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
    control<QLineEdit>("TextTitolo")->setText(QStringLiteral("RARE"));
    m_boxes.reset();
    m_boxes.answer({Button::Ok, Button::Ok}); // no printer; saved
    click("cmdExport");
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    const vg::Puzzle completed = m_window->puzzle();

    QVERIFY(inChiaveDialog([&](ChiaveDialog &dialog) {
        auto *shown = dialog.findChild<QLineEdit *>(QStringLiteral("txtChiavePhrase"));
        auto *definition = dialog.findChild<QLineEdit *>(QStringLiteral("txtChiaveDefinition"));
        QCOMPARE(shown->text(), phrase);
        QVERIFY(shown->isReadOnly());
        QVERIFY(definition->hasFocus());
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblChiaveCheck"))->text(),
                 vg::ChiavePhraseLockedText());
        QTest::keyClicks(shown, QStringLiteral("x"));
        QCOMPARE(shown->text(), phrase);
        replace(definition, QStringLiteral("Lettere che non si usano quasi mai"));
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }));
    QCOMPARE(m_window->puzzle().chiave(),
             (vg::Chiave{phrase, QStringLiteral("Lettere che non si usano quasi mai")}));
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
    QCOMPARE(m_window->puzzle().grid(), completed.grid());
    QVERIFY(display()->isVisible());
    QVERIFY(button("cmdExport")->isEnabled());
    // The file holds the definition as it was.
    m_boxes.answer({Button::No});
    click("cmdExit");
    QCOMPARE(m_boxes.seen().back().text, vg::ExitQuestionText(true));

    action("actUndo")->trigger();
    QCOMPARE(m_window->puzzle().chiave(), completed.chiave());
    QCOMPARE(m_window->puzzle().stage(), vg::Stage::Completed);
    QCOMPARE(m_window->puzzle().grid(), completed.grid());
    m_boxes.answer({Button::No});
    click("cmdExit");
    QCOMPARE(m_boxes.seen().back().text, vg::ExitQuestionText(false));
    action("actRedo")->trigger();
    QCOMPARE(m_window->puzzle().chiave().definition,
             QStringLiteral("Lettere che non si usano quasi mai"));
}

void TestChiaveWindow::theBoardLightsTheChiave_data()
{
    QTest::addColumn<bool>("shownAtOnce"); // "Mostra la chiave" pressed while the cells light up
    QTest::newRow("lit one after another") << false;
    QTest::newRow("shown at once while lighting") << true;
}

// The last word found lights the chiave's cells in reading order, not all at once; then its phrase
// shows over the board, and the end of the game is said with it.
void TestChiaveWindow::theBoardLightsTheChiave()
{
    QFETCH(bool, shownAtOnce);
    QString phrase;
    const vg::Puzzle puzzle = puzzleWithChiave(FirstSeed(77), &phrase);
    QCOMPARE(puzzle.stage(), vg::Stage::Completed);
    const int cells = int(puzzle.chiaveCells().size());
    QVERIFY(cells > 10);
    BoardView board(puzzle);
    board.setWindowState(Qt::WindowNoState);
    board.resize(1280, 800);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    auto *banner = board.findChild<QLabel *>(QStringLiteral("boardCongratulations"));
    auto *show = board.findChild<QPushButton *>(QStringLiteral("cmdShowChiave"));
    QVERIFY(show->isVisible());

    // The cells that show the light blue of a lit chiave cell (no band of a word has it).
    BoardGrid &grid = *board.grid();
    const auto litCells = [&] {
        const QImage image = grid.grab().toImage();
        const double ratio = image.devicePixelRatio();
        const double half = grid.cellSize() / 2;
        int lit = 0;
        for (const auto &[row, col] : puzzle.chiaveCells()) {
            const QPointF centre = grid.cellCentre(row, col);
            bool found = false;
            for (double y = centre.y() - half; y < centre.y() + half && !found; y += 2)
                for (double x = centre.x() - half; x < centre.x() + half && !found; x += 2)
                    found = image.pixelColor(QPointF(x * ratio, y * ratio).toPoint())
                         == QColor(170, 225, 255);
            lit += found;
        }
        return lit;
    };
    QCOMPARE(litCells(), 0);

    findAll(board);
    QVERIFY(board.play().complete());
    QVERIFY(board.chiaveLit() < cells);
    QVERIFY(!banner->isVisible());
    QVERIFY(board.chiaveText().isEmpty());
    if (shownAtOnce) {
        // The game is over: nothing is given away, and nothing is asked.
        QTest::mouseClick(show, Qt::LeftButton);
        QVERIFY(m_boxes.seen().empty());
        QCOMPARE(board.chiaveLit(), cells);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(board.chiaveLit(), cells, 30000);
    }
    QCOMPARE(litCells(), cells);
    QCOMPARE(board.chiaveText(), vg::ChiaveOnBoardText(phrase));
    QVERIFY(board.findChild<QLabel *>(QStringLiteral("boardChiave"))->isVisible());
    QVERIFY(banner->isVisible());
    QVERIFY(banner->text().contains(vg::AllFoundText()));
    QVERIFY(banner->text().contains(vg::ChiaveOnBoardText(phrase)));
}

void TestChiaveWindow::theTeacherShowsItEarly_data()
{
    QTest::addColumn<bool>("chiave");
    QTest::addColumn<Button>("answer"); // to the question before it is shown
    QTest::newRow("a puzzle with a chiave") << true << Button::Yes;
    QTest::newRow("a puzzle with a chiave, answered No") << true << Button::No;
    QTest::newRow("a puzzle without") << false << Button::NoButton;
}

// Before every word is found the teacher may show the chiave, once the question before it, No by
// default, is answered Yes: every cell at once and the phrase, the game going on; Ricomincia hides
// it again. A puzzle without one offers no such button.
void TestChiaveWindow::theTeacherShowsItEarly()
{
    QFETCH(bool, chiave);
    QFETCH(Button, answer);
    QString phrase;
    vg::Puzzle puzzle = puzzleWithChiave(FirstSeed(78), &phrase);
    if (!chiave) {
        vg::ClockRandom random(FirstSeed(78));
        puzzle = vg::Puzzle();
        puzzle.setSize(u"10", u"10");
        for (const QString &word : kWords)
            puzzle.addWord(word);
        puzzle.setUp(random);
        puzzle.complete(random);
    }
    BoardView board(puzzle);
    board.setWindowState(Qt::WindowNoState);
    board.resize(1280, 800);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    auto *show = board.findChild<QPushButton *>(QStringLiteral("cmdShowChiave"));
    QCOMPARE(show->isVisible(), chiave);
    if (!chiave) {
        findAll(board);
        QVERIFY(board.findChild<QLabel *>(QStringLiteral("boardCongratulations"))->isVisible());
        QCOMPARE(board.chiaveLit(), 0);
        return;
    }
    QCOMPARE(show->text(), vg::kShowChiaveCaption);
    m_boxes.answer({answer});
    QTest::mouseClick(show, Qt::LeftButton);
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    const MessageBoxAnswerer::Box &box = m_boxes.seen().front();
    QCOMPARE(box.text, vg::ShowChiaveQuestionText());
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.buttons, Button::Yes | Button::No);
    QCOMPARE(box.defaultButton, Button::No);
    // The keyboard's, once the board is active again.
    QVERIFY(board.focusWidget() == board.grid());
    if (answer == Button::No) {
        QCOMPARE(board.chiaveLit(), 0);
        QVERIFY(board.chiaveText().isEmpty());
        QVERIFY(show->isEnabled());
        return;
    }
    QCOMPARE(board.chiaveLit(), int(puzzle.chiaveCells().size()));
    QCOMPARE(board.chiaveText(), vg::ChiaveOnBoardText(phrase));
    QVERIFY(!show->isEnabled());
    QVERIFY(!board.findChild<QLabel *>(QStringLiteral("boardCongratulations"))->isVisible());
    QVERIFY(board.focusWidget() == board.grid());

    QTest::mouseClick(board.findChild<QPushButton *>(QStringLiteral("cmdRestart")), Qt::LeftButton);
    QCOMPARE(board.chiaveLit(), 0);
    QVERIFY(board.chiaveText().isEmpty());
    QVERIFY(show->isEnabled());
}

QTEST_MAIN(TestChiaveWindow)
#include "tst_chiavewindow.moc"
