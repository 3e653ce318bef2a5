// Real printing, end to end: the window prints through a CUPS scheduler of the test's own, whose
// default queue writes a PDF; the PDF is read back with poppler's tools.
#include "classsheetdialog.h"
#include "document.h"
#include "filedialog.h"
#include "messagebox.h"
#include "outline.h"
#include "privatecups.h"
#include "puzzleformat.h"
#include "readonlyfolder.h"
#include "texts.h"
#include "windowdriver.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

struct PrintedLine
{
    QString text; // the line's words, joined by one blank
    double left = 0;
    double right = 0;
    double top = 0;
};

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word of a PDF page as pdftotext finds it, with its box (points, from the page's top left); or
// the number of a key's outline, which pdftotext may have joined to a grid's letter beside it.
struct PrintedWord
{
    QString text;
    QRectF box;
    bool outlineNumber = false;
};

// The text lines of a PDF page by page (or of one page), each with its words. The numbers of a
// key's outlines are digits alone, in a print far smaller than the grid's letters, or digits
// joined to a letter.
QList<QList<PrintedWord>> printedWordLines(const QString &pdf, int page = 0)
{
    QList<QList<PrintedWord>> lines;
    QStringList arguments{QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    QXmlStreamReader xml(runTool(QStringLiteral("pdftotext"), arguments));
    static const QRegularExpression runs(QStringLiteral("[0-9]+(?![0-9.])|[^0-9]+|[0-9]+\\.?"));
    std::vector<double> heights;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto at = [&xml](const char *name) {
            return xml.attributes().value(QLatin1String(name)).toDouble();
        };
        if (xml.name() == QLatin1String("line")) {
            lines.append(QList<PrintedWord>{});
        } else if (xml.name() == QLatin1String("word") && !lines.isEmpty()) {
            const QRectF box(QPointF(at("xMin"), at("yMin")), QPointF(at("xMax"), at("yMax")));
            const QString text = xml.readElementText();
            heights.push_back(box.height());
            // Each run of digits or of other characters on its own, its share of the box.
            QStringList parts;
            for (auto match = runs.globalMatch(text); match.hasNext();)
                parts << match.next().captured();
            const double each = box.width() / std::max<qsizetype>(text.size(), 1);
            // Digits between a grid's letters; not in a title such as "3/A".
            const bool joined = parts.size() > 1
                             && std::all_of(text.begin(), text.end(),
                                            [](QChar c) { return c.isDigit() || c.isLetter(); });
            double left = box.left();
            for (const QString &part : parts) {
                const bool digits
                    = std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
                lines.last().append({part,
                                     QRectF(left, box.top(), each * part.size(), box.height()),
                                     digits && joined});
                left += each * part.size();
            }
        }
    }
    if (heights.empty())
        return lines;
    std::nth_element(heights.begin(), heights.begin() + qsizetype(heights.size() / 2),
                     heights.end());
    const double letter = heights[heights.size() / 2];
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    for (QList<PrintedWord> &line : lines) {
        for (PrintedWord &word : line) {
            word.outlineNumber
                = word.outlineNumber
               || (digits.match(word.text).hasMatch() && word.box.height() < 0.7 * letter);
        }
    }
    return lines;
}

// The outlines' numbers of a page, where they stand.
QList<PrintedWord> outlineNumbers(const QString &pdf, int page)
{
    QList<PrintedWord> numbers;
    for (const QList<PrintedWord> &line : printedWordLines(pdf, page)) {
        for (const PrintedWord &word : line) {
            if (word.outlineNumber)
                numbers << word;
        }
    }
    return numbers;
}

// The text lines of a PDF page by page (or of one page), with their boxes (points, from the page's
// top left); the numbers of a key's outlines left out.
QList<PrintedLine> printedLines(const QString &pdf, int page = 0)
{
    QList<PrintedLine> printed;
    for (const QList<PrintedWord> &line : printedWordLines(pdf, page)) {
        PrintedLine kept;
        QRectF box;
        bool joined = false;
        for (const PrintedWord &word : line) {
            if (word.outlineNumber) {
                joined = false;
                continue;
            }
            // A word that pdftotext found whole reads after a blank; the rest of a word split
            // around a number goes on it.
            const bool after
                = !kept.text.isEmpty() && !(joined && word.box.left() <= box.right() + 0.01);
            kept.text += (after ? QStringLiteral(" ") : QString()) + word.text;
            box = box.isNull() ? word.box : box.united(word.box);
            joined = true;
        }
        if (kept.text.isEmpty())
            continue;
        kept.left = box.left();
        kept.right = box.right();
        kept.top = box.top();
        printed << kept;
    }
    return printed;
}

QStringList textsOf(const QList<PrintedLine> &lines)
{
    QStringList texts;
    for (const PrintedLine &line : lines)
        texts << line.text;
    return texts;
}

// The names of the fonts a page of a PDF uses.
QStringList fontsOf(const QString &pdf, int page)
{
    QStringList names;
    const QStringList rows
        = runTool(QStringLiteral("pdffonts"), {QStringLiteral("-f"), QString::number(page),
                                               QStringLiteral("-l"), QString::number(page), pdf})
              .split(QLatin1Char('\n'))
              .mid(2);
    for (const QString &row : rows) {
        if (!row.trimmed().isEmpty())
            names << row.section(QLatin1Char(' '), 0, 0);
    }
    return names;
}

// A document's non-empty lines as pdftotext gives them: the blanks at both ends left out.
QStringList shownLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

// The answer key's lines as pdftotext gives them: its text's, the list's numbers bound to their
// words by a blank that reads as one.
QStringList keyLines(const vg::Puzzle &puzzle)
{
    return shownLines(vg::SolutionSheetText(puzzle)
                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                          .replace(QChar(0xA0), QLatin1Char(' ')));
}

// A page's words row by row as they read across it, each row left to right: words side by side,
// however far apart, make one row; the numbers of a key's outlines left out.
QList<QList<PrintedWord>> wordRows(const QString &pdf, int page)
{
    QList<PrintedWord> words;
    for (const QList<PrintedWord> &line : printedWordLines(pdf, page)) {
        for (const PrintedWord &word : line) {
            if (!word.outlineNumber)
                words << word;
        }
    }
    std::stable_sort(words.begin(), words.end(), [](const PrintedWord &a, const PrintedWord &b) {
        return a.box.center().y() < b.box.center().y();
    });
    QList<QList<PrintedWord>> rows;
    for (const PrintedWord &word : words) {
        if (rows.isEmpty() || word.box.center().y() > rows.last().first().box.bottom())
            rows.append(QList<PrintedWord>{});
        rows.last() << word;
    }
    for (QList<PrintedWord> &row : rows) {
        std::sort(row.begin(), row.end(), [](const PrintedWord &a, const PrintedWord &b) {
            return a.box.left() < b.box.left();
        });
    }
    return rows;
}

// A page's lines as they read across it, runs of blanks made one: letters set apart in a grid
// row read as one line, and texts side by side as one.
QStringList laidOutLines(const QString &pdf, int page)
{
    QStringList texts;
    for (const QList<PrintedWord> &row : wordRows(pdf, page)) {
        QStringList parts;
        for (const PrintedWord &word : row)
            parts << word.text;
        texts << parts.join(u' ');
    }
    return texts;
}

// Why the key on the page does not show every outline's number, as text, by its word's first
// letter (the grid's rows being the page's rows from firstRow); empty when it does.
QString unnumberedOutline(const QString &pdf, int page, const vg::Puzzle &puzzle, int firstRow)
{
    const QList<QList<PrintedWord>> letters = wordRows(pdf, page);
    const QList<PrintedWord> numbers = outlineNumbers(pdf, page);
    const int side = puzzle.grid().rows();
    if (letters.size() < firstRow + side || letters[firstRow].size() < 2)
        return QStringLiteral("no grid on page %1").arg(page);
    const double pitch
        = letters[firstRow][1].box.center().x() - letters[firstRow][0].box.center().x();
    const std::vector<vg::KeyOutline> outlines = vg::KeyOutlines(puzzle.solution(), puzzle.words());
    if (numbers.size() != qsizetype(outlines.size()))
        return QStringLiteral("%1 numbers for %2 outlines")
            .arg(numbers.size())
            .arg(outlines.size());
    for (const vg::KeyOutline &outline : outlines) {
        const QList<PrintedWord> &row = letters[firstRow + outline.reading.row - 1];
        if (row.size() != side)
            return QStringLiteral("row %1 reads %2 letters")
                .arg(outline.reading.row)
                .arg(row.size());
        const QPointF first = row[outline.reading.col - 1].box.center();
        const bool found = std::any_of(numbers.begin(), numbers.end(), [&](const PrintedWord &n) {
            return n.text == QString::number(outline.number)
                && QLineF(n.box.center(), first).length() < 0.8 * pitch;
        });
        if (!found)
            return QStringLiteral("no %1 by %2")
                .arg(outline.number)
                .arg(puzzle.words().at(outline.number - 1));
    }
    return {};
}

// Why the page is not the puzzle's answer key, empty when it is: the key's lines, every outline's
// number by its word, the grid's letters in the one bold fixed-width face.
QString keyPageFault(const QString &pdf, int page, const vg::Puzzle &puzzle)
{
    const QStringList lines = textsOf(printedLines(pdf, page));
    if (lines != keyLines(puzzle))
        return QStringLiteral("page %1 reads:\n").arg(page) + lines.join(u'\n');
    if (const QString unnumbered = unnumberedOutline(pdf, page, puzzle, 2); !unnumbered.isEmpty())
        return unnumbered;
    const QStringList fonts = fontsOf(pdf, page);
    if (fonts.filter(QRegularExpression(QStringLiteral("(CourierNew|LiberationMono).*Bold"))).size()
        != 1)
        return QStringLiteral("fonts on page %1: ").arg(page) + fonts.join(u' ');
    return {};
}

// How many pixels of a page, drawn at 72 dots an inch, are in colour: the outlines of an answer
// key, where the rest is black, grey and white.
int colouredPixels(const QString &pdf, int page)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    const QImage image(base + QStringLiteral(".png"));
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            coloured += image.pixelColor(x, y).saturation() > 60 ? 1 : 0;
    }
    return image.isNull() ? -1 : coloured;
}

// The size of a PDF's first page, in points.
QSizeF pageSize(const QString &pdf)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"))
              .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

bool onPaper(const QString &pdf, QPageSize::PageSizeId paper)
{
    const QSizeF size = pageSize(pdf);
    const QSizeF expected = QPageSize(paper).sizePoints();
    return qAbs(size.width() - expected.width()) < 1 && qAbs(size.height() - expected.height()) < 1;
}

double pageWidth(const QString &pdf)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x"))
              .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

} // namespace

class TestPrint : public QObject, public WindowDriver
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusalsPrintNothing_data();
    void refusalsPrintNothing();
    void printsTheDocumentOnTheDefaultPrinter();
    void printsTheAnswerKey();
    void exportsThePuzzleAsPdf();
    void aFailedExportKeepsTheOlderPdf();
    void classSetOnPaperAndInPdf_data();
    void classSetOnPaperAndInPdf();
    void sheetsOnTheQueuePaper_data();
    void sheetsOnTheQueuePaper();

private:
    // A finished 21 x 21 puzzle titled ANIMALI in a window that saves into folder.
    bool openFinishedPuzzle(const QString &folder);

    QTemporaryDir m_home;
    QTemporaryDir m_folders;
    PrivateCups m_cups;
};

void TestPrint::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_folders.isValid());
    // Only the private scheduler's default counts: not a queue named by the environment or by the
    // user's own CUPS options.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    qputenv("HOME", m_home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(m_cups.start(), qPrintable(m_cups.error()));
    qputenv("CUPS_SERVER", m_cups.socketPath().toUtf8());
}

void TestPrint::refusalsPrintNothing_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("addAfterSetUp"); // a word the grid lacks
    QTest::addColumn<bool>("olderFile");     // another puzzle's file under the title
    QTest::addColumn<QString>("box");        // the one box
    QTest::addColumn<Button>("answer");

    QTest::newRow("too long") << QString(276, u'x') << false << false
                              << vg::TitleNotAFileNameText(vg::TitleTooLongReason(244))
                              << Button::Ok;
    QTest::newRow("a word not in the grid, no")
        << "ANIMALI" << true << false << vg::MissingWordsQuestionText({QStringLiteral("ELEFANTE")})
        << Button::No;
    QTest::newRow("no folder") << "ANIMALI" << false << false
                               << vg::SaveFailedText(vg::FolderMissingText(QStringLiteral("@")))
                               << Button::Ok;
    QTest::newRow("another puzzle's file, no")
        << "ANIMALI" << false << true << vg::ReplaceQuestionText(QStringLiteral("ANIMALI"))
        << Button::No;
}

// Whatever stops print-and-save stops it before the printout: no job reaches the queue, and no
// file is written.
void TestPrint::refusalsPrintNothing()
{
    QFETCH(QString, title);
    QFETCH(bool, addAfterSetUp);
    QFETCH(bool, olderFile);
    QFETCH(QString, box);
    QFETCH(Button, answer);

    QTemporaryDir root;
    const QString folder = root.path() + QStringLiteral("/VerbaGrillo/");
    QVERIFY(QDir().mkpath(folder));
    box.replace(QStringLiteral("@"), QDir::toNativeSeparators(root.path() + "/VerbaGrillo"));
    const QByteArray older = "an older puzzle\r\n";
    if (olderFile) {
        QFile file(folder + title + QStringLiteral(".txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    QVERIFY(open(std::make_unique<frmMain>(nullptr, folder)));
    QVERIFY(enterWords({QStringLiteral("gatto"), QStringLiteral("cane")}));
    click("cmdStart");
    if (addAfterSetUp)
        QVERIFY(enterWords({QStringLiteral("elefante")}));
    click("cmdFinish");
    const int jobs = m_cups.jobCount();
    QVERIFY(jobs >= 0);
    // The box's "@" stands for the folder, which then is not there.
    if (box.contains(QDir::toNativeSeparators(folder).chopped(1)))
        QVERIFY(QDir(folder).removeRecursively());

    control<QLineEdit>("TextTitolo")->setText(title);
    m_boxes.reset();
    m_boxes.answer({answer});
    click("cmdExport");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, box);
    QCOMPARE(m_cups.jobCount(), jobs);
    QVERIFY(QDir().mkpath(folder));
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files, olderFile ? QStringList{title + QStringLiteral(".txt")} : QStringList{});
    if (olderFile) {
        QFile file(folder + files.first());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), older);
    }
    m_window.reset();
}

void TestPrint::printsTheDocumentOnTheDefaultPrinter()
{
    const QString folder = m_folders.path() + QStringLiteral("/VerbaGrillo/");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(open(std::make_unique<frmMain>(nullptr, folder)));

    // The largest grid, so the page is seen to hold it.
    QVERIFY(
        enterWords({QStringLiteral("elefante"), QStringLiteral("gatto"), QStringLiteral("cane")}));
    click("cmdStart");
    click("cmdFinish");
    // A slash prints as typed; the file's name has a hyphen there.
    control<QLineEdit>("TextTitolo")->setText(QStringLiteral("PROVA DI STAMPA 3/A"));
    m_boxes.answer({Button::Ok, Button::Ok});
    click("cmdExport");
    // Printed: the save's message is the only one.
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].title, QStringLiteral("Verbagrillo"));
    QCOMPARE(m_boxes.seen()[0].icon, QMessageBox::Information);

    QVERIFY2(m_cups.waitForCompletedJobs(60000), qPrintable(m_cups.errorLog()));
    const QString pdf = m_cups.outputPath();
    QVERIFY2(QFileInfo(pdf).size() > 0, qPrintable(m_cups.errorLog()));

    QVERIFY(runTool(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // Courier New, or its metric twin where it is not installed; nothing else.
    const QStringList fonts
        = runTool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n')).mid(2);
    QStringList names;
    for (const QString &font : fonts) {
        if (!font.trimmed().isEmpty())
            names << font.section(QLatin1Char(' '), 0, 0);
    }
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        QVERIFY2(name.contains(QLatin1String("CourierNew"))
                     || name.contains(QLatin1String("LiberationMono")),
                 qPrintable(name));
    }

    // The printout is lines 1 to R + 7 of the puzzle file, in order, and nothing else: no page
    // number.
    QFile file(folder + QStringLiteral("PROVA DI STAMPA 3-A.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList fileLines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    const int rows = 21;
    QStringList nonEmpty = fileLines.mid(0, rows + 7);
    nonEmpty.removeIf([](const QString &line) { return line.trimmed().isEmpty(); });
    QStringList expected;
    for (const QString &line : nonEmpty)
        expected << line.trimmed();
    const QList<PrintedLine> printed = printedLines(pdf);
    QStringList texts;
    for (const PrintedLine &line : printed)
        texts << line.text;
    QCOMPARE(texts, expected);

    // Centred: every line has the same middle, near the middle of the page.
    // A grid row's line ends with a blank, which is part of what is centred; the font is
    // monospaced, so the blank is as wide as any character of the line.
    const auto middleOf = [&](int i) {
        const PrintedLine &line = printed[i];
        const double advance = (line.right - line.left) / line.text.size();
        const qsizetype trailing = nonEmpty[i].size() - line.text.size();
        return (line.left + line.right + trailing * advance) / 2;
    };
    const double middle = middleOf(0);
    for (int i = 0; i < printed.size(); ++i)
        QVERIFY2(qAbs(middleOf(i) - middle) < 1.0, qPrintable(printed[i].text));
    QVERIFY(qAbs(middle - pageWidth(pdf) / 2) < 36);

    // The empty lines are there: the gap after the address, after the grid and after the heading
    // of the list is two lines, every other one line.
    const double pitch = printed[1].top - printed[0].top;
    QVERIFY(pitch > 10);
    const auto gapAfter = [&](int i) { return (printed[i + 1].top - printed[i].top) / pitch; };
    for (int i = 0; i + 1 < printed.size(); ++i) {
        const bool twoLines = i == 1 || i == rows + 1 || i == rows + 2;
        QVERIFY2(qAbs(gapAfter(i) - (twoLines ? 2 : 1)) < 0.05, qPrintable(printed[i].text));
    }
}

bool TestPrint::openFinishedPuzzle(const QString &folder)
{
    if (!QDir().mkpath(folder) || !open(std::make_unique<frmMain>(nullptr, folder))
        || !enterWords(
            {QStringLiteral("elefante"), QStringLiteral("gatto"), QStringLiteral("cane")}))
        return false;
    click("cmdStart");
    click("cmdFinish");
    control<QLineEdit>("TextTitolo")->setText(QStringLiteral("ANIMALI"));
    return !QTest::currentTestFailed();
}

// The answer key on paper: the printout with " - Soluzione" after the title, its placed letters
// bold; nothing saved.
void TestPrint::printsTheAnswerKey()
{
    QTemporaryDir root;
    const QString folder = root.path() + QStringLiteral("/VerbaGrillo/");
    QVERIFY(openFinishedPuzzle(folder));
    const int jobs = m_cups.jobCount();
    m_boxes.reset();
    QVERIFY(!useMenu(QStringLiteral("Stampa la soluzione")).isEmpty());
    QVERIFY(m_boxes.seen().empty());
    QVERIFY2(m_cups.waitForCompletedJobs(60000, jobs + 1), qPrintable(m_cups.errorLog()));

    const QString pdf = m_cups.outputPath();
    QVERIFY(runTool(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString fault = keyPageFault(pdf, 1, m_window->puzzle());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{});
    m_window.reset();
}

// One PDF of the puzzle and its answer key, where the user says, as the save dialog proposes it.
void TestPrint::exportsThePuzzleAsPdf()
{
    QTemporaryDir root;
    const QString folder = root.path() + QStringLiteral("/VerbaGrillo/");
    QVERIFY(openFinishedPuzzle(folder));
    const QString path = folder + QStringLiteral("ANIMALI.pdf");
    FileDialogAnswerer dialog(path);
    m_boxes.reset();
    m_boxes.answer({Button::Ok});
    QVERIFY(!useMenu(QStringLiteral("Esporta in PDF\u2026")).isEmpty());
    QVERIFY(dialog.seen);
    QCOMPARE(dialog.title, QStringLiteral("Esporta in PDF"));
    QCOMPARE(dialog.filters, QStringList{QStringLiteral("PDF (*.pdf)")});
    QCOMPARE(dialog.folder, QDir(folder).absolutePath());
    QCOMPARE(dialog.proposed, path);
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, vg::ExportedPdfText(QDir::toNativeSeparators(path)));
    QCOMPARE(m_boxes.seen()[0].icon, QMessageBox::Information);

    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+ANIMALI\\n"))),
             qPrintable(info));
    // Page 1 is the printout, page 2 the answer key: its title, and its letters bold where the
    // words lie.
    const QStringList printed
        = shownLines(vg::PrintDocumentText(m_window->puzzle())
                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QCOMPARE(textsOf(printedLines(path, 1)), printed);
    const QString fault = keyPageFault(path, 2, m_window->puzzle());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(fontsOf(path, 1).filter(QStringLiteral("Bold")), QStringList{});
    // Embedded: the page reads the same on a machine without the fonts.
    QVERIFY(!runTool(QStringLiteral("pdffonts"), {path})
                 .contains(QRegularExpression(QStringLiteral(" no +no +no "))));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("ANIMALI.pdf")});
    m_window.reset();
}

// A PDF that cannot be written leaves the older one of that name whole, and the user is told why.
void TestPrint::aFailedExportKeepsTheOlderPdf()
{
    QTemporaryDir root;
    const QString folder = root.path() + QStringLiteral("/VerbaGrillo/");
    QVERIFY(openFinishedPuzzle(folder));
    const QString path = folder + QStringLiteral("ANIMALI.pdf");
    const QByteArray older = "%PDF-1.4 an older one\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    {
        const ReadOnlyFolder readOnly(root.path(), folder);
        QVERIFY(readOnly.made());
        FileDialogAnswerer dialog(path);
        m_boxes.reset();
        // The dialog asks before it replaces the file; then the export fails.
        m_boxes.answer({Button::Yes, Button::Ok});
        QVERIFY(ReadOnlyFolder::asAnotherUser(
            [this] { useMenu(QStringLiteral("Esporta in PDF\u2026")); }));
    }
    QCOMPARE(m_boxes.pending(), std::size_t(0));
    QCOMPARE(m_boxes.seen().back().text,
             vg::ExportFailedText(vg::FolderReadOnlyText(QFileInfo(path).path())));
    QCOMPARE(m_boxes.seen().back().icon, QMessageBox::Critical);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), older);
    m_window.reset();
}

void TestPrint::classSetOnPaperAndInPdf_data()
{
    QTest::addColumn<int>("versions");
    QTest::addColumn<bool>("print");
    QTest::addColumn<QPageSize::PageSizeId>("paper"); // the queue's own
    QTest::newRow("one version, exported") << 1 << false << QPageSize::A4;
    QTest::newRow("three versions, exported") << 3 << false << QPageSize::A4;
    QTest::newRow("three versions, through the print dialog") << 3 << true << QPageSize::A4;
    QTest::newRow("exported, the queue on Letter") << 1 << false << QPageSize::Letter;
    QTest::newRow("through the print dialog, the queue on Letter")
        << 1 << true << QPageSize::Letter;
}

// A class set from "Foglio per la classe": through the system's print dialog to the printer it
// offers (the private queue), or exported. Each version's sheet, then each one's key: the name
// line on the sheets, the version's number where there are several, the grid of the puzzle on
// show as version 1, every key over the grid of its sheet, every word in the list, the fonts
// embedded; on the queue's own paper either way.
void TestPrint::classSetOnPaperAndInPdf()
{
    QFETCH(int, versions);
    QFETCH(bool, print);
    QFETCH(QPageSize::PageSizeId, paper);
    QVERIFY(m_cups.setDefaultPaper(QPageSize(paper).key()));
    ClassSheetDialog::settings()->clear();
    QTemporaryDir root;
    const QString folder = root.path() + QStringLiteral("/VerbaGrillo/");
    QVERIFY(openFinishedPuzzle(folder));
    const int jobs = m_cups.jobCount();
    QString pdf = folder + QStringLiteral("ANIMALI - classe.pdf");
    FileDialogAnswerer files(pdf);
    bool printDialogSeen = false;
    // The print dialog opens while the class sheet's poll is running its slot, which no timer
    // enters twice: it has a timer of its own.
    QTimer printPoll;
    printPoll.setInterval(5);
    connect(&printPoll, &QTimer::timeout, &printPoll, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            printDialogSeen = true;
            dialog->accept();
        }
    });
    printPoll.start();
    QTimer poll;
    poll.setInterval(5);
    connect(&poll, &QTimer::timeout, &poll, [&] {
        if (auto *dialog = qobject_cast<ClassSheetDialog *>(QApplication::activeModalWidget())) {
            dialog->findChild<QSpinBox *>(QStringLiteral("spnVersions"))->setValue(versions);
            m_boxes.reset();
            m_boxes.answer({Button::Ok});
            QTest::mouseClick(dialog->findChild<QPushButton *>(print ? "cmdPrint" : "cmdExportPdf"),
                              Qt::LeftButton);
            poll.stop();
            dialog->accept();
        }
    });
    poll.start();
    QVERIFY(!useMenu(QStringLiteral("Foglio per la classe\u2026")).isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return !poll.isActive(); }, 20000));
    if (print) {
        QVERIFY(printDialogSeen);
        QVERIFY(!files.seen);
        QVERIFY2(m_cups.waitForCompletedJobs(60000, jobs + 1), qPrintable(m_cups.errorLog()));
        pdf = m_cups.outputPath();
        QCOMPARE(m_boxes.pending(), std::size_t(1)); // printed: nothing to tell
    } else {
        QVERIFY(files.seen);
        QCOMPARE(m_boxes.seen().size(), std::size_t(1));
        QCOMPARE(m_boxes.seen()[0].text, vg::ClassSetExportedText(QDir::toNativeSeparators(pdf)));
    }
    QVERIFY(runTool(QStringLiteral("pdfinfo"), {pdf})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(2 * versions))));
    QVERIFY(!runTool(QStringLiteral("pdffonts"), {pdf})
                 .contains(QRegularExpression(QStringLiteral(" no +no +no "))));
    QVERIFY2(onPaper(pdf, paper), qPrintable(runTool(QStringLiteral("pdfinfo"), {pdf})));

    const vg::Puzzle &shown = m_window->puzzle();
    QStringList rows;
    for (int r = 1; r <= shown.grid().rows(); ++r) {
        QStringList cells;
        for (int c = 1; c <= shown.grid().cols(); ++c)
            cells << vg::FromCell(shown.grid().at(r, c));
        rows << cells.join(u' ');
    }
    const int side = shown.grid().rows();
    for (int page = 1; page <= 2 * versions; ++page) {
        const bool key = page > versions;
        const int version = key ? page - versions : page;
        const QStringList texts = laidOutLines(pdf, page);
        QString top = key ? QString() : vg::kNameLine;
        if (versions > 1)
            top += (top.isEmpty() ? QString() : QStringLiteral(" ")) + vg::VersionText(version);
        if (!top.isEmpty())
            QCOMPARE(texts.value(0), top);
        const int title = top.isEmpty() ? 0 : 1;
        QCOMPARE(texts.value(title),
                 key ? QStringLiteral("ANIMALI - Soluzione") : QStringLiteral("ANIMALI"));
        const QStringList grid = texts.mid(title + 1, side);
        if (version == 1)
            QCOMPARE(grid, rows);
        if (key)
            QCOMPARE(grid, laidOutLines(pdf, version).mid(title + (versions > 1 ? 1 : 2), side));
        QCOMPARE(texts.value(title + 1 + side), vg::kWordListHeading);
        // The keys' words outlined in colour; the pupils' sheets in black alone.
        const int coloured = colouredPixels(pdf, page);
        QVERIFY2(key ? coloured > 100 : coloured == 0, qPrintable(QString::number(coloured)));
        // The keys' lists numbered as their outlines, each number as text by its word's first
        // letter.
        const auto tokens = [](const QStringList &lines) {
            QStringList all
                = lines.join(u' ').replace(QChar(0xA0), u' ').split(u' ', Qt::SkipEmptyParts);
            all.sort();
            return all;
        };
        QCOMPARE(tokens(texts.mid(title + 2 + side)),
                 tokens(key ? vg::NumberedWords(shown.words()) : shown.words()));
        if (key && version == 1) {
            const QString unnumbered = unnumberedOutline(pdf, page, shown, title + 1);
            QVERIFY2(unnumbered.isEmpty(), qPrintable(unnumbered));
        }
        if (!key)
            QVERIFY(outlineNumbers(pdf, page).isEmpty());
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             print ? QStringList{} : QStringList{QStringLiteral("ANIMALI - classe.pdf")});
    m_window.reset();
}

void TestPrint::sheetsOnTheQueuePaper_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("Letter") << QPageSize::Letter;
    QTest::newRow("A4") << QPageSize::A4;
}

// The sheet's PDF and the answer key on paper take the queue's own paper, as the class set does.
void TestPrint::sheetsOnTheQueuePaper()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QVERIFY(m_cups.setDefaultPaper(QPageSize(paper).key()));
    QCOMPARE(QPrinterInfo::defaultPrinter().defaultPageSize().id(), paper);
    QTemporaryDir root;
    const QString folder = root.path() + QStringLiteral("/VerbaGrillo/");
    QVERIFY(openFinishedPuzzle(folder));
    const QString path = folder + QStringLiteral("ANIMALI.pdf");
    FileDialogAnswerer dialog(path);
    m_boxes.reset();
    m_boxes.answer({Button::Ok});
    QVERIFY(!useMenu(QStringLiteral("Esporta in PDF\u2026")).isEmpty());
    QVERIFY2(onPaper(path, paper), qPrintable(runTool(QStringLiteral("pdfinfo"), {path})));

    const int jobs = m_cups.jobCount();
    QVERIFY(!useMenu(QStringLiteral("Stampa la soluzione")).isEmpty());
    QVERIFY2(m_cups.waitForCompletedJobs(60000, jobs + 1), qPrintable(m_cups.errorLog()));
    QVERIFY2(onPaper(m_cups.outputPath(), paper),
             qPrintable(runTool(QStringLiteral("pdfinfo"), {m_cups.outputPath()})));
    m_window.reset();
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
