// Real printing, end to end: the window prints through a CUPS scheduler of the test's own, whose
// default queue writes a PDF; the PDF is read back with poppler's tools.
#include "messagebox.h"
#include "privatecups.h"
#include "texts.h"
#include "windowdriver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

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

// The text lines of a PDF page by page, with their boxes (points, from the page's top left).
QList<PrintedLine> printedLines(const QString &pdf)
{
    QList<PrintedLine> lines;
    QXmlStreamReader xml(runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("line")) {
            const auto at = [&xml](const char *name) {
                return xml.attributes().value(QLatin1String(name)).toDouble();
            };
            lines.append({QString(), at("xMin"), at("xMax"), at("yMin")});
        } else if (xml.name() == QLatin1String("word") && !lines.isEmpty()) {
            QString &text = lines.last().text;
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + xml.readElementText();
        }
    }
    return lines;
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

private:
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

    QTest::newRow("a slash") << "Classe 3/A" << false << false
                             << vg::TitleNotAFileNameText(vg::TitleCharacterReason("/"))
                             << Button::Ok;
    QTest::newRow("too long") << QString(276, u'x') << false << false
                              << vg::TitleNotAFileNameText(vg::TitleTooLongReason()) << Button::Ok;
    QTest::newRow("a word not in the grid, no")
        << "ANIMALI" << true << false << vg::MissingWordsQuestionText({QStringLiteral("ELEFANTE")})
        << Button::No;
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

    control<QLineEdit>("TextTitolo")->setText(title);
    m_boxes.reset();
    m_boxes.answer({answer});
    click("cmdExport");
    QCOMPARE(m_boxes.seen().size(), std::size_t(1));
    QCOMPARE(m_boxes.seen()[0].text, box);
    QCOMPARE(m_cups.jobCount(), jobs);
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
    control<QLineEdit>("TextTitolo")->setText(QStringLiteral("PROVA DI STAMPA"));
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
    QFile file(folder + QStringLiteral("PROVA DI STAMPA.txt"));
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

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
