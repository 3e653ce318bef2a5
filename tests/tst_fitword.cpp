// FitWord lays a word all or nothing: every case checks both the result and the whole grid
// afterwards, so a partial write on a refused try shows up as a wrong grid.
#include "fixtures.h"
#include "placement.h"

#include <QTest>

using namespace vg;

// Checks FitWord through a data table and two sweeps over small grids. Each table row carries a
// grid as text, a word, a start, a direction code and the expected grid; fit() builds the grid,
// calls FitWord once and compares both the answer and the cells. The longest-word sweep then tries
// each start of a 6 by 6 grid in the eight directions, and the last test feeds in a character
// outside the BMP. Rows and columns count from 1, and each case builds its own grid.
class TestFitWord : public QObject
{
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
    void longestWordOnlyFromItsCorner_data();
    void longestWordOnlyFromItsCorner();
    void supplementaryCharacterTakesOneCell();
};

// CASA fills (3,2) to (3,5) of a 6 by 6 grid, so the S sits at (3,4) and row 3 still has an empty
// cell at either end.
static const QString kCasaRow3 = QStringLiteral("......\n"
                                                "......\n"
                                                ".CASA.\n"
                                                "......\n"
                                                "......\n"
                                                "......");

// The rows fix the direction codes: 1 right, 2 left, 3 down, 4 up, 5 down right, 6 up left, 7 down
// left, 8 up right. A row that must be refused gives the same grid as before and after.
void TestFitWord::fit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("after");

    const QString empty5 = QStringLiteral(".....\n.....\n.....\n.....\n.....");

    // Crossings
    QTest::newRow("crossing at equal letter") << kCasaRow3 << "SOLE" << 3 << 4 << 3 << true
                                              << QStringLiteral("......\n"
                                                                "......\n"
                                                                ".CASA.\n"
                                                                "...O..\n"
                                                                "...L..\n"
                                                                "...E..");
    // R and O would land on empty cells (1,3) and (2,3) before M meets the A at (3,3), so a letter
    // written too early would show in column 3.
    QTest::newRow("crossing at different letter")
        << kCasaRow3 << "ROMA" << 1 << 3 << 3 << false << kCasaRow3;
    // Going left from (3,6), X finds an empty cell and Y meets the A at (3,5). Writing while
    // checking would leave the X behind.
    QTest::newRow("conflict after a fitting letter leaves no trace")
        << kCasaRow3 << "XYZW" << 3 << 6 << 2 << false << kCasaRow3;
    // Nothing new is written, yet the result is true: a word whose cells all hold equal letters
    // already counts as fitting.
    QTest::newRow("same word over itself")
        << kCasaRow3 << "CASA" << 3 << 2 << 1 << true << kCasaRow3;
    QTest::newRow("palindrome over itself reversed")
        << QStringLiteral(".ANNA\n.....") << "ANNA" << 1 << 5 << 2 << true
        << QStringLiteral(".ANNA\n.....");
    // TESORO has O, R, O in columns 4 to 6, so a word may lie wholly inside a longer one.
    QTest::newRow("ORO inside TESORO")
        << QStringLiteral("TESORO") << "ORO" << 1 << 4 << 1 << true << QStringLiteral("TESORO");
    QTest::newRow("lower case against upper case")
        << kCasaRow3 << "bar" << 3 << 3 << 3 << false << kCasaRow3;

    // Bounds
    QTest::newRow("left to right ends in last column")
        << empty5 << "ABC" << 1 << 3 << 1 << true
        << QStringLiteral("..ABC\n.....\n.....\n.....\n.....");
    // The last letter would need column 4 + 3 - 1 = 6 of 5; the row above starts one column
    // earlier and ends exactly in column 5.
    QTest::newRow("left to right one past last column")
        << empty5 << "ABC" << 1 << 4 << 1 << false << empty5;
    QTest::newRow("top to bottom ends in last row")
        << empty5 << "ABC" << 3 << 2 << 3 << true
        << QStringLiteral(".....\n.....\n.A...\n.B...\n.C...");
    QTest::newRow("top to bottom one past last row")
        << empty5 << "ABC" << 4 << 2 << 3 << false << empty5;
    QTest::newRow("right to left: start cell takes first letter")
        << empty5 << "ABC" << 2 << 3 << 2 << true
        << QStringLiteral(".....\nCBA..\n.....\n.....\n.....");
    // The letters would take columns 2, 1 and 0. Column 0 can be read through at() but is not part
    // of the playing area, so it must count as outside.
    QTest::newRow("right to left needs col >= n")
        << empty5 << "ABC" << 2 << 2 << 2 << false << empty5;
    QTest::newRow("bottom to top") << empty5 << "ABC" << 3 << 1 << 4 << true
                                   << QStringLiteral("C....\nB....\nA....\n.....\n.....");
    QTest::newRow("bottom to top needs row >= n")
        << empty5 << "ABC" << 2 << 1 << 4 << false << empty5;
    QTest::newRow("diagonal down right") << empty5 << "ABC" << 2 << 2 << 5 << true
                                         << QStringLiteral(".....\n.A...\n..B..\n...C.\n.....");
    QTest::newRow("diagonal up left") << empty5 << "ABC" << 5 << 5 << 6 << true
                                      << QStringLiteral(".....\n.....\n..C..\n...B.\n....A");
    QTest::newRow("diagonal down left") << empty5 << "ABC" << 1 << 3 << 7 << true
                                        << QStringLiteral("..A..\n.B...\nC....\n.....\n.....");
    QTest::newRow("diagonal up right") << empty5 << "ABC" << 3 << 1 << 8 << true
                                       << QStringLiteral("..C..\n.B...\nA....\n.....\n.....");
    QTest::newRow("diagonal off the side") << empty5 << "ABC" << 4 << 4 << 5 << false << empty5;
    // The whole word would stay in row 0, where cells exist but must stay empty, so the start
    // itself has to be checked against 1.
    QTest::newRow("start in row 0") << empty5 << "ABC" << 0 << 1 << 1 << false << empty5;
    QTest::newRow("start in column 0") << empty5 << "ABC" << 1 << 0 << 3 << false << empty5;
    // Going up from row 6, only the first letter is outside and the other two would land in rows 5
    // and 4, so checking the end cell alone would not be enough.
    QTest::newRow("start beyond last row") << empty5 << "ABC" << 6 << 1 << 4 << false << empty5;
    // The cells would be (-1,-1), (0,0) and (1,1): here the end is inside and only the start gives
    // the word away.
    QTest::newRow("negative start") << empty5 << "ABC" << -1 << -1 << 5 << false << empty5;

    // Direction codes
    QTest::newRow("direction 0") << empty5 << "ABC" << 1 << 1 << 0 << false << empty5;
    QTest::newRow("direction 9") << empty5 << "ABC" << 1 << 1 << 9 << false << empty5;
    QTest::newRow("direction -1") << empty5 << "ABC" << 3 << 3 << -1 << false << empty5;

    // Characters that are not letters
    QTest::newRow("inner blank written like a letter")
        << empty5 << "LA CA" << 1 << 1 << 1 << true
        << QStringLiteral("LA CA\n.....\n.....\n.....\n.....");
    // The blank at (1,3) is content, not an empty cell, so X cannot overwrite it.
    QTest::newRow("blank cell only shared by a blank")
        << QStringLiteral("LA CA\n.....\n.....") << "XYZ" << 1 << 3 << 3 << false
        << QStringLiteral("LA CA\n.....\n.....");
    QTest::newRow("dot in word keeps the cell empty")
        << QStringLiteral(".....") << "A.B" << 1 << 2 << 1 << true << QStringLiteral(".A.B.");
    // The dot falls on the X in column 3. It is compared like other characters and is no wildcard.
    QTest::newRow("dot in word does not match a letter")
        << QStringLiteral("..X..") << "A.B" << 1 << 2 << 1 << false << QStringLiteral("..X..");
    QTest::newRow("accented letters") << empty5 << "CITTÀ" << 5 << 1 << 1 << true
                                      << QStringLiteral(".....\n.....\n.....\n.....\nCITTÀ");
}

void TestFitWord::fit()
{
    QFETCH(QString, before);
    QFETCH(QString, word);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, direction);
    QFETCH(bool, fits);
    QFETCH(QString, after);

    Grid grid = GridFromRows(before);
    // A wrong answer ends the case here, since QCOMPARE returns from the function when it fails;
    // the grid is compared only after the answer was right.
    QCOMPARE(FitWord(grid, ToWord(word), row, col, direction), fits);
    QCOMPARE(RowsOf(grid), after);
    // Row 0 and column 0 are never written.
    for (int c = 0; c <= grid.cols(); ++c)
        QCOMPARE(grid.at(0, c), kEmptyCell);
    // Both loops run up to and including the size because the last playing index equals it; index
    // 0 is the extra border line.
    for (int r = 0; r <= grid.rows(); ++r)
        QCOMPARE(grid.at(r, 0), kEmptyCell);
}

// A word as long as the side fits in each direction from exactly one start cell.
void TestFitWord::longestWordOnlyFromItsCorner_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("row"); // the one start that fits; 0 = any row
    QTest::addColumn<int>("col"); // 0 = any column

    // Straight directions fix only one coordinate, so the word fits from six starts, one in each
    // row or column; the diagonals fix both and leave a single corner.
    QTest::newRow("1 from column 1") << 1 << 0 << 1;
    QTest::newRow("2 from column C") << 2 << 0 << 6;
    QTest::newRow("3 from row 1") << 3 << 1 << 0;
    QTest::newRow("4 from row R") << 4 << 6 << 0;
    QTest::newRow("5 from (1,1)") << 5 << 1 << 1;
    QTest::newRow("6 from (R,C)") << 6 << 6 << 6;
    QTest::newRow("7 from (1,C)") << 7 << 1 << 6;
    QTest::newRow("8 from (R,1)") << 8 << 6 << 1;
}

void TestFitWord::longestWordOnlyFromItsCorner()
{
    QFETCH(int, direction);
    QFETCH(int, row);
    QFETCH(int, col);
    const Word side = ToWord(u"ABCDEF");
    // Seven letters exceed the side of six, so no start and no direction can take this word.
    const Word longer = ToWord(u"ABCDEFG");
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 6; ++c) {
            // A new grid for each start: letters left by an earlier success would clash with the
            // next try, or match it by chance.
            Grid grid(6, 6, kEmptyCell);
            // A 0 in the table switches that half of the test off. For direction 4, row 6 and
            // column 0, each start in row 6 is expected to fit and no other.
            const bool expected = (row == 0 || r == row) && (col == 0 || c == col);
            QVERIFY2(FitWord(grid, side, r, c, direction) == expected,
                     qPrintable(QStringLiteral("start (%1, %2)").arg(r).arg(c)));
            // Not the grid above, which may now hold ABCDEF: a refusal there could come from the
            // letters instead of the length.
            Grid untouched(6, 6, kEmptyCell);
            QVERIFY(!FitWord(untouched, longer, r, c, direction));
            // From the right corner the first six letters have room and only the seventh falls
            // outside, so this also catches a partial write at the edge.
            QCOMPARE(untouched, Grid(6, 6, kEmptyCell));
        }
    }
}

// A letter outside the BMP is two UTF-16 units but one character: one cell, never split.
void TestFitWord::supplementaryCharacterTakesOneCell()
{
    // The QString holds four UTF-16 units, while ToWord must give three characters. Counted by
    // units, the word could not fit the three columns below.
    const QString word = QStringLiteral("A\U0001F600B");
    QCOMPARE(ToWord(word).size(), std::size_t(3));
    Grid grid(3, 3, kEmptyCell);
    QVERIFY(FitWord(grid, ToWord(word), 1, 1, 1));
    QCOMPARE(grid.at(1, 2), Cell(0x1F600));
    QCOMPARE(RowsOf(grid), QStringLiteral("A\U0001F600B\n...\n..."));
    // Starting in column 2, three cells would end in column 2 + 3 - 1 = 4, one past the side.
    QVERIFY(!FitWord(grid, ToWord(word), 2, 2, 1));
}

// Needs no display, as only a QCoreApplication is created. The moc include below has to stay,
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestFitWord)
#include "tst_fitword.moc"
