// Playing a finished puzzle at the board, without a window: what a drag selects, and how the
// words found are counted.
#include "fixtures.h"
#include "play.h"

#include <QTest>

using namespace vg;

namespace {

// Checks drag selection and word counting with fixed 10 x 10 examples. Selection cases turn two
// points into an optional Reading, which is flattened to text so that one string comparison covers
// its start, direction and length, or its absence. Counting cases build a Puzzle from drawn rows,
// hand it to a Play and mark readings one after another. Each test builds its own Play, but within
// a test the marks build on one another, so their order matters.
QString describe(const std::optional<Reading> &reading)
{
    if (!reading)
        return QStringLiteral("none");
    return QStringLiteral("%1,%2 d%3 n%4")
        .arg(reading->row)
        .arg(reading->col)
        .arg(reading->direction)
        .arg(reading->length);
}

// A finished 10 x 10 puzzle from rows of its solution ("." for the fill, which becomes X).
Puzzle restored(const QString &solutionRows, const QStringList &words)
{
    // Rows and columns missing from the drawing become fill: the four-row drawing of the last test
    // still gives ten rows. Coordinates start at 1, as the loops and every Reading here do.
    const Grid rows = GridFromRows(solutionRows);
    Grid grid(10, 10, kEmptyCell);
    Grid solution(10, 10, kEmptyCell);
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const Cell cell = r <= rows.rows() && c <= rows.cols() ? rows.at(r, c) : kEmptyCell;
            solution.set(r, c, cell);
            // Only the playing grid gets the X; the solution keeps the cell empty, so the two
            // grids differ exactly at the fill.
            grid.set(r, c, cell == kEmptyCell ? U'X' : cell);
        }
    }
    Puzzle puzzle;
    puzzle.restore(QStringLiteral("GIOCO"), 10, words, grid, solution);
    return puzzle;
}

// The same cells read from the other end: {1,1,1,4} becomes {1,4,2,4}, and {7,1,3,4} becomes
// {10,1,4,4}.
Reading reversed(const Reading &reading)
{
    const Step step = DirectionStep(reading.direction);
    // Directions come in opposite pairs, 1-2, 3-4, 5-6 and 7-8, so an odd one goes up by one and
    // an even one down.
    const int opposite = reading.direction % 2 == 1 ? reading.direction + 1 : reading.direction - 1;
    // The last cell lies length - 1 steps from the first, as the first is itself counted.
    return {reading.row + (reading.length - 1) * step.row,
            reading.col + (reading.length - 1) * step.col, opposite, reading.length};
}

} // namespace

class TestPlay : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs selection() once for each row that selection_data() adds, pairing them by the
    // _data suffix.
    void selection_data();
    void selection();
    void aWholePuzzle();
    void wordsListedTwiceAndWordsNotInTheGrid();
};

void TestPlay::selection_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QString>("selected");

    // Points are in cell widths from the grid's top left, x before y, while the expected text
    // gives row before column, from 1: x 3.5, y 0.5 is row 1, column 4.
    QTest::newRow("right") << QPointF(0.5, 0.5) << QPointF(3.5, 0.5) << false << "1,1 d1 n4";
    QTest::newRow("left") << QPointF(3.5, 0.5) << QPointF(0.6, 0.4) << false << "1,4 d2 n4";
    QTest::newRow("down") << QPointF(0.5, 0.5) << QPointF(0.5, 4.4) << false << "1,1 d3 n5";
    QTest::newRow("up") << QPointF(2.5, 5.5) << QPointF(2.5, 2.5) << false << "6,3 d4 n4";
    QTest::newRow("down-right") << QPointF(0.5, 0.5) << QPointF(3.5, 3.5) << false << "1,1 d5 n4";
    QTest::newRow("up-left") << QPointF(3.5, 3.5) << QPointF(0.5, 0.5) << false << "4,4 d6 n4";
    QTest::newRow("down-left") << QPointF(3.5, 0.5) << QPointF(0.5, 3.5) << false << "1,4 d7 n4";
    QTest::newRow("up-right") << QPointF(0.5, 3.5) << QPointF(3.5, 0.5) << false << "4,1 d8 n4";
    // 4.3 across and 2.6 down is about 31 degrees, nearer the diagonal than the row. The length is
    // 4, although the drag spans five columns.
    QTest::newRow("near a diagonal")
        << QPointF(0.2, 0.7) << QPointF(4.5, 3.3) << false << "1,1 d5 n4";
    QTest::newRow("near a row") << QPointF(0.5, 0.5) << QPointF(4.5, 1.2) << false << "1,1 d1 n5";
    QTest::newRow("near a column, upwards")
        << QPointF(5.5, 9.5) << QPointF(6.3, 4.6) << false << "10,6 d4 n6";
    // 3 across and 3.1 down: with diagonals ruled out, the slightly longer side wins, so the
    // selection runs down.
    QTest::newRow("easy: a diagonal drag goes straight")
        << QPointF(0.5, 0.5) << QPointF(3.5, 3.6) << true << "1,1 d3 n4";
    QTest::newRow("easy: along a row")
        << QPointF(9.5, 2.5) << QPointF(6.5, 3.2) << true << "3,10 d2 n4";
    // A drag that stays in its cell still gives a reading, of length 1 and with direction 1.
    QTest::newRow("one cell") << QPointF(2.5, 2.5) << QPointF(2.7, 2.4) << false << "3,3 d1 n1";
    QTest::newRow("begun off the grid") << QPointF(-1, 2) << QPointF(3, 2) << false << "none";
    // Ten columns cover x from 0 up to but not including 10, so x = 10 is already outside.
    QTest::newRow("begun past the last column")
        << QPointF(10, 2) << QPointF(3, 2) << false << "none";
    // Only the start must lie on the grid: from column 8 the selection keeps columns 8, 9 and 10.
    QTest::newRow("ended off the grid: stops at its edge")
        << QPointF(7.5, 0.5) << QPointF(15, 0.5) << false << "1,8 d1 n3";
    QTest::newRow("a diagonal off the grid")
        << QPointF(7.5, 7.5) << QPointF(12.5, 12.5) << false << "8,8 d5 n3";
}

// A drag selects from its first cell along the nearest direction the mode allows, as far as it
// reaches within the grid.
void TestPlay::selection()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, easy);
    QFETCH(QString, selected);
    QCOMPARE(describe(SelectionBetween(from, to, 10, 10, easy)), selected);
}

// Every word found once, from either end; a wrong selection and a second find change nothing;
// the count, the list's marks and the words left follow; Ricomincia starts again.
void TestPlay::aWholePuzzle()
{
    // CANE runs right from 1,1, ORSO down-left from 2,7 and TOPO down from 7,1: the readings
    // marked below depend on these places.
    const Puzzle puzzle = restored(QStringLiteral("CANE......\n"
                                                  "......O...\n"
                                                  ".....R....\n"
                                                  "....S.....\n"
                                                  "...O......\n"
                                                  "..........\n"
                                                  "T.........\n"
                                                  "O.........\n"
                                                  "P.........\n"
                                                  "O........."),
                                   {"CANE", "ORSO", "TOPO"});
    Play play(puzzle);
    QCOMPARE(play.total(), 3);
    using S = Play::WordState;
    QCOMPARE(play.wordStates(), (std::vector<S>{S::ToFind, S::ToFind, S::ToFind}));

    // Part of a word is not enough: the start and direction are right, but the length is 3 instead
    // of 4.
    QCOMPARE(play.mark({1, 1, 1, 3}).outcome, Play::Outcome::NotAWord);        // CAN
    QCOMPARE(play.mark({7, 2, 3, 4}).outcome, Play::Outcome::NotAWord);        // beside TOPO
    QCOMPARE(play.mark(reversed({1, 1, 1, 4})).outcome, Play::Outcome::Found); // ENAC
    // CANE was found from its last letter, so this reading from its first must be recognised as
    // the same place.
    QCOMPARE(play.mark({1, 1, 1, 4}).outcome, Play::Outcome::AlreadyFound);
    QCOMPARE(play.found().size(), std::size_t(1));
    QCOMPARE(play.wordStates(), (std::vector<S>{S::Found, S::ToFind, S::ToFind}));
    QCOMPARE(play.remaining().size(), std::size_t(2));

    // The mark also tells which target was hit, as an index into targets(), which holds the word's
    // reading from its first letter.
    const Play::Mark orso = play.mark({2, 7, 7, 4});
    QCOMPARE(orso.outcome, Play::Outcome::Found);
    QCOMPARE(play.targets()[std::size_t(orso.target)], (Reading{2, 7, 7, 4}));
    QVERIFY(!play.complete());
    QCOMPARE(play.mark(reversed({7, 1, 3, 4})).outcome, Play::Outcome::Found);
    QVERIFY(play.complete());
    QCOMPARE(play.wordStates(), (std::vector<S>{S::Found, S::Found, S::Found}));
    QVERIFY(play.remaining().empty());

    play.restart();
    QVERIFY(play.found().empty());
    QCOMPARE(play.remaining().size(), std::size_t(3));
    QCOMPARE(play.wordStates(), (std::vector<S>{S::ToFind, S::ToFind, S::ToFind}));
}

// A word listed twice is found twice, once at each place; a word the grid lacks stays apart and
// does not count.
void TestPlay::wordsListedTwiceAndWordsNotInTheGrid()
{
    // RE lies at 1,1 rightwards and at 3,6 downwards; ZEBRA is nowhere.
    const Puzzle puzzle = restored(QStringLiteral("RE........\n"
                                                  "..........\n"
                                                  ".....R....\n"
                                                  ".....E...."),
                                   {"RE", "RE", "ZEBRA"});
    Play play(puzzle);
    using S = Play::WordState;
    QCOMPARE(play.total(), 2);
    QCOMPARE(play.wordStates(), (std::vector<S>{S::ToFind, S::ToFind, S::NotInGrid}));
    // The lower RE is marked first, yet the first RE of the list turns Found: equal words are
    // ticked off in list order, whichever place was hit.
    QCOMPARE(play.mark({3, 6, 3, 2}).outcome, Play::Outcome::Found);
    QCOMPARE(play.wordStates(), (std::vector<S>{S::Found, S::ToFind, S::NotInGrid}));
    // The upper RE from its end, column 2 leftwards.
    QCOMPARE(play.mark({1, 2, 2, 2}).outcome, Play::Outcome::Found);
    QCOMPARE(play.wordStates(), (std::vector<S>{S::Found, S::Found, S::NotInGrid}));
    // Complete with two finds, though ZEBRA still stands as NotInGrid.
    QVERIFY(play.complete());
}

// The guiless main creates no GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestPlay)
#include "tst_play.moc"
