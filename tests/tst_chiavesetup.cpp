// The chiave without a window: the phrase's entry rules, the lengths the sheet gives, and set-ups
// that leave exactly the phrase's cells free, as fair as any puzzle.
#include "chiave.h"
#include "chiavearrangement.h"
#include "puzzle.h"
#include "readingcheck.h"
#include "seeds.h"
#include "texts.h"

#include <QTest>

#include <random>

using namespace vg;

namespace {

// Short Italian words, some inside others (ORO in TESORO, ERA in PRIMAVERA), some with letters
// beyond A to Z.
const QStringList kPool{
    "ape",     "bue",      "oca",       "oro",      "sole",     "mare",   "casa",   "gatto",
    "cane",    "topo",     "luna",      "pane",     "vino",     "rana",   "orso",   "leone",
    "tigre",   "zebra",    "mucca",     "capra",    "asino",    "gallo",  "rosa",   "nave",
    "treno",   "città",    "caffè",     "virtù",    "l'ape",    "tesoro", "otto",   "ala",
    "era",     "remo",     "mela",      "pera",     "uva",      "sale",   "olio",   "fiume",
    "lago",    "bosco",    "primavera", "girasole", "montagna", "stella", "nuvola", "farfalla",
    "cavallo", "elefante", "pomodoro",  "coniglio", "delfino"};

// Letters drawn as often as they come in Italian.
const QString kBag = QStringLiteral("AAAAAAAAAAAEEEEEEEEEEEIIIIIIIIIIIOOOOOOOOOOUUURRRRRRRNN"
                                    "NNNNNLLLLLLTTTTTTTSSSSSCCCCCDDDPPPMMMGGVVBBFZ");

// The letters that the solution's empty cells hold in the finished grid, row by row.
QString leftOver(const Puzzle &puzzle)
{
    // Meaningful once complete() has filled the grid: the solution still marks which cells belong
    // to no word, while the grid holds the letter put there. Row by row is also the order in which
    // the phrase is expected to come out, so the result compares directly with a phrase written
    // without blanks or apostrophes.
    QString letters;
    for (int row = 1; row <= puzzle.grid().rows(); ++row) {
        for (int col = 1; col <= puzzle.grid().cols(); ++col) {
            if (puzzle.solution().at(row, col) == kEmptyCell)
                AppendCell(letters, puzzle.grid().at(row, col));
        }
    }
    return letters;
}

// Whether the word reads left to right or top to bottom somewhere in the grid.
bool readsForward(const Grid &grid, const Word &word)
{
    // Tries each cell as a start, once along the row and once down the column, and counts matching
    // letters in k. The word is there when k reaches its length. Reversed and diagonal readings
    // are left out on purpose, as this serves the forward-only mode. An empty word would match at
    // the first cell.
    const auto n = int(word.size());
    for (int row = 1; row <= grid.rows(); ++row) {
        for (int col = 1; col <= grid.cols(); ++col) {
            for (const auto &[down, across] : {std::pair{0, 1}, std::pair{1, 0}}) {
                int k = 0;
                // The order of the tests matters: k < n keeps the word's index in range, and
                // isPuzzleCell stops the walk at the grid's edge before at() is asked for that
                // cell.
                while (k < n && grid.isPuzzleCell(row + k * down, col + k * across)
                       && grid.at(row + k * down, col + k * across) == word[std::size_t(k)])
                    ++k;
                if (k == n)
                    return true;
            }
        }
    }
    return false;
}

// Counts cells still empty in the grid itself, so it has to be called between setUp() and
// complete(): completing writes letters into those cells. The tests use the result as the length
// of a phrase that fits the arrangement exactly.
int freeCells(const Grid &grid)
{
    int free = 0;
    for (int row = 1; row <= grid.rows(); ++row) {
        for (int col = 1; col <= grid.cols(); ++col)
            free += grid.at(row, col) == kEmptyCell ? 1 : 0;
    }
    return free;
}

// Builds a square puzzle still in the Listing stage. The size goes in before the words because the
// size fields are closed once a word is listed. What addWord returns is not looked at, so a word
// the entry rules refuse would simply be absent from the list.
Puzzle listed(int side, const QStringList &words, bool easy = true)
{
    Puzzle puzzle;
    puzzle.setSize(QString::number(side), QString::number(side));
    puzzle.setEasy(easy);
    for (const QString &word : words)
        puzzle.addWord(word);
    return puzzle;
}

} // namespace

// Qt Test runs each private slot as a test and pairs it by name with the slot of the same name
// ending in _data, which supplies its rows. Renaming one of a pair without the other leaves the
// test without its rows. Each test builds its own puzzles, so none depends on the order of the
// slots.
class TestChiaveSetUp : public QObject
{
    Q_OBJECT

private slots:
    void phraseEntry_data();
    void phraseEntry();
    void lengths_data();
    void lengths();
    void lettersThePhraseOwes_data();
    void lettersThePhraseOwes();
    void exampleWords_data();
    void exampleWords();
    void whatTheDialogSays_data();
    void whatTheDialogSays();
    void theAdviceCanBeTaken_data();
    void theAdviceCanBeTaken();
    void impossibleCountsAreSaid_data();
    void impossibleCountsAreSaid();
    void aGridOnShowStaysWhenThePhraseFits();
    void theDefinitionAfterCompletion_data();
    void theDefinitionAfterCompletion();
    void aListChangeDropsTheGrid_data();
    void aListChangeDropsTheGrid();
    void fairChiavePuzzles_data();
    void fairChiavePuzzles();
    void theSearchEndsOnAnyList_data();
    void theSearchEndsOnAnyList();
};

// The outcome travels as an int, so this enum needs no metatype declaration. In the refused rows
// the phrase comes back empty and the letter count is 0, except for a phrase that is too long,
// whose count is still given.
void TestChiaveSetUp::phraseEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("letters");
    const auto accepted = int(ChiaveEntry::Outcome::Accepted);
    QTest::newRow("blanks are no chiave") << "   " << int(ChiaveEntry::Outcome::Empty) << "" << 0;
    QTest::newRow("punctuation alone is none")
        << " ' , ! " << int(ChiaveEntry::Outcome::Empty) << "" << 0;
    // Case is raised, outer blanks go, and inner runs of blanks or tabs shrink to one blank.
    // Blanks take no cell, so the count is 4 + 5 + 5 = 14.
    QTest::newRow("cleaned as a listed word")
        << "  roma   caput\tmundi " << accepted << "ROMA CAPUT MUNDI" << 14;
    // The comma and the exclamation mark are dropped from the kept phrase as well as from the
    // count: 3 + 2 + 5 + 2 + 4 = 16.
    QTest::newRow("punctuation the sheet cannot give back goes")
        << "Chi va piano, va sano!" << accepted << "CHI VA PIANO VA SANO" << 16;
    // The apostrophe stays in the phrase but is not counted, while È counts as one letter: 1 + 3 +
    // 1 + 6 = 11.
    QTest::newRow("apostrophe and accents take no cell and one")
        << "l'ora è giunta!" << accepted << "L'ORA È GIUNTA" << 11;
    QTest::newRow("an emoji") << "ciao 😀" << int(ChiaveEntry::Outcome::NoCell) << "" << 0;
    QTest::newRow("a combining mark alone")
        << "ciao \u0301" << int(ChiaveEntry::Outcome::UnfitCharacter) << "" << 0;
    QTest::newRow("right to left") << "שלום" << int(ChiaveEntry::Outcome::RightToLeft) << "" << 0;
    // The limit is the number of cells, 10 x 10 = 100. At 101 the phrase is refused but its length
    // is reported, so that the message can name both numbers. The next row holds the other side of
    // the limit, where 100 letters are still accepted.
    QTest::newRow("one letter more than 10 x 10 cells")
        << QString(101, u'A') << int(ChiaveEntry::Outcome::TooLong) << "" << 101;
    QTest::newRow("as many letters as cells")
        << QString(100, u'a') << accepted << QString(100, u'A') << 100;
}

void TestChiaveSetUp::phraseEntry()
{
    QFETCH(QString, typed);
    QFETCH(int, outcome);
    QFETCH(QString, phrase);
    QFETCH(int, letters);
    // The empty list is enough here, because the entry rules ask only for the grid's size and not
    // for what the listed words leave free.
    const ChiaveEntry entry = DecideChiave(typed, listed(10, {}).size());
    QCOMPARE(int(entry.outcome), outcome);
    QCOMPARE(entry.phrase, phrase);
    QCOMPARE(entry.letters, letters);
}

// Each row gives a phrase, the lengths printed for it, and the phrase rebuilt from its bare
// letters and those lengths. The third column differs from the first where punctuation is dropped
// or an apostrophe is brought to its plain form.
void TestChiaveSetUp::lengths_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("lengths");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("words") << "ROMA CAPUT MUNDI"
                           << "4, 5, 5"
                           << "ROMA CAPUT MUNDI";
    // An apostrophe is written between the lengths of the two parts it joins, so L'ORA gives 1'3
    // and not 1, 3. Without the mark the reader could not tell one word with an apostrophe from
    // two words.
    QTest::newRow("an apostrophe joins") << "L'ORA È GIUNTA"
                                         << "1'3, 1, 6"
                                         << "L'ORA È GIUNTA";
    QTest::newRow("other punctuation goes") << "CIAO, MONDO!"
                                            << "4, 5"
                                            << "CIAO MONDO";
    QTest::newRow("a dash alone is no word") << "PRIMA - DOPO"
                                             << "5, 4"
                                             << "PRIMA DOPO";
    // With nothing after the apostrophe the mark closes the length: PO' gives 2' and the next word
    // starts after the comma as usual.
    QTest::newRow("a closing apostrophe") << "UN PO' DI SALE"
                                          << "2, 2', 2, 4"
                                          << "UN PO' DI SALE";
    QTest::newRow("a typographic apostrophe") << "L\u2019ORA"
                                              << "1'3"
                                              << "L'ORA";
}

void TestChiaveSetUp::lengths()
{
    QFETCH(QString, phrase);
    QFETCH(QString, lengths);
    QFETCH(QString, readBack);
    QCOMPARE(ChiaveLengths(phrase), lengths);
    // The round trip shows that the lengths lose nothing the solver needs. ChiaveLetters gives
    // only what stands in the cells, so blanks and apostrophes can come back from the lengths
    // alone.
    QCOMPARE(PhraseFromLengths(ChiaveLetters(phrase), lengths), readBack);
    // Lengths that do not add up to the letters give nothing.
    Word more = ChiaveLetters(phrase);
    // One letter beyond the sum of the lengths must give an empty phrase, not one with the surplus
    // cut off. The line after next does the same for a length that is no number.
    more.push_back(U'X');
    QVERIFY(PhraseFromLengths(more, lengths).isEmpty());
    QVERIFY(PhraseFromLengths(ChiaveLetters(phrase), lengths + QStringLiteral(", x")).isEmpty());
}

// The two result columns split the missing characters by whether the phrase could take them. An
// apostrophe takes a cell in a listed word but none in the phrase, so it can be missing and yet
// not be supplied by rewording the phrase.
void TestChiaveSetUp::lettersThePhraseOwes_data()
{
    QTest::addColumn<QStringList>("words"); // as the puzzle lists them
    QTest::addColumn<QString>("phrase");    // as DecideChiave keeps it
    // Each character the phrase lacks, as many times as it lacks it, in code point order: those
    // the phrase could hold, and those it cannot (punctuation takes no cell of the phrase).
    QTest::addColumn<QString>("toAdd");
    QTest::addColumn<QString>("cannotHold");
    QTest::newRow("no word beyond A to Z") << QStringList{"CANE", "GATTO"} << "ROMA"
                                           << ""
                                           << "";
    // An empty phrase means no chiave, so É and the apostrophe are not reported although nothing
    // in the phrase matches them.
    QTest::newRow("no phrase, no chiave: the fill decoys") << QStringList{"PERCHÉ", "L'ACQUA"} << ""
                                                           << ""
                                                           << "";
    QTest::newRow("an accented letter the phrase holds") << QStringList{"CITTÀ", "CANE"} << "VA LÀ"
                                                         << ""
                                                         << "";
    QTest::newRow("an accented letter the phrase lacks") << QStringList{"PERCHÉ", "CANE"} << "ROMA"
                                                         << "É"
                                                         << "";
    QTest::newRow("È is not É") << QStringList{"PERCHÉ"} << "CHE COS È"
                                << "É"
                                << "";
    // The word L'ACQUA puts an apostrophe in a cell. The one in L'ORA takes none, so it does not
    // count towards it, and the apostrophe is reported among those the phrase cannot hold.
    QTest::newRow("the phrase's apostrophe takes no cell") << QStringList{"L'ACQUA"} << "L'ORA"
                                                           << ""
                                                           << "'";
    // Counts are compared, not mere presence: CITTÀ and PAPÀ hold À twice and the phrase once, so
    // one À is owed. È stands once on each side and is not reported.
    QTest::newRow("more often in the words than in the phrase")
        << QStringList{"CITTÀ", "PAPÀ", "CAFFÈ"} << "LÀ È"
        << "À"
        << "";
    // Repeats inside one word count too: R2D2 holds 2 twice and the phrase once, which leaves one
    // to add.
    QTest::newRow("twice in one word") << QStringList{"R2D2"} << "ROMA 2"
                                       << "2"
                                       << "";
    // A surplus in the phrase is no shortfall: one À in the words against two in the phrase gives
    // no entry, not a negative one.
    QTest::newRow("more often in the phrase than in the words") << QStringList{"CITTÀ"} << "LÀ GIÀ"
                                                                << ""
                                                                << "";
    QTest::newRow("a blank or a full stop of a word takes no cell")
        << QStringList{"FIUME PO", "S.P.Q.R."} << "ROMA"
        << ""
        << "";
    // Ù is covered by the phrase. The digit 2 sorts before À by code point, and the apostrophe
    // before the hyphen, so the expected strings also fix the order within each group.
    QTest::newRow("several, in code point order")
        << QStringList{"PIÙ", "CITTÀ", "ROMA2", "L'APE", "BLU-ROSSO"} << "PIÙ"
        << "2À"
        << "'-";
}

// With a chiave the fill places no decoy, so the phrase must hold each character of the words
// outside A to Z as often as the words do, or that character gives them away.
void TestChiaveSetUp::lettersThePhraseOwes()
{
    QFETCH(QStringList, words);
    QFETCH(QString, phrase);
    QFETCH(QString, toAdd);
    QFETCH(QString, cannotHold);
    std::u32string add;
    std::u32string cannot;
    // Each shortfall is written out as its character repeated as often as it is missing, which
    // lets one string comparison check characters, counts and order together. The order between
    // the two groups is not checked.
    for (const ChiaveShortfall &shortfall : ChiaveShortfalls(words, phrase)) {
        // A count of zero would add nothing to the string and slip through the comparison, and a
        // negative one would turn into a huge length in the cast below.
        QVERIFY(shortfall.missing > 0);
        (shortfall.holdable ? add : cannot)
            .append(std::size_t(shortfall.missing), shortfall.character);
    }
    QCOMPARE(QString::fromStdU32String(add), toAdd);
    QCOMPARE(QString::fromStdU32String(cannot), cannotHold);
}

void TestChiaveSetUp::exampleWords_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("example");
    QTest::newRow("an accented vowel") << "À" << QStringList{"CITTÀ"} << "GIÀ";
    QTest::newRow("a listed word is passed over") << "É" << QStringList{"PERCHÉ"} << "NÉ";
    // Reversed, the listed ÙIG reads GIÙ. Proposing GIÙ would put a listed word into the phrase
    // backwards, so it is passed over as PIÙ is for being listed, and VIRTÙ comes next.
    QTest::newRow("so is one that holds a listed word backwards")
        << "Ù" << QStringList{"PIÙ", "ÙIG"} << "VIRTÙ";
    // When no proposal is left the answer is an empty string. The digit and the foreign letter in
    // the next rows end the same way.
    QTest::newRow("every one listed") << "Ò" << QStringList{"PERÒ", "PUÒ", "FARÒ"} << "";
    QTest::newRow("a digit") << "2" << QStringList{"R2D2"} << "";
    QTest::newRow("a letter Italian words do not hold") << "Ñ" << QStringList{"ESPAÑA"} << "";
}

// A word the dialog proposes for the phrase never asks set-up to hide a listed word twice.
void TestChiaveSetUp::exampleWords()
{
    QFETCH(QString, character);
    QFETCH(QStringList, words);
    QFETCH(QString, example);
    // The character is passed as a whole code point, so the column must hold at least one
    // character, and only its first is used.
    QCOMPARE(ChiaveExampleWord(character.toUcs4().front(), words), example);
}

// acceptable and fits are separate answers. A phrase too short or too long for the words listed is
// still acceptable, since the list may change, while one the grid or the file cannot hold is
// refused outright. No phrase at all is acceptable but does not fit.
void TestChiaveSetUp::whatTheDialogSays_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("acceptable");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("definition");
    // The puzzle's file in the Western Windows code page, as on Windows.
    QTest::addColumn<bool>("windows");
    QTest::newRow("no phrase") << "" << true << false << NoChiaveText(20, 40) << "" << false;
    QTest::newRow("fits") << QString(30, u'A') << true << true << ChiaveFitsText(30, 20, 40) << ""
                          << false;
    // Both ends of the range belong to it: 20 letters fit when at least 20 cells are free. On the
    // other side, 41 against a most of 40 is one too many.
    QTest::newRow("at the least") << QString(20, u'A') << true << true << ChiaveFitsText(20, 20, 40)
                                  << "" << false;
    // The last argument says whether a smaller grid exists to advise. It is false because 10 x 10
    // is already the smallest.
    QTest::newRow("too short") << "ROMA" << true << false << ChiaveTooManyFreeText(20, 4, false)
                               << "" << false;
    QTest::newRow("too long for the list")
        << QString(41, u'A') << true << false << ChiaveTooFewFreeText(40, 41) << "" << false;
    QTest::newRow("longer than the grid")
        << QString(101, u'A') << false << false << ChiaveTooLongText(101, 100) << "" << false;
    QTest::newRow("refused as word entry refuses")
        << "ciao 😀" << false << false << NoCellText(QStringLiteral("😀"), true) << "" << false;
    // Two of its letters, the first and the last, are absent from the Western Windows code page.
    // The expected messages name the first alone.
    const QString lodz = QStringLiteral("\u0141\u00F3d\u017A");
    QTest::newRow("a phrase with a letter Windows files lack, on Windows")
        << lodz << false << false << NotInCodePageText(QStringLiteral("\u0141"), true) << ""
        << true;
    // The phrase has 30 letters and would fit, so the refusal comes from the definition alone.
    // This also fixes that such a definition takes precedence over the text that says the phrase
    // fits.
    QTest::newRow("a definition with a letter Windows files lack, on Windows")
        << QString(30, u'A') << false << false
        << DefinitionNotInCodePageText(QStringLiteral("\u0141"))
        << QStringLiteral("La citt\u00E0 di ") + lodz << true;
}

void TestChiaveSetUp::whatTheDialogSays()
{
    QFETCH(QString, typed);
    QFETCH(bool, acceptable);
    QFETCH(bool, fits);
    QFETCH(QString, text);
    QFETCH(QString, definition);
    QFETCH(bool, windows);
    // The range 20 to 40 is handed in and not computed from the one listed word, which keeps the
    // rows independent of how the engine counts free cells.
    const ChiaveCheck check
        = CheckChiave(listed(10, {"gatto"}), typed, FreeCellRange{20, 40}, definition,
                      windows ? CodePage("windows-1252") : CodePage(QStringConverter::Utf8));
    QCOMPARE(check.acceptable, acceptable);
    QCOMPARE(check.fits, fits);
    QCOMPARE(check.text, text);
}

void TestChiaveSetUp::theAdviceCanBeTaken_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("windowsLacking");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");
    // Fragments that must be absent where a smaller grid is no help: at the smallest size none
    // exists, and a phrase that is too long would need more cells, not fewer.
    const QStringList noSmaller{"più piccola", "CANCELLA TUTTO"};
    QTest::newRow("too short on 10 x 10, the smallest")
        << 10 << "ROMA"
        << "" << QStringList{"aggiungi parole", "allunga la frase"} << noSmaller;
    // A smaller size exists here, but a listed word has closed the size fields. The text must
    // therefore name the way through clearing everything, and must not simply tell the teacher to
    // choose a grid.
    QTest::newRow("too short on 12 x 12, its size locked")
        << 12 << "ROMA"
        << ""
        << QStringList{"aggiungi parole", "allunga la frase",
                       "griglia più piccola si può scegliere solo dopo CANCELLA TUTTO"}
        << QStringList{"scegli una griglia"};
    QTest::newRow("too long on 21 x 21")
        << 21 << QString(41, u'A') << "" << QStringList{"togli parole", "accorcia la frase"}
        << noSmaller;
    QTest::newRow("a character of no cell")
        << 10 << "ciao 😀"
        << "" << QStringList{"Questa frase", "la frase senza"} << QStringList{"parola"};
    // Both the singular and the plural are listed because neither contains the other, so a search
    // for one would miss the other.
    QTest::newRow("right to left")
        << 10 << "שלום"
        << "" << QStringList{"Questa frase"} << QStringList{"parola", "parole"};
    QTest::newRow("a combining mark alone") << 10 << QStringLiteral("\u0301") << ""
                                            << QStringList{"Questa frase"} << QStringList{"parola"};
    QTest::newRow("a letter Windows files lack, on Windows")
        << 10 << QStringLiteral("\u0141\u00F3d\u017A") << "windows-1252"
        << QStringList{"Questa frase", "la frase senza"} << QStringList{"parola"};
}

// The dialog's advice is one the teacher can take with the words listed, when the size no longer
// changes; and the phrase is called a phrase.
void TestChiaveSetUp::theAdviceCanBeTaken()
{
    QFETCH(int, side);
    QFETCH(QString, typed);
    QFETCH(QString, windowsLacking);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    const Puzzle puzzle = listed(side, {"gatto"});
    // The premise of the whole test: with one word listed the size can no longer be changed. If
    // this failed, the advice checked below would be judged in the wrong situation.
    QVERIFY(!ControlsFor(puzzle).sizeFields);
    // The byte array made by toLatin1() is a temporary that lives until the end of this statement,
    // so the pointer taken from it is valid while CheckChiave runs.
    const ChiaveCheck check
        = CheckChiave(puzzle, typed, FreeCellRange{20, 40}, {},
                      windowsLacking.isEmpty() ? CodePage(QStringConverter::Utf8)
                                               : CodePage(windowsLacking.toLatin1().constData()));
    QVERIFY(!check.fits);
    for (const QString &text : said)
        QVERIFY2(check.text.contains(text), qPrintable(check.text));
    for (const QString &text : unsaid)
        QVERIFY2(!check.text.contains(text), qPrintable(check.text));
}

// Worked numbers for the first rows: GATTO, CANE and TOPO have 5 + 4 + 4 = 13 letters, so at least
// 100 - 13 = 87 cells stay free. A phrase of 14 is far below that, one of 86 misses by a single
// letter, and one of 100 asks for the whole grid.
void TestChiaveSetUp::impossibleCountsAreSaid_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("letters");
    QTest::addColumn<bool>("tooManyFree");
    QTest::newRow("three words on 10 x 10")
        << 10 << QStringList{"gatto", "cane", "topo"} << 14 << true;
    QTest::newRow("no crossing leaves a cell")
        << 10 << QStringList{"gatto", "cane", "topo"} << 86 << true;
    QTest::newRow("more letters than three words leave")
        << 10 << QStringList{"gatto", "cane", "topo"} << 100 << false;
    // The words have 9 + 8 + 8 + 8 + 8 = 41 letters, so at least 225 - 41 = 184 cells stay free
    // against 3 letters. It is also the row where the side is above the minimum, which changes the
    // advice in the message.
    QTest::newRow("a crowded 15 x 15, a short phrase")
        << 15 << QStringList{"primavera", "girasole", "montagna", "farfalla", "elefante"} << 3
        << true;
}

// Said at once, with the counts that tell the way out: the least free cells are every cell but
// those of the words' letters.
void TestChiaveSetUp::impossibleCountsAreSaid()
{
    QFETCH(int, side);
    QFETCH(QStringList, words);
    QFETCH(int, letters);
    QFETCH(bool, tooManyFree);
    Puzzle puzzle = listed(side, words);
    // setChiave keeps the phrase although its count is impossible, because the list may still
    // change. The refusal comes from setUp below, which leaves the puzzle in Listing.
    QVERIFY(puzzle.setChiave({QString(letters, u'Q'), {}}));
    int least = side * side;
    for (const QString &word : words)
        least -= CellCount(word);
    ClockRandom random(FirstSeed(7));
    const SetUpDone done = puzzle.setUp(random);
    QVERIFY(!done.done);
    QCOMPARE(puzzle.stage(), Stage::Listing);
    if (tooManyFree) {
        QCOMPARE(done.chiaveProblem, ChiaveTooManyFreeText(least, letters, side > kMinGridSize));
        // The message must carry the number still to be supplied, for example 87 - 14 = 73. The
        // fragment stops before the noun's ending, so it matches the singular as well as the
        // plural.
        QVERIFY(done.chiaveProblem.contains(QString::number(least - letters) + " letter"));
    } else {
        // Three words that never cross cover at most all their letters, at least the longest.
        const FreeCellRange range = puzzle.freeCellRange();
        QCOMPARE(range.least, least);
        // GATTO alone covers five cells, and CANE cannot lie wholly inside them, so fewer than 95
        // cells can stay free on 10 x 10.
        QVERIFY(range.most < side * side - 5);
        QCOMPARE(done.chiaveProblem, ChiaveTooFewFreeText(range.most, letters));
    }
}

void TestChiaveSetUp::aGridOnShowStaysWhenThePhraseFits()
{
    // A phrase is refused while no word is listed.
    Puzzle sizing = listed(10, {});
    QVERIFY(!sizing.setChiave({"ROMA", {}}));
    Puzzle puzzle = listed(10, {"gatto", "cane", "topo", "leone"});
    ClockRandom random(FirstSeed(11));
    QVERIFY(puzzle.setUp(random).done);
    // A copy of the grid and its revision number, taken before the phrase is set, since the point
    // is that a phrase of the right length changes neither.
    const Grid laid = puzzle.grid();
    const int revision = puzzle.revision();
    // Q and Z stand in no listed word: such a phrase never makes one read.
    QVERIFY(puzzle.setChiave({QString(freeCells(laid), u'Q'), "Lettere rare"}));
    QCOMPARE(puzzle.stage(), Stage::SetUp);
    QCOMPARE(puzzle.grid(), laid);
    QCOMPARE(puzzle.revision(), revision);
    QCOMPARE(int(puzzle.chiaveCells().size()), freeCells(laid));
    // Another count: that grid cannot show it. Every letter in a cell of its own leaves 82
    // cells; one crossing, 83.
    const int other = freeCells(laid) == 82 ? 83 : 82;
    // The phrase is accepted and the grid given up in the same call: the result says that the
    // phrase was kept, and the stage says that a new set-up is needed.
    QVERIFY(puzzle.setChiave({QString(other, u'Z'), {}}));
    QCOMPARE(puzzle.stage(), Stage::Listing);
    QVERIFY(puzzle.setUp(random).done);
    QCOMPARE(freeCells(puzzle.grid()), other);
    QVERIFY(puzzle.complete(random));
    QCOMPARE(leftOver(puzzle), QString(other, u'Z'));
    // Once completed, the grid refuses even the removal of its chiave, because its cells already
    // hold the phrase.
    QVERIFY(!puzzle.setChiave({}));
}

// The grid's own phrase depends on how many cells the set-up leaves free, which is unknown when
// the rows are built, so the test replaces the sign by the real phrase.
void TestChiaveSetUp::theDefinitionAfterCompletion_data()
{
    QTest::addColumn<QString>("phrase"); // "=" for the grid's own
    QTest::addColumn<QString>("definition");
    QTest::addColumn<bool>("taken");
    QTest::newRow("another definition") << "="
                                        << "Lettere rare" << true;
    QTest::newRow("none") << "="
                          << "" << true;
    // The same letter but another length: the grid leaves at least 82 cells free, so four letters
    // cannot be its phrase. The definition that comes with it must be refused too.
    QTest::newRow("another phrase") << "QQQQ"
                                    << "Lettere rare" << false;
    QTest::newRow("no chiave") << ""
                               << "" << false;
}

// Once the grid is complete its free cells hold the phrase, which stays; the definition, on the
// sheet's line alone, changes no cell, and the dialog says so.
void TestChiaveSetUp::theDefinitionAfterCompletion()
{
    QFETCH(QString, phrase);
    QFETCH(QString, definition);
    QFETCH(bool, taken);
    Puzzle puzzle = listed(10, {"gatto", "cane", "topo", "leone"});
    ClockRandom random(FirstSeed(11));
    QVERIFY(puzzle.setUp(random).done);
    const QString own = QString(freeCells(puzzle.grid()), u'Q');
    QVERIFY(puzzle.setChiave({own, QStringLiteral("Una lettera")}));
    QVERIFY(puzzle.complete(random));
    // A full copy serves as the reference for everything that must stay as it was, whether the
    // change below is taken or refused.
    const Puzzle completed = puzzle;
    // Three separate answers: the definition may change, the phrase may not, and the dialog's
    // control must stay on, or the definition could not be reached.
    QVERIFY(puzzle.definitionOpen());
    QVERIFY(!puzzle.chiaveOpen());
    QVERIFY(ControlsFor(puzzle).chiave);

    const Chiave asked{phrase == QLatin1String("=") ? own : phrase, definition};
    QCOMPARE(puzzle.setChiave(asked), taken);
    // A change is taken whole or not at all: when the phrase is refused, the earlier definition
    // stays with the earlier phrase.
    QCOMPARE(puzzle.chiave(), taken ? asked : completed.chiave());
    QCOMPARE(puzzle.stage(), Stage::Completed);
    // Even a definition that was taken leaves the revision alone, as no cell has changed.
    QCOMPARE(puzzle.revision(), completed.revision());
    QCOMPARE(puzzle.grid(), completed.grid());
    QCOMPARE(puzzle.solution(), completed.solution());

    const ChiaveCheck check = CheckChiave(completed, own, completed.freeCellRange(), definition);
    QVERIFY(check.acceptable);
    QCOMPARE(check.text, ChiavePhraseLockedText());
    // Without a chiave the completed grid has none to mend.
    Puzzle plain = listed(10, {"gatto", "cane"});
    QVERIFY(plain.setUp(random).done);
    QVERIFY(plain.complete(random));
    QVERIFY(!plain.definitionOpen());
    QVERIFY(!ControlsFor(plain).chiave);
    QVERIFY(!plain.setChiave({QStringLiteral("ROMA"), definition}));
}

// The phrase will be all Q's, so the added QQQ is a word that would read in its letters. Each row
// says whether that change must cost the grid, both before and after completion.
void TestChiaveSetUp::aListChangeDropsTheGrid_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("chiave");
    QTest::addColumn<bool>("completed");
    // Entered when not empty; otherwise the first listed word of that text is removed.
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("drops");
    const QStringList four{"gatto", "cane", "topo", "leone"};
    const QStringList nested{"tesoro", "oro", "gatto", "cane"};
    QTest::newRow("a word added to the grid set up") << four << true << false << "QQQ"
                                                     << "" << true;
    QTest::newRow("a word removed from the grid set up") << four << true << false << ""
                                                         << "CANE" << true;
    QTest::newRow("a word added to the completed grid") << four << true << true << "QQQ"
                                                        << "" << true;
    QTest::newRow("a word removed from the completed grid") << four << true << true << ""
                                                            << "CANE" << true;
    // A newline and a comma both separate entries, so this text brings three words in one go. The
    // question has to speak of as many words as are then accepted.
    QTest::newRow("a pasted list added to the completed grid")
        << four << true << true << "qqq\nzzz, qqqq"
        << "" << true;
    // Every letter of ORO lies in TESORO, so removing it frees no cell and the grid may stay. The
    // row with TESORO removed is the opposite: T, E and S would be left among the phrase's
    // letters.
    QTest::newRow("a word inside another removed from the grid set up")
        << nested << true << false << ""
        << "ORO" << false;
    QTest::newRow("a word inside another removed from the completed grid")
        << nested << true << true << ""
        << "ORO" << false;
    QTest::newRow("the word around another removed") << nested << true << true << ""
                                                     << "TESORO" << true;
    // A word listed twice is hidden twice. Removing one entry leaves a second reading in the grid
    // that the list no longer accounts for.
    QTest::newRow("one of a word listed twice removed")
        << QStringList{"gatto", "cane", "topo", "gatto"} << true << true << ""
        << "GATTO" << true;
    // Without a chiave the free cells carry no message, so neither adding nor removing a word
    // touches the grid, and no question is asked.
    QTest::newRow("no chiave, a word added") << four << false << true << "QQQ"
                                             << "" << false;
    QTest::newRow("no chiave, a word removed") << four << false << true << ""
                                               << "CANE" << false;
}

// The free cells were counted for the list as it was: a word added could read in the phrase's
// letters (SCUOLA in VIVA LA SCUOLA), one removed would leave its letters among them, unless
// they are all another word's (ORO inside TESORO). The window asks first, and only then.
// Clear-all forgets the phrase with the words.
void TestChiaveSetUp::aListChangeDropsTheGrid()
{
    QFETCH(QStringList, words);
    QFETCH(bool, chiave);
    QFETCH(bool, completed);
    QFETCH(QString, added);
    QFETCH(QString, removed);
    QFETCH(bool, drops);
    Puzzle puzzle = listed(10, words);
    ClockRandom random(FirstSeed(13));
    QVERIFY(puzzle.setUp(random).done);
    // The phrase is as long as the free cells are many, so the grid just set up survives and the
    // stage below is still SetUp.
    if (chiave)
        QVERIFY(puzzle.setChiave({QString(freeCells(puzzle.grid()), u'Q'), {}}));
    QCOMPARE(puzzle.stage(), Stage::SetUp);
    for (int i = 0; i < puzzle.words().size(); ++i)
        QVERIFY(!puzzle.notInGrid(i));
    if (completed)
        QVERIFY(puzzle.complete(random));
    const Stage stage = puzzle.stage();
    const Grid grid = puzzle.grid();
    const int revision = puzzle.revision();
    // The list keeps words in capitals, which is why the rows name CANE though cane was typed. In
    // the rows that add a word nothing matches, and the index is -1 and is not used.
    const int index = int(puzzle.words().indexOf(removed));
    QString question;
    if (!added.isEmpty()) {
        // The question must be asked while the list is unchanged, as it foretells what entry will
        // do. It is compared afterwards, because the number of accepted words is known only from
        // the entry itself.
        question = puzzle.questionBeforeEntry(added);
        const int accepted = puzzle.enterText(added).accepted;
        QCOMPARE(question, drops ? ChiaveGridGoesOnEntryQuestionText(accepted) : QString());
    } else {
        QVERIFY(index >= 0);
        question = puzzle.questionBeforeRemoval(index);
        QCOMPARE(question, drops ? ChiaveGridGoesOnRemovalQuestionText(removed) : QString());
        QVERIFY(puzzle.removeWord(index));
    }
    // When the grid goes, the puzzle returns to Listing, its revision rises, and it cannot be
    // completed until it has been set up again.
    if (drops) {
        QCOMPARE(puzzle.stage(), Stage::Listing);
        QVERIFY(puzzle.revision() > revision);
        QVERIFY(!puzzle.complete(random));
    } else {
        QCOMPARE(puzzle.stage(), stage);
        QCOMPARE(puzzle.grid(), grid);
        QCOMPARE(puzzle.revision(), revision);
        if (chiave && completed) {
            QCOMPARE(UnfairReading(puzzle), QString());
            // Every letter but the phrase's is crossed out with a listed word.
            std::set<int> crossed;
            for (const QString &word : puzzle.words()) {
                for (const auto &place : placesOf(puzzle.grid(), CellsOf(word))) {
                    const std::set<int> cells = cellsOf(place);
                    crossed.insert(cells.begin(), cells.end());
                }
            }
            for (int row = 1; row <= grid.rows(); ++row) {
                for (int col = 1; col <= grid.cols(); ++col)
                    QCOMPARE(crossed.count(row * 100 + col) == 1,
                             puzzle.solution().at(row, col) != kEmptyCell);
            }
        }
    }
    // Runs in every row, so the chiave must be gone after clearing from whichever stage the row
    // ended in.
    puzzle.clear();
    QVERIFY(!puzzle.chiave().isSet());
}

// fewest and most bound the number of words drawn for each list. They grow with the side, so that
// larger grids are crowded too.
void TestChiaveSetUp::fairChiavePuzzles_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<bool>("forwardOnly");
    QTest::newRow("10 x 10, easy") << 10 << 8 << 14 << true << false;
    QTest::newRow("15 x 15, hard") << 15 << 25 << 40 << false << false;
    QTest::newRow("15 x 15, forward only") << 15 << 15 << 25 << true << true;
    QTest::newRow("21 x 21, hard") << 21 << 45 << 70 << false << false;
}

// Over seeded lists whose phrase has as many letters as a real arrangement of them left free
// (so that an arrangement exists): the letters left over read the phrase, every listed word
// reads as often as it is listed, in the mode's directions; and a set-up that found none says
// so. Nearly every one finds one.
void TestChiaveSetUp::fairChiavePuzzles()
{
    QFETCH(int, side);
    QFETCH(int, fewest);
    QFETCH(int, most);
    QFETCH(bool, easy);
    QFETCH(bool, forwardOnly);
    // The side and the two modes go into the number, so each row asks for its own: the easy 10 x
    // 10 row passes 510000 + 1000 + 1 = 511001.
    const std::uint64_t first
        = FirstSeed(510000 + std::uint64_t(side) * 100 + (easy ? 1 : 0) + (forwardOnly ? 2 : 0));
    int made = 0;
    int found = 0;
    for (int round = 0; round < 60; ++round) {
        const std::uint64_t seed = first + std::uint64_t(round);
        const ReplayOnFailure replay(seed);
        // One generator draws the words and the phrase and another drives the arrangement. Both
        // start from the round's seed, so a failing round can be run again from that single
        // number.
        std::mt19937 make(static_cast<std::mt19937::result_type>(seed));
        const int count = std::uniform_int_distribution<int>(fewest, most)(make);
        QStringList words;
        // Drawn with replacement, so the same word can be listed twice or more, and each entry
        // then has to read once.
        for (int i = 0; i < count; ++i)
            words << kPool[std::uniform_int_distribution<qsizetype>(0, kPool.size() - 1)(make)];
        Puzzle puzzle = listed(side, words, easy);
        ClockRandom random(seed);
        // Skipped before it is counted: a list that does not fit even without a phrase tells
        // nothing about the search for one. A grid with no free cell is skipped too, since an
        // empty phrase is no chiave.
        if (!puzzle.setUp(random, forwardOnly).unplaced.empty())
            continue;
        const int letters = freeCells(puzzle.grid());
        if (letters == 0)
            continue;
        QString phrase;
        for (int k = 0; k < letters; ++k)
            phrase += kBag[std::uniform_int_distribution<qsizetype>(0, kBag.size() - 1)(make)];
        // The phrase drawn may not fit that arrangement: set up anew around it.
        puzzle.setChiave({phrase, {}});
        // A second set-up of the same list, now bound to a number of free cells that the first one
        // has just shown to be possible.
        const SetUpDone done = puzzle.setUp(random, forwardOnly);
        ++made;
        if (!done.done) {
            // The number of letters is known to be reachable, so a failure may only say that no
            // arrangement was found, not that the phrase is too long or too short.
            QCOMPARE(done.chiaveProblem, ChiaveNotFoundText(letters));
            continue;
        }
        ++found;
        QVERIFY(done.unplaced.empty());
        QVERIFY(puzzle.complete(random));
        QCOMPARE(leftOver(puzzle), phrase);
        const QString unfair = UnfairReading(puzzle);
        QVERIFY2(unfair.isEmpty(), qPrintable(unfair));
        for (const QString &word : puzzle.words()) {
            // ERA reads backwards inside MARE, and nowhere else: it cannot read forwards.
            const Word cells = CellsOf(word);
            const Word reversed(cells.rbegin(), cells.rend());
            // Looks for a listed word that contains this one reversed, as such a word may already
            // supply its reading. Palindromes are kept out of this exception: ALA reversed is ALA
            // and would match itself, though it does read forwards.
            const bool insideBackwards = std::any_of(
                puzzle.words().begin(), puzzle.words().end(), [&](const QString &host) {
                    return CellsOf(host).find(reversed) != Word::npos && reversed != cells;
                });
            if (forwardOnly && !insideBackwards)
                QVERIFY2(readsForward(puzzle.grid(), cells), qPrintable(word));
        }
    }
    // Guards against a test that passes because most rounds were skipped: at least 20 of the 60
    // must reach the second set-up.
    QVERIFY(made >= 20);
    // Nine in ten, in whole numbers: with 60 made, 54 found is enough (540 against 540) and 53 is
    // not (530).
    QVERIFY2(found * 10 >= made * 9, qPrintable(QStringLiteral("%1 of %2").arg(found).arg(made)));
}

// Lets the enum serve as a column type. It has to stand outside any namespace and before the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ChiaveArrangement::Outcome)

void TestChiaveSetUp::theSearchEndsOnAnyList_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QStringList>("sWords"); // the placement list, entry 0 unused
    QTest::addColumn<int>("letters");
    QTest::addColumn<ChiaveArrangement::Outcome>("outcome");

    using Outcome = ChiaveArrangement::Outcome;
    // The list holds just the unused entry 0, so all 100 cells are free and 101 letters are one
    // too many, which the counts alone can tell.
    QTest::newRow("no word, a phrase longer than the grid")
        << 10 << 10 << QStringList{""} << 101 << Outcome::TooFewFree;
    // Wider than the masks hold: the search goes the plain way, and finds no start to read.
    QTest::newRow("a word longer than every line of a grid 100 wide")
        << 2 << 100 << QStringList{"", QString(150, u'X')} << 60 << Outcome::NotFound;
    // The count adds up, 100 - 3 = 97, so the outcome is about the search and not about the length
    // of the phrase. The entry with no cell still takes part as a listed word.
    QTest::newRow("a word of no cell")
        << 10 << 10 << QStringList{"", "", "ABC"} << 97 << Outcome::NotFound;
    // Again the count is exact: 70 x 62 = 4340 cells less 65 letters leaves 4275, so neither of
    // the count outcomes applies.
    QTest::newRow("a word of 65 cells on a grid 62 wide")
        << 70 << 62 << QStringList{"", QString(65, u'X')} << 70 * 62 - 65 << Outcome::NotFound;
}

// The engine's callers may hand it lists and phrases that the window never makes: the search
// still ends, and says why it found nothing, with no grid.
void TestChiaveSetUp::theSearchEndsOnAnyList()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QStringList, sWords);
    QFETCH(int, letters);
    QFETCH(ChiaveArrangement::Outcome, outcome);
    ClockRandom random(FirstSeed(13));
    // The parentheses matter: they ask for that many copies of one letter, where braces would list
    // the two values as characters.
    const Word phrase(std::size_t(letters), U'Q');
    const ChiaveArrangement found
        = ArrangeForChiave(rows, cols, sWords, {double(rows), double(cols), false}, phrase, random);
    QCOMPARE(found.outcome, outcome);
    // A failed search must hand back a grid without rows, so a caller cannot take a half-filled
    // one for a result.
    QCOMPARE(found.grid.rows(), 0);
}

// Starts the tests with a core application and no window system, so they also run where there is
// no display. The moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestChiaveSetUp)
#include "tst_chiavesetup.moc"
