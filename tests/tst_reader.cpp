// Reading a saved puzzle back: the files the program writes, in their forms (sizes, line ends, a
// last line end or none, accents), and the files that are not saved puzzles, each with what is
// wrong. Then the round trip: a puzzle made, saved, opened and saved again gives the same bytes,
// and the puzzle opened is the puzzle completed.
#include "document.h"
#include "entry.h"
#include "madepuzzles.h"
#include "puzzle.h"
#include "puzzlefile.h"
#include "puzzleformat.h"
#include "scriptedrandom.h"
#include "texts.h"

#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>

#include <cstdint>
#include <optional>
#include <random>

using namespace vg;

Q_DECLARE_METATYPE(ReadOutcome::Failure)

namespace {

// Tries at (1, 1), (4, 1), (7, 1) in turn, left to right or downwards (three draws a try).
const std::vector<double> kThreeRows{0.0, 0.0, 0.0, 0.3, 0.0, 0.0, 0.6, 0.0, 0.5};

struct Made
{
    Puzzle puzzle;
    QString text;      // the file's text
    bool taken = true; // every entry was taken whole
};

// Each entry as typed or pasted into the entry field and confirmed with Enter; laid by the three
// rows, or at random from the seed.
Made makePuzzle(int size, bool easy, const QStringList &entries,
                std::optional<std::uint64_t> seed = std::nullopt)
{
    Made made;
    made.puzzle.setSize(QString::number(size), QString::number(size));
    made.puzzle.setEasy(easy);
    made.puzzle.setTitle(QStringLiteral("Città e più"));
    for (const QString &entry : entries) {
        const TextEntered entered = made.puzzle.enterText(entry);
        made.taken = made.taken && entered.message.isEmpty() && entered.rest.isEmpty();
    }
    // The seeded draws are the same at every run: the engine's own source folds the clock in.
    std::vector<double> draws = kThreeRows;
    if (seed) {
        std::mt19937_64 generator(*seed);
        draws.assign(4096, 0);
        for (double &draw : draws)
            draw = std::generate_canonical<double, 53>(generator);
    }
    ScriptedRandom random(draws);
    made.puzzle.setUp(random);
    made.puzzle.complete(random);
    made.text = PuzzleFileText(made.puzzle);
    return made;
}

QByteArray encoded(const QString &text)
{
    return QStringEncoder(QStringConverter::System).encode(text);
}

// The text in the Windows code page, as the program on Windows writes it.
QByteArray windowsCodePage(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid())
        encoder = QStringEncoder(QStringConverter::Latin1);
    return encoder.encode(text);
}

} // namespace

class TestReader : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatIsWritten_data();
    void readsWhatIsWritten();
    void notASavedPuzzle_data();
    void notASavedPuzzle();
    void anOlderFilesWordWithAComma();
    void aLetterThisSystemsFilesLack_data();
    void aLetterThisSystemsFilesLack();
    void theOtherSystemsFile();
    void roundTrip_data();
    void roundTrip();
    void chiaveOnTheSheet_data();
    void chiaveOnTheSheet();
    void chiaveRoundTrip_data();
    void chiaveRoundTrip();
    void notAChiave_data();
    void notAChiave();
};

void TestReader::readsWhatIsWritten_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("ends"); // what stands for every CR LF
    QTest::addColumn<bool>("lastEnd");

    QTest::newRow("10, CR LF") << 10 << "\r\n" << true;
    QTest::newRow("21, CR LF") << 21 << "\r\n" << true;
    QTest::newRow("15, LF") << 15 << "\n" << true;
    QTest::newRow("12, no last line end") << 12 << "\r\n" << false;
    QTest::newRow("21, LF, no last line end") << 21 << "\n" << false;
}

void TestReader::readsWhatIsWritten()
{
    QFETCH(int, size);
    QFETCH(QString, ends);
    QFETCH(bool, lastEnd);

    const Made made = makePuzzle(size, true, {QStringLiteral("città"), QStringLiteral("gatto")});
    QString text = made.text;
    text.replace(QStringLiteral("\r\n"), ends);
    if (!lastEnd)
        text.chop(ends.size());
    const ReadOutcome read = ReadPuzzleFile(encoded(text));
    QVERIFY2(read.puzzle, qPrintable(read.problem));
    QCOMPARE(read.puzzle->title, QStringLiteral("Città e più"));
    QCOMPARE(read.puzzle->size, size);
    QCOMPARE(read.puzzle->words, (QStringList{"CITTÀ", "GATTO"}));
    QCOMPARE(GridText(read.puzzle->grid), GridText(made.puzzle.grid()));
    QCOMPARE(GridText(read.puzzle->solution), GridText(made.puzzle.solution()));
}

void TestReader::notASavedPuzzle_data()
{
    QTest::addColumn<QString>("text"); // lines joined by LF, made from a 10 x 10 puzzle's file
    QTest::addColumn<QString>("problem");

    const QStringList lines
        = makePuzzle(10, true, {QStringLiteral("gatto"), QStringLiteral("cane")})
              .text.split(QStringLiteral("\r\n"));
    const auto with = [&lines](int number, const QString &line) {
        QStringList changed = lines;
        changed[number - 1] = line;
        return changed.join(u'\n');
    };
    // From 29 lines (10 x 10) to 53 (21 x 21 with a chiave), every count odd.
    QTest::newRow("empty") << "" << LineCountProblem(1, 29, 53);
    QTest::newRow("too few lines") << lines.mid(0, 20).join(u'\n') << LineCountProblem(20, 29, 53);
    QTest::newRow("a size of 9") << (QStringList(27, QStringLiteral("x"))).join(u'\n')
                                 << LineCountProblem(27, 29, 53);
    QTest::newRow("an even count")
        << (QStringList(30, QStringLiteral("x"))).join(u'\n') << LineCountProblem(30, 29, 53);
    // 53 lines can only be a 21 x 21 with a chiave: read as one, it has no grid row.
    QTest::newRow("53 lines, as a chiave's 21 x 21")
        << (QStringList(53, QStringLiteral("x"))).join(u'\n') << GridRowProblem(4, 21);
    QTest::newRow("a size of 22") << (QStringList(55, QStringLiteral("x"))).join(u'\n')
                                  << LineCountProblem(55, 29, 53);
    QTest::newRow("no title") << with(1, QString()) << EmptyTitleProblem();
    QTest::newRow("a ragged grid row") << with(5, lines[4].chopped(2)) << GridRowProblem(5, 10);
    QTest::newRow("no blank after a cell")
        << with(4, QString(lines[3]).replace(1, 1, u'x')) << GridRowProblem(4, 10);
    QTest::newRow("a control character in a cell")
        << with(6, QString(lines[5]).replace(0, 1, QChar(u'\0'))) << GridRowProblem(6, 10);
    QTest::newRow("an empty cell in the finished grid")
        << with(7, QString(lines[6]).replace(2, 1, u'.')) << GridRowProblem(7, 10);
    QTest::newRow("a word the list would not take")
        << with(17, QStringLiteral("CANE, gatto.")) << WordListProblem(17);
    QTest::newRow("a word longer than the grid")
        << with(17, QStringLiteral("CANE, ABCDEFGHIJK.")) << WordListProblem(17);
    QTest::newRow("101 words") << with(
        17, QStringList(101, QStringLiteral("ORO")).join(QStringLiteral(", ")) + u'.')
                               << WordListProblem(17);
    QTest::newRow("no empty line after the grid")
        << with(14, QStringLiteral("x")) << FixedLineProblem(14, QString());
    QTest::newRow("a missing heading")
        << with(15, QStringLiteral("Parole:")) << FixedLineProblem(15, kWordListHeading);
    QTest::newRow("a list without its full stop")
        << with(17, QStringLiteral("CANE, GATTO")) << WordListProblem(17);
    QTest::newRow("an empty word")
        << with(17, QStringLiteral("CANE, , GATTO.")) << WordListProblem(17);
    QTest::newRow("no blank line") << with(18, QString()) << FixedLineProblem(18, " ");
    QTest::newRow("no solution heading")
        << with(19, QStringLiteral("Soluzioni:")) << FixedLineProblem(19, kSolutionHeading);
    QTest::newRow("a ragged solution row")
        << with(29, QStringLiteral(". . .")) << SolutionRowProblem(29, 10);
    // A solution letter where the grid holds another.
    QString differs = lines[20];
    const QChar gridLetter = lines[4][0];
    differs[0] = gridLetter == u'Q' ? u'W' : u'Q';
    QTest::newRow("a solution letter that differs from the grid")
        << with(21, differs)
        << SolutionCellProblem(21, 1, QString(differs[0]), QString(gridLetter));
}

void TestReader::notASavedPuzzle()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const ReadOutcome read = ReadPuzzleFile(encoded(text));
    QVERIFY(!read.puzzle);
    QCOMPARE(read.problem, problem);
}

// An older version listed a word with a comma and no blank after it as one word: its file still
// opens, with that word whole.
void TestReader::anOlderFilesWordWithAComma()
{
    QStringList lines = makePuzzle(10, true, {QStringLiteral("gatto")}).text.split(kCrLf);
    lines[16] = QStringLiteral("3,14, GATTO.");
    const ReadOutcome read = ReadPuzzleFile(encoded(lines.join(kCrLf)));
    QVERIFY2(read.puzzle, qPrintable(read.problem));
    QCOMPARE(read.puzzle->words, (QStringList{"3,14", "GATTO"}));
}

// A puzzle saved on the other system opens here: in the Windows code page on Linux, in UTF-8 on
// Windows.
void TestReader::theOtherSystemsFile()
{
    const Made made = makePuzzle(12, true, {QStringLiteral("città"), QStringLiteral("perché")});
#ifdef Q_OS_WIN
    QStringEncoder other(QStringConverter::Utf8);
#else
    QStringEncoder other("windows-1252");
    if (!other.isValid())
        other = QStringEncoder(QStringConverter::Latin1);
#endif
    const QByteArray bytes = other.encode(made.text);
    QVERIFY(bytes != encoded(made.text));
    const ReadOutcome read = ReadPuzzleFile(bytes);
    QVERIFY2(read.puzzle, qPrintable(read.problem));
    QCOMPARE(read.puzzle->title, QStringLiteral("Città e più"));
    QCOMPARE(read.puzzle->words, (QStringList{"CITTÀ", "PERCHÉ"}));
}

void TestReader::roundTrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("seed"); // laid at random from it; -1: by the three rows

    QTest::newRow("10, easy") << 10 << true << QStringList{"gatto", "cane", "topo"} << -1;
    QTest::newRow("21, hard") << 21 << false << QStringList{"elefante", "giraffa", "zebra"} << -1;
    QTest::newRow("accents") << 12 << true << QStringList{"città", "perché", "l'ape"} << -1;
    // Only three rows are ever drawn: the fourth word finds no place.
    QTest::newRow("a word left out")
        << 10 << true << QStringList{"gatto", "cane", "topo", "orso"} << -1;
    // A comma ends a word at entry, as a line break does: the list line never holds a word with
    // its separator inside, and reads back as the same words.
    QTest::newRow("commas") << 12 << true << QStringList{"gatto, cane", "gatto", "topo,orso,"}
                            << -1;
    QTest::newRow("a pasted column and commas")
        << 15 << false << QStringList{"rosso\r\nverde, blu\tgiallo", "nero"} << -1;
    // Every kind of word entry takes, some twice, laid at random so that their characters stand in
    // the grid's rows.
    // A word whose letters the system's code page lacks (Windows) is never saved: it is left out.
    QStringList kinds{"fiume po",  "s.p.q.r.",       "etc.",   "l'ape",      "porta-finestra",
                      "2024 anno", "gatt\U00010400", "straße", "e\u0301lan", "so\u00ADle",
                      "Città",     "CITTÀ",          "a b c",  "Ω mega",     "\u00A0spazio\u00A0"};
    kinds.removeIf([](const QString &word) {
        const WordEntry entry = DecideWordEntry(word, SquareSize(21));
        return entry.outcome != WordEntry::Outcome::Accepted || !CodePage().encode(entry.word);
    });
    QTest::newRow("every kind of word") << 21 << false << kinds << 7;
}

void TestReader::roundTrip()
{
    QFETCH(int, size);
    QFETCH(bool, easy);
    QFETCH(QStringList, entries);
    QFETCH(int, seed);

    const Made made = makePuzzle(size, easy, entries,
                                 seed < 0 ? std::nullopt : std::optional<std::uint64_t>(seed));
    QVERIFY(made.taken);
    QVERIFY(!made.puzzle.words().isEmpty());
    if (seed >= 0) {
        for (int i = 0; i < made.puzzle.words().size(); ++i)
            QVERIFY2(!made.puzzle.notInGrid(i), qPrintable(made.puzzle.words().at(i)));
    }
    const ReadOutcome read = ReadPuzzleFile(encoded(made.text));
    QVERIFY2(read.puzzle, qPrintable(read.problem));
    Puzzle opened;
    opened.restore(read.puzzle->title, read.puzzle->size, read.puzzle->words, read.puzzle->grid,
                   read.puzzle->solution);
    QCOMPARE(encoded(PuzzleFileText(opened)), encoded(made.text));
    // As it was when completed.
    QCOMPARE(opened.stage(), Stage::Completed);
    QVERIFY(opened.printable());
    QCOMPARE(opened.title(), made.puzzle.title());
    QCOMPARE(opened.size().rows, made.puzzle.size().rows);
    QCOMPARE(opened.words(), made.puzzle.words());
    QCOMPARE(opened.availableChars(), made.puzzle.availableChars());
    QCOMPARE(opened.placementList(), made.puzzle.placementList());
    for (int i = 0; i < opened.words().size(); ++i)
        QVERIFY2(opened.notInGrid(i) == made.puzzle.notInGrid(i), qPrintable(opened.words().at(i)));
    // The mode is read from the solution: in the hard row the third word runs down a diagonal.
    QCOMPARE(opened.easy(), easy);
    QCOMPARE(ControlsFor(opened), ControlsFor(made.puzzle));
}

void TestReader::aLetterThisSystemsFilesLack_data()
{
    QTest::addColumn<QString>("text"); // lines joined by CR LF
    QTest::addColumn<ReadOutcome::Failure>("failure");
    QTest::addColumn<QString>("problem");

    const QString lodz = QStringLiteral("\u0141\u00D3D\u0179");
    const QString letter = QStringLiteral("\u0141");
    const QStringList plain = makePuzzle(10, true, {QStringLiteral("gatto")}).text.split(kCrLf);
    const auto with = [](QStringList lines, int number, const QString &line) {
        lines[number - 1] = line;
        return lines.join(kCrLf);
    };
    const QString listed = with(plain, 17, QStringLiteral("GATTO, ") + lodz + u'.');
    QTest::newRow("a listed word")
        << listed << ReadOutcome::Failure::CodePage << NotInCodePageProblem(17, lodz, letter);
    // Said of a saved puzzle only: a file wrong in another way is no saved puzzle.
    QTest::newRow("a listed word, and a ragged solution row")
        << with(listed.split(kCrLf), 29, QStringLiteral(". . ."))
        << ReadOutcome::Failure::NotAPuzzle << SolutionRowProblem(29, 10);
    QTest::newRow("a word the list would not take, in lower case")
        << with(plain, 17, QStringLiteral("GATTO, \u0142\u00F3d\u017A."))
        << ReadOutcome::Failure::NotAPuzzle << WordListProblem(17);

    // The chiave's phrase reads the grid's letters in the solution's free cells: one becomes Ł.
    const Puzzle chiave = ChiavePuzzle(kAnimals, 12, 5, QStringLiteral("Motto"));
    QStringList lines = PuzzleFileText(chiave).split(kCrLf);
    const auto [row, col] = chiave.chiaveCells().front();
    lines[3 + row - 1][2 * (col - 1)] = letter[0];
    const QString phrase = letter + chiave.chiave().phrase.mid(1);
    QTest::newRow("the chiave's phrase") << lines.join(kCrLf) << ReadOutcome::Failure::CodePage
                                         << NotInCodePageProblem(12 + 9, phrase, letter);
}

// Saved on Linux, in UTF-8, where a file holds any letter, and read where files are written in
// the Western Windows code page: a puzzle whose list and chiave are right in every line is said
// to be one, with the letter that this system's files cannot hold and the word that has it.
void TestReader::aLetterThisSystemsFilesLack()
{
    QFETCH(QString, text);
    QFETCH(ReadOutcome::Failure, failure);
    QFETCH(QString, problem);
    const ReadOutcome read = ReadPuzzleFile(text.toUtf8(), CodePage("windows-1252"));
    QCOMPARE(read.failure, failure);
    QCOMPARE(read.problem, problem);
    QVERIFY(!read.puzzle);
    // Here, where a file holds any letter, the puzzles among them open.
    const ReadOutcome here = ReadPuzzleFile(text.toUtf8(), CodePage(QStringConverter::Utf8));
    QCOMPARE(here.puzzle.has_value(), failure != ReadOutcome::Failure::NotAPuzzle);
}

void TestReader::chiaveOnTheSheet_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("lineEnd"); // after the lengths, and after the phrase on the key

    QTest::newRow("no definition") << QString() << QString();
    QTest::newRow("a definition") << QStringLiteral("Motto latino")
                                  << QStringLiteral(" - Motto latino");
}

// The pupil's sheet gives the chiave's lengths under the list, never the phrase; the answer key
// gives the phrase. The rest of the sheet is the sheet of the puzzle without a chiave.
void TestReader::chiaveOnTheSheet()
{
    QFETCH(QString, definition);
    QFETCH(QString, lineEnd);
    const Puzzle puzzle = ChiavePuzzle(kAnimals, 12, 3, definition);
    QCOMPARE(puzzle.stage(), Stage::Completed);
    Puzzle without = puzzle;
    without.restore(puzzle.title(), 12, puzzle.words(), puzzle.grid(), puzzle.solution());
    const QString plain = PrintDocumentText(without);

    const QString sheet = PrintDocumentText(puzzle);
    QVERIFY(sheet.startsWith(plain + QStringLiteral("\r\n\r\n")));
    const QString line = sheet.mid(plain.size() + 4);
    QVERIFY2(QRegularExpression(QStringLiteral("^Chiave: 5, 6, 7(, [0-9]+)*") + lineEnd + u'$')
                 .match(line)
                 .hasMatch(),
             qPrintable(line));
    QVERIFY(!sheet.contains(QStringLiteral("VERBA")));

    const QString key = SolutionSheetText(puzzle);
    QVERIFY(key.startsWith(puzzle.title() + kSolutionTitleEnd + kCrLf));
    QVERIFY(key.endsWith(kCrLf + kCrLf + QStringLiteral("Chiave: ") + puzzle.chiave().phrase
                         + lineEnd));
    QVERIFY(puzzle.chiave().phrase.startsWith(QStringLiteral("VERBA VOLANT SCRIPTA")));

    // In the file: two lines more than without a chiave.
    QCOMPARE(PuzzleFileText(puzzle).count(kCrLf), 2 * 12 + 11);
}

void TestReader::chiaveRoundTrip_data()
{
    QTest::addColumn<QString>("definition");
    QTest::addColumn<QString>("edit"); // done to the file's text before it is read
    QTest::addColumn<bool>("windows"); // in the Windows code page

    QTest::newRow("no definition") << QString() << QString() << false;
    QTest::newRow("a definition") << QStringLiteral("Motto latino, già") << QString() << false;
    QTest::newRow("in the Windows code page")
        << QStringLiteral("Motto latino, già") << QString() << true;
    QTest::newRow("lines ended by LF") << QStringLiteral("Motto") << QStringLiteral("LF") << false;
    QTest::newRow("a dash made by an editor")
        << QStringLiteral("Motto") << QStringLiteral("hyphen") << false;
}

// A puzzle with a chiave saved and opened again has its chiave: the same phrase and definition,
// the same cells; saved again unchanged, it writes the same bytes.
void TestReader::chiaveRoundTrip()
{
    QFETCH(QString, definition);
    QFETCH(QString, edit);
    QFETCH(bool, windows);
    const Puzzle made = ChiavePuzzle(kAnimals, 12, 5, definition);
    QCOMPARE(made.stage(), Stage::Completed);
    const QString text = PuzzleFileText(made);
    QString read = text;
    if (edit == QLatin1String("LF"))
        read.replace(kCrLf, QStringLiteral("\n"));
    else if (edit == QLatin1String("hyphen"))
        read.replace(QStringLiteral(" - Motto"), QStringLiteral(" \u2013 Motto"));
    const ReadOutcome outcome = ReadPuzzleFile(windows ? windowsCodePage(read) : encoded(read));
    QVERIFY2(outcome.puzzle, qPrintable(outcome.problem));
    const SavedPuzzle &saved = *outcome.puzzle;
    QCOMPARE(saved.chiave.phrase, made.chiave().phrase);
    QCOMPARE(saved.chiave.definition, definition);
    QCOMPARE(saved.grid, made.grid());
    QCOMPARE(saved.solution, made.solution());

    Puzzle opened;
    opened.restore(saved.title, saved.size, saved.words, saved.grid, saved.solution, saved.chiave);
    QCOMPARE(opened.chiave(), made.chiave());
    QCOMPARE(opened.chiaveCells(), made.chiaveCells());
    QCOMPARE(PuzzleFileText(opened), text);
}

void TestReader::notAChiave_data()
{
    QTest::addColumn<QString>("text"); // lines joined by LF, from a 12 x 12 puzzle's file
    QTest::addColumn<QString>("problem");

    const Puzzle made = ChiavePuzzle(kAnimals, 12, 5, QStringLiteral("Motto"));
    const QStringList lines = PuzzleFileText(made).split(kCrLf);
    const int chiaveLine = 12 + 9;
    const auto with = [&lines](int number, const QString &line) {
        QStringList changed = lines;
        changed[number - 1] = line;
        return changed.join(u'\n');
    };
    int free = 0;
    for (int r = 1; r <= 12; ++r) {
        for (int c = 1; c <= 12; ++c)
            free += made.solution().at(r, c) == kEmptyCell ? 1 : 0;
    }
    QTest::newRow("no colon") << with(chiaveLine, QStringLiteral("Chiave 5, 6"))
                              << ChiaveLineProblem(chiaveLine);
    QTest::newRow("no blank after a comma")
        << with(chiaveLine, QStringLiteral("Chiave: 5,6")) << ChiaveLineProblem(chiaveLine);
    QTest::newRow("a word for a length")
        << with(chiaveLine, QStringLiteral("Chiave: cinque")) << ChiaveLineProblem(chiaveLine);
    QTest::newRow("the definition without its dash")
        << with(chiaveLine, QStringLiteral("Chiave: 5, 6 Motto")) << ChiaveLineProblem(chiaveLine);
    QTest::newRow("lengths short of the free cells")
        << with(chiaveLine, QStringLiteral("Chiave: 5, 6"))
        << ChiaveLengthsProblem(chiaveLine, 11, free);
    QTest::newRow("lengths beyond the free cells")
        << with(chiaveLine, QStringLiteral("Chiave: %1'1").arg(free))
        << ChiaveLengthsProblem(chiaveLine, free + 1, free);
    // Lengths typed by hand, far past any grid: said as they are, never as a count gone round.
    QTest::newRow("lengths adding up past what an int counts")
        << with(chiaveLine, QStringLiteral("Chiave: 2147483647, 2147483647"))
        << ChiaveLengthsPastAnyGridProblem(chiaveLine, free);
    QTest::newRow("a length of twenty digits")
        << with(chiaveLine, QStringLiteral("Chiave: 99999999999999999999"))
        << ChiaveLengthsPastAnyGridProblem(chiaveLine, free);
    QTest::newRow("no empty line before it")
        << with(chiaveLine - 1, QStringLiteral("x")) << FixedLineProblem(chiaveLine - 1, QString());
    // Free cells holding letters the chiave would have upper-cased.
    QStringList lower = lines;
    for (int r = 1; r <= 12; ++r) {
        QString &row = lower[3 + r - 1];
        for (int c = 1; c <= 12; ++c) {
            if (made.solution().at(r, c) == kEmptyCell)
                row[2 * (c - 1)] = row[2 * (c - 1)].toLower();
        }
    }
    QTest::newRow("lower-case letters in the free cells")
        << lower.join(u'\n') << ChiaveLettersProblem(chiaveLine, made.chiave().phrase.toLower());
    // A blank in the second free cell: the phrase's first word splits in two, and its lengths
    // would be written otherwise.
    QStringList blank = lines;
    QString phrase = made.chiave().phrase;
    for (int r = 1, seen = 0; r <= 12 && seen < 2; ++r) {
        for (int c = 1; c <= 12 && seen < 2; ++c) {
            if (made.solution().at(r, c) == kEmptyCell && ++seen == 2)
                blank[3 + r - 1][2 * (c - 1)] = u' ';
        }
    }
    phrase[1] = u' ';
    QTest::newRow("a blank in a free cell")
        << blank.join(u'\n') << ChiaveLettersProblem(chiaveLine, phrase);
}

void TestReader::notAChiave()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const ReadOutcome read = ReadPuzzleFile(encoded(text));
    QVERIFY(!read.puzzle);
    QCOMPARE(read.problem, problem);
}

QTEST_MAIN(TestReader)
#include "tst_reader.moc"
