// The puzzle's document without a window: the checks before printing and saving, the record of
// the puzzle's own file, opening by path, the PDF export and the list's undo history, each as the
// value the window shows.
#include "puzzledocument.h"
#include "puzzleformat.h"
#include "recentpuzzles.h"
#include "scriptedrandom.h"
#include "texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include "readonlyfolder.h"
#endif

using namespace vg;

namespace {

// Tries at (1, 1) and (4, 1) in turn, left to right: two words of different letters fit, a third
// finds no place.
const std::vector<double> kRowsOneAndFour{0.0, 0.0, 0.0, 0.3, 0.0, 0.0};

// A 10 x 10 puzzle of the words (as typed in the entry field), set up and completed.
void makePuzzle(PuzzleDocument &document, const QString &typed)
{
    ScriptedRandom random(kRowsOneAndFour);
    document.change([&](Puzzle &puzzle) {
        puzzle.setSize(u"10", u"10");
        puzzle.enterText(typed);
        puzzle.setUp(random);
        puzzle.complete(random);
    });
}

// A 10 x 10 puzzle of the words, listed, with no history behind it.
void listPuzzle(PuzzleDocument &document, const QString &typed)
{
    document.change([&](Puzzle &puzzle) {
        puzzle.setSize(u"10", u"10");
        puzzle.enterText(typed);
    });
}

// The list as the window shows it, a word the grid lacks marked with "*" ("-" for none), then
// the characters left, the size fields, the print button and the undo history.
QString listState(const PuzzleDocument &document)
{
    const Puzzle &puzzle = document.puzzle();
    QStringList words;
    for (int i = 0; i < puzzle.words().size(); ++i)
        words << puzzle.words().at(i) + (puzzle.notInGrid(i) ? QStringLiteral("*") : QString());
    return QStringList{words.isEmpty() ? QStringLiteral("-") : words.join(u' '),
                       QString::number(puzzle.availableChars()),
                       ControlsFor(puzzle).sizeFields ? QStringLiteral("size open")
                                                      : QStringLiteral("size locked"),
                       puzzle.printable() ? QStringLiteral("printable")
                                          : QStringLiteral("not printable"),
                       document.canUndo() ? QStringLiteral("undo") : QStringLiteral("no undo"),
                       document.canRedo() ? QStringLiteral("redo") : QStringLiteral("no redo")}
        .join(u", ");
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recentPuzzles_data();
    void recentPuzzles();
    void recentCaptions_data();
    void recentCaptions();
    void recentListsEditedByHand_data();
    void recentListsEditedByHand();
    void recentPuzzleMayOpenLater_data();
    void recentPuzzleMayOpenLater();
    void checksBeforePrinting_data();
    void checksBeforePrinting();
    void aLetterTheCodePageLacksIsNamed_data();
    void aLetterTheCodePageLacksIsNamed();
    void titlesPrintAsTyped_data();
    void titlesPrintAsTyped();
    void twoTitlesShareAFile_data();
    void twoTitlesShareAFile();
    void saveRecordsItsOwnFile();
    void open_data();
    void open();
    void exportPdf();
    void printingWithoutAPrinterIsSaid();
    void undoAndRedo_data();
    void undoAndRedo();
    void noChangeTakesNoStep_data();
    void noChangeTakesNoStep();
    void historyEnds_data();
    void historyEnds();
    void setUpOverACompletedGridIsAStep();
    void undoKeepsTitleAndMode();
    void undoBringsBackTheSavedPuzzle();

private:
    QString folder() const { return m_root->path() + QStringLiteral("/VerbaGrillo/"); }

    std::unique_ptr<QTemporaryDir> m_root;
};

void TestDocument::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("VerbaGrillo")));
}

enum class Setting {
    Nothing,
    NoFolder,
    ReadOnlyFolder,
    AnotherFile,   // another puzzle's file under the same title
    OwnFile,       // the file this document saved, unchanged
    OwnFileWritten // the file this document saved, written since by another program
};

void TestDocument::checksBeforePrinting_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("words");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("questions");

    const QString title = QStringLiteral("ANIMALI");
    const QString cat = QStringLiteral("gatto, cane");
    QTest::newRow("ready") << title << cat << Setting::Nothing << QString() << QStringList{};
    QTest::newRow("empty title") << QString() << cat << Setting::Nothing << EmptyTitleText()
                                 << QStringList{};
    QTest::newRow("a slash, only in the title")
        << QStringLiteral("Classe 2/A") << cat << Setting::Nothing << QString() << QStringList{};
    // An emoji prints as an empty box: refused, named, as in a word. Other symbols print.
    QTest::newRow("an emoji") << QStringLiteral("Animali \U0001F431") << cat << Setting::Nothing
                              << TitleNoPrintText(QStringLiteral("\U0001F431")) << QStringList{};
    QTest::newRow("a symbol as a picture")
        << QStringLiteral("Sole \u2600\uFE0F") << cat << Setting::Nothing
        << TitleNoPrintText(QStringLiteral("\u2600")) << QStringList{};
    QTest::newRow("symbols that print")
        << QStringLiteral("Classe 2° € ©") << cat << Setting::Nothing << QString() << QStringList{};
#ifdef Q_OS_WIN
    QTest::newRow("CON") << QStringLiteral("CON") << cat << Setting::Nothing
                         << TitleNotAFileNameText(TitleReservedReason()) << QStringList{};
    // Ω is not in the Western code page the Windows tests run in: entry refuses it in a word, the
    // title may hold it.
    QTest::newRow("a letter outside the code page")
        << QStringLiteral("\u03A9mega") << cat << Setting::Nothing
        << TitleNotInCodePageText(QStringLiteral("\u03A9mega"), QStringLiteral("\u03A9"))
        << QStringList{};
#else
    QTest::newRow("CON is a name here")
        << QStringLiteral("CON") << cat << Setting::Nothing << QString() << QStringList{};
    QTest::newRow("a read-only folder")
        << title << cat << Setting::ReadOnlyFolder << QStringLiteral("read-only") << QStringList{};
#endif
    // Blanks at the ends are no part of the title; blanks and full stops alone are no title.
    QTest::newRow("blanks only") << QStringLiteral("   ") << cat << Setting::Nothing
                                 << EmptyTitleText() << QStringList{};
    QTest::newRow("full stops only")
        << QStringLiteral(" .. ") << cat << Setting::Nothing << EmptyTitleText() << QStringList{};
    QTest::newRow("blanks around")
        << QStringLiteral("  ANIMALI  ") << cat << Setting::Nothing << QString() << QStringList{};
    // The file's name leaves it out, as Windows would.
    QTest::newRow("a full stop at the end")
        << QStringLiteral("Gli animali.") << cat << Setting::Nothing << QString() << QStringList{};
    QTest::newRow("a missing folder")
        << title << cat << Setting::NoFolder << QStringLiteral("missing") << QStringList{};
    // The third word finds no place.
    QTest::newRow("a word not in the grid")
        << title << QStringLiteral("gatto, cane, topo") << Setting::Nothing << QString()
        << QStringList{MissingWordsQuestionText({QStringLiteral("TOPO")})};
    QTest::newRow("another puzzle's file") << title << cat << Setting::AnotherFile << QString()
                                           << QStringList{ReplaceQuestionText(title)};
    QTest::newRow("both questions, in order")
        << title << QStringLiteral("gatto, cane, topo") << Setting::AnotherFile << QString()
        << QStringList{MissingWordsQuestionText({QStringLiteral("TOPO")}),
                       ReplaceQuestionText(title)};
    QTest::newRow("its own file, unchanged")
        << title << cat << Setting::OwnFile << QString() << QStringList{};
    QTest::newRow("its own file, written since")
        << title << cat << Setting::OwnFileWritten << QString()
        << QStringList{ReplaceQuestionText(title)};
}

// Every refusal and question comes from one pass, before anything is printed; a refusal leaves
// no file behind.
void TestDocument::checksBeforePrinting()
{
    QFETCH(QString, title);
    QFETCH(QString, words);
    QFETCH(Setting, setting);
    QFETCH(QString, refusal);
    QFETCH(QStringList, questions);

    PuzzleDocument document(folder());
    makePuzzle(document, words);
    document.setTitle(title);
    const QString path = PuzzleFilePath(folder(), title.trimmed());
    switch (setting) {
    case Setting::Nothing:
    case Setting::ReadOnlyFolder: break;
    case Setting::NoFolder:
        QVERIFY(QDir(folder()).removeRecursively());
        refusal = SaveFailedText(FolderMissingText(folder()));
        break;
    case Setting::AnotherFile: QVERIFY(write(path, "another puzzle\r\n")); break;
    case Setting::OwnFile:
    case Setting::OwnFileWritten: {
        const PrintCheck first = document.checkBeforePrinting();
        QVERIFY(!first.refusal);
        QVERIFY(!document.save(first).failed);
        if (setting == Setting::OwnFileWritten)
            QVERIFY(write(path, readAll(path) + "\r\n"));
        break;
    }
    }

    PrintCheck check;
#ifndef Q_OS_WIN
    if (setting == Setting::ReadOnlyFolder) {
        refusal = SaveFailedText(FolderReadOnlyText(folder()));
        const ReadOnlyFolder readOnly(m_root->path(), folder());
        QVERIFY(readOnly.made());
        QVERIFY(ReadOnlyFolder::asAnotherUser([&] { check = document.checkBeforePrinting(); }));
    }
#endif
    if (setting != Setting::ReadOnlyFolder)
        check = document.checkBeforePrinting();

    QCOMPARE(check.refusal.has_value(), !refusal.isEmpty());
    if (check.refusal) {
        QCOMPARE(check.refusal->text, refusal);
        QVERIFY(check.refusal->failed);
        // The save's own failures come in the save's box.
        QCOMPARE(check.refusal->title,
                 refusal.startsWith(SaveFailedText()) ? kSaveBoxTitle : kProgramName);
        QCOMPARE(check.questions, QStringList{});
        if (QDir(folder()).exists())
            QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{});
        return;
    }
    QCOMPARE(check.questions, questions);
    QCOMPARE(check.path, path);
    // The bytes the save will write: the file's text in the system's encoding.
    QCOMPARE(check.bytes, *CodePage().encode(PuzzleFileText(document.puzzle())));
}

void TestDocument::aLetterTheCodePageLacksIsNamed_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("words");
    // Listed besides, as a puzzle saved on Linux may have it: entry on Windows would not take it.
    QTest::addColumn<QString>("linuxWord");
    QTest::addColumn<QString>("definition"); // of a chiave in the free cells
    QTest::addColumn<QString>("refusal");

    const QString lodz = QStringLiteral("\u0141\u00F3d\u017A");
    const QString letter = QStringLiteral("\u0141");
    const QString cat = QStringLiteral("gatto, cane");
    const QString city = QStringLiteral("CITT\u00C0");
    const QString definition = QStringLiteral("La citt\u00E0 di ") + lodz;
    QTest::newRow("in the title") << lodz << cat << QString() << QString()
                                  << TitleNotInCodePageText(lodz, letter);
    QTest::newRow("in a listed word") << city << cat << lodz.toUpper() << QString()
                                      << ListedWordNotInCodePageText(lodz.toUpper(), letter);
    QTest::newRow("in the chiave's definition")
        << city << cat << QString() << definition
        << ChiaveDefinitionNotInCodePageText(definition, letter);
    QTest::newRow("accents the code page has")
        << city << QStringLiteral("citt\u00E0, perch\u00E9") << QString()
        << QStringLiteral("Perch\u00E9 s\u00EC") << QString();
}

// Where the puzzle's file is written in the Western Windows code page, a letter it lacks (a
// puzzle saved on Linux, or a title typed here) is named before anything is printed, with where
// it is: the title, a listed word, the chiave's definition.
void TestDocument::aLetterTheCodePageLacksIsNamed()
{
    QFETCH(QString, title);
    QFETCH(QString, words);
    QFETCH(QString, linuxWord);
    QFETCH(QString, definition);
    QFETCH(QString, refusal);

    PuzzleDocument document(folder(), CodePage("windows-1252"));
    ScriptedRandom random(kRowsOneAndFour);
    document.change([&](Puzzle &puzzle) {
        puzzle.setSize(u"10", u"10");
        puzzle.enterText(words);
        puzzle.setUp(random);
        if (!definition.isEmpty()) {
            int free = 0;
            for (int r = 1; r <= 10; ++r)
                for (int c = 1; c <= 10; ++c)
                    free += puzzle.grid().at(r, c) == kEmptyCell ? 1 : 0;
            puzzle.setChiave({QString(free, u'Q'), definition});
        }
        puzzle.complete(random);
        if (!linuxWord.isEmpty()) {
            const Puzzle made = puzzle;
            puzzle.restore(made.title(), 10, made.words() + QStringList{linuxWord}, made.grid(),
                           made.solution());
        }
    });
    QCOMPARE(document.puzzle().stage(), Stage::Completed);
    QCOMPARE(document.puzzle().chiave().definition, definition);
    document.setTitle(title);
    const PrintCheck check = document.checkBeforePrinting();
    QCOMPARE(check.refusal.has_value(), !refusal.isEmpty());
    if (check.refusal) {
        QCOMPARE(check.refusal->text, refusal);
        QCOMPARE(check.refusal->title, kProgramName);
        return;
    }
    // One byte a character, in that code page.
    QCOMPARE(check.bytes, *CodePage("windows-1252").encode(PuzzleFileText(document.puzzle())));
    QCOMPARE(check.bytes.size(), PuzzleFileText(document.puzzle()).size());
}

void TestDocument::titlesPrintAsTyped_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file"); // its name, without ".txt"

    QTest::newRow("a class") << "Classe 2/A"
                             << "Classe 2-A";
    QTest::newRow("a backslash") << "a\\b"
                                 << "a-b";
    QTest::newRow("no way out of the folder, no hidden file") << "../x"
                                                              << "---x";
    // What Windows, or a USB stick, refuses in a name is mapped on every system alike.
    QTest::newRow("a colon") << "Verifica: gli animali"
                             << "Verifica- gli animali";
    QTest::newRow("questions") << "Chi? Cosa?"
                               << "Chi- Cosa-";
    QTest::newRow("the others") << "<a|b>\"*"
                                << "-a-b---";
    // Windows drops full stops and blanks at the end of a name: no system is given them.
    QTest::newRow("a full stop at the end") << "Frutta."
                                            << "Frutta";
    QTest::newRow("full stops and blanks at the end") << "Frutta . . ."
                                                      << "Frutta";
    QTest::newRow("a hyphen, then a full stop") << "Classe 2/A."
                                                << "Classe 2-A";
}

// A title prints and is saved as typed, in the sheet and on the file's first line; only the file's
// name, which the saved box names, has a hyphen for each character a file's name cannot hold.
void TestDocument::titlesPrintAsTyped()
{
    QFETCH(QString, title);
    QFETCH(QString, file);

    PuzzleDocument document(folder());
    makePuzzle(document, QStringLiteral("gatto, cane"));
    document.setTitle(title);
    QVERIFY(PrintDocumentText(document.puzzle()).startsWith(title + kCrLf));
    const PrintCheck check = document.checkBeforePrinting();
    QVERIFY(!check.refusal);
    const QString path = folder() + file + QStringLiteral(".txt");
    QCOMPARE(check.path, path);
    // The box names the path as the system writes it.
    QCOMPARE(document.save(check),
             (Report{SavedText(title, QDir::toNativeSeparators(path)), kSaveBoxTitle, false}));
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{file + QStringLiteral(".txt")});
    QVERIFY(readAll(path).startsWith(*CodePage().encode(title + kCrLf)));
    QVERIFY(document.isOwnFile(path));
}

// The save writes the checked bytes and takes the file as the puzzle's own, until the puzzle on
// show changes or another program writes the file.
void TestDocument::saveRecordsItsOwnFile()
{
    PuzzleDocument document(folder());
    makePuzzle(document, QStringLiteral("gatto, cane"));
    document.setTitle(QStringLiteral("ANIMALI"));
    const PrintCheck check = document.checkBeforePrinting();
    QVERIFY(!check.refusal);
    const Report saved = document.save(check);
    QCOMPARE(saved,
             (Report{SavedText(QStringLiteral("ANIMALI"), QDir::toNativeSeparators(check.path)),
                     kSaveBoxTitle, false}));
    QCOMPARE(readAll(check.path), check.bytes);
    QVERIFY(document.isOwnFile(check.path));
    QVERIFY(!document.isOwnFile(folder() + QStringLiteral("ALTRI.txt")));

    // A new arrangement is another puzzle: the file is no longer its own.
    ScriptedRandom random(kRowsOneAndFour);
    document.change([&](Puzzle &puzzle) { puzzle.setUp(random); });
    QVERIFY(!document.isOwnFile(check.path));

    // A save that fails leaves the older file whole and says why.
    // Other fill letters: another puzzle under the same title.
    ScriptedRandom otherFill({0.9});
    document.change([&](Puzzle &puzzle) { puzzle.complete(otherFill); });
    const PrintCheck again = document.checkBeforePrinting();
    QVERIFY(again.bytes != check.bytes);
#ifndef Q_OS_WIN
    {
        const ReadOnlyFolder readOnly(m_root->path(), folder());
        QVERIFY(readOnly.made());
        Report failed;
        QVERIFY(ReadOnlyFolder::asAnotherUser([&] { failed = document.save(again); }));
        QCOMPARE(failed,
                 (Report{SaveFailedText(FolderReadOnlyText(folder())), kSaveBoxTitle, true}));
    }
    QCOMPARE(readAll(check.path), check.bytes);
#endif
    QVERIFY(QDir(folder()).removeRecursively());
    QCOMPARE(document.save(again),
             (Report{SaveFailedText(FolderMissingText(folder())), kSaveBoxTitle, true}));
}

enum class FileKind {
    Saved,
    SavedBesideAnother, // saved elsewhere, with another puzzle's file of its title in the folder
    OwnFile,
    NotAPuzzle,
    TooLarge,
    Folder,
    Missing,
    MissingFolder, // on a drive, or in a folder, that is not there now
    Unreadable,
    // saved on Linux, with a listed word whose letter the Western Windows code page lacks,
    // opened where files are written in that code page
    LetterTheCodePageLacks,
};

void TestDocument::open_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<bool>("opens");

    QTest::newRow("a saved puzzle") << FileKind::Saved << true;
    QTest::newRow("a saved puzzle, another of its title in the folder")
        << FileKind::SavedBesideAnother << true;
    QTest::newRow("the puzzle's own file") << FileKind::OwnFile << true;
    QTest::newRow("not a puzzle") << FileKind::NotAPuzzle << false;
    QTest::newRow("over the size cap") << FileKind::TooLarge << false;
    QTest::newRow("a folder") << FileKind::Folder << false;
    QTest::newRow("not there") << FileKind::Missing << false;
    QTest::newRow("its folder not there") << FileKind::MissingFolder << false;
#ifndef Q_OS_WIN
    QTest::newRow("unreadable") << FileKind::Unreadable << false;
#endif
    QTest::newRow("a letter the code page lacks") << FileKind::LetterTheCodePageLacks << false;
}

// A saved puzzle opens in place of the one on show; anything else is said, with the file named,
// and changes nothing: a file that is not there as missing, and nothing else; one that holds a
// letter this system's files lack, as that. Its own file, opened, is saved again without a
// question.
void TestDocument::open()
{
    QFETCH(FileKind, kind);
    QFETCH(bool, opens);

    // The file comes from another document, in the puzzles' folder or elsewhere.
    const bool lacking = kind == FileKind::LetterTheCodePageLacks;
    const QString lodz = QStringLiteral("\u0141\u00D3D\u0179");
    PuzzleDocument saver(folder());
    makePuzzle(saver, QStringLiteral("orso, lupo"));
    saver.setTitle(QStringLiteral("BOSCO"));
    const QByteArray puzzleFile = *CodePage().encode(PuzzleFileText(saver.puzzle()));
    // As Linux writes it, with a listed word of that letter: made by hand, as entry on Windows
    // would not take the word.
    QStringList linux = PuzzleFileText(saver.puzzle()).split(kCrLf);
    linux[16] = QStringLiteral("LUPO, ORSO, ") + lodz + u'.';
    const QString elsewhere = m_root->path() + QStringLiteral("/BOSCO.txt");
    QString path = elsewhere;
    QString problem;
    const auto shown = [&path] { return QDir::toNativeSeparators(path); };
    // What the box says, when it is not that the file is no saved puzzle.
    QString said;
    switch (kind) {
    case FileKind::Saved: QVERIFY(write(path, puzzleFile)); break;
    case FileKind::SavedBesideAnother:
        QVERIFY(write(path, puzzleFile));
        QVERIFY(write(PuzzleFilePath(folder(), QStringLiteral("BOSCO")), "another puzzle\r\n"));
        break;
    case FileKind::OwnFile:
        path = PuzzleFilePath(folder(), QStringLiteral("BOSCO"));
        QVERIFY(write(path, puzzleFile));
        break;
    case FileKind::NotAPuzzle:
        QVERIFY(write(path, "una lista della spesa\r\n"));
        problem = LineCountProblem(1, 29, 53);
        break;
    case FileKind::TooLarge:
        QVERIFY(write(path, puzzleFile + QByteArray(kLargestPuzzleFile, ' ')));
        problem = NotAPuzzleFileProblem();
        break;
    case FileKind::Folder:
        path = folder();
        problem = NotAFileProblem();
        break;
    case FileKind::Missing: said = MissingFileText(shown()); break;
    case FileKind::MissingFolder:
        path = m_root->path() + QStringLiteral("/chiavetta/BOSCO.txt");
        said = MissingFileText(shown());
        break;
    case FileKind::Unreadable:
        QVERIFY(write(path, puzzleFile));
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        break;
    case FileKind::LetterTheCodePageLacks:
        QVERIFY(write(path, linux.join(kCrLf).toUtf8()));
        said = NotInCodePagePuzzleText(shown(),
                                       NotInCodePageProblem(17, lodz, QStringLiteral("\u0141")));
        break;
    }

    PuzzleDocument document(folder(), lacking ? CodePage("windows-1252") : CodePage());
    makePuzzle(document, QStringLiteral("gatto, cane"));
    const QStringList before = document.puzzle().words();
    const QSignalSpy changed(&document, &PuzzleDocument::changed);
    std::optional<Report> report;
#ifndef Q_OS_WIN
    if (kind == FileKind::Unreadable)
        QVERIFY(ReadOnlyFolder::asAnotherUser([&] { report = document.open(path); }));
    else
#endif
        report = document.open(path);

    QCOMPARE(!report, opens);
    if (!opens) {
        QVERIFY(report->failed);
        // The system's own words, where the file could not be read at all.
        if (kind == FileKind::Unreadable) {
            const QString named = UnreadableFileText(shown(), {});
            QVERIFY2(report->text.startsWith(named) && report->text.size() > named.size(),
                     qPrintable(report->text));
        } else {
            QCOMPARE(report->text, said.isEmpty() ? NotAPuzzleText(shown(), problem) : said);
        }
        QCOMPARE(document.puzzle().words(), before);
        QCOMPARE(changed.size(), 0);
        return;
    }
    QCOMPARE(changed.size(), 1);
    QCOMPARE(document.puzzle().title(), QStringLiteral("BOSCO"));
    QCOMPARE(document.puzzle().words(), saver.puzzle().words());
    QCOMPARE(document.puzzle().stage(), Stage::Completed);
    const PrintCheck check = document.checkBeforePrinting();
    QVERIFY(!check.refusal);
    QCOMPARE(check.bytes, puzzleFile);
    QCOMPARE(check.questions, kind == FileKind::SavedBesideAnother
                                  ? QStringList{ReplaceQuestionText(QStringLiteral("BOSCO"))}
                                  : QStringList{});
    QCOMPARE(document.isOwnFile(check.path), kind == FileKind::OwnFile);
}

// The puzzle and its key as one PDF where the user says; a folder that is not there is said.
void TestDocument::exportPdf()
{
    PuzzleDocument document(folder());
    makePuzzle(document, QStringLiteral("gatto, cane"));
    const QString path = folder() + QStringLiteral("ANIMALI.pdf");
    QCOMPARE(document.exportPdf(path), Report{ExportedPdfText(QDir::toNativeSeparators(path))});
    QVERIFY(readAll(path).startsWith("%PDF-"));

    const QString nowhere = m_root->path() + QStringLiteral("/nowhere/ANIMALI.pdf");
    QCOMPARE(
        document.exportPdf(nowhere),
        (Report{ExportFailedText(FolderMissingText(m_root->path() + QStringLiteral("/nowhere"))),
                kProgramName, true}));
}

// The tests reach no printer: both printouts say so, and nothing is saved.
void TestDocument::printingWithoutAPrinterIsSaid()
{
    PuzzleDocument document(folder());
    makePuzzle(document, QStringLiteral("gatto, cane"));
    const Report noPrinter{PrintFailedText(NoDefaultPrinterText()), kProgramName, true};
    QCOMPARE(document.print(), std::optional<Report>(noPrinter));
    QCOMPARE(document.printSolution(), std::optional<Report>(noPrinter));
    QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{});
}

void TestDocument::twoTitlesShareAFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("question");

    QTest::newRow("the same title") << "ZOO"
                                    << "ZOO" << ReplaceQuestionText(QStringLiteral("ZOO"));
    QTest::newRow("a slash and a colon")
        << "Classe 2/A"
        << "Classe 2:A"
        << ReplaceQuestionText(QStringLiteral("Classe 2:A"), QStringLiteral("Classe 2/A"),
                               QStringLiteral("Classe 2-A.txt"));
}

// Another document saves first: the question names the puzzle that is in the file, and when its
// title is another that gives the same file's name, says so.
void TestDocument::twoTitlesShareAFile()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, question);

    PuzzleDocument earlier(folder());
    makePuzzle(earlier, QStringLiteral("gatto, cane"));
    earlier.setTitle(first);
    QVERIFY(!earlier.save(earlier.checkBeforePrinting()).failed);

    PuzzleDocument later(folder());
    makePuzzle(later, QStringLiteral("topo, orso"));
    later.setTitle(second);
    const PrintCheck check = later.checkBeforePrinting();
    QCOMPARE(check.path, earlier.checkBeforePrinting().path);
    QCOMPARE(check.questions, QStringList{question});
}

enum class ListOperation { Enter, Remove, ClearAll };

// Runs the operation as the window does, as one step of the list's history.
void changeList(PuzzleDocument &document, ListOperation operation, const QString &argument)
{
    switch (operation) {
    case ListOperation::Enter:
        document.changeList(QStringLiteral("Inserimento"),
                            [&](Puzzle &puzzle) { return puzzle.enterText(argument); });
        break;
    case ListOperation::Remove:
        document.changeList(QStringLiteral("Eliminazione"),
                            [&](Puzzle &puzzle) { return puzzle.removeWord(argument.toInt()); });
        break;
    case ListOperation::ClearAll:
        document.changeList(QStringLiteral("Cancella tutto"),
                            [](Puzzle &puzzle) { puzzle.clear(); });
        break;
    }
}

void TestDocument::undoAndRedo_data()
{
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<QString>("earlier"); // entered as a step of its own before the operation
    QTest::addColumn<ListOperation>("operation");
    QTest::addColumn<QString>("argument"); // the text entered, or the list position removed
    QTest::addColumn<QString>("undone");   // listState
    QTest::addColumn<QString>("redone");

    using O = ListOperation;
    const QString listed
        = QStringLiteral("CANE GATTO, 91, size locked, not printable, no undo, redo");
    const QString completed
        = QStringLiteral("CANE GATTO, 91, size locked, printable, no undo, redo");
    QTest::newRow("listing: a word")
        << Stage::Listing << QString() << O::Enter << QStringLiteral("topo") << listed
        << QStringLiteral("CANE GATTO TOPO, 87, size locked, not printable, undo, no redo");
    QTest::newRow("listing: a pasted list is one step")
        << Stage::Listing << QString() << O::Enter << QStringLiteral("topo\norso\nlupo") << listed
        << QStringLiteral(
               "CANE GATTO LUPO ORSO TOPO, 79, size locked, not printable, undo, no redo");
    // The lines before the refused one are taken, and are the step.
    QTest::newRow("listing: a list stopped at a refused line")
        << Stage::Listing << QString() << O::Enter << QStringLiteral("topo\nlupo\nx\norso")
        << listed
        << QStringLiteral("CANE GATTO LUPO TOPO, 83, size locked, not printable, undo, no redo");
    QTest::newRow("listing: a removal")
        << Stage::Listing << QString() << O::Remove << QStringLiteral("0") << listed
        << QStringLiteral("GATTO, 95, size locked, not printable, undo, no redo");
    QTest::newRow("listing: clear-all opens the size, undone it locks it again")
        << Stage::Listing << QString() << O::ClearAll << QString() << listed
        << QStringLiteral("-, 100, size open, not printable, undo, no redo");
    QTest::newRow("listing, after a word: undo goes one step back")
        << Stage::Listing << QStringLiteral("topo") << O::Remove << QStringLiteral("0")
        << QStringLiteral("CANE GATTO TOPO, 87, size locked, not printable, undo, redo")
        << QStringLiteral("GATTO TOPO, 91, size locked, not printable, undo, no redo");
    // A word listed since completion is not in the grid: undone, the puzzle prints again.
    QTest::newRow("completed: a word")
        << Stage::Completed << QString() << O::Enter << QStringLiteral("topo") << completed
        << QStringLiteral("CANE GATTO TOPO*, 87, size locked, not printable, undo, no redo");
    QTest::newRow("completed: a pasted list is one step")
        << Stage::Completed << QString() << O::Enter << QStringLiteral("topo\norso") << completed
        << QStringLiteral("CANE GATTO ORSO* TOPO*, 83, size locked, not printable, undo, no redo");
    QTest::newRow("completed: a list stopped at a refused line")
        << Stage::Completed << QString() << O::Enter << QStringLiteral("topo\nx") << completed
        << QStringLiteral("CANE GATTO TOPO*, 87, size locked, not printable, undo, no redo");
    QTest::newRow("completed: a removal")
        << Stage::Completed << QString() << O::Remove << QStringLiteral("1") << completed
        << QStringLiteral("CANE, 96, size locked, printable, undo, no redo");
    QTest::newRow("completed: clear-all, undone the grid is back")
        << Stage::Completed << QString() << O::ClearAll << QString() << completed
        << QStringLiteral("-, 100, size open, not printable, undo, no redo");
    // The second CANE is not in the grid; with the first one removed it stands for it.
    QTest::newRow("completed, CANE again: removing the first hands its place on")
        << Stage::Completed << QStringLiteral("cane") << O::Remove << QStringLiteral("0")
        << QStringLiteral("CANE CANE* GATTO, 87, size locked, not printable, undo, redo")
        << QStringLiteral("CANE GATTO, 91, size locked, printable, undo, no redo");
}

// Each list operation is one step: undone, the list, the size fields, the count and the words the
// grid lacks are as they were, and the grid on show comes back with its revision; redone, as
// after the operation. Each announces itself.
void TestDocument::undoAndRedo()
{
    QFETCH(Stage, stage);
    QFETCH(QString, earlier);
    QFETCH(ListOperation, operation);
    QFETCH(QString, argument);
    QFETCH(QString, undone);
    QFETCH(QString, redone);

    PuzzleDocument document(folder());
    if (stage == Stage::Completed)
        makePuzzle(document, QStringLiteral("gatto, cane"));
    else
        listPuzzle(document, QStringLiteral("gatto, cane"));
    QCOMPARE(document.puzzle().stage(), stage);
    QVERIFY(!document.canUndo());
    if (!earlier.isEmpty())
        changeList(document, ListOperation::Enter, earlier);
    const int revisionBefore = document.puzzle().revision();
    changeList(document, operation, argument);
    const int revisionAfter = document.puzzle().revision();
    const QString afterwards = listState(document);
    QCOMPARE(afterwards, redone);

    QSignalSpy changed(&document, &PuzzleDocument::changed);
    document.undo();
    QCOMPARE(listState(document), undone);
    QCOMPARE(document.puzzle().revision(), revisionBefore);
    QCOMPARE(changed.size(), 1);
    document.redo();
    QCOMPARE(listState(document), redone);
    QCOMPARE(document.puzzle().revision(), revisionAfter);
    QCOMPARE(changed.size(), 2);
}

void TestDocument::noChangeTakesNoStep_data()
{
    QTest::addColumn<ListOperation>("operation");
    QTest::addColumn<QString>("argument");

    QTest::newRow("a refused word") << ListOperation::Enter << QStringLiteral("x");
    QTest::newRow("a refused first line") << ListOperation::Enter << QStringLiteral("x\ntopo");
    QTest::newRow("blanks") << ListOperation::Enter << QStringLiteral("  \n ");
    QTest::newRow("a removal of no word") << ListOperation::Remove << QStringLiteral("3");
}

// What leaves the list as it was is no step: undo reaches the step before it.
void TestDocument::noChangeTakesNoStep()
{
    QFETCH(ListOperation, operation);
    QFETCH(QString, argument);

    PuzzleDocument document(folder());
    listPuzzle(document, QStringLiteral("gatto, cane"));
    changeList(document, ListOperation::Enter, QStringLiteral("topo"));
    changeList(document, operation, argument);
    QVERIFY(document.canUndo());
    document.undo();
    QCOMPARE(document.puzzle().words(),
             (QStringList{QStringLiteral("CANE"), QStringLiteral("GATTO")}));
    QVERIFY(!document.canUndo());
}

enum class Ending { SetUp, Completion, Opening, AnotherSize, TheSameSize };

void TestDocument::historyEnds_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("ends");

    QTest::newRow("set-up") << Ending::SetUp << true;
    QTest::newRow("completion") << Ending::Completion << true;
    QTest::newRow("opening a file") << Ending::Opening << true;
    QTest::newRow("another size") << Ending::AnotherSize << true;
    QTest::newRow("the same size again") << Ending::TheSameSize << false;
}

// A step from before another grid or another size would bring back what is no longer on show:
// no undo reaches past them.
void TestDocument::historyEnds()
{
    QFETCH(Ending, ending);
    QFETCH(bool, ends);

    PuzzleDocument document(folder());
    ScriptedRandom random(kRowsOneAndFour);
    const QString saved = m_root->path() + QStringLiteral("/BOSCO.txt");
    switch (ending) {
    case Ending::SetUp: listPuzzle(document, QStringLiteral("gatto")); break;
    case Ending::Completion:
        listPuzzle(document, QStringLiteral("gatto"));
        document.change([&](Puzzle &puzzle) { puzzle.setUp(random); });
        break;
    case Ending::Opening: {
        PuzzleDocument saver(folder());
        makePuzzle(saver, QStringLiteral("orso, lupo"));
        QVERIFY(write(saved, *CodePage().encode(PuzzleFileText(saver.puzzle()))));
        makePuzzle(document, QStringLiteral("gatto"));
        break;
    }
    case Ending::AnotherSize:
    case Ending::TheSameSize:
        // Clear-all opens the size again.
        listPuzzle(document, QStringLiteral("gatto"));
        changeList(document, ListOperation::ClearAll, QString());
        break;
    }
    changeList(document, ListOperation::Enter, QStringLiteral("cane"));
    QVERIFY(document.canUndo());

    switch (ending) {
    case Ending::SetUp: document.setUp(random); break;
    case Ending::Completion:
        document.change([&](Puzzle &puzzle) { puzzle.complete(random); });
        break;
    case Ending::Opening: QVERIFY(!document.open(saved)); break;
    case Ending::AnotherSize:
    case Ending::TheSameSize: {
        // The entered word is undone first: the size changes only while the list is empty.
        document.undo();
        const QString side
            = ending == Ending::AnotherSize ? QStringLiteral("12") : QStringLiteral("10");
        QVERIFY(document.change([&](Puzzle &puzzle) { return puzzle.setSize(side, side); }));
        break;
    }
    }
    QCOMPARE(document.canUndo(), !ends);
    QVERIFY(!document.canRedo() || !ends);
    const QStringList words = document.puzzle().words();
    document.undo();
    QCOMPARE(document.puzzle().words() == words, ends);
}

// A finished puzzle laid anew by a stray press comes back whole with one undo: its grid, its
// solution, its stage, the print button and its saved file; the step before the set-up stays.
void TestDocument::setUpOverACompletedGridIsAStep()
{
    PuzzleDocument document(folder());
    makePuzzle(document, QStringLiteral("gatto, cane"));
    document.setTitle(QStringLiteral("ANIMALI"));
    const PrintCheck check = document.checkBeforePrinting();
    QVERIFY(!document.save(check).failed);
    changeList(document, ListOperation::Enter, QStringLiteral("topo"));
    const Puzzle completed = document.puzzle();
    const QString completedState = listState(document);

    ScriptedRandom random({0.5, 0.1, 0.7});
    QVERIFY(document.setUp(random).done);
    QCOMPARE(document.puzzle().stage(), Stage::SetUp);
    QVERIFY(document.canUndo());

    document.undo();
    QCOMPARE(document.puzzle().stage(), Stage::Completed);
    QCOMPARE(document.puzzle().grid(), completed.grid());
    QCOMPARE(document.puzzle().solution(), completed.solution());
    QCOMPARE(document.puzzle().revision(), completed.revision());
    QCOMPARE(listState(document),
             QString(completedState).replace(QStringLiteral("no redo"), QStringLiteral("redo")));
    document.undo();
    QVERIFY(document.onShowIsSaved());
    QVERIFY(document.isOwnFile(check.path));
    QCOMPARE(listState(document),
             QStringLiteral("CANE GATTO, 91, size locked, printable, no undo, redo"));

    // Redone, the set-up's grid is back, and a second set-up over it ends the history again.
    document.redo();
    document.redo();
    QCOMPARE(document.puzzle().stage(), Stage::SetUp);
    document.setUp(random);
    QVERIFY(!document.canUndo());
}

// The title and the mode are the user's, typed since the step: undo and redo keep them, and leave
// the window's fields alone.
void TestDocument::undoKeepsTitleAndMode()
{
    PuzzleDocument document(folder());
    listPuzzle(document, QStringLiteral("gatto"));
    changeList(document, ListOperation::Enter, QStringLiteral("cane"));
    document.setTitle(QStringLiteral("ANIMALI"));
    document.setEasy(false);
    const int restores = document.puzzle().restores();
    document.undo();
    QCOMPARE(document.puzzle().words(), QStringList{QStringLiteral("GATTO")});
    QCOMPARE(document.puzzle().title(), QStringLiteral("ANIMALI"));
    QVERIFY(!document.puzzle().easy());
    document.redo();
    QCOMPARE(document.puzzle().title(), QStringLiteral("ANIMALI"));
    QVERIFY(!document.puzzle().easy());
    QCOMPARE(document.puzzle().restores(), restores);
}

// A word added by mistake to a saved puzzle, and undone: the puzzle on show is the one saved, in
// its own file, as before the word.
void TestDocument::undoBringsBackTheSavedPuzzle()
{
    PuzzleDocument document(folder());
    makePuzzle(document, QStringLiteral("gatto, cane"));
    document.setTitle(QStringLiteral("ANIMALI"));
    const PrintCheck check = document.checkBeforePrinting();
    QVERIFY(!document.save(check).failed);
    changeList(document, ListOperation::ClearAll, QString());
    QVERIFY(!document.isOwnFile(check.path));
    document.undo();
    QVERIFY(document.onShowIsSaved());
    QVERIFY(document.isOwnFile(check.path));
    QCOMPARE(document.checkBeforePrinting().questions, QStringList{});
}

QTEST_MAIN(TestDocument)
// The recent puzzles as the settings keep them: newest first, each file once, ten at most. Steps:
// "+N" remembers file N (titled "TN", or by a second title after a colon), "-N" forgets it.
void TestDocument::recentPuzzles_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected"); // files, newest first, with their titles

    QTest::newRow("newest first") << QStringList{"+1", "+2", "+3"}
                                  << QStringList{"3:T3", "2:T2", "1:T1"};
    QTest::newRow("again: moved up, with its title of now")
        << QStringList{"+1", "+2", "+1:NUOVO"} << QStringList{"1:NUOVO", "2:T2"};
    QTest::newRow("forgotten") << QStringList{"+1", "+2", "+3", "-2"}
                               << QStringList{"3:T3", "1:T1"};
    QTest::newRow("forgetting one not listed") << QStringList{"+1", "-7"} << QStringList{"1:T1"};
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("+%1").arg(i);
    QTest::newRow("ten at most") << twelve
                                 << QStringList{"12:T12", "11:T11", "10:T10", "9:T9", "8:T8",
                                                "7:T7",   "6:T6",   "5:T5",   "4:T4", "3:T3"};
}

void TestDocument::recentPuzzles()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto file = [&dir](const QString &n) { return dir.filePath(n + QStringLiteral(".txt")); };
    {
        QSettings settings(dir.filePath(QStringLiteral("verbagrillo.ini")), QSettings::IniFormat);
        for (const QString &step : steps) {
            const QString n = step.mid(1).section(QLatin1Char(':'), 0, 0);
            const QString title = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1Char('+')))
                RememberPuzzle(settings, file(n), title.isEmpty() ? QLatin1Char('T') + n : title);
            else
                ForgetPuzzle(settings, file(n));
        }
    }
    // Read back as the next start of the program finds them.
    QSettings settings(dir.filePath(QStringLiteral("verbagrillo.ini")), QSettings::IniFormat);
    QStringList found;
    for (const RecentPuzzle &puzzle : RecentPuzzles(settings)) {
        QCOMPARE(QFileInfo(puzzle.path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        found << QFileInfo(puzzle.path).completeBaseName() + QLatin1Char(':') + puzzle.title;
    }
    QCOMPARE(found, expected);
}

void TestDocument::recentCaptions_data()
{
    QTest::addColumn<QStringList>("entries"); // path, then ":" and the title
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("by title") << QStringList{"/a/ZOO.txt:ZOO", "/a/MARE.txt:MARE"}
                              << QStringList{"ZOO", "MARE"};
    QTest::newRow("without a title, by its file")
        << QStringList{"/a/vecchio.txt:", "/a/MARE.txt:MARE"} << QStringList{"vecchio.txt", "MARE"};
    // Alike only where the titles are: the others stay as they are.
    QTest::newRow("one title in two folders: by the folders' names")
        << QStringList{"/scuola/ZOO.txt:ZOO", "/a/MARE.txt:MARE", "/casa/ZOO.txt:ZOO"}
        << QStringList{"ZOO (scuola)", "MARE", "ZOO (casa)"};
    // On Windows the paths are on the drive of the one at work.
    const auto absolute = [](const char *folder) {
        return QStringLiteral("ZOO (%1)")
            .arg(QDir::toNativeSeparators(QFileInfo(QLatin1String(folder)).absoluteFilePath()));
    };
    QTest::newRow("folders of one name: by their paths")
        << QStringList{"/scuola/VerbaGrillo/ZOO.txt:ZOO", "/casa/VerbaGrillo/ZOO.txt:ZOO"}
        << QStringList{absolute("/scuola/VerbaGrillo"), absolute("/casa/VerbaGrillo")};
    QTest::newRow("one folder: by the files' names")
        << QStringList{"/a/ZOO.txt:ZOO", "/a/ZOO copia.txt:ZOO"}
        << QStringList{"ZOO (ZOO.txt)", "ZOO (ZOO copia.txt)"};
    // Blanks at its ends are no part of a title.
    QTest::newRow("alike but for blanks")
        << QStringList{"/scuola/ZOO.txt:ZOO ", "/casa/ZOO.txt: ZOO"}
        << QStringList{"ZOO (scuola)", "ZOO (casa)"};
}

// Two entries of Apri recenti never read alike: where two titles are the same, what tells their
// files apart follows them, and only them.
void TestDocument::recentCaptions()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, captions);
    QList<RecentPuzzle> puzzles;
    for (const QString &entry : entries)
        puzzles.append(
            {QFileInfo(entry.section(u':', 0, -2)).absoluteFilePath(), entry.section(u':', -1)});
    QCOMPARE(RecentPuzzleCaptions(puzzles), captions);
}

// A settings file edited by hand ("%1" stands for the test's folder): what the list reads of it,
// and what it holds once a file is remembered over it (file 3, when asked).
void TestDocument::recentListsEditedByHand_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QStringList>("expected"); // files, newest first, with their titles

    const QString twoOfAHugeSize = QStringLiteral("[recentPuzzles]\n"
                                                  "1\\path=%1/1.txt\n1\\title=T1\n"
                                                  "2\\path=%1/2.txt\n2\\title=T2\n"
                                                  "size=2147483647\n");
    // Read as far as the list goes, not to the size stated: the window would freeze for minutes
    // at Apri recenti, at every save and every open.
    QTest::newRow("a size far past its entries")
        << twoOfAHugeSize << false << QStringList{"1:T1", "2:T2"};
    QTest::newRow("remembering over a size far past its entries")
        << twoOfAHugeSize << true << QStringList{"3:T3", "1:T1", "2:T2"};
}

void TestDocument::recentListsEditedByHand()
{
    QFETCH(QString, ini);
    QFETCH(bool, remember);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString settingsFile = dir.filePath(QStringLiteral("verbagrillo.ini"));
    {
        QFile file(settingsFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini.arg(dir.path()).toUtf8());
    }
    if (remember) {
        QSettings settings(settingsFile, QSettings::IniFormat);
        RememberPuzzle(settings, dir.filePath(QStringLiteral("3.txt")), QStringLiteral("T3"));
    }
    QSettings settings(settingsFile, QSettings::IniFormat);
    QStringList found;
    for (const RecentPuzzle &puzzle : RecentPuzzles(settings))
        found << QFileInfo(puzzle.path).completeBaseName() + QLatin1Char(':') + puzzle.title;
    QCOMPARE(found, expected);
}

// What stands at a listed file's path once it did not open: whether that may pass (its entry
// stays in Apri recenti) or not (it goes).
void TestDocument::recentPuzzleMayOpenLater_data()
{
    QTest::addColumn<QString>("at");
    QTest::addColumn<bool>("later");

    QTest::newRow("its folder is not there (a stick not plugged in)") << "folder away" << true;
    QTest::newRow("its drive or mount is not there") << "drive away" << true;
#ifndef Q_OS_WIN
    QTest::newRow("the system will not give its bytes") << "unreadable" << true;
#endif
    QTest::newRow("it opens now (the stick is back)") << "puzzle" << true;
    QTest::newRow("moved or renamed, its folder there") << "missing" << false;
    QTest::newRow("there, but not a saved puzzle") << "letter" << false;
    QTest::newRow("a folder where it was") << "folder" << false;
}

void TestDocument::recentPuzzleMayOpenLater()
{
    QFETCH(QString, at);
    QFETCH(bool, later);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("ZOO.txt"));
    const auto write = [&path](const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    if (at == QLatin1String("folder away")) {
        path = dir.filePath(QStringLiteral("Chiavetta/VerbaGrillo/ZOO.txt"));
    } else if (at == QLatin1String("drive away")) {
#ifdef Q_OS_WIN
        QString root;
        for (char letter = 'Z'; letter >= 'D' && root.isEmpty(); --letter) {
            const QString drive = QLatin1Char(letter) + QStringLiteral(":/");
            if (!QFileInfo::exists(drive))
                root = drive;
        }
        QVERIFY(!root.isEmpty());
#else
        const QString root = QStringLiteral("/") + QFileInfo(dir.path()).fileName()
                           + QStringLiteral("-not-mounted/");
        QVERIFY(!QFileInfo::exists(root));
#endif
        path = root + QStringLiteral("VerbaGrillo/ZOO.txt");
    } else if (at == QLatin1String("puzzle")) {
        PuzzleDocument document(dir.path() + QLatin1Char('/'));
        makePuzzle(document, QStringLiteral("gatto, cane"));
        write(PuzzleFileText(document.puzzle()).toUtf8());
    } else if (at == QLatin1String("letter")) {
        write("Cara Anna,\r\nti scrivo.\r\n");
    } else if (at == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ZOO.txt")));
    }
#ifndef Q_OS_WIN
    if (at == QLatin1String("unreadable")) {
        PuzzleDocument document(dir.path() + QLatin1Char('/'));
        makePuzzle(document, QStringLiteral("gatto, cane"));
        write(PuzzleFileText(document.puzzle()).toUtf8());
        // Its folder open to every user, the file to its owner alone: another user meets it.
        QVERIFY(QFile::setPermissions(
            dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                            | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        bool mayOpen = false;
        QVERIFY(ReadOnlyFolder::asAnotherUser([&] { mayOpen = MayOpenLater(path); }));
        QCOMPARE(mayOpen, later);
        return;
    }
#endif
    QCOMPARE(MayOpenLater(path), later);
}

#include "tst_document.moc"
