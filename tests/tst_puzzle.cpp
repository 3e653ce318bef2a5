// The puzzle being made, without a window: what each operation does at each stage of the work,
// the count of characters left, the list's order and which words the grid on show lacks.
#include "puzzle.h"
#include "readingcheck.h"
#include "scriptedrandom.h"
#include "seeds.h"

#include "completion.h"
#include "fixtures.h"
#include "texts.h"

#include <QLocale>
#include <QTest>

#include <map>
#include <random>

using namespace vg;

namespace {

// Three draws a try (row, column, direction): every try at (1, 1) left to right, so only the
// first word of the placement order finds a place, and a later one only over the same letters.
const std::vector<double> kOnlyRowOne{0.0};
// Tries at (1, 1) and (4, 1) in turn, left to right: two words of different letters fit.
const std::vector<double> kRowsOneAndFour{0.0, 0.0, 0.0, 0.3, 0.0, 0.0};

enum class Operation { SetSize, AddWord, RemoveWord, Clear, SetUp, Complete };

// A 10 x 10 puzzle of GATTO and CANE brought to the stage, by the operations a user goes
// through.
Puzzle puzzleAt(Stage stage)
{
    Puzzle puzzle;
    puzzle.setSize(u"10", u"10");
    if (stage == Stage::Sizing)
        return puzzle;
    puzzle.addWord(u"gatto");
    puzzle.addWord(u"cane");
    if (stage == Stage::Listing)
        return puzzle;
    ScriptedRandom random(kRowsOneAndFour);
    puzzle.setUp(random);
    if (stage == Stage::Completed)
        puzzle.complete(random);
    return puzzle;
}

// Whether every character of the laid words outside A to Z could stand once more in the empty
// cells of the solution, each where it alone completes no listed word (read here cell by cell):
// a matching of the characters to the cells, found by augmenting paths.
bool DecoysFit(const Puzzle &puzzle)
{
    const Grid &solution = puzzle.solution();
    std::vector<Cell> decoys;
    std::vector<std::pair<int, int>> empty;
    for (int row = 1; row <= solution.rows(); ++row) {
        for (int col = 1; col <= solution.cols(); ++col) {
            const Cell c = solution.at(row, col);
            if (c == kEmptyCell)
                empty.emplace_back(row, col);
            else if (!(c >= U'A' && c <= U'Z'))
                decoys.push_back(c);
        }
    }
    if (decoys.size() > empty.size())
        return false;
    std::vector<Word> words;
    for (const QString &text : puzzle.words())
        words.push_back(CellsOf(text));
    // Whether the character at the cell, with every other empty cell still empty, makes a
    // listed word read through it.
    Grid grid = solution;
    const auto completes = [&](std::pair<int, int> at, Cell c) {
        grid.set(at.first, at.second, c);
        bool reads = false;
        for (const Word &word : words) {
            const auto n = static_cast<int>(word.size());
            for (int k = 0; k < n && !reads; ++k) {
                if (word[std::size_t(k)] != c)
                    continue;
                for (int d = kFirstDirection; d <= kLastDirection && !reads; ++d) {
                    const Step step = DirectionStep(d);
                    bool all = true;
                    for (int j = 0; j < n && all; ++j) {
                        const int r = at.first + (j - k) * step.row;
                        const int col = at.second + (j - k) * step.col;
                        all = grid.isPuzzleCell(r, col) && grid.at(r, col) == word[std::size_t(j)];
                    }
                    reads = all;
                }
            }
        }
        grid.set(at.first, at.second, kEmptyCell);
        return reads;
    };
    std::vector<std::vector<std::size_t>> allowed(decoys.size());
    for (std::size_t d = 0; d < decoys.size(); ++d) {
        for (std::size_t e = 0; e < empty.size(); ++e) {
            if (!completes(empty[e], decoys[d]))
                allowed[d].push_back(e);
        }
    }
    std::vector<int> holder(empty.size(), -1);
    std::vector<bool> seen;
    const auto augment = [&](auto &self, std::size_t d) -> bool {
        for (const std::size_t e : allowed[d]) {
            if (seen[e])
                continue;
            seen[e] = true;
            if (holder[e] < 0 || self(self, std::size_t(holder[e]))) {
                holder[e] = int(d);
                return true;
            }
        }
        return false;
    };
    for (std::size_t d = 0; d < decoys.size(); ++d) {
        seen.assign(empty.size(), false);
        if (!augment(augment, d))
            return false;
    }
    return true;
}

} // namespace

class TestPuzzle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void operations_data();
    void operations();
    void controls_data();
    void controls();
    void stagesReachTheirControls();
    void removalNeedsASelectedWord_data();
    void removalNeedsASelectedWord();
    void availableCharsAndEntry();
    void refusedWordsChangeNothing_data();
    void refusedWordsChangeNothing();
    void enteringAText_data();
    void enteringAText();
    void aHundredWordsAtMost();
    void removeOutOfRange();
    void wordsInCollationOrder();
    void clearKeepsTitleModeAndSize();
    void listStateChanges_data();
    void listStateChanges();
    void restoreBringsTitleSizeAndMode_data();
    void restoreBringsTitleSizeAndMode();
    void wordsNotInTheGrid();
    void setUpUsesTheSizeAndMode_data();
    void setUpUsesTheSizeAndMode();
    void fairPuzzles_data();
    void fairPuzzles();
    void readingCheck_data();
    void readingCheck();
};

void TestPuzzle::initTestCase()
{
    // The list sorts by the collation of the user's language.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void TestPuzzle::operations_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("done");
    QTest::addColumn<Stage>("after");
    QTest::addColumn<bool>("printable"); // afterwards

    using O = Operation;
    using S = Stage;
    const struct
    {
        const char *name;
        S stage;
        O operation;
        bool done;
        S after;
        bool printable;
    } rows[] = {
        {"sizing: size", S::Sizing, O::SetSize, true, S::Sizing, false},
        {"sizing: word", S::Sizing, O::AddWord, true, S::Listing, false},
        {"sizing: remove", S::Sizing, O::RemoveWord, false, S::Sizing, false},
        {"sizing: clear", S::Sizing, O::Clear, true, S::Sizing, false},
        {"sizing: set-up", S::Sizing, O::SetUp, false, S::Sizing, false},
        {"sizing: complete", S::Sizing, O::Complete, false, S::Sizing, false},
        {"listing: size is locked", S::Listing, O::SetSize, false, S::Listing, false},
        {"listing: word", S::Listing, O::AddWord, true, S::Listing, false},
        {"listing: remove", S::Listing, O::RemoveWord, true, S::Listing, false},
        {"listing: clear", S::Listing, O::Clear, true, S::Sizing, false},
        {"listing: set-up", S::Listing, O::SetUp, true, S::SetUp, false},
        {"listing: complete", S::Listing, O::Complete, false, S::Listing, false},
        {"set up: size is locked", S::SetUp, O::SetSize, false, S::SetUp, false},
        {"set up: word", S::SetUp, O::AddWord, true, S::SetUp, false},
        {"set up: remove", S::SetUp, O::RemoveWord, true, S::SetUp, false},
        {"set up: clear", S::SetUp, O::Clear, true, S::Sizing, false},
        {"set up: set-up again", S::SetUp, O::SetUp, true, S::SetUp, false},
        {"set up: complete", S::SetUp, O::Complete, true, S::Completed, true},
        {"completed: size is locked", S::Completed, O::SetSize, false, S::Completed, true},
        {"completed: a word is not in the grid", S::Completed, O::AddWord, true, S::Completed,
         false},
        {"completed: remove keeps it printable", S::Completed, O::RemoveWord, true, S::Completed,
         true},
        {"completed: clear", S::Completed, O::Clear, true, S::Sizing, false},
        {"completed: set-up", S::Completed, O::SetUp, true, S::SetUp, false},
        {"completed: complete once only", S::Completed, O::Complete, false, S::Completed, true},
        {"completed, a word added: removing another keeps it unprintable", S::Completed,
         O::RemoveWord, true, S::Completed, false},
        // CANE again goes after the first CANE, which the removal takes: the grid holds CANE.
        {"completed, CANE added again: removing the first keeps it printable", S::Completed,
         O::RemoveWord, true, S::Completed, true},
        // APE goes first in the list, where the removal takes it away again.
        {"completed, APE added: removing it makes it printable again", S::Completed, O::RemoveWord,
         true, S::Completed, true},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.name) << row.stage << row.operation << row.done << row.after
                                << row.printable;
    }
}

void TestPuzzle::operations()
{
    QFETCH(Stage, stage);
    QFETCH(Operation, operation);
    QFETCH(bool, done);
    QFETCH(Stage, after);
    QFETCH(bool, printable);

    Puzzle puzzle = puzzleAt(stage);
    QCOMPARE(puzzle.stage(), stage);
    if (QByteArray(QTest::currentDataTag()).contains("a word added"))
        puzzle.addWord(u"topo");
    if (QByteArray(QTest::currentDataTag()).contains("APE added"))
        puzzle.addWord(u"ape");
    if (QByteArray(QTest::currentDataTag()).contains("CANE added again"))
        puzzle.addWord(u"cane");
    const QStringList wordsBefore = puzzle.words();
    const Grid gridBefore = puzzle.grid();
    const int restores = puzzle.restores();
    ScriptedRandom random(kRowsOneAndFour);
    bool ran = false;
    switch (operation) {
    case Operation::SetSize:
        ran = puzzle.setSize(u"12", u"12");
        QCOMPARE(puzzle.size().rows, ran ? 12 : 10);
        break;
    case Operation::AddWord:
        ran = puzzle.addWord(u"topo").outcome == WordAdded::Outcome::Accepted;
        QCOMPARE(puzzle.words().contains(QStringLiteral("TOPO")), ran);
        break;
    case Operation::RemoveWord:
        ran = puzzle.removeWord(0);
        QCOMPARE(puzzle.words().size(), wordsBefore.size() - (ran ? 1 : 0));
        break;
    case Operation::Clear:
        puzzle.clear();
        ran = true;
        QVERIFY(puzzle.words().isEmpty());
        break;
    case Operation::SetUp: ran = puzzle.setUp(random).done; break;
    case Operation::Complete:
        ran = puzzle.complete(random);
        // Completion fills the grid and keeps what it was as the solution.
        if (ran) {
            QCOMPARE(GridText(puzzle.solution()), GridText(gridBefore));
            QVERIFY(!GridText(puzzle.grid()).contains(QLatin1Char('.')));
        }
        break;
    }
    QCOMPARE(ran, done);
    QCOMPARE(puzzle.stage(), after);
    QCOMPARE(puzzle.printable(), printable);
    // Only a restore gives the window's fields a title, a size and a mode to show: after any of
    // these, the fields stay as the user has them.
    QCOMPARE(puzzle.restores(), restores);
    // A refused operation leaves the words and the grid as they were.
    if (!ran) {
        QCOMPARE(puzzle.words(), wordsBefore);
        QCOMPARE(puzzle.grid(), gridBefore);
    }
}

void TestPuzzle::controls_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<bool>("roomLeft");
    QTest::addColumn<bool>("wordAdded"); // since completion
    // One letter a control, "." where it is off: S set-up, M completion, C clear-all, P
    // print-and-save, Z the size fields, E word entry, G the grid on show, A the answer key, K the
    // chiave.
    QTest::addColumn<QString>("states");

    QTest::newRow("start-up") << Stage::Sizing << true << false << "....ZE...";
    // The size rule alone never closes entry: on a size of 0 every word is refused as too long.
    QTest::newRow("start-up, size 0") << Stage::Sizing << false << false << "....ZE...";
    QTest::newRow("words listed") << Stage::Listing << true << false << "S.C..E..K";
    QTest::newRow("used up") << Stage::Listing << false << false << "S.C.....K";
    QTest::newRow("set up") << Stage::SetUp << true << false << "SMC..EG.K";
    QTest::newRow("set up, used up") << Stage::SetUp << false << false << "SMC...G.K";
    QTest::newRow("completed") << Stage::Completed << true << false << "S.CP.EGA.";
    QTest::newRow("a word added after completion")
        << Stage::Completed << true << true << "S.C..EGA.";
}

void TestPuzzle::controls()
{
    QFETCH(Stage, stage);
    QFETCH(bool, roomLeft);
    QFETCH(bool, wordAdded);
    QFETCH(QString, states);

    const ControlStates c = ControlsFor(stage, roomLeft, wordAdded);
    const bool flags[] = {c.setUp, c.complete,  c.clearAll,  c.printAndSave, c.sizeFields,
                          c.entry, c.gridShown, c.answerKey, c.chiave};
    const QString letters = QStringLiteral("SMCPZEGAK");
    QString shown;
    for (qsizetype i = 0; i < letters.size(); ++i)
        shown += flags[i] ? letters[i] : QChar(u'.');
    QCOMPARE(shown, states);
}

void TestPuzzle::stagesReachTheirControls()
{
    // The puzzle's own state gives the same controls as the table.
    for (const Stage stage : {Stage::Sizing, Stage::Listing, Stage::SetUp, Stage::Completed}) {
        const Puzzle puzzle = puzzleAt(stage);
        QCOMPARE(ControlsFor(puzzle), ControlsFor(stage, true, false));
    }
    Puzzle added = puzzleAt(Stage::Completed);
    added.addWord(u"topo");
    QCOMPARE(ControlsFor(added), ControlsFor(Stage::Completed, true, true));
    // 100 cells, 9 of them for the two words: ten words of 10 letters use the rest up.
    Puzzle usedUp = puzzleAt(Stage::SetUp);
    for (int i = 0; i < 10; ++i)
        usedUp.addWord(u"abcdefghij");
    QVERIFY(!usedUp.entryOpen());
    QCOMPARE(ControlsFor(usedUp), ControlsFor(Stage::SetUp, false, false));
}

void TestPuzzle::removalNeedsASelectedWord_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("removable");

    QTest::newRow("nothing selected") << Stage::Listing << -1 << false;
    QTest::newRow("the first word") << Stage::Listing << 0 << true;
    QTest::newRow("the last word") << Stage::Listing << 1 << true;
    // The window's selection of a row the list has just lost.
    QTest::newRow("past the list's end") << Stage::Listing << 2 << false;
    QTest::newRow("after completion") << Stage::Completed << 0 << true;
    QTest::newRow("nothing selected after completion") << Stage::Completed << -1 << false;
}

// Only a selected word can be removed, in every stage; the rest of the controls do not depend on
// the selection.
void TestPuzzle::removalNeedsASelectedWord()
{
    QFETCH(Stage, stage);
    QFETCH(int, selected);
    QFETCH(bool, removable);
    const Puzzle puzzle = puzzleAt(stage);
    QCOMPARE(puzzle.words().size(), 2);
    ControlStates states = ControlsFor(puzzle, selected);
    QCOMPARE(states.remove, removable);
    states.remove = false;
    QCOMPARE(states, ControlsFor(puzzle));
}

// The count is always the cells less the letters of the listed words: a word that overruns the
// grid closes entry, and removing a word gives the true remainder.
void TestPuzzle::availableCharsAndEntry()
{
    Puzzle puzzle;
    QCOMPARE(puzzle.availableChars(), 441);
    QVERIFY(puzzle.setSize(u"10", u"10"));
    QCOMPARE(puzzle.availableChars(), 100);
    for (int i = 0; i < 9; ++i)
        QVERIFY(!puzzle.addWord(u"abcdefghij").usedUp);
    QVERIFY(!puzzle.addWord(u"abcdefgh").usedUp);
    QCOMPARE(puzzle.availableChars(), 2);
    QVERIFY(puzzle.entryOpen());

    const WordAdded overrun = puzzle.addWord(u"vwxyz");
    QCOMPARE(overrun.outcome, WordAdded::Outcome::Accepted);
    QVERIFY(overrun.usedUp);
    QCOMPARE(puzzle.availableChars(), -3);
    QVERIFY(!puzzle.entryOpen());
    // No word goes in while entry is stopped.
    QCOMPARE(puzzle.addWord(u"abc").outcome, WordAdded::Outcome::Closed);
    QCOMPARE(puzzle.words().size(), 11);

    QVERIFY(puzzle.removeWord(static_cast<int>(puzzle.words().indexOf(QStringLiteral("VWXYZ")))));
    QCOMPARE(puzzle.availableChars(), 2);
    QVERIFY(puzzle.entryOpen());

    // Blanks and full stops take no cell; an accented letter or one beyond the BMP is one.
    Puzzle counted;
    counted.addWord(u"  casa ");
    counted.addWord(u"città");
#ifdef Q_OS_WIN
    counted.addWord(QStringLiteral("ok\u00C0")); // the system's files hold no letter beyond
#else
    counted.addWord(QStringLiteral("ok\U00010400"));
#endif
    counted.addWord(u"fiume po");
    counted.addWord(u"s.p.q.r.");
    QCOMPARE(counted.availableChars(), 441 - 4 - 5 - 3 - 7 - 4);
}

void TestPuzzle::refusedWordsChangeNothing_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<WordAdded::Outcome>("outcome");

    QTest::newRow("too short") << "21"
                               << "ab" << WordAdded::Outcome::TooShort;
    QTest::newRow("blanks only") << "21"
                                 << "   " << WordAdded::Outcome::Empty;
    QTest::newRow("too long") << "10" << QString(11, u'a') << WordAdded::Outcome::TooLong;
    QTest::newRow("too long for 12.5")
        << "12.5" << QString(13, u'a') << WordAdded::Outcome::TooLong;
    QTest::newRow("anything on size 0") << "0"
                                        << "abc" << WordAdded::Outcome::TooLong;
    QTest::newRow("a letter apart from its accent")
        << "21" << QStringLiteral("x\u0301yz") << WordAdded::Outcome::UnfitCharacter;
}

void TestPuzzle::refusedWordsChangeNothing()
{
    QFETCH(QString, size);
    QFETCH(QString, typed);
    QFETCH(WordAdded::Outcome, outcome);

    Puzzle puzzle;
    QVERIFY(puzzle.setSize(size, size));
    const long long available = puzzle.availableChars();
    const WordAdded added = puzzle.addWord(typed);
    QCOMPARE(added.outcome, outcome);
    QVERIFY(puzzle.words().isEmpty());
    QCOMPARE(puzzle.availableChars(), available);
    // The size stays open: no word was accepted.
    QCOMPARE(puzzle.stage(), Stage::Sizing);
    QVERIFY(puzzle.setSize(u"15", u"15"));
}

void TestPuzzle::enteringAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("rest");

    const QString tooShort = TooShortText();
    QTest::newRow("one word") << "gatto" << QStringList{"GATTO"} << QString() << QString();
    QTest::newRow("a list, by lines and commas")
        << "cane, gatto\r\ntopo,\n"
        << QStringList{"CANE", "GATTO", "TOPO"} << QString() << QString();
    QTest::newRow("blanks only, left as they are")
        << " \n " << QStringList{} << QString() << " \n ";
    QTest::newRow("one refused line stays exactly as typed")
        << " ab " << QStringList{} << tooShort << " ab ";
    QTest::newRow("the refused line and those after it stay")
        << "cane\nab\ngatto" << QStringList{"CANE"}
        << PastedWordRefusedText(QStringLiteral("ab"), tooShort) << "ab\ngatto";
    QTest::newRow("after a comma too")
        << "cane, ab, gatto" << QStringList{"CANE"}
        << PastedWordRefusedText(QStringLiteral("ab"), tooShort) << " ab, gatto";
    QTest::newRow("too long for 10 x 10")
        << "abcdefghijk" << QStringList{} << TooLongText(SizeRule(u"10", u"10")) << "abcdefghijk";
    // Ten words of ten letters fill the 100 cells: the rest waits for a removal.
    QStringList tens;
    for (char c = 'a'; c < 'a' + 10; ++c)
        tens << QString(10, QLatin1Char(c));
    QStringList listed;
    for (const QString &ten : std::as_const(tens))
        listed << ten.toUpper();
    // The message names where the list stopped.
    QTest::newRow("used up") << (tens.join(u',') + QStringLiteral(",gatto,\ntopo")) << listed
                             << PastedWordRefusedText(QStringLiteral("gatto"), UsedUpText())
                             << "gatto,\ntopo";
    QTest::newRow("used up by the last word")
        << (tens.join(u',') + QStringLiteral(",\n ")) << listed << UsedUpText() << QString();
}

// What Enter does with the entry field's text, line after line.
void TestPuzzle::enteringAText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    QFETCH(QString, message);
    QFETCH(QString, rest);

    Puzzle puzzle;
    QVERIFY(puzzle.setSize(u"10", u"10"));
    const TextEntered entered = puzzle.enterText(text);
    QCOMPARE(puzzle.words(), listed);
    QCOMPARE(entered.accepted, int(listed.size()));
    QCOMPARE(entered.message, message);
    QCOMPARE(entered.rest, rest);
}

// At most 100 words, so that set-up tries every one; removing one makes room again.
void TestPuzzle::aHundredWordsAtMost()
{
    Puzzle puzzle;
    for (int i = 0; i < 100; ++i) {
        const QString word = QString(QChar(u'B' + i / 26)) + QChar(u'A' + i % 26) + u'X';
        QCOMPARE(puzzle.addWord(word).outcome, WordAdded::Outcome::Accepted);
    }
    const long long available = puzzle.availableChars();
    QCOMPARE(puzzle.addWord(u"zzz").outcome, WordAdded::Outcome::TooMany);
    // A blank line is still no word at all.
    QCOMPARE(puzzle.addWord(u"  ").outcome, WordAdded::Outcome::Empty);
    QCOMPARE(puzzle.words().size(), 100);
    QCOMPARE(puzzle.availableChars(), available);
    QVERIFY(puzzle.removeWord(0));
    QCOMPARE(puzzle.addWord(u"zzz").outcome, WordAdded::Outcome::Accepted);
}

void TestPuzzle::removeOutOfRange()
{
    Puzzle puzzle = puzzleAt(Stage::SetUp);
    QVERIFY(!puzzle.removeWord(-1));
    QVERIFY(!puzzle.removeWord(2));
    QCOMPARE(puzzle.words().size(), 2);
    QVERIFY(!puzzle.notInGrid(-1) && !puzzle.notInGrid(2));
}

void TestPuzzle::wordsInCollationOrder()
{
    Puzzle puzzle;
    QCOMPARE(puzzle.addWord(u"zebra").index, 0);
    QCOMPARE(puzzle.addWord(u"àncora").index, 0);
    QCOMPARE(puzzle.addWord(u"banana").index, 1);
    QCOMPARE(puzzle.addWord(u"Ape").index, 1);
    // À sorts with A, not after Z as its character code would have it.
    QCOMPARE(puzzle.words(), (QStringList{"ÀNCORA", "APE", "BANANA", "ZEBRA"}));
    // A repeated word stands twice, after the one already listed.
    const WordAdded again = puzzle.addWord(u"  banana ");
    QCOMPARE(again.word, QStringLiteral("BANANA"));
    QCOMPARE(again.index, 3);
    QCOMPARE(puzzle.words(), (QStringList{"ÀNCORA", "APE", "BANANA", "BANANA", "ZEBRA"}));
}

void TestPuzzle::clearKeepsTitleModeAndSize()
{
    Puzzle puzzle = puzzleAt(Stage::Completed);
    puzzle.setTitle(QStringLiteral("ANIMALI"));
    puzzle.setEasy(false);
    puzzle.clear();
    QCOMPARE(puzzle.stage(), Stage::Sizing);
    QVERIFY(puzzle.words().isEmpty());
    QCOMPARE(puzzle.title(), QStringLiteral("ANIMALI"));
    QVERIFY(!puzzle.easy());
    QCOMPARE(puzzle.size().rows, 10);
    QCOMPARE(puzzle.availableChars(), 100);
    QVERIFY(puzzle.entryOpen());
}

enum class Change { TitleAndMode, SameSize, AnotherSize, AddWord, RemoveWord, Clear, SetUp };

void TestPuzzle::listStateChanges_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");

    QTest::newRow("title and mode") << Stage::Completed << Change::TitleAndMode << true;
    QTest::newRow("the same size") << Stage::Sizing << Change::SameSize << true;
    QTest::newRow("another size") << Stage::Sizing << Change::AnotherSize << false;
    QTest::newRow("a word") << Stage::Listing << Change::AddWord << false;
    QTest::newRow("a removal") << Stage::Completed << Change::RemoveWord << false;
    QTest::newRow("clear-all") << Stage::Listing << Change::Clear << false;
    // Another revision, and nothing else to show for it.
    QTest::newRow("clear-all of an empty list") << Stage::Sizing << Change::Clear << true;
    QTest::newRow("another grid of the same list") << Stage::SetUp << Change::SetUp << false;
}

// What the list's undo history takes as a step: anything it brings back but the title and the
// mode, which are the user's fields.
void TestPuzzle::listStateChanges()
{
    QFETCH(Stage, stage);
    QFETCH(Change, change);
    QFETCH(bool, same);

    const Puzzle before = puzzleAt(stage);
    Puzzle puzzle = before;
    // The draws of the first set-up: the same words in the grid, another grid all the same.
    ScriptedRandom random(kRowsOneAndFour);
    switch (change) {
    case Change::TitleAndMode:
        puzzle.setTitle(QStringLiteral("ANIMALI"));
        puzzle.setEasy(false);
        break;
    case Change::SameSize: QVERIFY(puzzle.setSize(u"10", u"10")); break;
    case Change::AnotherSize: QVERIFY(puzzle.setSize(u"12", u"12")); break;
    case Change::AddWord: puzzle.addWord(u"topo"); break;
    case Change::RemoveWord: QVERIFY(puzzle.removeWord(0)); break;
    case Change::Clear: puzzle.clear(); break;
    case Change::SetUp: QVERIFY(puzzle.setUp(random).done); break;
    }
    QCOMPARE(puzzle.sameListState(before), same);
    QCOMPARE(before.sameListState(puzzle), same);
}

void TestPuzzle::restoreBringsTitleSizeAndMode_data()
{
    QTest::addColumn<QString>("laid");
    QTest::addColumn<bool>("easy");
    QTest::newRow("across: easy") << "CANE" << true;
    QTest::newRow("down a diagonal: hard") << "C...\n.A..\n..N.\n...E" << false;
}

// A puzzle restored over one being made brings its own title, size and mode, which the window's
// fields then show in place of what they held: the size as the digits a user types.
void TestPuzzle::restoreBringsTitleSizeAndMode()
{
    QFETCH(QString, laid);
    QFETCH(bool, easy);

    Puzzle puzzle = puzzleAt(Stage::Listing);
    puzzle.setTitle(QStringLiteral("MARE"));
    puzzle.setEasy(!easy);
    const int restores = puzzle.restores();
    const Grid rows = GridFromRows(laid);
    Grid grid(12, 12, U'X');
    Grid solution(12, 12, kEmptyCell);
    for (int r = 1; r <= rows.rows(); ++r) {
        for (int c = 1; c <= rows.cols(); ++c) {
            if (rows.at(r, c) != kEmptyCell) {
                grid.set(r, c, rows.at(r, c));
                solution.set(r, c, rows.at(r, c));
            }
        }
    }
    puzzle.restore(QStringLiteral("ZOO"), 12, {QStringLiteral("CANE")}, grid, solution);
    QVERIFY(puzzle.restores() != restores);
    QCOMPARE(SettingFieldsFor(puzzle), (SettingFields{QStringLiteral("ZOO"), QStringLiteral("12"),
                                                      QStringLiteral("12"), easy}));
}

void TestPuzzle::wordsNotInTheGrid()
{
    Puzzle puzzle;
    puzzle.setSize(u"10", u"10");
    puzzle.addWord(u"gatto");
    puzzle.addWord(u"cane");
    puzzle.addWord(u"topo");
    // No grid laid: nothing is missing from it.
    QVERIFY(!puzzle.notInGrid(0) && !puzzle.notInGrid(1) && !puzzle.notInGrid(2));

    ScriptedRandom random(kOnlyRowOne);
    const SetUpDone setUp = puzzle.setUp(random);
    QVERIFY(setUp.done);
    // CANE, GATTO, TOPO: only GATTO, the longest, found a place.
    QCOMPARE(setUp.unplaced, (std::vector<int>{0, 2}));
    QVERIFY(puzzle.notInGrid(0) && !puzzle.notInGrid(1) && puzzle.notInGrid(2));

    // A removed word takes its mark with it; a word added after set-up is not in the grid.
    QVERIFY(puzzle.removeWord(0));
    QCOMPARE(puzzle.words(), (QStringList{"GATTO", "TOPO"}));
    QVERIFY(!puzzle.notInGrid(0) && puzzle.notInGrid(1));
    QCOMPARE(puzzle.addWord(u"mare").index, 1);
    QVERIFY(!puzzle.notInGrid(0) && puzzle.notInGrid(1) && puzzle.notInGrid(2));

    // A new set-up judges every word again.
    random.replay(kRowsOneAndFour);
    puzzle.removeWord(1);
    QCOMPARE(puzzle.setUp(random).unplaced, std::vector<int>{});
    QVERIFY(!puzzle.notInGrid(0) && !puzzle.notInGrid(1));

    // Every word removed: set-up has nothing to lay, and the grid stays as it was.
    puzzle.removeWord(0);
    puzzle.removeWord(0);
    const Grid grid = puzzle.grid();
    QVERIFY(!puzzle.setUp(random).done);
    QCOMPARE(puzzle.grid(), grid);
}

void TestPuzzle::setUpUsesTheSizeAndMode_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<int>("side"); // of the grid laid
    QTest::addColumn<bool>("placed");

    // Every draw is the largest below 1: the last row and column of the draws' range, and the
    // mode's last direction: 4 (upwards) fits from the corner, 8 (up and to the right) never.
    QTest::newRow("10, easy") << "10" << true << 10 << true;
    QTest::newRow("21, easy") << "21" << true << 21 << true;
    QTest::newRow("10, hard") << "10" << false << 10 << false;
    // 12.5 lays a 12 x 12 grid; the draws reach the text's own 12.5, so row 13, beyond the grid:
    // every try fails.
    QTest::newRow("12.5, easy") << "12.5" << true << 12 << false;
}

void TestPuzzle::setUpUsesTheSizeAndMode()
{
    QFETCH(QString, size);
    QFETCH(bool, easy);
    QFETCH(int, side);
    QFETCH(bool, placed);

    Puzzle puzzle;
    puzzle.setSize(size, size);
    puzzle.setEasy(easy);
    puzzle.addWord(u"abc");
    ScriptedRandom random({kLargestDraw});
    QVERIFY(puzzle.setUp(random).done);
    QCOMPARE(puzzle.grid().rows(), side);
    QCOMPARE(puzzle.grid().cols(), side);
    QCOMPARE(puzzle.placementList(), (QStringList{QString(), QStringLiteral("ABC")}));
    QCOMPARE(!puzzle.notInGrid(0), placed);
    QCOMPARE(puzzle.grid().at(side, side), placed ? U'A' : kEmptyCell);
    QCOMPARE(puzzle.grid().at(side - 2, side), placed ? U'C' : kEmptyCell);
}

void TestPuzzle::fairPuzzles_data()
{
    QTest::addColumn<bool>("easy");
    QTest::addColumn<bool>("crowded");
    QTest::newRow("easy") << true << false;
    QTest::newRow("hard") << false << false;
    // More letters than the grid holds: runs leave words out, and their repairs move laid words.
    QTest::newRow("easy, crowded") << true << true;
    QTest::newRow("hard, crowded") << false << true;
}

// Real puzzles of short Italian words, 10 to 21 a side: every listed word in the grid reads in
// the finished grid exactly as many times as it is listed (ORO hidden inside TESORO reads once; a
// word listed twice, twice), unless it reads inside more laid words than that; and every fill
// character comes from the fill's alphabet.
void TestPuzzle::fairPuzzles()
{
    QFETCH(bool, easy);
    QFETCH(bool, crowded);
    const QStringList pool{
        "ape",    "bue",   "oca",   "oro",    "sole", "mare", "casa",  "gatto", "cane",
        "topo",   "luna",  "pane",  "vino",   "rana", "orso", "leone", "tigre", "zebra",
        "mucca",  "capra", "asino", "gallo",  "rosa", "nave", "treno", "città", "caffè",
        "perché", "virtù", "l'ape", "tesoro", "anna", "otto", "ala",   "era",   "remo",
        "mela",   "pera",  "uva",   "sale",   "olio", "re2",
    };
    // Long words crowd the grid first; some hold short ones (SOLE in GIRASOLE, ORO in POMODORO),
    // and a run that leaves them out gives the short ones places of their own.
    const QStringList longWords{"primavera",  "girasole",  "pomodoro", "arcobaleno", "calendario",
                                "bicicletta", "temporale", "montagna", "cavallo",    "elefante"};
    const std::uint64_t first = FirstSeed((easy ? 110000 : 120000) + (crowded ? 20000 : 0));
    for (int round = 0; round < (crowded ? 250 : 150); ++round) {
        const std::uint64_t seed = first + std::uint64_t(round);
        const ReplayOnFailure replay(seed);
        std::mt19937 make(static_cast<std::mt19937::result_type>(seed));
        const int side = std::uniform_int_distribution<int>(kMinGridSize, kMaxGridSize)(make);
        Puzzle puzzle;
        puzzle.setSize(QString::number(side), QString::number(side));
        puzzle.setEasy(easy);
        const int count = crowded ? std::uniform_int_distribution<int>(
                              std::min(side * side / 4, 80), kMaxListedWords)(make)
                                  : std::uniform_int_distribution<int>(4, side)(make);
        for (int i = 0; i < count; ++i)
            puzzle.addWord(
                pool[std::uniform_int_distribution<qsizetype>(0, pool.size() - 1)(make)]);
        for (int i = 0; crowded && i < side / 2; ++i)
            puzzle.addWord(
                longWords[std::uniform_int_distribution<qsizetype>(0, longWords.size() - 1)(make)]);
        ClockRandom random(seed);
        QVERIFY(puzzle.setUp(random).done);
        QVERIFY(puzzle.complete(random));

        const QString unfair = UnfairReading(puzzle);
        QVERIFY2(unfair.isEmpty(), qPrintable(unfair));
        // Every character outside A to Z stands in the fill at least as often as in the words,
        // whenever the empty cells could hold them all.
        std::map<Cell, int> placedTimes;
        std::map<Cell, int> fillTimes;
        for (int row = 1; row <= side; ++row) {
            for (int col = 1; col <= side; ++col) {
                const Cell c = puzzle.grid().at(row, col);
                if (c >= U'A' && c <= U'Z')
                    continue;
                ++(puzzle.solution().at(row, col) == kEmptyCell ? fillTimes : placedTimes)[c];
            }
        }
        const bool missing = std::any_of(placedTimes.begin(), placedTimes.end(), [&](auto &placed) {
            return fillTimes[placed.first] < placed.second;
        });
        QVERIFY2(!missing || !DecoysFit(puzzle),
                 qPrintable(QStringLiteral("a decoy is missing from\n") + GridText(puzzle.grid())));
        const std::vector<Cell> alphabet = FillAlphabet(puzzle.solution());
        for (int row = 1; row <= side; ++row) {
            for (int col = 1; col <= side; ++col) {
                if (puzzle.solution().at(row, col) == kEmptyCell)
                    QVERIFY(std::find(alphabet.begin(), alphabet.end(), puzzle.grid().at(row, col))
                            != alphabet.end());
            }
        }
    }
}

void TestPuzzle::readingCheck_data()
{
    QTest::addColumn<QString>("solution"); // the top left of a 10 x 10, "." for the fill
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("fair");

    QTest::newRow("a word at one place") << "CANE" << QStringList{"CANE"} << true;
    QTest::newRow("a word at two places") << "CANE\nCANE" << QStringList{"CANE"} << false;
    QTest::newRow("ORO hidden in TESORO") << "TESORO" << QStringList{"ORO", "TESORO"} << true;
    // ERA reads in PERA, and backwards in MARE: as often as it reads in them.
    QTest::newRow("ERA in PERA and MARE")
        << "PERA\n....\nMARE" << QStringList{"ERA", "MARE", "PERA"} << true;
    // Each is the other read backwards: one place holds both.
    QTest::newRow("ASSO and OSSA at one place") << "ASSO" << QStringList{"ASSO", "OSSA"} << true;
    QTest::newRow("ASSO and OSSA at two places")
        << "ASSO\nOSSA" << QStringList{"ASSO", "OSSA"} << false;
    QTest::newRow("ASSO twice and OSSA")
        << "ASSO\nOSSA" << QStringList{"ASSO", "ASSO", "OSSA"} << true;
}

// The tests' own reading check, on grids made by hand: it must see a word read twice.
void TestPuzzle::readingCheck()
{
    QFETCH(QString, solution);
    QFETCH(QStringList, words);
    QFETCH(bool, fair);

    const Grid rows = GridFromRows(solution);
    Grid grid(10, 10, U'X');
    Grid laid(10, 10, kEmptyCell);
    for (int r = 1; r <= rows.rows(); ++r) {
        for (int c = 1; c <= rows.cols(); ++c) {
            if (rows.at(r, c) != kEmptyCell) {
                grid.set(r, c, rows.at(r, c));
                laid.set(r, c, rows.at(r, c));
            }
        }
    }
    Puzzle puzzle;
    puzzle.restore(QStringLiteral("PROVA"), 10, words, grid, laid);
    QCOMPARE(UnfairReading(puzzle).isEmpty(), fair);
}

QTEST_GUILESS_MAIN(TestPuzzle)
#include "tst_puzzle.moc"
