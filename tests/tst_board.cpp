// "Gioca alla lavagna" as a class plays it: the board view opened from the grid's menu, words
// found by mouse drags, finger drags, taps and the keyboard, with the counter, the list and the
// bands following; a wrong drag, the remaining words, Ricomincia, the end of the game and Esc.
#include "boardview.h"
#include "fixtures.h"
#include "messagebox.h"
#include "texts.h"
#include "windowdriver.h"

#include <QDir>
#include <QMetaEnum>
#include <QPointingDevice>
#include <QRadioButton>

#include <functional>
#include <map>
#include <set>

namespace {

vg::Reading reversed(const vg::Reading &reading)
{
    const vg::Step step = vg::DirectionStep(reading.direction);
    const int opposite = reading.direction % 2 == 1 ? reading.direction + 1 : reading.direction - 1;
    return {reading.row + (reading.length - 1) * step.row,
            reading.col + (reading.length - 1) * step.col, opposite, reading.length};
}

QPointF lastCentre(const BoardGrid &grid, const vg::Reading &reading)
{
    const vg::Step step = vg::DirectionStep(reading.direction);
    return grid.cellCentre(reading.row + (reading.length - 1) * step.row,
                           reading.col + (reading.length - 1) * step.col);
}

// The cells of a reading, first to last, as (column, row).
std::vector<QPoint> cellsOf(const vg::Reading &reading)
{
    const vg::Step step = vg::DirectionStep(reading.direction);
    std::vector<QPoint> cells;
    for (int k = 0; k < reading.length; ++k)
        cells.emplace_back(reading.col + k * step.col, reading.row + k * step.row);
    return cells;
}

// The cell of the grid farthest from all of those, as (column, row): out of the way of a drag.
QPoint farthestCell(const vg::Grid &grid, const std::vector<QPoint> &away)
{
    QPoint best;
    int bestDistance = -1;
    for (int r = 1; r <= grid.rows(); ++r) {
        for (int c = 1; c <= grid.cols(); ++c) {
            int distance = grid.rows() + grid.cols();
            for (const QPoint &cell : away)
                distance
                    = std::min(distance, std::max(std::abs(cell.x() - c), std::abs(cell.y() - r)));
            if (distance > bestDistance) {
                bestDistance = distance;
                best = QPoint(c, r);
            }
        }
    }
    return best;
}

// A finished puzzle of n x n cells: the rows given (one a line) repeated down and across, the words
// where the grid reads them.
vg::Puzzle tiledPuzzle(const QStringList &rows, int n, const QStringList &words)
{
    QStringList lines;
    for (int r = 0; r < n; ++r)
        lines << rows[r % rows.size()].repeated(n).left(n);
    const vg::Grid grid = GridFromRows(lines.join(QLatin1Char('\n')));
    vg::Puzzle puzzle;
    puzzle.restore(QStringLiteral("LETTERE"), n, words, grid, grid);
    return puzzle;
}

// Whether a pixel is a letter's (black, or the grey of its edge), not white, a band or the cursor.
bool isInk(QRgb pixel)
{
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 110;
}

} // namespace

class TestBoard : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void aWholeGame_data();
    void aWholeGame();
    void keyboardAndTaps();
    void twoTouchesAtOnce_data();
    void twoTouchesAtOnce();
    void mouseCopiesOfTouches();
    void aLongTitle_data();
    void aLongTitle();
    void restartAsksFirst_data();
    void restartAsksFirst();
    void theEndInLargePrint();
    void lettersFillTheirCells_data();
    void lettersFillTheirCells();
    void remainingWordsNumberedWithinTheBoard();
    void theCursorOnceTheKeyboardIsUsed_data();
    void theCursorOnceTheKeyboardIsUsed();
    void aLongWordReadsInFull_data();
    void aLongWordReadsInFull();

private:
    // Opens the board from the grid's context menu, runs the steps in it, and closes it with Esc.
    bool onBoard(const std::function<void(BoardView &)> &steps);
    // Shows a board of the puzzle on show, titled so, in a window of that size as on a screen of
    // it; false (and the test failed) when it did not come.
    bool showBoard(BoardView &board, const QSize &size);
    // Drags across the reading with the mouse, or with a finger.
    void mouseDrag(BoardGrid &grid, const vg::Reading &reading);
    void fingerDrag(BoardGrid &grid, const vg::Reading &reading);

    // Ours to delete: Qt hands the device over.
    std::unique_ptr<QPointingDevice> m_touch;
};

void TestBoard::initTestCase()
{
    m_touch.reset(QTest::createTouchDevice());
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        qputenv("CUPS_SERVER", QDir::temp().filePath(QStringLiteral("vg-no-cups.sock")).toUtf8());
}

void TestBoard::cleanupTestCase()
{
    m_touch.reset();
}

void TestBoard::init()
{
    QVERIFY(openWithFolder(std::make_unique<vg::ClockRandom>(21)));
    QVERIFY(setSize(QStringLiteral("12")));
    QVERIFY(enterWords({QStringLiteral("cane"), QStringLiteral("gatto"), QStringLiteral("topo"),
                        QStringLiteral("leone"), QStringLiteral("orso"), QStringLiteral("orso")}));
    m_boxes.reset();
    m_boxes.answer({Button::Ok});
    QTest::mouseClick(control<QRadioButton>("optHard"), Qt::LeftButton);
    click("cmdStart");
    click("cmdFinish");
    m_boxes.reset();
}

void TestBoard::cleanup()
{
    closeWindow();
}

bool TestBoard::onBoard(const std::function<void(BoardView &)> &steps)
{
    return inMenuDialog<BoardView>(QStringLiteral("Gioca alla lavagna"), [&](BoardView &board) {
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        steps(board);
        QTest::keyClick(board.grid(), Qt::Key_Escape);
        QVERIFY(!board.isVisible());
    });
}

bool TestBoard::showBoard(BoardView &board, const QSize &size)
{
    board.setWindowState(Qt::WindowNoState);
    board.resize(size);
    board.show();
    [&] { QVERIFY(QTest::qWaitForWindowExposed(&board)); }();
    // The layout's own requests, which a change of the title's lines makes.
    QCoreApplication::processEvents();
    return !QTest::currentTestFailed();
}

void TestBoard::mouseDrag(BoardGrid &grid, const vg::Reading &reading)
{
    const QPointF first = grid.cellCentre(reading.row, reading.col);
    const QPointF last = lastCentre(grid, reading);
    QTest::mousePress(&grid, Qt::LeftButton, {}, first.toPoint());
    // Not quite along the line, as a hand drags.
    QTest::mouseMove(&grid, ((first + last) / 2 + QPointF(grid.cellSize() / 5, 0)).toPoint());
    QTest::mouseMove(&grid, last.toPoint());
    QTest::mouseRelease(&grid, Qt::LeftButton, {}, last.toPoint());
}

void TestBoard::fingerDrag(BoardGrid &grid, const vg::Reading &reading)
{
    const QPointF first = grid.cellCentre(reading.row, reading.col);
    const QPointF last = lastCentre(grid, reading);
    QTest::touchEvent(&grid, m_touch.get()).press(0, first.toPoint(), &grid);
    QTest::touchEvent(&grid, m_touch.get()).move(0, ((first + last) / 2).toPoint(), &grid);
    QTest::touchEvent(&grid, m_touch.get()).move(0, last.toPoint(), &grid);
    QTest::touchEvent(&grid, m_touch.get()).release(0, last.toPoint(), &grid);
}

// Every word found in turn, by mouse and by finger, from either end: the counter, the list and
// the bands follow; a wrong drag changes nothing; the remaining words are shown; the end of the
// game says so; Ricomincia starts again; the puzzle on show is as it was.
void TestBoard::aWholeGame_data()
{
    QTest::addColumn<bool>("easyTicked");
    QTest::newRow("as laid") << false;
    // The mode speaks for the next set-up: the hard grid on show keeps its diagonals.
    QTest::newRow("Facile ticked since") << true;
}

void TestBoard::aWholeGame()
{
    QFETCH(bool, easyTicked);
    if (easyTicked)
        QTest::mouseClick(control<QRadioButton>("optEasy"), Qt::LeftButton);
    const vg::Grid before = m_window->puzzle().grid();
    const int revision = m_window->puzzle().revision();
    QVERIFY(onBoard([&](BoardView &board) {
        BoardGrid &grid = *board.grid();
        const vg::Play &play = board.play();
        const int total = play.total();
        // ORSO listed twice is two words to find.
        QCOMPARE(total, 6);
        QVERIFY(std::any_of(play.targets().begin(), play.targets().end(), [](const vg::Reading &t) {
            return t.direction > vg::kLastEasyDirection;
        }));
        QCOMPARE(board.counterText(), vg::FoundCountText(0, 6));
        QVERIFY(grid.cellSize() > 20);

        // A drag across cells that read no word: nothing found, its band fades.
        vg::Reading wrong{1, 1, 1, 3};
        while (std::any_of(play.targets().begin(), play.targets().end(),
                           [&](const vg::Reading &t) { return vg::SameCells(t, wrong); }))
            ++wrong.row;
        mouseDrag(grid, wrong);
        QCOMPARE(board.counterText(), vg::FoundCountText(0, 6));
        QVERIFY(grid.fading().has_value());
        QVERIFY(QTest::qWaitFor([&] { return !grid.fading(); }, 3000));

        for (int t = 0; t < total; ++t) {
            const vg::Reading target = play.targets()[std::size_t(t)];
            const vg::Reading dragged = t % 2 == 0 ? target : reversed(target);
            if (t % 3 == 1)
                fingerDrag(grid, dragged);
            else
                mouseDrag(grid, dragged);
            QCOMPARE(play.found().back(), t);
            QCOMPARE(board.counterText(), vg::FoundCountText(t + 1, 6));
            if (t == 1) {
                // The remaining words, outlined.
                QTest::mouseClick(
                    board.findChild<QPushButton *>(QStringLiteral("cmdShowRemaining")),
                    Qt::LeftButton);
                QCOMPARE(play.remaining().size(), std::size_t(total - 2));
            }
        }
        QVERIFY(play.complete());
        auto *banner = board.findChild<QLabel *>(QStringLiteral("boardCongratulations"));
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->text(), vg::AllFoundText());
        using S = vg::Play::WordState;
        QCOMPARE(play.wordStates(), std::vector<S>(6, S::Found));
        // A word found again counts once.
        QTest::mouseClick(banner, Qt::LeftButton);
        QVERIFY(!banner->isVisible());
        mouseDrag(grid, play.targets().front());
        QCOMPARE(board.counterText(), vg::FoundCountText(6, 6));

        m_boxes.answer({Button::Yes});
        QTest::mouseClick(board.findChild<QPushButton *>(QStringLiteral("cmdRestart")),
                          Qt::LeftButton);
        QCOMPARE(m_boxes.pending(), std::size_t(0));
        QCOMPARE(board.counterText(), vg::FoundCountText(0, 6));
        QCOMPARE(play.wordStates(), std::vector<S>(6, S::ToFind));
    }));
    QCOMPARE(m_window->puzzle().grid(), before);
    QCOMPARE(m_window->puzzle().revision(), revision);
}

// Touches in steps: "press 1 first0" puts point 1 down on the first letter of the
// first word to find; "move", "release"; places are first, middle and last of word 0 or 1, palm and
// elsewhere (two cells well away from both words) and beside (on the widget, off the grid). A
// point pressed on a first letter is a finger: after each step while it is down, the band runs
// from that letter to the one under it; every other point is a palm or another child's hand.
void TestBoard::twoTouchesAtOnce_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("found");

    QTest::newRow("a palm resting, then a finger")
        << QStringList{"press 0 palm", "press 1 first0",  "move 1 middle0",
                       "move 1 last0", "release 1 last0", "release 0 palm"}
        << QList<int>{0};
    QTest::newRow("a palm resting beside the grid, then a finger")
        << QStringList{"press 0 beside", "press 1 first0",  "move 1 middle0",
                       "move 1 last0",   "release 1 last0", "release 0 beside"}
        << QList<int>{0};
    QTest::newRow("the palm lifted during the drag")
        << QStringList{"press 0 palm",   "press 1 first0", "move 1 middle0",
                       "release 0 palm", "move 1 last0",   "release 1 last0"}
        << QList<int>{0};
    QTest::newRow("the palm resting through two words")
        << QStringList{"press 0 palm",    "press 1 first0",  "move 1 last0",
                       "release 1 last0", "press 2 first1",  "move 2 middle1",
                       "move 2 last1",    "release 2 last1", "release 0 palm"}
        << QList<int>{0, 1};
    // The platform numbers the points; a later one may well have the lower number.
    QTest::newRow("a second touch moving elsewhere, numbered below")
        << QStringList{"press 1 first0", "move 1 middle0",  "press 0 elsewhere", "move 0 palm",
                       "move 1 last0",   "release 1 last0", "release 0 palm"}
        << QList<int>{0};
    QTest::newRow("a second touch moving elsewhere, numbered above")
        << QStringList{"press 0 first0", "move 0 middle0",  "press 1 elsewhere", "move 1 palm",
                       "move 0 last0",   "release 0 last0", "release 1 palm"}
        << QList<int>{0};
    QTest::newRow("a second touch released during the drag")
        << QStringList{"press 1 first0",      "move 1 middle0", "press 0 elsewhere",
                       "release 0 elsewhere", "move 1 last0",   "release 1 last0"}
        << QList<int>{0};
    QTest::newRow("a palm put down after the finger, before it moved on")
        << QStringList{"press 2 first0", "press 3 palm",   "move 2 middle0",
                       "move 2 last0",   "release 3 palm", "release 2 last0"}
        << QList<int>{0};
    QTest::newRow("a palm resting, a tap on the first letter and one on the last")
        << QStringList{"press 0 palm",  "press 1 first0",  "release 1 first0",
                       "press 2 last0", "release 2 last0", "release 0 palm"}
        << QList<int>{0};
}

// A drag follows the touch point that began it: a palm resting on the board, before or during
// the drag, or a second child's finger, neither takes it over nor ends it, nor keeps the next
// finger from dragging.
void TestBoard::twoTouchesAtOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, found);
    QVERIFY(onBoard([&](BoardView &board) {
        BoardGrid &grid = *board.grid();
        const vg::Play &play = board.play();
        const vg::Reading words[] = {play.targets()[0], play.targets()[1]};
        const vg::Grid &cells = m_window->puzzle().grid();
        std::vector<QPoint> away = cellsOf(words[0]);
        for (const QPoint &cell : cellsOf(words[1]))
            away.push_back(cell);
        const QPoint palm = farthestCell(cells, away);
        away.push_back(palm);
        const QPoint elsewhere = farthestCell(cells, away);
        // In the middle of the wider margin, beside the grid or above it.
        const QPointF margin = grid.cellCentre(1, 1) - QPointF(1, 1) * grid.cellSize() / 2;
        const QPointF beside = margin.x() > margin.y()
                                 ? QPointF(margin.x() / 2, grid.height() / 2.0)
                                 : QPointF(grid.width() / 2.0, margin.y() / 2);
        QVERIFY(std::max(margin.x(), margin.y()) > 4);

        // Where each finger is along its word: the word, and the cell reached.
        std::map<int, std::pair<int, int>> fingers;
        std::set<int> down;
        auto sequence = QTest::touchEvent(&grid, m_touch.get(), false);
        for (const QString &step : steps) {
            const QStringList parts = step.split(QLatin1Char(' '));
            const int id = parts[1].toInt();
            const QString &place = parts[2];
            QPointF at;
            int word = -1;
            int reached = 0;
            if (place == QLatin1String("palm"))
                at = grid.cellCentre(palm.y(), palm.x());
            else if (place == QLatin1String("elsewhere"))
                at = grid.cellCentre(elsewhere.y(), elsewhere.x());
            else if (place == QLatin1String("beside"))
                at = beside;
            else {
                word = place.back().digitValue();
                const vg::Reading &reading = words[word];
                reached = place.startsWith(QLatin1String("first"))  ? 0
                        : place.startsWith(QLatin1String("middle")) ? reading.length / 2
                                                                    : reading.length - 1;
                const QPoint cell = cellsOf(reading)[std::size_t(reached)];
                at = grid.cellCentre(cell.y(), cell.x());
            }
            for (const int other : down) {
                if (other != id)
                    sequence.stationary(other);
            }
            if (parts[0] == QLatin1String("press")) {
                sequence.press(id, at.toPoint(), &grid);
                down.insert(id);
                if (word >= 0 && reached == 0)
                    fingers[id] = {word, 0};
            } else if (parts[0] == QLatin1String("move")) {
                sequence.move(id, at.toPoint(), &grid);
                if (fingers.count(id))
                    fingers[id].second = reached;
            } else {
                sequence.release(id, at.toPoint(), &grid);
                down.erase(id);
                fingers.erase(id);
            }
            sequence.commit();
            for (const auto &[finger, along] : fingers) {
                const vg::Reading &reading = words[along.first];
                const vg::Reading band{reading.row, reading.col, reading.direction,
                                       along.second + 1};
                QVERIFY2(grid.band() && (along.second == 0 || *grid.band() == band),
                         qPrintable(QStringLiteral("after \"%1\"").arg(step)));
            }
        }
        QCOMPARE(QList<int>(play.found().begin(), play.found().end()), found);
        QCOMPARE(board.counterText(), vg::FoundCountText(int(found.size()), 6));
        QVERIFY(!grid.band());
    }));
}

// Copies of a touch as mouse events, with the touch screen for their device, that come after the
// touch itself: they are not a second tap, which would take the first letter back.
void TestBoard::mouseCopiesOfTouches()
{
    QVERIFY(onBoard([&](BoardView &board) {
        BoardGrid &grid = *board.grid();
        const vg::Reading word = board.play().targets()[2];
        for (const QPointF at : {grid.cellCentre(word.row, word.col), lastCentre(grid, word)}) {
            QTest::touchEvent(&grid, m_touch.get()).press(0, at.toPoint(), &grid);
            QTest::touchEvent(&grid, m_touch.get()).release(0, at.toPoint(), &grid);
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent copy(type, at, grid.mapTo(grid.window(), at), grid.mapToGlobal(at),
                                 Qt::LeftButton,
                                 type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                 Qt::NoModifier, Qt::MouseEventSynthesizedByQt, m_touch.get());
                QApplication::sendEvent(&grid, &copy);
            }
        }
        QCOMPARE(board.counterText(), vg::FoundCountText(1, 6));
        QCOMPARE(board.play().found(), std::vector<int>{2});
    }));
}

void TestBoard::aLongTitle_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("title");

    const QString words
        = QStringLiteral("RIPASSO DI SCIENZE: GLI ANIMALI DELLA FATTORIA, DEL BOSCO E DEL MARE - ")
              .repeated(5)
              .left(300);
    const QString letters(300, QLatin1Char('W'));
    QTest::newRow("1366 x 768, words") << QSize(1366, 768) << words;
    QTest::newRow("1920 x 1080, words") << QSize(1920, 1080) << words;
    QTest::newRow("1366 x 768, one run of letters") << QSize(1366, 768) << letters;
    QTest::newRow("1920 x 1080, one run of letters") << QSize(1920, 1080) << letters;
}

// A title of 300 characters takes two lines at most, cut with "…" and whole in its tooltip: the
// board keeps the screen's size, with the grid, the counter, the list and the buttons inside it at
// their sizes.
void TestBoard::aLongTitle()
{
    QFETCH(QSize, screen);
    QFETCH(QString, title);
    QCOMPARE(title.size(), 300);
    vg::Puzzle puzzle = m_window->puzzle();
    puzzle.setTitle(title);
    BoardView board(puzzle);
    QVERIFY(showBoard(board, screen));
    QCOMPARE(board.size(), screen);

    const auto placeOf = [&](const char *name) {
        auto *control = board.findChild<QWidget *>(QLatin1String(name));
        return control && control->isVisible()
                 ? QRect(control->mapTo(&board, QPoint(0, 0)), control->size())
                 : QRect();
    };
    for (const char *name : {"boardTitle", "boardGrid", "boardCounter", "boardList",
                             "cmdShowRemaining", "cmdRestart", "cmdCloseBoard"}) {
        const QRect place = placeOf(name);
        QVERIFY2(!place.isEmpty() && board.rect().contains(place),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5")
                                .arg(QLatin1String(name))
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())));
    }
    // The grid fills most of the height; the list has room for its words; a button is a finger
    // high.
    QVERIFY(board.grid()->cellSize() * m_window->puzzle().grid().rows() > screen.height() * 0.7);
    QVERIFY(placeOf("boardList").height() > screen.height() / 4);
    for (const char *name : {"cmdShowRemaining", "cmdRestart", "cmdCloseBoard"})
        QVERIFY(placeOf(name).height() >= screen.height() / 20);

    auto *shown = board.findChild<QLabel *>(QStringLiteral("boardTitle"));
    QCOMPARE(shown->toolTip(), title);
    QCOMPARE(shown->text().count(QLatin1Char('\n')), 1);
    QVERIFY(shown->text().endsWith(QChar(0x2026)));
    QVERIFY(shown->font().pixelSize() >= screen.height() / 20);
    QVERIFY(placeOf("boardTitle").height() < screen.height() / 6);
}

void TestBoard::restartAsksFirst_data()
{
    QTest::addColumn<int>("found");
    QTest::addColumn<Button>("answer"); // NoButton: no question comes
    QTest::addColumn<int>("foundAfter");

    QTest::newRow("nothing found yet") << 0 << Button::NoButton << 0;
    QTest::newRow("a word found, answered No") << 1 << Button::No << 1;
    QTest::newRow("three words found, answered No") << 3 << Button::No << 3;
    QTest::newRow("a word found, answered Yes") << 1 << Button::Yes << 0;
}

// Ricomincia, a mis-tap away from "Mostra le parole rimaste", asks before it wipes out the words
// found, No by default; with nothing to lose it asks nothing.
void TestBoard::restartAsksFirst()
{
    QFETCH(int, found);
    QFETCH(Button, answer);
    QFETCH(int, foundAfter);
    QVERIFY(onBoard([&](BoardView &board) {
        BoardGrid &grid = *board.grid();
        const vg::Play &play = board.play();
        for (int t = 0; t < found; ++t)
            fingerDrag(grid, play.targets()[std::size_t(t)]);
        QCOMPARE(board.counterText(), vg::FoundCountText(found, 6));
        if (answer != Button::NoButton)
            m_boxes.answer({answer});
        QTest::mouseClick(board.findChild<QPushButton *>(QStringLiteral("cmdRestart")),
                          Qt::LeftButton);
        QCOMPARE(m_boxes.pending(), std::size_t(0));
        if (answer == Button::NoButton) {
            QVERIFY(m_boxes.seen().empty());
        } else {
            QCOMPARE(m_boxes.seen().size(), std::size_t(1));
            const MessageBoxAnswerer::Box &box = m_boxes.seen().front();
            QCOMPARE(box.text, vg::RestartQuestionText());
            QCOMPARE(box.buttons, Button::Yes | Button::No);
            QCOMPARE(box.defaultButton, Button::No);
        }
        QCOMPARE(board.counterText(), vg::FoundCountText(foundAfter, 6));
        QCOMPARE(play.found().size(), std::size_t(foundAfter));
        // The keyboard's, once the board is active again (the offscreen platform leaves no window
        // active after a box).
        QVERIFY(board.focusWidget() == &grid);
    }));
}

// The end of the game is said over the whole board in letters the class reads from afar, not in a
// small box; a tap or a key puts it away, and after Ricomincia the next game plays and ends the
// same.
void TestBoard::theEndInLargePrint()
{
    QVERIFY(onBoard([&](BoardView &board) {
        BoardGrid &grid = *board.grid();
        const vg::Play &play = board.play();
        auto *banner = board.findChild<QLabel *>(QStringLiteral("boardCongratulations"));
        QVERIFY(banner);
        for (int game = 1; game <= 2; ++game) {
            QVERIFY(!banner->isVisible());
            for (const vg::Reading &target : play.targets())
                fingerDrag(grid, target);
            QVERIFY(play.complete());
            QVERIFY(banner->isVisible());
            QCOMPARE(banner->text(), vg::AllFoundText());
            QCOMPARE(banner->geometry(), board.rect());
            // As large as the title's letters at least, and whole inside the board.
            QVERIFY(banner->font().pixelSize() >= board.height() / 20);
            const QRect words = banner->fontMetrics().boundingRect(
                banner->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, banner->text());
            QVERIFY(banner->rect().contains(words));
            QVERIFY(board.focusWidget() == banner);
            if (game == 1) {
                const QPoint middle = banner->rect().center();
                QTest::touchEvent(banner, m_touch.get()).press(0, middle, banner);
                QTest::touchEvent(banner, m_touch.get()).release(0, middle, banner);
                QVERIFY(!banner->isVisible());
                m_boxes.answer({Button::Yes});
                QTest::mouseClick(board.findChild<QPushButton *>(QStringLiteral("cmdRestart")),
                                  Qt::LeftButton);
                QCOMPARE(m_boxes.pending(), std::size_t(0));
                QCOMPARE(board.counterText(), vg::FoundCountText(0, 6));
            } else {
                QTest::keyClick(banner, Qt::Key_Space);
                QVERIFY(!banner->isVisible());
            }
            QVERIFY(board.focusWidget() == &grid);
        }
        // The one box was Ricomincia's question.
        QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    }));
}

// Words that start on the grid's edge and read inwards have their numbers before them, outside
// the grid: shown among the remaining words, those numbers stand whole on the board, none cut by
// its edge.
void TestBoard::remainingWordsNumberedWithinTheBoard()
{
    // KMEW reads down the first column from the top row, LIHTSEM up the fourth from the bottom.
    const vg::Puzzle puzzle = tiledPuzzle({QStringLiteral("KIWIWWWW"), QStringLiteral("MAMMAMMM"),
                                           QStringLiteral("EEEEEEEE"), QStringLiteral("WURSTELW"),
                                           QStringLiteral("TTTTTTTT"), QStringLiteral("HHHHHHHH"),
                                           QStringLiteral("IIIIIIII"), QStringLiteral("LLLLLLLL")},
                                          8, {QStringLiteral("KMEW"), QStringLiteral("LIHTSEM")});
    BoardView board(puzzle);
    // A wide screen: the grid takes the board's whole height.
    QVERIFY(showBoard(board, QSize(1366, 768)));
    QTest::mouseClick(board.findChild<QPushButton *>(QStringLiteral("cmdShowRemaining")),
                      Qt::LeftButton);
    BoardGrid &grid = *board.grid();
    const QImage image = grid.grab().toImage();
    const auto white = [&](int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250;
    };
    for (int x = 0; x < image.width(); ++x) {
        QVERIFY2(white(x, 0), qPrintable(QStringLiteral("at %1 on top").arg(x)));
        QVERIFY2(white(x, image.height() - 1), qPrintable(QStringLiteral("at %1 below").arg(x)));
    }
    // The rings are there, above the first column and below the fourth.
    const double cell = grid.cellSize();
    const QPointF above = grid.cellCentre(1, 1) - QPointF(0, 0.6 * cell);
    const QPointF below = grid.cellCentre(8, 4) + QPointF(0, 0.6 * cell);
    for (const QPointF &ring : {above, below}) {
        bool inked = false;
        for (int dx = -int(cell / 4); dx <= int(cell / 4); ++dx)
            inked = inked || !white(int(ring.x()) + dx, int(ring.y()));
        QVERIFY(inked);
    }
}

void TestBoard::lettersFillTheirCells_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("screen");

    QTest::newRow("8 x 8 at 1366 x 768") << 8 << QSize(1366, 768);
    QTest::newRow("21 x 21 at 1920 x 1080") << 21 << QSize(1920, 1080);
    QTest::newRow("21 x 21 at 1366 x 768") << 21 << QSize(1366, 768);
}

// The capitals stand about three quarters of their cell high, to be read from the back of the
// room, and the widest (W, M) still keep inside their cells, clear of their neighbours.
void TestBoard::lettersFillTheirCells()
{
    QFETCH(int, size);
    QFETCH(QSize, screen);
    const vg::Puzzle puzzle = tiledPuzzle({QStringLiteral("KIWIWWWW"), QStringLiteral("MAMMAMMM"),
                                           QStringLiteral("EEEEEEEE"), QStringLiteral("WURSTELW"),
                                           QStringLiteral("TTTTTTTT"), QStringLiteral("HHHHHHHH"),
                                           QStringLiteral("IIIIIIII"), QStringLiteral("LLLLLLLL")},
                                          size, {QStringLiteral("KIWI"), QStringLiteral("MAMMA")});
    BoardView board(puzzle);
    QVERIFY(showBoard(board, screen));
    BoardGrid &grid = *board.grid();
    const double cell = grid.cellSize();
    const QImage image = grid.grab().toImage();

    // Along the lines between cells, across the whole grid: no letter's ink.
    const QPointF corner = grid.cellCentre(1, 1) - QPointF(cell, cell) / 2;
    for (int k = 1; k < size; ++k) {
        const int x = int(std::lround(corner.x() + k * cell));
        const int y = int(std::lround(corner.y() + k * cell));
        for (int t = int(corner.y()); t < int(corner.y() + size * cell); ++t)
            QVERIFY2(!isInk(image.pixel(x, t)),
                     qPrintable(QStringLiteral("at %1,%2").arg(x).arg(t)));
        for (int t = int(corner.x()); t < int(corner.x() + size * cell); ++t)
            QVERIFY2(!isInk(image.pixel(t, y)),
                     qPrintable(QStringLiteral("at %1,%2").arg(t).arg(y)));
    }

    // The ink of each letter, inside its cell: the capitals with flat tops and feet measured.
    const QString flat = QStringLiteral("EHIKLMTW");
    int measured = 0;
    for (int r = 1; r <= size; ++r) {
        for (int c = 1; c <= size; ++c) {
            const QPointF centre = grid.cellCentre(r, c);
            const QRect place(QPoint(int(std::ceil(centre.x() - cell / 2)),
                                     int(std::ceil(centre.y() - cell / 2))),
                              QPoint(int(std::floor(centre.x() + cell / 2)) - 1,
                                     int(std::floor(centre.y() + cell / 2)) - 1));
            QRect ink;
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    if (isInk(image.pixel(x, y)))
                        ink |= QRect(x, y, 1, 1);
                }
            }
            const QString letter = vg::FromCell(puzzle.grid().at(r, c));
            const QString where = QStringLiteral("%1 at %2,%3: %4 x %5 in a cell of %6")
                                      .arg(letter)
                                      .arg(r)
                                      .arg(c)
                                      .arg(ink.width())
                                      .arg(ink.height())
                                      .arg(cell);
            QVERIFY2(!ink.isEmpty() && ink.width() <= cell * 0.9, qPrintable(where));
            if (flat.contains(letter)) {
                QVERIFY2(ink.height() >= cell * 0.68 && ink.height() <= cell * 0.78,
                         qPrintable(where));
                ++measured;
            }
        }
    }
    QVERIFY(measured > size * size / 2);
}

void TestBoard::theCursorOnceTheKeyboardIsUsed_data()
{
    QTest::addColumn<QStringList>("steps"); // keys by name, "tap" (a finger), "click" (the mouse)
    QTest::addColumn<bool>("shown");

    QTest::newRow("at the start") << QStringList{} << false;
    QTest::newRow("after an arrow") << QStringList{"Right"} << true;
    QTest::newRow("after Space") << QStringList{"Space"} << true;
    QTest::newRow("an arrow, then a tap") << QStringList{"Down", "tap"} << false;
    QTest::newRow("an arrow, then a click") << QStringList{"Left", "click"} << false;
    QTest::newRow("a tap, then an arrow") << QStringList{"tap", "Up"} << true;
    QTest::newRow("a letter key") << QStringList{"A"} << false;
}

// The keyboard's cursor cell shows once an arrow or Space is used: before, the class would take
// it for a hint. A finger or the mouse puts it away again.
void TestBoard::theCursorOnceTheKeyboardIsUsed()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, shown);
    QVERIFY(onBoard([&](BoardView &board) {
        BoardGrid &grid = *board.grid();
        QVERIFY(grid.hasFocus());
        const QPoint cell = grid.cellCentre(2, 3).toPoint();
        for (const QString &step : steps) {
            if (step == QLatin1String("tap")) {
                QTest::touchEvent(&grid, m_touch.get()).press(0, cell, &grid);
                QTest::touchEvent(&grid, m_touch.get()).release(0, cell, &grid);
            } else if (step == QLatin1String("click")) {
                QTest::mouseClick(&grid, Qt::LeftButton, {}, cell);
            } else {
                const QByteArray name = "Key_" + step.toLatin1();
                QTest::keyClick(&grid, Qt::Key(QMetaEnum::fromType<Qt::Key>().keyToValue(name)));
            }
        }
        // The cursor's own dark blue, found nowhere else on the grid.
        const QImage image = grid.grab().toImage();
        int cursor = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                cursor += image.pixel(x, y) == qRgb(0, 0, 160);
        }
        if (shown)
            QVERIFY(cursor > 2 * grid.cellSize());
        else
            QCOMPARE(cursor, 0);
    }));
}

void TestBoard::aLongWordReadsInFull_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QStringList>("words");

    const QStringList inGrid{"CANE", "INCOMPRENSIBILMENTE", "TOPO"};
    QTest::newRow("1366 x 768") << QSize(1366, 768) << inGrid;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << inGrid;
    QTest::newRow("a long word the grid lacks")
        << QSize(1920, 1080) << (QStringList(inGrid) << QStringLiteral("ARCOBALENO"));
}

// The list's longest word reads in full: the whole list takes a smaller size rather than cut it
// at the edge, and no smaller than it needs.
void TestBoard::aLongWordReadsInFull()
{
    QFETCH(QSize, screen);
    QFETCH(QStringList, words);
    const vg::Puzzle puzzle = tiledPuzzle(
        {QStringLiteral("INCOMPRENSIBILMENTEAB"), QStringLiteral("CANETOPOXY")}, 21, words);
    BoardView board(puzzle);
    QVERIFY(showBoard(board, screen));
    auto *list = board.findChild<QWidget *>(QStringLiteral("boardList"));
    const QImage image = list->grab().toImage();
    // How far right anything is drawn, black or grey.
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() - 1; x > right; --x) {
            if (qGray(image.pixel(x, y)) < 200) {
                right = x;
                break;
            }
        }
    }
    QVERIFY2(right < image.width() - 2,
             qPrintable(QStringLiteral("drawn up to %1 of %2").arg(right).arg(image.width())));
    QVERIFY(right > image.width() * 0.8);
}

// For the teacher's laptop: the arrows move the cursor cell, Space marks the first letter and
// then the last. On the board: a tap on the first letter and one on the last.
void TestBoard::keyboardAndTaps()
{
    QVERIFY(onBoard([&](BoardView &board) {
        BoardGrid &grid = *board.grid();
        const vg::Play &play = board.play();
        QVERIFY(grid.hasFocus());
        const vg::Reading first = play.targets()[0];
        for (int r = 1; r < first.row; ++r)
            QTest::keyClick(&grid, Qt::Key_Down);
        for (int c = 1; c < first.col; ++c)
            QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Space);
        const vg::Step step = vg::DirectionStep(first.direction);
        for (int k = 1; k < first.length; ++k) {
            if (step.row)
                QTest::keyClick(&grid, step.row > 0 ? Qt::Key_Down : Qt::Key_Up);
            if (step.col)
                QTest::keyClick(&grid, step.col > 0 ? Qt::Key_Right : Qt::Key_Left);
        }
        QTest::keyClick(&grid, Qt::Key_Space);
        QCOMPARE(board.counterText(), vg::FoundCountText(1, 6));

        const vg::Reading second = play.targets()[1];
        QTest::mouseClick(&grid, Qt::LeftButton, {},
                          grid.cellCentre(second.row, second.col).toPoint());
        QCOMPARE(board.counterText(), vg::FoundCountText(1, 6));
        QTest::mouseClick(&grid, Qt::LeftButton, {}, lastCentre(grid, second).toPoint());
        QCOMPARE(board.counterText(), vg::FoundCountText(2, 6));
        QCOMPARE(play.found(), (std::vector<int>{0, 1}));
    }));
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
