// Print-and-save through the real window, into a real temporary folder, read back byte by byte.
// CTest points CUPS_SERVER at a socket where nothing listens, so every print here finds no
// printer: the print failure is said and the puzzle is saved all the same.
#include "document.h"
#include "messagebox.h"
#ifdef Q_OS_LINUX
#include "readonlyfolder.h"
#endif
#include "scriptedrandom.h"
#include "texts.h"
#include "windowdriver.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>

#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kNoPrinter = vg::PrintFailedText(vg::NoDefaultPrinterText());

// Every try of the placement lands at column 1, left to right, in row 1, 4 or 7 in turn (three
// draws a try: row, column, direction); so on a 10 x 10 grid the three longest words go into
// those rows, and a fourth word finds no place at all.
const std::vector<double> kRowsOneFourSeven{0.0, 0.0, 0.0, 0.3, 0.0, 0.0, 0.6, 0.0, 0.0};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below the folder, as paths relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

} // namespace

class TestSave : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void instructionsNameTheFolder();
    void theExitQuestionSaysWhatIsNotSaved_data();
    void theExitQuestionSaysWhatIsNotSaved();
    void fileOfAFixedPuzzle();
    void wordListLine_data();
    void wordListLine();
    void exportTwiceGivesOneIdenticalFile();
    void emptyTitleDoesNothing();
    void titles_data();
    void titles();
    void aPastedTitleKeepsToOneLine();
    void missingWords_data();
    void missingWords();
    void replacingAnotherPuzzle();
    void missingFolder();
#ifdef Q_OS_LINUX
    void olderFileSurvivesAFailedSave();
    void readOnlyFolder();
#endif
#ifdef Q_OS_WIN
    void theFixedFolderInTheSystemCodePage();
    void aCharacterTheCodePageLacks();
#endif

private:
    // Makes a 10 x 10 puzzle of the words and completes it; false (and the test failed) when
    // something on the way was not as expected.
    bool makePuzzle(const QStringList &words);
    // Sets the title, presses print-and-save and answers the boxes: by default with OK, the
    // print failure, then the save's.
    void exportPuzzle(const QString &title,
                      std::initializer_list<Button> answers = {Button::Ok, Button::Ok});
    QStringList fileLines(const QString &title);
};

void TestSave::initTestCase()
{
    // Run by hand, outside CTest, this still never reaches a real printer.
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        qputenv("CUPS_SERVER", QDir::temp().filePath(QStringLiteral("vg-no-cups.sock")).toUtf8());
}

void TestSave::init()
{
    QVERIFY(openWithFolder(std::make_unique<vg::ScriptedRandom>(kRowsOneFourSeven)));
}

void TestSave::cleanup()
{
    closeWindow();
}

bool TestSave::makePuzzle(const QStringList &words)
{
    if (!setSize(QStringLiteral("10")) || !enterWords(words))
        return false;
    // The scripted draws have room for three words; set-up names the others.
    if (words.size() > 3)
        m_boxes.answer({Button::Ok});
    click("cmdStart");
    [&] {
        QCOMPARE(m_boxes.pending(), std::size_t(0));
        m_boxes.reset();
        click("cmdFinish");
        QVERIFY(button("cmdExport")->isEnabled());
    }();
    return !QTest::currentTestFailed();
}

void TestSave::exportPuzzle(const QString &title, std::initializer_list<Button> answers)
{
    QApplication::setActiveWindow(m_window.get());
    control<QLineEdit>("TextTitolo")->setText(title);
    m_boxes.reset();
    m_boxes.answer(answers);
    click("cmdExport");
}

QStringList TestSave::fileLines(const QString &title)
{
    // The file is in the system's code page (UTF-8 on Linux).
    const QString text = QStringDecoder(QStringConverter::System)
                             .decode(readAll(vg::PuzzleFilePath(folder(), title)));
    if (!text.endsWith(kCrLf))
        return {};
    QStringList lines = text.split(kCrLf);
    lines.removeLast(); // after the last CR LF
    return lines;
}

void TestSave::instructionsNameTheFolder()
{
    const QStringList paragraphs = control<QLabel>("lbl")->text().split(kCrLf);
    QCOMPARE(paragraphs.size(), 3);
    QCOMPARE(paragraphs[2], QStringLiteral("Il VerbaGrillo finito viene salvato nella cartella ")
                                + QDir::toNativeSeparators(m_root->path() + "/VerbaGrillo")
                                + QLatin1Char('.'));
}

void TestSave::fileOfAFixedPuzzle()
{
    QVERIFY(makePuzzle({QStringLiteral("ZAINETTONE"), QStringLiteral("elefante"),
                        QStringLiteral("gatto"), QStringLiteral("cane")}));
    // CANE found no place: printed and saved all the same, once the user says so.
    exportPuzzle(QStringLiteral("ZOO"), {Button::Yes, Button::Ok, Button::Ok});

    // No printer here: that is said first, and the save follows.
    QCOMPARE(m_boxes.seen().size(), std::size_t(3));
    QCOMPARE(m_boxes.seen()[0].text, vg::MissingWordsQuestionText({QStringLiteral("CANE")}));
    m_boxes.reset();
    exportPuzzle(QStringLiteral("ZOO"), {Button::Yes, Button::Ok, Button::Ok});
    QCOMPARE(m_boxes.seen().size(), std::size_t(3));
    const MessageBoxAnswerer::Box &printBox = m_boxes.seen()[1];
    QCOMPARE(printBox.title, QStringLiteral("VerbaGrillo"));
    QCOMPARE(printBox.text, kNoPrinter);
    QCOMPARE(printBox.icon, QMessageBox::Critical);
    QCOMPARE(printBox.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    const MessageBoxAnswerer::Box &saveBox = m_boxes.seen()[2];
    QCOMPARE(saveBox.title, QStringLiteral("Verbagrillo"));
    QCOMPARE(saveBox.icon, QMessageBox::Information);
    QCOMPARE(saveBox.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The path as the system writes it.
    QCOMPARE(saveBox.text,
             vg::SavedText(QStringLiteral("ZOO"),
                           QDir::toNativeSeparators(folder() + QStringLiteral("ZOO.txt"))));

    const QByteArray bytes = readAll(folder() + QStringLiteral("ZOO.txt"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF")); // nothing before the first line
    QCOMPARE(bytes.count("\r\n"), 29);
    QCOMPARE(bytes.count('\n'), 29);
    QCOMPARE(bytes.count('\r'), 29);

    const QStringList lines = fileLines(QStringLiteral("ZOO"));
    QCOMPARE(lines.size(), 29);
    QCOMPARE(lines[0], QStringLiteral("ZOO"));
    QCOMPARE(lines[1], QStringLiteral("www.verbagrillo.it"));
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[13], QString());
    QCOMPARE(lines[14], QStringLiteral("Lista delle parole:"));
    QCOMPARE(lines[15], QString());
    // CANE found no place, and is listed all the same.
    QCOMPARE(lines[16], QStringLiteral("CANE, ELEFANTE, GATTO, ZAINETTONE."));
    QCOMPARE(lines[17], QStringLiteral(" "));
    QCOMPARE(lines[18], QStringLiteral("Soluzione:"));

    const QString dots = QStringLiteral(". . . . . . . . . . ");
    const QStringList solution = lines.mid(19);
    const QStringList expectedSolution{
        QStringLiteral("Z A I N E T T O N E "),
        dots,
        dots,
        QStringLiteral("E L E F A N T E . . "),
        dots,
        dots,
        QStringLiteral("G A T T O . . . . . "),
        dots,
        dots,
        dots,
    };
    QCOMPARE(solution, expectedSolution);

    // The finished grid is the solution with a capital letter in every "." cell; it is what the
    // display shows.
    const QStringList grid = lines.mid(3, 10);
    for (int r = 0; r < 10; ++r) {
        QCOMPARE(grid[r].size(), 20);
        for (int c = 0; c < 20; c += 2) {
            const QChar cell = grid[r][c];
            if (solution[r][c] == QLatin1Char('.'))
                QVERIFY2(cell >= QLatin1Char('A') && cell <= QLatin1Char('Z'), qPrintable(grid[r]));
            else
                QCOMPARE(cell, solution[r][c]);
            QCOMPARE(grid[r][c + 1], QLatin1Char(' '));
        }
    }
    QCOMPARE(grid.join(kCrLf) + kCrLf, display()->toPlainText().replace('\n', kCrLf));

    // The print document of the puzzle on show is the file's first R + 7 lines, every paragraph
    // centred.
    const std::unique_ptr<QTextDocument> document = vg::MakePrintDocument(m_window->puzzle());
    QCOMPARE(document->toPlainText().split(QLatin1Char('\n')), lines.mid(0, 17));
    QCOMPARE(document->blockCount(), 17);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(document->defaultFont().family(), QStringLiteral("Courier New"));
    QCOMPARE(document->defaultFont().pointSizeF(), 14.25);
}

void TestSave::wordListLine_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("removed"); // after completion
    QTest::addColumn<QString>("line");

    QTest::newRow("one word") << QStringList{"gatto"} << QStringList{} << "GATTO.";
    QTest::newRow("three words") << QStringList{"topo", "gatto", "cane"} << QStringList{}
                                 << "CANE, GATTO, TOPO.";
    QTest::newRow("a word removed")
        << QStringList{"topo", "gatto", "cane"} << QStringList{"GATTO"} << "CANE, TOPO.";
    QTest::newRow("every word removed")
        << QStringList{"topo", "gatto"} << QStringList{"GATTO", "TOPO"} << QString();
    QTest::newRow("accents and blanks kept")
        << QStringList{QStringLiteral("perché"), QStringLiteral("  caffè  "),
                       QStringLiteral("a\u00A0la")}
        << QStringList{} << QStringLiteral("A\u00A0LA, CAFFÈ, PERCHÉ.");
}

void TestSave::wordListLine()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, removed);
    QFETCH(QString, line);

    QVERIFY(makePuzzle(words));
    for (const QString &word : removed) {
        selectWord(static_cast<int>(listed().indexOf(word)));
        click("cmdRemove");
    }
    exportPuzzle(QStringLiteral("LISTA"));
    QCOMPARE(m_boxes.seen().size(), std::size_t(2));
    QCOMPARE(m_boxes.seen()[1].title, QStringLiteral("Verbagrillo"));

    QStringList lines = fileLines(QStringLiteral("LISTA"));
    QCOMPARE(lines.size(), 29);
    QCOMPARE(lines[16], line);
    // The grid and the solution keep a removed word: the first one placed went into row 1.
    const QString firstPlaced = m_window->puzzle().placementList().value(1);
    QVERIFY(lines[19].remove(QLatin1Char(' ')).startsWith(firstPlaced));
    QVERIFY(lines[3].remove(QLatin1Char(' ')).startsWith(firstPlaced));
}

void TestSave::exportTwiceGivesOneIdenticalFile()
{
    QVERIFY(makePuzzle({QStringLiteral("gatto"), QStringLiteral("cane")}));
    exportPuzzle(QStringLiteral("DUE VOLTE"));
    const QByteArray first = readAll(folder() + QStringLiteral("DUE VOLTE.txt"));
    QVERIFY(!first.isEmpty());
    exportPuzzle(QStringLiteral("DUE VOLTE"));
    QCOMPARE(m_boxes.seen().size(), std::size_t(2));
    QCOMPARE(readAll(folder() + QStringLiteral("DUE VOLTE.txt")), first);
    QCOMPARE(filesBelow(folder()), QStringList{QStringLiteral("DUE VOLTE.txt")});
    // The command changes no control's state: it can be used again.
    QVERIFY(button("cmdExport")->isEnabled());
    QVERIFY(!button("cmdFinish")->isEnabled());
    // But the keyboard has left it: a second Enter presses nothing.
    QCOMPARE(m_window->focusWidget(), display());
}

void TestSave::emptyTitleDoesNothing()
{
    QVERIFY(makePuzzle({QStringLiteral("gatto")}));
    control<QLineEdit>("TextTitolo")->clear();
    m_boxes.answer({Button::Ok, Button::Ok});
    click("cmdExport");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    const MessageBoxAnswerer::Box &box = m_boxes.seen()[0];
    QCOMPARE(box.title, QStringLiteral("VerbaGrillo"));
    QCOMPARE(box.text, vg::EmptyTitleText());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(filesBelow(m_root->path()), QStringList{QStringLiteral("VerbaGrillo")});
}

void TestSave::titles_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");  // as the field holds it
    QTest::addColumn<QString>("reason"); // why it cannot be a file's name; empty: saved

    QTest::newRow("preset") << "NUOVO VERBAGRILLO"
                            << "NUOVO VERBAGRILLO" << QString();
    QTest::newRow("accents") << QStringLiteral("Città è più") << QStringLiteral("Città è più")
                             << QString();
#ifdef Q_OS_WIN
    // What a Windows file name cannot hold prints as typed; the file's name has a hyphen there.
    for (const char *c : {"<", ">", ":", "\"", "|", "?", "*"})
        QTest::addRow("a%sb", c) << QStringLiteral("a%1b").arg(QLatin1String(c))
                                 << QStringLiteral("a%1b").arg(QLatin1String(c)) << QString();
    QTest::newRow("markup is text") << "Zoo &amp; co"
                                    << "Zoo &amp; co" << QString();
    for (const char *name : {"CON", "nul", "Aux.txt", "COM1", "lpt9.abc", "PRN "})
        QTest::addRow("reserved %s", name) << name << name << vg::TitleReservedReason();
    QTest::newRow("COM10 is no device") << "COM10"
                                        << "COM10" << QString();
#else
    QTest::newRow("markup is text") << "Zoo <b>"
                                    << "Zoo <b>" << QString();
#endif
    // Blanks at the ends are no part of the printed title or of the file's name (a title of
    // blanks or full stops only is no title: the document's table has it).
    QTest::newRow("blanks at the ends") << "  Zoo  "
                                        << "  Zoo  " << QString();
    // Printed with it; the file's name ends before it, as Windows would have it.
    QTest::newRow("a full stop at the end") << "Frutta."
                                            << "Frutta." << QString();
    // Printed as typed, saved with a hyphen where the file's name cannot hold the character; never
    // a way out of the folder.
    QTest::newRow("slash") << "Classe 3/A"
                           << "Classe 3/A" << QString();
    QTest::newRow("backslash") << "a\\b"
                               << "a\\b" << QString();
    QTest::newRow("parent folder") << "../x"
                                   << "../x" << QString();
    QTest::newRow("absolute") << "/tmp/x"
                              << "/tmp/x" << QString();
    // The field takes no line break: it becomes a blank.
    QTest::newRow("newline") << "due\nrighe"
                             << "due righe" << QString();
    QTest::newRow("tab") << "a\tb"
                         << "a b" << QString();
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << "a b" << QString();
#ifdef Q_OS_WIN
    // The whole path stays below MAX_PATH: the folder's own length sets the most (see titles()).
    const QString tooLongForAName = QStringLiteral("?");
#else
    const QString tooLongForAName = vg::TitleTooLongReason(244);
#endif
    QTest::newRow("too long for a name")
        << QString(276, QLatin1Char('x')) << QString(276, QLatin1Char('x')) << tooLongForAName;
#ifdef Q_OS_LINUX
    // With ".txt" and the seven characters of the file's temporary name, the longest name most
    // file systems take: 255.
    QTest::newRow("just fits") << QString(244, QLatin1Char('x')) << QString(244, QLatin1Char('x'))
                               << QString();
    QTest::newRow("one too many") << QString(245, QLatin1Char('x'))
                                  << QString(245, QLatin1Char('x')) << vg::TitleTooLongReason(244);
    // Bytes, not characters: 123 accented letters are 246 bytes.
    QTest::newRow("too long in bytes")
        << QString(123, QChar(u'à')) << QString(123, QChar(u'à')) << vg::TitleTooLongReason(122);
#endif
}

void TestSave::titles()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, reason);

#ifdef Q_OS_WIN
    // The path, with the file's temporary name (7 more) and ".txt", stays below 260 characters.
    if (reason == QStringLiteral("?"))
        reason = vg::TitleTooLongReason(
            std::min(244, 259 - 1 - 7 - 4 - int(QFileInfo(folder()).absoluteFilePath().size())));
#endif
    QVERIFY(makePuzzle({QStringLiteral("gatto")}));
    exportPuzzle(typed, reason.isEmpty() ? std::initializer_list<Button>{Button::Ok, Button::Ok}
                                         : std::initializer_list<Button>{Button::Ok});
    QCOMPARE(control<QLineEdit>("TextTitolo")->text(), title);
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    const MessageBoxAnswerer::Box &box = m_boxes.seen().back();
    // The title the user typed is shown as it stands, never read as markup.
    QCOMPARE(box.format, Qt::PlainText);
    if (reason.isEmpty()) {
        // Printed without the blanks at its ends; the file named after it, with a hyphen for
        // each character a file's name cannot hold; the box names the file.
        const QString printed = title.trimmed();
        const QString file = vg::FileNameOf(printed) + QStringLiteral(".txt");
        QVERIFY(!file.contains(u'/') && !file.contains(u'\\'));
        QCOMPARE(m_boxes.seen().size(), std::size_t(2));
        QCOMPARE(box.title, QStringLiteral("Verbagrillo"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, vg::SavedText(printed, QDir::toNativeSeparators(folder() + file)));
        QCOMPARE(filesBelow(m_root->path()), (QStringList{QStringLiteral("VerbaGrillo"),
                                                          QStringLiteral("VerbaGrillo/") + file}));
        QCOMPARE(fileLines(printed).value(0), printed);
    } else {
        // Said before anything is printed: the one box, and nothing written anywhere.
        QCOMPARE(m_boxes.seen().size(), std::size_t(1));
        QCOMPARE(box.title, QStringLiteral("VerbaGrillo"));
        QCOMPARE(box.text, vg::TitleNotAFileNameText(reason));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(filesBelow(m_root->path()), QStringList{QStringLiteral("VerbaGrillo")});
    }
}

void TestSave::theExitQuestionSaysWhatIsNotSaved_data()
{
    QTest::addColumn<QString>("since"); // what changed since the save
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("a word listed") << "word" << true;
    // The file holds the title: another one on show is not saved.
    QTest::newRow("the title") << "title" << true;
}

// Leaving the program asks plainly once the puzzle on show is saved; a change since that the file
// lacks makes it say that the puzzle is not saved.
void TestSave::theExitQuestionSaysWhatIsNotSaved()
{
    QFETCH(QString, since);
    QFETCH(bool, unsaved);
    QVERIFY(makePuzzle({QStringLiteral("gatto")}));
    exportPuzzle(QStringLiteral("ANIMALI"));
    auto *title = control<QLineEdit>("TextTitolo");
    if (since == QLatin1String("word"))
        QVERIFY(enterWords({QStringLiteral("topo")}));
    if (since == QLatin1String("title")) {
        title->setFocus();
        title->end(false);
        QTest::keyClicks(title, QStringLiteral(" 2"));
        QCOMPARE(title->text(), QStringLiteral("ANIMALI 2"));
    }
    m_boxes.reset();
    m_boxes.answer({Button::No});
    click("cmdExit");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::ExitQuestionText(unsaved));
}

// A title pasted with its line break, as it comes from a document: the break becomes a blank as
// it is pasted, and the title stays on one line.
void TestSave::aPastedTitleKeepsToOneLine()
{
    QVERIFY(makePuzzle({QStringLiteral("gatto")}));
    QLineEdit *title = control<QLineEdit>("TextTitolo");
    title->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("Animali della fattoria\r\n"));
    title->setFocus();
    QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
    const QString pasted = QStringLiteral("Animali della fattoria  ");
    QCOMPARE(title->text(), pasted);
    // Printed and saved without the blanks the break left at its end.
    const QString printed = pasted.trimmed();
    QCOMPARE(vg::MakePrintDocument(m_window->puzzle())->toPlainText().section(u'\n', 0, 0),
             printed);
    m_boxes.reset();
    m_boxes.answer({Button::Ok, Button::Ok});
    click("cmdExport");
    QCOMPARE(m_boxes.seen().size(), std::size_t(2));
    QCOMPARE(fileLines(printed).value(0), printed);
}

void TestSave::missingWords_data()
{
    QTest::addColumn<Button>("answer");
    QTest::newRow("no") << Button::No;
    QTest::newRow("yes") << Button::Yes;
}

// A word the grid lacks would be asked for on paper: the user is asked first.
void TestSave::missingWords()
{
    QFETCH(Button, answer);
    QVERIFY(setSize(QStringLiteral("10")));
    QVERIFY(enterWords({QStringLiteral("gatto"), QStringLiteral("cane")}));
    click("cmdStart");
    // Words added after set-up are not in the grid; completion goes on all the same.
    QVERIFY(enterWords({QStringLiteral("topo"), QStringLiteral("ape")}));
    click("cmdFinish");
    QVERIFY(button("cmdExport")->isEnabled());

    if (answer == Button::Yes)
        exportPuzzle(QStringLiteral("ZOO"), {Button::Yes, Button::Ok, Button::Ok});
    else
        exportPuzzle(QStringLiteral("ZOO"), {Button::No});
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    const MessageBoxAnswerer::Box &question = m_boxes.seen().front();
    QCOMPARE(question.text,
             vg::MissingWordsQuestionText({QStringLiteral("APE"), QStringLiteral("TOPO")}));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.title, QStringLiteral("VerbaGrillo"));
    if (answer == Button::No) {
        QCOMPARE(m_boxes.seen().size(), std::size_t(1));
        QCOMPARE(filesBelow(folder()), QStringList{});
    } else {
        QCOMPARE(m_boxes.seen().size(), std::size_t(3));
        QCOMPARE(m_boxes.seen()[1].text, kNoPrinter);
        QCOMPARE(fileLines(QStringLiteral("ZOO")).value(16),
                 QStringLiteral("APE, CANE, GATTO, TOPO."));
    }
}

// The file of another puzzle under the same title is replaced only when the user says so; the
// file this window saved for the puzzle on show is replaced without a question.
void TestSave::replacingAnotherPuzzle()
{
    const QString path = folder() + QStringLiteral("ZOO.txt");
    const QByteArray older = "last week's puzzle\r\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    QVERIFY(makePuzzle({QStringLiteral("gatto"), QStringLiteral("cane")}));

    exportPuzzle(QStringLiteral("ZOO"), {Button::No});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    const MessageBoxAnswerer::Box &question = m_boxes.seen()[0];
    QCOMPARE(question.text, vg::ReplaceQuestionText(QStringLiteral("ZOO")));
    QCOMPARE(question.icon, QMessageBox::Question);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(readAll(path), older);

    exportPuzzle(QStringLiteral("ZOO"), {Button::Yes, Button::Ok, Button::Ok});
    QCOMPARE(m_boxes.seen().size(), std::size_t(3));
    QCOMPARE(m_boxes.seen()[2].icon, QMessageBox::Information);
    const QByteArray ours = readAll(path);
    QVERIFY(ours.startsWith("ZOO\r\n"));

    // Again for the same puzzle: no question.
    exportPuzzle(QStringLiteral("ZOO"));
    QCOMPARE(m_boxes.seen().size(), std::size_t(2));
    QCOMPARE(readAll(path), ours);

    // Another program wrote it meanwhile: asked again.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    exportPuzzle(QStringLiteral("ZOO"), {Button::No});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::ReplaceQuestionText(QStringLiteral("ZOO")));
    exportPuzzle(QStringLiteral("ZOO"), {Button::Yes, Button::Ok, Button::Ok});

    // After clear-all, the next puzzle under the same title is another puzzle: asked.
    m_boxes.reset();
    m_boxes.answer({Button::Yes});
    click("cmdNew");
    QVERIFY(makePuzzle({QStringLiteral("topo")}));
    exportPuzzle(QStringLiteral("ZOO"), {Button::No});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::ReplaceQuestionText(QStringLiteral("ZOO")));
    QVERIFY(readAll(path).contains("GATTO"));
}

void TestSave::missingFolder()
{
    QVERIFY(QDir(folder()).removeRecursively());
    QVERIFY(makePuzzle({QStringLiteral("gatto")}));
    // Said before anything is printed: the save's failure, alone.
    exportPuzzle(QStringLiteral("ZOO"), {Button::Ok});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::SaveFailedText(vg::FolderMissingText(folder())));
    QCOMPARE(m_boxes.seen()[0].title, QStringLiteral("Verbagrillo"));
    QCOMPARE(filesBelow(m_root->path()), QStringList{});
}

#ifdef Q_OS_LINUX
void TestSave::olderFileSurvivesAFailedSave()
{
    const QByteArray older = "an older puzzle\r\n";
    {
        QFile file(folder() + QStringLiteral("ZOO.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    QVERIFY(makePuzzle({QStringLiteral("gatto"), QStringLiteral("cane")}));

    // The write fails part way: no process, root included, may write a file beyond this size.
    struct rlimit saved
    {
    };
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 100;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The older file is another puzzle's: the user agrees to replace it.
    exportPuzzle(QStringLiteral("ZOO"), {Button::Yes, Button::Ok, Button::Ok});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(m_boxes.seen().size(), std::size_t(3));
    QCOMPARE(m_boxes.seen()[2].text, vg::SaveFailedText(vg::DiskFullText()));
    QCOMPARE(readAll(folder() + QStringLiteral("ZOO.txt")), older);
    QCOMPARE(filesBelow(folder()), QStringList{QStringLiteral("ZOO.txt")});

    // Once the disk takes it again, the same command replaces the older file.
    exportPuzzle(QStringLiteral("ZOO"), {Button::Yes, Button::Ok, Button::Ok});
    QCOMPARE(m_boxes.seen()[2].title, QStringLiteral("Verbagrillo"));
    QCOMPARE(fileLines(QStringLiteral("ZOO")).size(), 29);
}

// A folder the user may not write in, met as the user.
void TestSave::readOnlyFolder()
{
    QVERIFY(makePuzzle({QStringLiteral("gatto")}));
    {
        const ReadOnlyFolder readOnly(m_root->path(), folder());
        QVERIFY(readOnly.made());
        QVERIFY(ReadOnlyFolder::asAnotherUser(
            [this] { exportPuzzle(QStringLiteral("ZOO"), {Button::Ok}); }));
    }
    // Said before anything is printed.
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::SaveFailedText(vg::FolderReadOnlyText(folder())));
    QCOMPARE(filesBelow(folder()), QStringList{});
}
#endif

#ifdef Q_OS_WIN
// The program's own folder on Windows, made here as its installer makes it; the file in the
// system's code page, one byte a character.
void TestSave::theFixedFolderInTheSystemCodePage()
{
    const QString fixed = QStringLiteral("C:/Programmi/VerbaGrillo/");
    QCOMPARE(vg::DefaultPuzzleFolder(), fixed);
    QVERIFY(QDir().mkpath(fixed));
    const QString path = fixed + QStringLiteral("CITTÀ.txt");
    QFile::remove(path);
    QVERIFY(
        open(std::make_unique<frmMain>(std::make_unique<vg::ScriptedRandom>(kRowsOneFourSeven))));
    QVERIFY(control<QLabel>("lbl")->text().endsWith(QStringLiteral(
        "Il VerbaGrillo finito viene salvato nella cartella C:\\Programmi\\VerbaGrillo.")));

    QVERIFY(makePuzzle({QStringLiteral("città"), QStringLiteral("perché")}));
    exportPuzzle(QStringLiteral("CITTÀ"));
    // Wine has no printer: that is said, and the puzzle is saved all the same.
    QCOMPARE(m_boxes.seen().size(), std::size_t(2));
    QCOMPARE(m_boxes.seen()[0].text, kNoPrinter);
    QVERIFY2(m_boxes.seen()[1].text.contains(QDir::toNativeSeparators(path) + kCrLf),
             qPrintable(m_boxes.seen()[1].text));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(path);
    const QByteArray accented = QStringEncoder(QStringConverter::System).encode(u"CITTÀ");
    QCOMPARE(accented.size(), 5);
    QVERIFY(bytes.startsWith(accented + "\r\n"));
    const QByteArray listLine = QStringEncoder(QStringConverter::System).encode(u"CITTÀ, PERCHÉ.");
    QVERIFY(bytes.contains(listLine));
    const QString text = QStringDecoder(QStringConverter::System).decode(bytes);
    QCOMPARE(text.count(QStringLiteral("\r\n")), 29);
}

// A word the system's code page cannot write is never saved as a stand-in: the save fails.
void TestSave::aCharacterTheCodePageLacks()
{
    const QString omega = QStringLiteral("\u03A9");
    const QByteArray encoded = QStringEncoder(QStringConverter::System).encode(omega);
    if (QString(QStringDecoder(QStringConverter::System).decode(encoded)) == omega)
        QSKIP("the system code page holds every character");
    // A word with the letter is refused at entry, naming it.
    QVERIFY(setSize(QStringLiteral("10")));
    enterWord(QStringLiteral("\u03C9mega"), {Button::Ok, Button::Ok});
    QCOMPARE(m_boxes.seen().back().text, vg::NotInCodePageText(omega));
    QCOMPARE(listed(), QStringList{});
    // A title with it: said before anything is printed.
    QVERIFY(enterWords({QStringLiteral("gatto")}));
    click("cmdStart");
    click("cmdFinish");
    exportPuzzle(QStringLiteral("\u03A9MEGA"), {Button::Ok});
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text,
             vg::TitleNotInCodePageText(QStringLiteral("\u03A9MEGA"), omega));
    QCOMPARE(m_boxes.seen()[0].icon, QMessageBox::Critical);
    QCOMPARE(filesBelow(folder()), QStringList{});
}
#endif

QTEST_MAIN(TestSave)
#include "tst_save.moc"
