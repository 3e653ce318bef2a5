#include "completion.h"
#include "fixtures.h"
#include "placement.h"
#include "scriptedrandom.h"

#include <QTest>

#include <algorithm>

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
    void fillAlphabet_data();
    void fillAlphabet();
    void noFillLetterCompletesAListedWord_data();
    void noFillLetterCompletesAListedWord();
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

// Completion keeps every placed character, fills only "." cells and only from the fill alphabet
// (A-Z, and here the x and Ü of the placed words), and the solution holds what the grid held
// before.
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
                QVERIFY((grid.at(r, c) >= U'A' && grid.at(r, c) <= U'Z') || grid.at(r, c) == U'x'
                        || grid.at(r, c) == U'Ü');
            else
                QCOMPARE(grid.at(r, c), original.at(r, c));
        }
    }
    QCOMPARE(grid.at(0, 0), kEmptyCell);
    QCOMPARE(text, GridText(grid));
}

void TestCompletion::fillAlphabet_data()
{
    QTest::addColumn<QString>("placed"); // one row
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("fill"); // what the empty cells get, in code point order
    QTest::addColumn<int>("size");     // of the alphabet

    // Only A-Z in the words: 26 characters, and the draw picks as it always has.
    QTest::newRow("A-Z only, 0") << "CASA ." << 0.0 << "A" << 26;
    QTest::newRow("A-Z only, largest") << "CASA ." << kLargestDraw << "Z" << 26;
    // CITTÀ and L'APE add the apostrophe and À, after Z in code point order; the blank and "."
    // never come in. Each stands in the fill once before any draw from the alphabet: of the three
    // empty cells, the third has the draw.
    QTest::newRow("k = 2, 0") << "CITTÀL'APE..." << 0.0 << "'AÀ" << 28;
    QTest::newRow("k = 2, index 26") << "CITTÀL'APE..." << 26.5 / 28 << "''À" << 28;
    QTest::newRow("k = 2, largest") << "CITTÀL'APE..." << kLargestDraw << "'ÀÀ" << 28;
    QTest::newRow("a digit") << "ROMA2.." << 26.5 / 27 << "22" << 27;
    // Twice in the words, twice in the fill.
    QTest::newRow("a digit twice") << "R2D2..." << 0.0 << "22A" << 27;
    // No room left: the word's character stays the only one.
    QTest::newRow("no empty cell") << "CITTÀ" << 0.0 << "" << 27;
}

void TestCompletion::fillAlphabet()
{
    QFETCH(QString, placed);
    QFETCH(double, draw);
    QFETCH(QString, fill);
    QFETCH(int, size);

    Grid grid = GridFromRows(placed);
    QCOMPARE(int(FillAlphabet(grid).size()), size);
    Grid temp(grid.rows(), grid.cols(), kNoCell);
    ScriptedRandom random({draw});
    CompleteGrid(grid, temp, random);
    std::u32string filled;
    for (int col = 1; col <= grid.cols(); ++col) {
        if (temp.at(1, col) == kEmptyCell)
            filled += grid.at(1, col);
    }
    std::sort(filled.begin(), filled.end());
    QCOMPARE(QString::fromStdU32String(filled), fill);
}

void TestCompletion::noFillLetterCompletesAListedWord_data()
{
    QTest::addColumn<QString>("placed");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<long>("draws");

    // Every draw is 0: A, unless A is refused, then B (the first of the 25 left).
    QTest::newRow("forwards") << "CAS." << QStringList{"CASA"} << "CASB" << 2L;
    QTest::newRow("backwards") << ".SAC" << QStringList{"CASA"} << "BSAC" << 2L;
    QTest::newRow("on a diagonal")
        << "C...\n.A..\n..S.\n...." << QStringList{"CASA"} << "CAAA\nAAAA\nAASA\nAAAB" << 14L;
    QTest::newRow("a word not listed may form") << "CAS." << QStringList{"CASO"} << "CASA" << 1L;
    // A refused letter is not drawn again: A then B are refused, C stays.
    QTest::newRow("two refused") << "CAS." << QStringList{"CASA", "CASB"} << "CASC" << 3L;
    // Every letter refused: the last draw stays.
    QStringList everyLetter;
    for (char c = 'A'; c <= 'Z'; ++c)
        everyLetter << QStringLiteral("CAS") + QLatin1Char(c);
    QTest::newRow("every letter refused") << "CAS." << everyLetter << "CASZ" << 26L;
    // ORO inside TESORO was laid: the fill only keeps from making another one.
    QTest::newRow("a word inside a laid word")
        << "TESORO.\n...ORO." << QStringList{"TESORO", "ORO"} << "TESOROA\nAAAOROA" << 5L;
    // À takes the first empty cell, the only one where the 2 of RE2 completes no word: À moves
    // to the other, and the 2 stands.
    QTest::newRow("a decoy moves to make room")
        << "CITTÀ\nRE2.Q\nRE.ZZ" << QStringList{"CITTÀ", "RE2"} << "CITTÀ\nRE22Q\nREÀZZ" << 2L;
    // The only empty cell would complete RE2: no 2 stands in the fill.
    QTest::newRow("a decoy with no cell") << "RE2\nRE." << QStringList{"RE2"} << "RE2\nREA" << 2L;
}

void TestCompletion::noFillLetterCompletesAListedWord()
{
    QFETCH(QString, placed);
    QFETCH(QStringList, listed);
    QFETCH(QString, finished);
    QFETCH(long, draws);

    Grid grid = GridFromRows(placed);
    Grid temp(grid.rows(), grid.cols(), kNoCell);
    ScriptedRandom random({0.0});
    CompleteGrid(grid, temp, random, listed);
    QCOMPARE(RowsOf(grid), finished);
    QCOMPARE(random.draws(), draws);
    QCOMPARE(RowsOf(temp), placed);
}

QTEST_GUILESS_MAIN(TestCompletion)
#include "tst_completion.moc"
