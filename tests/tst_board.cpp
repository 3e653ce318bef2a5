// "Gioca alla lavagna" as a class plays it: the board view opened from the grid's menu, words
// found by mouse drags, finger drags, taps and the keyboard, with the counter, the list and the
// bands following; a wrong drag, the remaining words, Ricomincia, the end of the game and Esc.
#include "boardview.h"
#include "messagebox.h"
#include "windowdriver.h"

#include <QDir>
#include <QPointingDevice>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>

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

} // namespace

class TestBoard : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void aWholeGame();
    void keyboardAndTaps();

private:
    // Opens the board from the grid's context menu, runs the steps in it, and closes it with Esc.
    bool onBoard(const std::function<void(BoardView &)> &steps);
    // Drags across the reading with the mouse, or with a finger.
    void mouseDrag(BoardGrid &grid, const vg::Reading &reading);
    void fingerDrag(BoardGrid &grid, const vg::Reading &reading);

    std::unique_ptr<QTemporaryDir> m_root;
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
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(open(std::make_unique<frmMain>(std::make_unique<vg::ClockRandom>(21),
                                           m_root->path() + QStringLiteral("/"))));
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
    m_boxes.reset();
    m_window.reset();
    m_root.reset();
}

bool TestBoard::onBoard(const std::function<void(BoardView &)> &steps)
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *board = qobject_cast<BoardView *>(QApplication::activeModalWidget());
        if (!board)
            return;
        poll.stop();
        opened = true;
        const auto close = qScopeGuard([board] {
            if (board->isVisible())
                board->reject();
        });
        QVERIFY(QTest::qWaitForWindowExposed(board));
        steps(*board);
        QTest::keyClick(board->grid(), Qt::Key_Escape);
        QVERIFY(!board->isVisible());
    });
    poll.start();
    if (useMenu(QStringLiteral("Gioca alla lavagna")).isEmpty())
        return false;
    const bool closed
        = QTest::qWaitFor([&] { return opened && !QApplication::activeModalWidget(); }, 10000);
    [&] { QVERIFY(opened && closed); }();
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
void TestBoard::aWholeGame()
{
    const vg::Grid before = m_window->puzzle().grid();
    const int revision = m_window->puzzle().revision();
    QVERIFY(onBoard([&](BoardView &board) {
        BoardGrid &grid = *board.grid();
        const vg::Play &play = board.play();
        const int total = play.total();
        // ORSO listed twice is two words to find.
        QCOMPARE(total, 6);
        QCOMPARE(board.counterText(), QStringLiteral("Trovate 0 di 6"));
        QVERIFY(grid.cellSize() > 20);

        // A drag across cells that read no word: nothing found, its band fades.
        vg::Reading wrong{1, 1, 1, 3};
        while (std::any_of(play.targets().begin(), play.targets().end(),
                           [&](const vg::Reading &t) { return vg::SameCells(t, wrong); }))
            ++wrong.row;
        mouseDrag(grid, wrong);
        QCOMPARE(board.counterText(), QStringLiteral("Trovate 0 di 6"));
        QVERIFY(grid.fading().has_value());
        QVERIFY(QTest::qWaitFor([&] { return !grid.fading(); }, 3000));

        for (int t = 0; t < total; ++t) {
            const vg::Reading target = play.targets()[std::size_t(t)];
            const vg::Reading dragged = t % 2 == 0 ? target : reversed(target);
            if (t == total - 1)
                m_boxes.answer({Button::Ok});
            if (t % 3 == 1)
                fingerDrag(grid, dragged);
            else
                mouseDrag(grid, dragged);
            QCOMPARE(play.found().back(), t);
            QCOMPARE(board.counterText(), QStringLiteral("Trovate %1 di 6").arg(t + 1));
            if (t == 1) {
                // The remaining words, outlined.
                QTest::mouseClick(
                    board.findChild<QPushButton *>(QStringLiteral("cmdShowRemaining")),
                    Qt::LeftButton);
                QCOMPARE(play.remaining().size(), std::size_t(total - 2));
            }
        }
        QVERIFY(play.complete());
        QVERIFY(QTest::qWaitFor([&] { return m_boxes.pending() == 0; }, 3000));
        QCOMPARE(m_boxes.seen().back().text,
                 QStringLiteral("Bravi! Avete trovato tutte le parole."));
        using S = vg::Play::WordState;
        QCOMPARE(play.wordStates(), std::vector<S>(6, S::Found));
        // A word found again counts once.
        mouseDrag(grid, play.targets().front());
        QCOMPARE(board.counterText(), QStringLiteral("Trovate 6 di 6"));

        QTest::mouseClick(board.findChild<QPushButton *>(QStringLiteral("cmdRestart")),
                          Qt::LeftButton);
        QCOMPARE(board.counterText(), QStringLiteral("Trovate 0 di 6"));
        QCOMPARE(play.wordStates(), std::vector<S>(6, S::ToFind));
    }));
    QCOMPARE(m_window->puzzle().grid(), before);
    QCOMPARE(m_window->puzzle().revision(), revision);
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
        QCOMPARE(board.counterText(), QStringLiteral("Trovate 1 di 6"));

        const vg::Reading second = play.targets()[1];
        QTest::mouseClick(&grid, Qt::LeftButton, {},
                          grid.cellCentre(second.row, second.col).toPoint());
        QCOMPARE(board.counterText(), QStringLiteral("Trovate 1 di 6"));
        QTest::mouseClick(&grid, Qt::LeftButton, {}, lastCentre(grid, second).toPoint());
        QCOMPARE(board.counterText(), QStringLiteral("Trovate 2 di 6"));
        QCOMPARE(play.found(), (std::vector<int>{0, 1}));
    }));
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
