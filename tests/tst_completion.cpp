#include "completion.h"
#include "fixtures.h"
#include "placement.h"
#include "scriptedrandom.h"

#include <QTest>

using namespace vg;

class TestCompletion : public QObject
{
    Q_OBJECT

private slots:
    void gridText_data();
    void gridText();
    void fillLetterFromDraw_data();
    void fillLetterFromDraw();
    void keepsSolutionAndPlacedLetters();
};

void TestCompletion::gridText_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("length");
    QTest::newRow("10x10") << 10 << 10 << 220;
    QTest::newRow("21x21") << 21 << 21 << 924;
    QTest::newRow("12x12") << 12 << 12 << 12 * 26;
}

void TestCompletion::gridText()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, length);
    const QString text = GridText(Grid(rows, cols, kEmptyCell));
    QCOMPARE(text.size(), length);
    QVERIFY(text.endsWith(QLatin1String(" \r\n")));
    const QStringList lines = text.split(QLatin1String("\r\n"));
    QCOMPARE(lines.size(), rows + 1);
    QVERIFY(lines.last().isEmpty()); // nothing after the last CR LF
    for (int i = 0; i < rows; ++i)
        QCOMPARE(lines[i], QStringLiteral(". ").repeated(cols));
}

void TestCompletion::fillLetterFromDraw_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<QChar>("letter");
    QTest::newRow("0 gives A") << 0.0 << QChar(u'A');
    QTest::newRow("largest gives Z") << kLargestDraw << QChar(u'Z');
    QTest::newRow("0.5 gives N") << 0.5 << QChar(u'N');
    QTest::newRow("just below 1/26 gives A") << (1.0 / 26.0 - 1e-12) << QChar(u'A');
}

void TestCompletion::fillLetterFromDraw()
{
    QFETCH(double, draw);
    QFETCH(QChar, letter);
    Grid grid = GridFromRows(QStringLiteral("C.\n.Z"));
    Grid temp(2, 2, kNoCell);
    ScriptedRandom random({draw});
    const QString text = CompleteGrid(grid, temp, random);
    QCOMPARE(random.draws(), 2L); // one draw per empty cell
    QCOMPARE(random.reseeds(), 0L);
    QCOMPARE(RowsOf(grid), QStringLiteral("C%1\n%1Z").arg(letter));
    QCOMPARE(text, QStringLiteral("C %1 \r\n%1 Z \r\n").arg(letter));
}

// Completion keeps every placed character, fills only "." cells and only with A-Z, and the
// solution holds what the grid held before.
void TestCompletion::keepsSolutionAndPlacedLetters()
{
    const QString before = QStringLiteral("CASA.\n"
                                          "....x\n"
                                          "LA CA\n"
                                          "Ü....");
    Grid grid = GridFromRows(before);
    Grid temp(grid.rows(), grid.cols(), kNoCell);
    ClockRandom random(7);
    const QString text = CompleteGrid(grid, temp, random);

    QCOMPARE(RowsOf(temp), before);
    for (int c = 0; c <= temp.cols(); ++c)
        QCOMPARE(temp.at(0, c), kNoCell); // row 0 of the solution is left alone
    const Grid original = GridFromRows(before);
    for (int r = 1; r <= grid.rows(); ++r) {
        for (int c = 1; c <= grid.cols(); ++c) {
            if (original.at(r, c) == kEmptyCell)
                QVERIFY(grid.at(r, c) >= U'A' && grid.at(r, c) <= U'Z');
            else
                QCOMPARE(grid.at(r, c), original.at(r, c));
        }
    }
    QCOMPARE(grid.at(0, 0), kEmptyCell);
    QCOMPARE(text, GridText(grid));
}

QTEST_GUILESS_MAIN(TestCompletion)
#include "tst_completion.moc"
