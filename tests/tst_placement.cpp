#include "arrangement.h"
#include "cellmasks.h"
#include "fixtures.h"
#include "scriptedrandom.h"
#include "seeds.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <random>

using namespace vg;

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void sortForPlacement_data();
    void sortForPlacement();
    void randPosExtremes_data();
    void randPosExtremes();
    void randPosCoversTheGrid();
    void reseedsWithinOneTickStillMoveOn();
    void onlyTheFirstHundredWordsAreTried();
    void wordThatNeverFitsIsTried1001Times();
    void wordsBeyondTheLongestAreLeftOut();
    void wordsThatFitNowhereAcrossAreLeftOut_data();
    void wordsThatFitNowhereAcrossAreLeftOut();
    void noListedWordReadsTwice_data();
    void noListedWordReadsTwice();
    void keptRun_data();
    void keptRun();
    void setUpStopsWithinItsBudget_data();
    void setUpStopsWithinItsBudget();
    void placedWordsReadAlongTheirPath_data();
    void placedWordsReadAlongTheirPath();
    void directionsAtTheirEmptyGridShare_data();
    void directionsAtTheirEmptyGridShare();
    void unplacedItems_data();
    void unplacedItems();
    void unplacedPastTheHundredth();
};

void TestPlacement::sortForPlacement_data()
{
    QTest::addColumn<QStringList>("items"); // in list order
    QTest::addColumn<QStringList>("sWords");

    QTest::newRow("longest first, ties keep list order")
        << QStringList{"CANE", "ELEFANTE", "GATTO", "TOPO"}
        << QStringList{"", "ELEFANTE", "GATTO", "CANE", "TOPO"};
    QTest::newRow("one length keeps list order")
        << QStringList{"ALA", "BUE", "RE2", "ZOO"} << QStringList{"", "ALA", "BUE", "RE2", "ZOO"};
    QTest::newRow("one word") << QStringList{"CASA"} << QStringList{"", "CASA"};
    QTest::newRow("repeated word stands twice")
        << QStringList{"ORO", "ORO", "PANE"} << QStringList{"", "PANE", "ORO", "ORO"};
    QTest::newRow("blanks at both ends are not counted")
        << QStringList{"  ABC  ", "ABCD"} << QStringList{"", "ABCD", "  ABC  "};
    QTest::newRow("inner blank counts")
        << QStringList{"ABCD", "LA CASA"} << QStringList{"", "LA CASA", "ABCD"};
    QTest::newRow("accented letter is one character")
        << QStringList{"CITTÀ", "TORRE"} << QStringList{"", "CITTÀ", "TORRE"};
    QTest::newRow("letter outside the BMP is one character")
        << QStringList{QStringLiteral("AB\U0001F600"), "ABCD"}
        << QStringList{"", "ABCD", QStringLiteral("AB\U0001F600")};
}

void TestPlacement::sortForPlacement()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, sWords);
    QCOMPARE(SortForPlacement(items), sWords);
    // The order carries nothing over from one set-up to the next.
    QCOMPARE(SortForPlacement(items), sWords);
}

void TestPlacement::randPosExtremes_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<bool>("forwardOnly");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("direction");

    QTest::newRow("draw 0, easy") << 0.0 << 21.0 << true << false << 1 << 1 << 1;
    QTest::newRow("draw 0, hard") << 0.0 << 21.0 << false << false << 1 << 1 << 1;
    QTest::newRow("largest draw, easy") << kLargestDraw << 21.0 << true << false << 21 << 21 << 4;
    QTest::newRow("largest draw, hard") << kLargestDraw << 21.0 << false << false << 21 << 21 << 8;
    QTest::newRow("largest draw, 10") << kLargestDraw << 10.0 << false << false << 10 << 10 << 8;
    // A fractional size draws one past the grid now and then; FitWord refuses that try.
    QTest::newRow("largest draw, 12.5") << kLargestDraw << 12.5 << true << false << 13 << 13 << 4;
    // Forward only, whatever the mode: the lower half of the draws goes right, the upper down.
    QTest::newRow("forward only, draw 0") << 0.0 << 21.0 << false << true << 1 << 1 << 1;
    QTest::newRow("forward only, just below a half")
        << 0.4999 << 20.0 << false << true << 10 << 10 << 1;
    QTest::newRow("forward only, a half") << 0.5 << 20.0 << true << true << 11 << 11 << 3;
    QTest::newRow("forward only, largest draw")
        << kLargestDraw << 21.0 << false << true << 21 << 21 << 3;
}

void TestPlacement::randPosExtremes()
{
    QFETCH(double, draw);
    QFETCH(double, size);
    QFETCH(bool, easy);
    QFETCH(bool, forwardOnly);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, direction);

    ScriptedRandom random({draw});
    const Position pos = RandPos(random, {size, size, easy, forwardOnly});
    QCOMPARE(pos, (Position{row, col, direction}));
    QCOMPARE(random.reseeds(), 1L);
    QCOMPARE(random.draws(), 3L);
}

// The real generator reaches every row, column and direction, and never one beyond.
void TestPlacement::randPosCoversTheGrid()
{
    ClockRandom random(2026);
    for (const bool easy : {true, false}) {
        QSet<int> rows, cols, directions;
        for (int i = 0; i < 20000; ++i) {
            const Position pos = RandPos(random, {21, 17, easy});
            rows.insert(pos.iRow);
            cols.insert(pos.iCol);
            directions.insert(pos.iDirection);
        }
        QCOMPARE(rows.size(), 21);
        QCOMPARE(cols.size(), 17);
        QCOMPARE(directions.size(), easy ? 4 : 8);
        QCOMPARE(*std::min_element(rows.begin(), rows.end()), 1);
        QCOMPARE(*std::max_element(rows.begin(), rows.end()), 21);
        QCOMPARE(*std::max_element(cols.begin(), cols.end()), 17);
        QCOMPARE(*std::max_element(directions.begin(), directions.end()), easy ? 4 : 8);
    }
}

// 1001 tries run far faster than the clock moves; a reseed that reset the generator from the
// clock would give the same position for all of them. (1001 fair draws from 3528 positions
// give about 870 different ones.)
void TestPlacement::reseedsWithinOneTickStillMoveOn()
{
    // The program's own generator, which folds the clock in: how many positions differ does not
    // hang on what the clock says.
    ClockRandom random;
    QSet<int> seen;
    for (int i = 0; i < 1001; ++i) {
        const Position pos = RandPos(random, {21, 21, false});
        seen.insert((pos.iRow * 100 + pos.iCol) * 10 + pos.iDirection);
    }
    QVERIFY2(seen.size() > 700, qPrintable(QString::number(seen.size())));
}

void TestPlacement::onlyTheFirstHundredWordsAreTried()
{
    // Every try lands on (1, 1) left to right: XXXX takes it and every YYY clashes there, 1001
    // times. Of the 101 words only the first 100 are tried.
    QStringList items(100, QStringLiteral("YYY"));
    items << QStringLiteral("XXXX");
    const QStringList sWords = SortForPlacement(items);
    QCOMPARE(sWords.size(), 102);
    QCOMPARE(sWords[1], QStringLiteral("XXXX"));

    Grid grid(10, 10, kEmptyCell);
    ScriptedRandom random({0.0});
    const PlacementRun run = FitWordOnGrid(grid, sWords, {10, 10, true}, random);
    QCOMPARE(run.attempted, 100);
    QCOMPARE(run.tries, 1L + 99L * 1001L);
    QCOMPARE(random.reseeds(), 1L + 99L * 1001L);
    QCOMPARE(int(run.placed.size()), 1);
}

void TestPlacement::wordThatNeverFitsIsTried1001Times()
{
    // Every try lands on (1, 1) left to right: XXXX takes it, YYY clashes every time, XXXXX fits
    // over the first and one cell more.
    const QStringList sWords{"", "XXXX", "YYY", "XXXXX"};
    Grid grid(10, 10, kEmptyCell);
    ScriptedRandom random({0.0});
    const PlacementRun run = FitWordOnGrid(grid, sWords, {10, 10, true}, random);
    QCOMPARE(run.tries, 1L + 1001L + 1L);
    QCOMPARE(random.reseeds(), 1003L);
    QCOMPARE(int(run.placed.size()), 2);
    QCOMPARE(run.placed[0].index, 1);
    QCOMPARE(run.placed[1].index, 3);
    QCOMPARE(RowsOf(grid).section(QLatin1Char('\n'), 0, 0), QStringLiteral("XXXXX....."));
}

// The grid's own sides keep the window's words short; a caller of the engine could hand it a
// word longer than placement keeps track of. It is left out, and the rest are laid.
void TestPlacement::wordsBeyondTheLongestAreLeftOut()
{
    const QStringList sWords{"", QString(kMaxLaidLength + 1, u'X'), QString(kMaxLaidLength, u'Y')};
    Grid grid(70, 70, kEmptyCell);
    ScriptedRandom random({0.0});
    const PlacementRun run = FitWordOnGrid(grid, sWords, {70, 70, true}, random);
    QCOMPARE(int(run.placed.size()), 1);
    QCOMPARE(run.placed[0].index, 2);
    QCOMPARE(grid.at(1, 1), U'Y');
    QCOMPARE(grid.at(1, kMaxLaidLength), U'Y');
}

void TestPlacement::wordsThatFitNowhereAcrossAreLeftOut_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QStringList>("sWords");

    // Narrow enough for the bit masks of a row, and high enough for the word to be tried down.
    QTest::newRow("65 cells on a grid 62 wide")
        << 70 << CellMasks::kWidest << QStringList{"", QString(65, u'X'), "YYY"};
    QTest::newRow("a word of no cell") << 10 << 10 << QStringList{"", "", "YYY"};
    QTest::newRow("blanks and full stops alone") << 10 << 10 << QStringList{"", " . ", "YYY"};
}

// A caller of the engine may hand it a word that no start cell takes across the grid, or one
// with no cell at all: it is left out, and the next word is laid where the first draw puts it.
void TestPlacement::wordsThatFitNowhereAcrossAreLeftOut()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QStringList, sWords);
    Grid grid(rows, cols, kEmptyCell);
    ScriptedRandom random({0.0});
    const PlacementRun run
        = FitWordOnGrid(grid, sWords, {double(rows), double(cols), false}, random);
    QCOMPARE(int(run.placed.size()), 1);
    QCOMPARE(run.placed[0].index, 2);
    QCOMPARE(RowsOf(grid).section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("YYY") + QString(cols - 3, u'.'));
}

// Three draws a try on a 10 x 10 grid: row floor(10 r) + 1, column likewise, direction
// floor(4 r) + 1 (8 r in hard) in an empty grid; as words are laid, each direction's share of r
// moves a little with its free start cells, and in these grids 0.6 still draws top to bottom.
void TestPlacement::noListedWordReadsTwice_data()
{
    QTest::addColumn<QStringList>("sWords");
    QTest::addColumn<std::vector<double>>("draws");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QString>("grid");      // the first rows after the run
    QTest::addColumn<QList<int>>("placed"); // indexes in sWords

    // CASA at (1, 1); PANE tried at (1, 5), then at (3, 1): both left to right.
    const std::vector<double> row{0, 0, 0, 0, 0.4, 0, 0.2, 0, 0};
    // SAP itself then goes to (1, 5), where it makes no copy.
    QTest::newRow("a copy forwards across two words")
        << QStringList{"", "CASA", "PANE", "SAP"} << row << true
        << "CASASAP...\n..........\nPANE......" << QList<int>{1, 2, 3};
    QTest::newRow("a copy backwards across two words")
        << QStringList{"", "CASA", "PANE", "PAS"} << row << true
        << "CASA......\n..........\nPANE......" << QList<int>{1, 2};
    QTest::newRow("no copy: laid side by side")
        << QStringList{"", "CASA", "PANE"} << row << true << "CASAPANE.." << QList<int>{1, 2};
    // CASA at (1, 1), AXE down from (2, 2); PIU down from (3, 3) would read CAP on the diagonal
    // out of the letters of three words, so it goes down from (6, 6), and CAP down from (3, 3).
    QTest::newRow("a copy on a diagonal out of three words")
        << QStringList{"", "CASA", "AXE", "PIU", "CAP"}
        << std::vector<double>{0, 0, 0, 0.1, 0.1, 0.6, 0.2, 0.2, 0.6, 0.5, 0.5, 0.6} << true
        << "CASA......\n.A........\n.XC.......\n.EA.......\n..P.......\n.....P...."
        << QList<int>{1, 2, 3, 4};
    // TESORO at (1, 1) holds ORO: ORO is hidden there and gets no place of its own, so that it
    // reads once; ERA reads backwards inside ARE.
    QTest::newRow("a word inside another is hidden there")
        << QStringList{"", "TESORO", "ORO"} << row << true << "TESORO....\n..........\n.........."
        << QList<int>{1, 2};
    QTest::newRow("backwards inside another")
        << QStringList{"", "ARE", "ERA"} << row << true << "ARE.......\n..........\n.........."
        << QList<int>{1, 2};
    // Listed twice, ORO reads twice: once inside TESORO, once at a place of its own.
    QTest::newRow("a word listed twice inside another")
        << QStringList{"", "TESORO", "ORO", "ORO"} << row << true
        << "TESORO....\n..........\nORO......." << QList<int>{1, 2, 3};
    // The second TESORO runs right to left from (1, 9) over the first one's ORO: a palindrome,
    // whose cells the first ORO already holds. The second ORO needs a place of its own, or it
    // would read once for two.
    QTest::newRow("a palindrome inside two words over the same cells")
        << QStringList{"", "TESORO", "TESORO", "ORO", "ORO"}
        << std::vector<double>{0, 0, 0, 0, 0.8, 0.4, 0.2, 0, 0} << true
        << "TESOROSET.\n..........\nORO......." << QList<int>{1, 2, 3, 4};
    // Every try at (1, 1) left to right: the second TESORO would lie over the letters of the first.
    QTest::newRow("an equal word over the same letters is not laid")
        << QStringList{"", "TESORO", "TESORO"} << std::vector<double>{0} << true << "TESORO...."
        << QList<int>{1};
}

void TestPlacement::noListedWordReadsTwice()
{
    QFETCH(QStringList, sWords);
    QFETCH(std::vector<double>, draws);
    QFETCH(bool, easy);
    QFETCH(QString, grid);
    QFETCH(QList<int>, placed);

    Grid laid(10, 10, kEmptyCell);
    ScriptedRandom random(draws);
    const PlacementRun run = FitWordOnGrid(laid, sWords, {10, 10, easy}, random);
    const QStringList rows = RowsOf(laid).split(QLatin1Char('\n'));
    QCOMPARE(rows.mid(0, int(grid.count(QLatin1Char('\n'))) + 1).join(QLatin1Char('\n')), grid);
    QList<int> indexes;
    for (const PlacedWord &word : run.placed)
        indexes << word.index;
    QCOMPARE(indexes, placed);
}

void TestPlacement::placedWordsReadAlongTheirPath_data()
{
    QTest::addColumn<bool>("easy");
    QTest::newRow("easy") << true;
    QTest::newRow("hard") << false;
}

// Over many seeds and lists: every placed word reads from its start along an allowed direction,
// every letter of the grid belongs to a placed word (crossings share their character), every
// other cell is ".", and no more than 100 words are placed.
void TestPlacement::placedWordsReadAlongTheirPath()
{
    QFETCH(bool, easy);
    const std::uint64_t first = FirstSeed(easy ? 1000 : 2000);
    for (int round = 0; round < 200; ++round) {
        const std::uint64_t seed = first + std::uint64_t(round);
        const ReplayOnFailure replay(seed);
        std::mt19937 make(static_cast<std::mt19937::result_type>(seed));
        const int size = std::uniform_int_distribution<int>(10, 21)(make);
        const int count = std::uniform_int_distribution<int>(1, 130)(make);
        QStringList items;
        for (int w = 0; w < count; ++w) {
            const int length = std::uniform_int_distribution<int>(3, size)(make);
            QString word;
            for (int k = 0; k < length; ++k)
                word += QChar(u'A' + std::uniform_int_distribution<int>(0, 9)(make));
            items << word;
        }
        const QStringList sWords = SortForPlacement(items);
        Grid grid(size, size, kEmptyCell);
        ClockRandom random(seed);
        const PlacementRun run
            = FitWordOnGrid(grid, sWords, {double(size), double(size), easy}, random);

        QVERIFY(run.placed.size() <= 100);
        QCOMPARE(run.attempted, std::min(count, 100));
        Grid covered(size, size, kEmptyCell);
        for (const PlacedWord &placed : run.placed) {
            QVERIFY(placed.index >= 1 && placed.index <= 100);
            const Position &pos = placed.position;
            QVERIFY(pos.iDirection >= 1 && pos.iDirection <= (easy ? 4 : 8));
            const Word word = ToWord(sWords[placed.index]);
            const Step step = DirectionStep(pos.iDirection);
            for (std::size_t k = 0; k < word.size(); ++k) {
                const int r = pos.iRow + int(k) * step.row;
                const int c = pos.iCol + int(k) * step.col;
                QVERIFY(grid.isPuzzleCell(r, c));
                QCOMPARE(grid.at(r, c), word[k]);
                QVERIFY(covered.at(r, c) == kEmptyCell || covered.at(r, c) == word[k]);
                covered.set(r, c, word[k]);
            }
        }
        QCOMPARE(covered, grid);
    }
}

void TestPlacement::directionsAtTheirEmptyGridShare_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<bool>("forwardOnly");

    const QString animals = QStringLiteral(
        "ape asino balena cammello cane capra cavallo cervo civetta coniglio delfino elefante "
        "foca gatto giraffa leone lupo mucca orso pecora");
    const QString fruit = QStringLiteral(
        "mela pera banana arancia limone fragola ciliegia albicocca pesca prugna uva kiwi ananas "
        "mango melone anguria lampone mirtillo");
    QTest::newRow("hard, 20 animals, 15x15") << animals << 15 << false << false;
    QTest::newRow("hard, 18 fruits, 14x14") << fruit << 14 << false << false;
    QTest::newRow("hard, 18 fruits, 21x21") << fruit << 21 << false << false;
    QTest::newRow("easy, 20 animals, 12x12") << animals << 12 << true << false;
    QTest::newRow("forward only, 18 fruits, 14x14") << fruit << 14 << false << true;
}

// Over many set-ups of lists as a teacher types them, each direction takes the share of the
// placed words that a uniform choice among all places in an empty grid gives it (in hard mode,
// about two fifths diagonal): a grid filling up does not squeeze any direction out. The places
// are counted here cell by cell.
void TestPlacement::directionsAtTheirEmptyGridShare()
{
    QFETCH(QString, list);
    QFETCH(int, size);
    QFETCH(bool, easy);
    QFETCH(bool, forwardOnly);

    const QStringList sWords = SortForPlacement(list.toUpper().split(u' '));
    const PlacementBounds bounds{double(size), double(size), easy, forwardOnly};
    double expected[kLastDirection + 1] = {};
    int laid[kLastDirection + 1] = {};
    int words = 0;
    // The shares are counted over all the rounds: a failure names the first seed.
    const std::uint64_t first = FirstSeed(0);
    const ReplayOnFailure replay(first);
    for (int round = 0; round < 300; ++round) {
        ClockRandom random(first + std::uint64_t(round));
        const Arrangement kept = ArrangeWords(size, size, sWords, bounds, random);
        for (const PlacedWord &word : kept.run.placed) {
            const int n = CellCount(sWords[word.index]);
            int places[kLastDirection + 1] = {};
            int all = 0;
            for (int d = kFirstDirection; d <= kLastDirection; ++d) {
                if (!DirectionAllowed(bounds, d))
                    continue;
                const Step step = DirectionStep(d);
                for (int row = 1; row <= size; ++row) {
                    for (int col = 1; col <= size; ++col) {
                        const int endRow = row + (n - 1) * step.row;
                        const int endCol = col + (n - 1) * step.col;
                        if (endRow >= 1 && endRow <= size && endCol >= 1 && endCol <= size)
                            ++places[d];
                    }
                }
                all += places[d];
            }
            for (int d = kFirstDirection; d <= kLastDirection; ++d)
                expected[d] += double(places[d]) / all;
            ++laid[word.position.iDirection];
            ++words;
        }
    }
    // Each direction within 3 points of its share, and the diagonals together too.
    double diagonal = 0;
    double uniformDiagonal = 0;
    for (int d = kFirstDirection; d <= kLastDirection; ++d) {
        const double share = double(laid[d]) / words;
        const double uniform = expected[d] / words;
        QVERIFY2(std::abs(share - uniform) < 0.03,
                 qPrintable(QStringLiteral("direction %1: %2 of the words, %3 in an empty grid")
                                .arg(d)
                                .arg(share)
                                .arg(uniform)));
        if (d > kLastEasyDirection) {
            diagonal += share;
            uniformDiagonal += uniform;
        }
    }
    QVERIFY2(std::abs(diagonal - uniformDiagonal) < 0.03,
             qPrintable(QStringLiteral("diagonal: %1 of the words, %2 in an empty grid")
                            .arg(diagonal)
                            .arg(uniformDiagonal)));
}

void TestPlacement::unplacedItems_data()
{
    QTest::addColumn<QStringList>("items"); // in list order
    QTest::addColumn<QList<int>>("unplaced");

    // Every try lands on (1, 1) left to right: the first word of the placement order takes it,
    // and a later word fits only where it reads the same.
    QTest::newRow("clashing words, by list position")
        << QStringList{"CANE", "ELEFANTE", "GATTO", "TOPO"} << QList<int>{0, 2, 3};
    // XXX reads inside XXXX, and is hidden there: placed.
    QTest::newRow("a word inside another is placed there")
        << QStringList{"XXX", "XXXX", "YYY"} << QList<int>{2};
    QTest::newRow("each of a repeated word counts")
        << QStringList{"ORO", "ORO", "PANE"} << QList<int>{0, 1};
    QTest::newRow("a repeated word never lies over itself")
        << QStringList{"ORO", "ORO"} << QList<int>{1};
}

void TestPlacement::unplacedItems()
{
    QFETCH(QStringList, items);
    QFETCH(QList<int>, unplaced);

    Grid grid(10, 10, kEmptyCell);
    ScriptedRandom random({0.0});
    const PlacementRun run = FitWordOnGrid(grid, SortForPlacement(items), {10, 10, true}, random);
    const std::vector<int> found = UnplacedItems(items, run);
    QCOMPARE(QList<int>(found.begin(), found.end()), unplaced);
}

// The words past the hundredth of the placement order are never tried, and so never placed.
void TestPlacement::unplacedPastTheHundredth()
{
    QStringList items;
    for (int i = 0; i < 101; ++i)
        items << QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0'));
    PlacementRun run;
    run.attempted = 100;
    for (int i = 1; i <= 100; ++i)
        run.placed.push_back({i, {1, 1, 1}});
    QCOMPARE(UnplacedItems(items, run), std::vector<int>{100});
}

void TestPlacement::keptRun_data()
{
    QTest::addColumn<QStringList>("sWords");
    QTest::addColumn<int>(
        "zeros");                  // draws of 0 (a try at (1, 1)) before a try at (4, 1), in a loop
    QTest::addColumn<int>("runs"); // made
    QTest::addColumn<QString>("rows"); // rows 1 to 4 of the kept grid
    QTest::addColumn<int>("placed");
    QTest::addColumn<long>("moves"); // draws of a repair's moves

    // XXX reads inside XXXX, and hides there: XXXX is never moved out of another word's way.
    // Run 1 places XXXX at (1, 1), and YYY clashes there 1001 times, and 1001 more in the
    // repair; run 2 starts at (4, 1), where XXXX goes, and YYY takes (1, 1): the first run that
    // places every word is kept.
    QTest::newRow("the first complete run")
        << QStringList{"", "XXXX", "XXX", "YYY"} << 3 * 2003 << 2
        << "YYY.......\n..........\n..........\nXXXX......" << 3 << 0L;
    // Every try at (4, 1): every run leaves YYY out, and the first of them is kept.
    QTest::newRow("none complete: the first of equals")
        << QStringList{"", "XXXX", "XXX", "YYY"} << 0 << 100
        << "..........\n..........\n..........\nXXXX......" << 2 << 0L;
    // Run 1 places XXXX only: YYYY, YYY and ZZZ clash at (1, 1) 1001 times each, and YYY and ZZZ
    // as often again in the repair, which leaves YYYY out, as YYY would read inside it where it
    // could have a place of its own. Run 2 places XXXX at (4, 1) and YYYY at (1, 1), with YYY
    // inside, ZZZ clashing; the later runs leave out a word too and do not replace it.
    QTest::newRow("none complete: the fullest")
        << QStringList{"", "XXXX", "YYYY", "XXX", "YYY", "ZZZ"} << 3 * 5006 << 100
        << "YYYY......\n..........\n..........\nXXXX......" << 4 << 0L;
    // Run 1 places XXXX at (1, 1) and leaves YYY out; the repair lays YYY over XXXX at (1, 1)
    // (the first of the moves, for the draw of 0) and XXXX goes to (4, 1).
    QTest::newRow("repaired: a word moved out of the way")
        << QStringList{"", "XXXX", "YYY"} << 3 * 2003 + 1 << 1
        << "YYY.......\n..........\n..........\nXXXX......" << 2 << 1L;
}

void TestPlacement::keptRun()
{
    QFETCH(QStringList, sWords);
    QFETCH(int, zeros);
    QFETCH(int, runs);
    QFETCH(QString, rows);
    QFETCH(int, placed);
    QFETCH(long, moves);

    std::vector<double> draws(std::size_t(zeros), 0.0);
    draws.insert(draws.end(), {0.3, 0.0, 0.0});
    ScriptedRandom random(draws);
    const Arrangement kept = ArrangeWords(10, 10, sWords, {10, 10, true}, random);
    QCOMPARE(kept.runs, runs);
    QCOMPARE(RowsOf(kept.grid).section(QLatin1Char('\n'), 0, 3), rows);
    QCOMPARE(int(kept.run.placed.size()), placed);
    // A try reseeds once and draws three times; the draw of a move does not reseed.
    QCOMPARE(random.reseeds(), kept.tries);
    QCOMPARE(random.draws(), 3 * kept.tries + moves);
}

void TestPlacement::setUpStopsWithinItsBudget_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("byTries"); // else by the work

    // Words that share few of their neighbouring letters: a try's copy check looks up few.
    QTest::newRow("100 words over 20 letters: at the tries")
        << QStringLiteral("ABCDEFGHILMNOPQRSTUV") << 100 << true;
    // Every pair of letters starts dozens of words: a try looks up several, and the work runs
    // out long before the tries.
    QTest::newRow("88 words over A E N R S: at the work") << QStringLiteral("AENRS") << 88 << false;
}

void TestPlacement::setUpStopsWithinItsBudget()
{
    QFETCH(QString, letters);
    QFETCH(int, count);
    QFETCH(bool, byTries);

    // Words of 3 to 7 letters, about as many letters as the 21 x 21 grid has cells or more: no run
    // places them all.
    std::mt19937 make(4);
    QStringList items;
    for (int i = 0; i < count; ++i) {
        QString word;
        for (int k = 0, n = 3 + int(make() % 5); k < n; ++k)
            word += letters[qsizetype(make() % unsigned(letters.size()))];
        items << word;
    }
    ClockRandom random(1);
    const Arrangement kept = ArrangeWords(21, 21, SortForPlacement(items), {21, 21, true}, random);
    QVERIFY(int(kept.run.placed.size()) < count);
    QVERIFY(kept.runs < kMaxRuns);
    const long work = kept.tries + kept.looked / kLookUpsPerTry;
    if (byTries) {
        QVERIFY(kept.tries >= kMaxSetUpTries);
        QVERIFY(work < kMaxSetUpWork);
    } else {
        QVERIFY(work >= kMaxSetUpWork);
        QVERIFY2(kept.tries < kMaxSetUpTries, qPrintable(QString::number(kept.tries)));
    }
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
