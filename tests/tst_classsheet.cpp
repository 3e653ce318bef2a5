// Sheets for a class without a window: where the answer key outlines each word, the versions of
// a puzzle, and how large the grid prints.
#include "classsheet.h"
#include "document.h"
#include "fixtures.h"
#include "madepuzzles.h"
#include "outline.h"
#include "printing.h"
#include "puzzledocument.h"
#include "puzzleformat.h"
#include "readingcheck.h"
#include "seeds.h"
#include "texts.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <QPainterPathStroker>

#include <cmath>
#include <random>

using namespace vg;

Q_DECLARE_METATYPE(std::optional<QPageSize>)

namespace {

// The grid's letters at the solution's "." cells, read row by row: what a pupil reads once every
// word is crossed out.
QString leftOver(const Puzzle &puzzle)
{
    QString letters;
    for (int r = 1; r <= puzzle.grid().rows(); ++r) {
        for (int c = 1; c <= puzzle.grid().cols(); ++c) {
            if (puzzle.solution().at(r, c) == kEmptyCell)
                letters += FromCell(puzzle.grid().at(r, c));
        }
    }
    return letters;
}

QString describe(const Reading &reading)
{
    return QStringLiteral("%1,%2 d%3 n%4")
        .arg(reading.row)
        .arg(reading.col)
        .arg(reading.direction)
        .arg(reading.length);
}

// The letters a reading covers in the grid.
QString spelled(const Grid &grid, const Reading &reading)
{
    const Step step = DirectionStep(reading.direction);
    QString text;
    for (int k = 0; k < reading.length; ++k)
        text += FromCell(grid.at(reading.row + k * step.row, reading.col + k * step.col));
    return text;
}

// A crowded list: words of letters drawn about as often as they come in Italian.
QStringList crowdedList(std::uint64_t seed, int count, int shortest, int longest)
{
    static const QString bag
        = QStringLiteral("AAAAAAAAAAAEEEEEEEEEEEIIIIIIIIIIIOOOOOOOOOOUUURRRRRRRNN"
                         "NNNNNLLLLLLTTTTTTTSSSSSCCCCCDDDPPPMMMGGVVBBFZHQ");
    std::mt19937_64 draw(seed);
    QStringList words;
    for (int i = 0; i < count; ++i) {
        QString word;
        const int length = std::uniform_int_distribution<int>(shortest, longest)(draw);
        for (int k = 0; k < length; ++k)
            word += bag.at(std::uniform_int_distribution<qsizetype>(0, bag.size() - 1)(draw));
        words << word;
    }
    return words;
}

// Words to draw lists from: some read backwards inside others (ERA in ARENA, AMO in ROMA, OSSA
// over ASSO), some forwards (ORO in TESORO), some are palindromes (ANNA, OTTO).
const QStringList kPool{"ape",       "bue",   "oca",   "oro",  "sole",   "mare",   "casa",  "gatto",
                        "cane",      "topo",  "luna",  "pane", "vino",   "rana",   "orso",  "leone",
                        "tigre",     "zebra", "asino", "nave", "treno",  "città",  "ala",   "era",
                        "arena",     "roma",  "amo",   "asso", "ossa",   "tesoro", "anna",  "otto",
                        "primavera", "mela",  "pera",  "lago", "stella", "remo",   "fiume", "bosco",
                        "virtù",     "l'ape", "uva",   "sale", "olio"};

// Whether a listed word reads backwards inside another listed word (ERA in ARENA): then every
// arrangement that lays the other reads it so.
bool readsBackwardsInside(const QString &word, const QStringList &listed)
{
    const Word cells = CellsOf(word);
    const Word reversed(cells.rbegin(), cells.rend());
    return reversed != cells && std::any_of(listed.begin(), listed.end(), [&](const QString &host) {
               return CellsOf(host).find(reversed) != Word::npos;
           });
}

// Where the listed word reads other than left to right or top to bottom in the grid, by the
// reading check's own walk over it; empty when nowhere.
QString readingNotForward(const Grid &grid, const QString &text)
{
    const Word word = CellsOf(text);
    for (const auto &place : placesOf(grid, word)) {
        const int rows = place.second / 100 - place.first / 100;
        const int cols = place.second % 100 - place.first % 100;
        // The cells of a row or a column, in order from its first end: the word spelled that
        // way reads forwards.
        Word along;
        for (const int cell : cellsOf(place))
            along += grid.at(cell / 100, cell % 100);
        if ((rows != 0 && cols != 0) || (along != word && word.size() > 1))
            return QStringLiteral("%1 reads from %2 to %3 in\n%4")
                .arg(text)
                .arg(place.first)
                .arg(place.second)
                .arg(GridText(grid));
    }
    return {};
}

// The line through a reading's letters, from the first to the last.
QLineF centreLine(const Reading &reading, const CellPlaces &cells)
{
    const Step step = DirectionStep(reading.direction);
    const int last = reading.length - 1;
    return {cells.centre(reading.row, reading.col),
            cells.centre(reading.row + last * step.row, reading.col + last * step.col)};
}

// The text of each page of a PDF, as poppler's pdftotext reads it; empty without the tool.
QStringList pagesOfPdf(const QByteArray &pdf, int pages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QStringList texts;
    for (int page = 1; page <= pages; ++page) {
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), path, QStringLiteral("-")});
        if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
            return {};
        texts << QString::fromUtf8(tool.readAllStandardOutput());
    }
    return texts;
}

} // namespace

class TestClassSheet : public QObject
{
    Q_OBJECT

private slots:
    void keyReadings_data();
    void keyReadings();
    void outlineFollowsTheCells_data();
    void outlineFollowsTheCells();
    void printedKeyOutlinesItsBoldLetters();
    void keyNumbersFollowTheList();
    void outlinesStandApartInGrey_data();
    void outlinesStandApartInGrey();
    void keyReadsOnSmallCells_data();
    void keyReadsOnSmallCells();
    void versionsAreDifferentAndFair_data();
    void versionsAreDifferentAndFair();
    void versionsStayWhileTheChoiceStands();
    void versionsMadeOneAtATimeAreTheSame_data();
    void versionsMadeOneAtATimeAreTheSame();
    void pagesDrawnFromTheVersionsTheyShow_data();
    void pagesDrawnFromTheVersionsTheyShow();
    void versionsLackingWordsAreAsked();
    void wordsNotForwardAreAsked();
    void forwardOnlySetsReadForward_data();
    void forwardOnlySetsReadForward();
    void wordsInsideBackwardsAreNamedOnce_data();
    void wordsInsideBackwardsAreNamedOnce();
    void aForwardGridOnShowStaysVersionOne();
    void sheetsWithTheCountOnly_data();
    void sheetsWithTheCountOnly();
    void longTitleAndListStayOnThePage();
    void gridSizeOnThePage_data();
    void gridSizeOnThePage();
    void keyMarksTheChiave();
    void versionsKeepTheChiave_data();
    void versionsKeepTheChiave();
    void unmadeVersionsStopTheSet();
    void theUnmadeVersionsReadWhole_data();
    void theUnmadeVersionsReadWhole();
    void chiaveStaysOnThePage();
    void paperOfThePrinterOrTheLocale_data();
    void paperOfThePrinterOrTheLocale();
};

void TestClassSheet::keyReadings_data()
{
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("readings");

    QTest::newRow("each word once, from its first letter")
        << "CANE.\n....G\nENAS.\n....A\n....T" << QStringList{"CANE", "GATTO", "SANE"}
        << QStringList{"1,1 d1 n4", "3,4 d2 n4"};
    QTest::newRow("a palindrome read back over itself is one")
        << "ANNA.\n.....\n.....\n.....\n....." << QStringList{"ANNA"} << QStringList{"1,1 d1 n4"};
    QTest::newRow("a word listed twice: both places")
        << "RE...\n.....\n..E..\n...R.\n....." << QStringList{"RE", "RE"}
        << QStringList{"1,1 d1 n2", "4,4 d6 n2"};
    QTest::newRow("a word inside another: inside it")
        << "TESORO\n......\n......\n......\n......\n......" << QStringList{"ORO", "TESORO"}
        << QStringList{"1,4 d1 n3", "1,1 d1 n6"};
    QTest::newRow("diagonals up and down")
        << "L....\n.U..E\n..PN.\n..AO.\n.C..." << QStringList{"CANE", "LUPO"}
        << QStringList{"5,2 d8 n4", "1,1 d5 n4"};
    QTest::newRow("a blank in a word takes no cell")
        << "FIUMEPO\n.......\n......." << QStringList{"FIUME PO"} << QStringList{"1,1 d1 n7"};
}

// One outline for each place of a listed word in the solution, starting at its first letter; none
// for a word the grid lacks.
void TestClassSheet::keyReadings()
{
    QFETCH(QString, solution);
    QFETCH(QStringList, words);
    QFETCH(QStringList, readings);
    QStringList found;
    for (const Reading &reading : KeyReadings(GridFromRows(solution), words))
        found << describe(reading);
    QCOMPARE(found, readings);
}

void TestClassSheet::outlineFollowsTheCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("direction");
    // From each corner of a 10 x 10 grid, every direction that goes into it: all eight directions.
    const int corners[][2] = {{1, 1}, {1, 10}, {10, 1}, {10, 10}};
    for (const auto &corner : corners) {
        for (int direction = kFirstDirection; direction <= kLastDirection; ++direction) {
            const Step step = DirectionStep(direction);
            const int endRow = corner[0] + 3 * step.row;
            const int endCol = corner[1] + 3 * step.col;
            if (endRow < 1 || endRow > 10 || endCol < 1 || endCol > 10)
                continue;
            QTest::addRow("(%d,%d) d%d", corner[0], corner[1], direction)
                << corner[0] << corner[1] << direction;
        }
    }
}

// A word's outline holds the centres of its own cells and of no other cell: beside it, past its
// ends, on the neighbouring diagonals.
void TestClassSheet::outlineFollowsTheCells()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, direction);
    const CellPlaces cells = CellPlaces::regular(10, 10, QPointF(5, 5), 10);
    const QPainterPath outline = OutlinePath({row, col, direction, 4}, cells);
    const Step step = DirectionStep(direction);
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            bool inWord = false;
            for (int k = 0; k < 4; ++k)
                inWord = inWord || (row + k * step.row == r && col + k * step.col == c);
            QVERIFY2(outline.contains(cells.centre(r, c)) == inWord,
                     qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
        }
    }
    // Within the grid's own square, and a little past its cells at the corner.
    QVERIFY(QRectF(0, 0, 100, 100).contains(outline.boundingRect()));
}

// The printed key's outlines stand where its text shows the bold letters: a cell of a word has
// black ink at its centre, a fill cell (light grey) has none.
void TestClassSheet::printedKeyOutlinesItsBoldLetters()
{
    const Puzzle puzzle = CompletedPuzzle(kAnimals, 15, false, 3);
    const PrintedKey key = MakePrintedKey(puzzle);
    key.document->setTextWidth(800);
    const QSizeF size = key.document->size();
    QImage page(size.toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage overlay = page;
    {
        QPainter painter(&page);
        key.document->drawContents(&painter);
        QPainter over(&overlay);
        key.printed().overlay(over, *key.document);
    }
    const CellPlaces cells
        = CellPlaces::inDocument(*key.document, kSheetGridFirstLine, puzzle.grid());
    QCOMPARE(cells.rows(), 15);
    QVERIFY(cells.pitch() > 0);
    const auto inkAt = [&](QPointF centre) {
        const int reach = int(cells.pitch() / 4);
        for (int y = int(centre.y()) - reach; y <= int(centre.y()) + reach; ++y) {
            for (int x = int(centre.x()) - reach; x <= int(centre.x()) + reach; ++x) {
                if (page.valid(x, y) && qGray(page.pixel(x, y)) < 80)
                    return true;
            }
        }
        return false;
    };
    for (int r = 1; r <= 15; ++r) {
        for (int c = 1; c <= 15; ++c) {
            const bool placed = puzzle.solution().at(r, c) != kEmptyCell;
            QVERIFY2(inkAt(cells.centre(r, c)) == placed,
                     qPrintable(QStringLiteral("cell %1,%2").arg(r).arg(c)));
        }
    }
    // One outline for each listed word, along the letters it spells, drawn along its whole band,
    // its number in a ring beside its first letter (at a corner of its cell, at this screen's
    // resolution); never over a letter's middle.
    QCOMPARE(key.outlines.size(), std::size_t(kAnimals.size()));
    const auto inkNear = [&](QPointF at, int reach) {
        for (int y = int(at.y()) - reach; y <= int(at.y()) + reach; ++y) {
            for (int x = int(at.x()) - reach; x <= int(at.x()) + reach; ++x) {
                if (overlay.valid(x, y) && overlay.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
            }
        }
        return false;
    };
    const double pixel = 1;
    const std::vector<QPointF> numbers = NumberPlaces(key.outlines, cells, pixel);
    for (std::size_t i = 0; i < key.outlines.size(); ++i) {
        const KeyOutline &outline = key.outlines[i];
        const Reading &reading = outline.reading;
        QCOMPARE(spelled(puzzle.grid(), reading), puzzle.words().at(outline.number - 1));
        const QPainterPath band = OutlinePath(reading, cells);
        int inked = 0;
        for (int k = 0; k < 40; ++k)
            inked += inkNear(band.pointAtPercent(k / 40.0), 2) ? 1 : 0;
        QVERIFY2(inked >= 20, qPrintable(describe(reading)));
        const QPointF first = cells.centre(reading.row, reading.col);
        QVERIFY2(QLineF(numbers[i], first).length() < 0.75 * cells.pitch(),
                 qPrintable(describe(reading)));
        QVERIFY(inkNear(numbers[i] + QPointF(NumberRadius(cells.pitch(), pixel), 0), 2));
    }
    for (int r = 1; r <= 15; ++r) {
        for (int c = 1; c <= 15; ++c)
            QVERIFY(!inkNear(cells.centre(r, c), 1));
    }
}

// The key's numbers are the words' places in its list: a word listed twice takes both.
void TestClassSheet::keyNumbersFollowTheList()
{
    const Grid solution = GridFromRows(QStringLiteral("RE...\nCANE.\n..E..\n...R.\n....."));
    const std::vector<KeyOutline> outlines = KeyOutlines(
        solution, {QStringLiteral("CANE"), QStringLiteral("RE"), QStringLiteral("RE")});
    QCOMPARE(outlines.size(), std::size_t(3));
    QCOMPARE(outlines[0].reading, (Reading{2, 1, 1, 4}));
    QCOMPARE(outlines[0].number, 1);
    QCOMPARE(outlines[1].number, 2);
    QCOMPARE(outlines[2].number, 3);
    QCOMPARE(NumberedWords({QStringLiteral("CANE"), QStringLiteral("RE")}),
             (QStringList{QStringLiteral("1.\u00A0CANE"), QStringLiteral("2.\u00A0RE")}));
}

void TestClassSheet::outlinesStandApartInGrey_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("easy");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    // A device pixel in the cells' units: none on paper, or the main window's at its smallest.
    QTest::addColumn<double>("pixel");
    // How far a number may stand from its word's first letter, in cells: beside it on paper; on
    // a screen, whose larger discs can fill the ring round a letter, in a gap within two cells
    // across and two down.
    QTest::addColumn<double>("reach");
    const double screen = 20 / 18.4;
    QTest::newRow("crowded 15x15 hard") << 15 << false << 40 << 4 << 9 << 0.0 << 0.7;
    QTest::newRow("crowded 21x21 hard") << 21 << false << 60 << 5 << 12 << 0.0 << 0.7;
    QTest::newRow("long words 21x21 hard") << 21 << false << 30 << 10 << 16 << 0.0 << 0.7;
    QTest::newRow("crowded 12x12 easy") << 12 << true << 30 << 3 << 7 << 0.0 << 0.7;
    QTest::newRow("crowded 21x21 hard on screen") << 21 << false << 60 << 5 << 12 << screen << 2.9;
    QTest::newRow("crowded 12x12 easy on screen") << 12 << true << 30 << 3 << 7 << screen << 2.9;
}

// On a key in black and white the outlines are told apart by their lines and their numbers: two
// bands that cross at a letter, or run side by side or end to end along one direction, differ in
// line style; so do two diagonals crossing between four letters, but where either of them
// already meets every style in the bands it crosses or runs beside. Every number stands by its
// own word's first letter, clear of every other number.
void TestClassSheet::outlinesStandApartInGrey()
{
    QFETCH(int, side);
    QFETCH(bool, easy);
    QFETCH(int, count);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(double, pixel);
    QFETCH(double, reach);
    const CellPlaces cells = CellPlaces::regular(side, side, QPointF(10, 10), 20);
    const double radius = NumberRadius(cells.pitch(), pixel);
    const std::uint64_t first = FirstSeed(500);
    for (std::uint64_t seed = first; seed < first + 25; ++seed) {
        const ReplayOnFailure replay(seed);
        const Puzzle puzzle
            = CompletedPuzzle(crowdedList(seed, count, shortest, longest), side, easy, seed);
        const std::vector<KeyOutline> outlines = KeyOutlines(puzzle.solution(), puzzle.words());
        const std::vector<QPointF> numbers = NumberPlaces(outlines, cells, pixel);
        QCOMPARE(numbers.size(), outlines.size());
        // For each outline, those it crosses between letters, and the styles and colours of the
        // outlines the program keeps it apart from.
        std::vector<std::vector<std::size_t>> crossBetween(outlines.size());
        std::vector<std::uint32_t> stylesMet(outlines.size(), 0);
        std::vector<std::uint32_t> coloursMet(outlines.size(), 0);
        for (std::size_t a = 0; a < outlines.size(); ++a) {
            const Reading &one = outlines[a].reading;
            QCOMPARE(spelled(puzzle.grid(), one), puzzle.words().at(outlines[a].number - 1));
            QVERIFY(QLineF(numbers[a], cells.centre(one.row, one.col)).length()
                    < reach * cells.pitch());
            // The bands as drawn, widened by a fifth of a cell: side by side bands meet then.
            QPainterPathStroker widen;
            widen.setWidth(0.2 * cells.pitch());
            const QPainterPath band = OutlinePath(one, cells);
            const QPainterPath near = band + widen.createStroke(band);
            const Step along = DirectionStep(one.direction);
            for (std::size_t b = a + 1; b < outlines.size(); ++b) {
                const Reading &other = outlines[b].reading;
                const Step step = DirectionStep(other.direction);
                const bool parallel = step.row * along.col == step.col * along.row;
                const QPainterPath otherBand = OutlinePath(other, cells);
                const bool atALetter = [&] {
                    for (int k = 0; k < other.length; ++k) {
                        if (band.contains(
                                cells.centre(other.row + k * step.row, other.col + k * step.col)))
                            return true;
                    }
                    return false;
                }();
                const bool between = !atALetter && !parallel
                                  && centreLine(one, cells).intersects(centreLine(other, cells))
                                         == QLineF::BoundedIntersection;
                if (atALetter || (parallel && near.intersects(otherBand))) {
                    QVERIFY2(outlines[a].style != outlines[b].style
                                 && outlines[a].colour != outlines[b].colour,
                             qPrintable(describe(one) + QStringLiteral(" / ") + describe(other)));
                }
                if (OutlinesTouch(one, other) || OutlinesCrossBetween(one, other)) {
                    stylesMet[a] |= std::uint32_t(1) << outlines[b].style;
                    stylesMet[b] |= std::uint32_t(1) << outlines[a].style;
                    coloursMet[a] |= std::uint32_t(1) << outlines[b].colour;
                    coloursMet[b] |= std::uint32_t(1) << outlines[a].colour;
                }
                if (between)
                    crossBetween[a].push_back(b);
                QVERIFY(QLineF(numbers[a], numbers[b]).length() >= 2 * radius);
            }
        }
        // Two alike that cross between letters: neither could take another kind, every other
        // being held by an outline the program keeps it apart from.
        const auto apartOrFull
            = [](int one, int other, std::uint32_t oneMet, std::uint32_t otherMet, int kinds) {
                  const std::uint32_t every = (std::uint32_t(1) << kinds) - 1;
                  return one != other || (oneMet == every && otherMet == every);
              };
        for (std::size_t a = 0; a < outlines.size(); ++a) {
            for (const std::size_t b : crossBetween[a]) {
                const QString pair = describe(outlines[a].reading) + QStringLiteral(" x ")
                                   + describe(outlines[b].reading);
                QVERIFY2(apartOrFull(outlines[a].style, outlines[b].style, stylesMet[a],
                                     stylesMet[b], kOutlineStyles),
                         qPrintable(pair));
                QVERIFY2(apartOrFull(outlines[a].colour, outlines[b].colour, coloursMet[a],
                                     coloursMet[b], kOutlineColours),
                         qPrintable(pair));
            }
        }
    }
}

void TestClassSheet::keyReadsOnSmallCells_data()
{
    // The cells' pitch in the painter's units, the pixels to a unit, and the device's pixels to a
    // pixel (a dense screen's scale factor).
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("ratio");
    QTest::newRow("main window at zoom 1") << 18.4 << 1.0 << 1;
    QTest::newRow("main window at zoom 1.25") << 23.0 << 1.0 << 1;
    QTest::newRow("painter scaled to half") << 36.8 << 0.5 << 1;
    QTest::newRow("main window on a dense screen") << 18.4 << 1.0 << 2;
}

// On a screen's small cells the key still reads: a number's digits stand six pixels high or more,
// a line is wide enough for its dashes to show, and no disc covers the middle of a letter. A dense
// screen draws them as large for the eye, in twice the pixels.
void TestClassSheet::keyReadsOnSmallCells()
{
    QFETCH(double, pitch);
    QFETCH(double, scale);
    QFETCH(int, ratio);
    const CellPlaces cells = CellPlaces::regular(7, 7, QPointF(pitch / 2, pitch / 2), pitch);
    // A solid blue outline across, crossed by a dashed orange one down.
    const std::vector<KeyOutline> outlines{{{4, 2, 1, 5}, 35, 0, 0}, {{2, 4, 3, 5}, 8, 1, 1}};
    const int side = int(std::ceil(7 * pitch * scale)) * ratio;
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        DrawOutlines(painter, outlines, cells);
    }
    // From the painter's units to the image's own pixels.
    const double toImage = scale * ratio;
    const double radius = NumberRadius(pitch, 1 / scale);
    const std::vector<QPointF> numbers = NumberPlaces(outlines, cells, 1 / scale);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The digits are the black ink within the disc.
        const QPointF centre = numbers[i] * toImage;
        int top = side;
        int bottom = -1;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb ink = image.pixel(x, y);
                const int spread = std::max({qRed(ink), qGreen(ink), qBlue(ink)})
                                 - std::min({qRed(ink), qGreen(ink), qBlue(ink)});
                if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() < radius * toImage - 1
                    && qGray(ink) < 128 && spread < 40) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        QVERIFY2(bottom - top + 1 >= 6 * ratio, qPrintable(QString::number(outlines[i].number)));
        for (int r = 1; r <= 7; ++r) {
            for (int c = 1; c <= 7; ++c)
                QVERIFY(QLineF(numbers[i], cells.centre(r, c)).length() >= radius + pitch / 4);
        }
    }
    // The solid line's ink across its top edge, half way between the crossing and its end.
    const QPointF edge
        = ((cells.centre(4, 5) + cells.centre(4, 6)) / 2 - QPointF(0, 0.42 * pitch)) * toImage;
    double width = 0;
    for (int y = int(edge.y()) - 4 * ratio; y <= int(edge.y()) + 4 * ratio; ++y)
        width += (255 - qRed(image.pixel(int(edge.x()), y))) / 255.0;
    QVERIFY2(width >= 1.4 * ratio, qPrintable(QString::number(width)));
}

void TestClassSheet::versionsAreDifferentAndFair_data()
{
    QTest::addColumn<bool>("easy");
    QTest::addColumn<bool>("forwardOnly");
    // The mode option clicked over to the other since completion: it speaks for the next set-up
    // alone, and the versions read as the grid on show.
    QTest::addColumn<bool>("modeClickedSince");
    QTest::newRow("easy") << true << false << false;
    QTest::newRow("hard") << false << false << false;
    QTest::newRow("hard, new versions forward only") << false << true << false;
    QTest::newRow("easy, Difficile clicked since") << true << false << true;
    QTest::newRow("hard, Facile clicked since") << false << false << true;
}

// Version 1 is the puzzle on show (unless forward only); the others are new arrangements of the
// same list, all different, each as fair as the first by the reading check, each key spelling its
// sheet's words. Forward only, every version reads left to right and top to bottom alone.
void TestClassSheet::versionsAreDifferentAndFair()
{
    QFETCH(bool, easy);
    QFETCH(bool, forwardOnly);
    QFETCH(bool, modeClickedSince);
    int diagonals = 0;
    for (int round = 0; round < 10; ++round) {
        const int side = 10 + round;
        Puzzle shown = CompletedPuzzle(kAnimals, side, easy, std::uint64_t(round));
        if (modeClickedSince)
            shown.setEasy(!easy);
        ClockRandom random(std::uint64_t(100 + round));
        ClassVersions made(shown, random);
        const std::vector<Puzzle> versions = made.versions(6, forwardOnly);
        QCOMPARE(versions.size(), std::size_t(6));
        if (!forwardOnly)
            QCOMPARE(versions[0].grid(), shown.grid());
        for (std::size_t v = 0; v < versions.size(); ++v) {
            const Puzzle &version = versions[v];
            QCOMPARE(version.stage(), Stage::Completed);
            QCOMPARE(version.words(), shown.words());
            QCOMPARE(version.title(), shown.title());
            QCOMPARE(version.grid().rows(), side);
            for (std::size_t other = 0; other < v; ++other)
                QVERIFY(versions[other].solution() != version.solution());
            const QString unfair = UnfairReading(version);
            QVERIFY2(unfair.isEmpty(), qPrintable(unfair));
            int inGrid = 0;
            for (int i = 0; i < version.words().size(); ++i)
                inGrid += version.notInGrid(i) ? 0 : 1;
            const std::vector<Reading> key = version.answerKey();
            QCOMPARE(int(key.size()), inGrid);
            for (const Reading &reading : key) {
                QVERIFY(version.words().contains(spelled(version.grid(), reading)));
                if (forwardOnly)
                    QVERIFY2(reading.direction == 1 || reading.direction == 3,
                             qPrintable(describe(reading)));
                else if (easy)
                    QVERIFY(reading.direction <= kLastEasyDirection);
                // Beyond the grid on show, which is version 1.
                diagonals += v > 0 && reading.direction > kLastEasyDirection ? 1 : 0;
            }
        }
    }
    if (!easy && !forwardOnly)
        QVERIFY(diagonals > 0);
}

// The printout and the PDF show the same versions: those made stay as the count changes, and a
// change of directions makes the new ones anew.
void TestClassSheet::versionsStayWhileTheChoiceStands()
{
    const Puzzle shown = CompletedPuzzle(kAnimals, 14, false, 7);
    ClockRandom random(8);
    ClassVersions made(shown, random);
    const std::vector<Puzzle> three = made.versions(3, false);
    const std::vector<Puzzle> five = made.versions(5, false);
    QCOMPARE(five.size(), std::size_t(5));
    const std::vector<Puzzle> two = made.versions(2, false);
    QCOMPARE(two.size(), std::size_t(2));
    for (std::size_t v = 0; v < 3; ++v)
        QCOMPARE(five[v].grid(), three[v].grid());
    QCOMPARE(made.versions(3, false)[2].grid(), three[2].grid());
    const std::vector<Puzzle> forward = made.versions(3, true);
    for (std::size_t v = 0; v < 3; ++v) {
        QVERIFY(forward[v].solution() != three[v].solution());
        for (const Reading &reading : forward[v].answerKey())
            QVERIFY(reading.direction == 1 || reading.direction == 3);
    }
    QCOMPARE(made.versions(kMaxVersions + 5, true).size(), std::size_t(kMaxVersions));
    QCOMPARE(made.versions(0, true).size(), std::size_t(1));
}

void TestClassSheet::versionsMadeOneAtATimeAreTheSame_data()
{
    QTest::addColumn<bool>("forwardOnly");
    QTest::newRow("as the puzzle") << false;
    QTest::newRow("forward only") << true;
}

// While the teacher looks at the first pages, the dialog makes the rest of the set a version at a
// time: the set that goes out is the one made at once from the same draws, and its first
// versions do not change as the rest are made.
void TestClassSheet::versionsMadeOneAtATimeAreTheSame()
{
    QFETCH(bool, forwardOnly);
    const Puzzle shown = CompletedPuzzle(kAnimals, 13, false, 21);
    ClockRandom atOnce(22);
    const std::vector<Puzzle> whole = ClassVersions(shown, atOnce).versions(7, forwardOnly);
    ClockRandom bySteps(22);
    ClassVersions made(shown, bySteps);
    QVERIFY(made.makeNext(7, forwardOnly));
    QVERIFY(made.makeNext(7, forwardOnly));
    const std::vector<Puzzle> first = made.versions(2, forwardOnly);
    int steps = 0;
    while (made.makeNext(7, forwardOnly))
        ++steps;
    QCOMPARE(steps, 5);
    const std::vector<Puzzle> set = made.versions(7, forwardOnly);
    for (std::size_t v = 0; v < whole.size(); ++v)
        QVERIFY2(set[v].grid() == whole[v].grid(), qPrintable(QString::number(v + 1)));
    QCOMPARE(first[1].grid(), set[1].grid());
    // A change of directions starts the set again: version 1 is the puzzle on show again, unless
    // it must read forwards.
    QVERIFY(made.makeNext(7, !forwardOnly));
    QCOMPARE(made.versions(1, !forwardOnly)[0].grid() == shown.grid(), forwardOnly);
}

void TestClassSheet::pagesDrawnFromTheVersionsTheyShow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("shown");
    QTest::newRow("first sheets") << 40 << 6 << 0 << 6;
    QTest::newRow("last sheets and first keys") << 40 << 6 << 36 << 40;
    QTest::newRow("keys 3 to 8") << 40 << 6 << 42 << 8;
    QTest::newRow("last keys") << 40 << 6 << 78 << 40;
    QTest::newRow("sheets and keys of a short set") << 2 << 6 << 0 << 2;
    QTest::newRow("the whole set") << 5 << -1 << 0 << 5;
    QTest::newRow("past the end") << 3 << 6 << 6 << 0;
}

// The preview draws a few pages of a long set from the versions those pages show: each page is
// the one the whole set has there, and pages whose versions are missing are not drawn.
void TestClassSheet::pagesDrawnFromTheVersionsTheyShow()
{
    QFETCH(int, count);
    QFETCH(int, limit);
    QFETCH(int, firstPage);
    QFETCH(int, shown);
    QCOMPARE(VersionsShown(count, limit, firstPage), shown);
    if (shown == 0)
        return;
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("No pdftotext here to read the PDF back.");
    ClockRandom random(31);
    ClassVersions made(CompletedPuzzle(kAnimals, 12, true, 30), random);
    const std::vector<Puzzle> whole = made.versions(count, false);
    const std::vector<Puzzle> few(whole.begin(), whole.begin() + shown);
    ClassSheetOptions options;
    options.versions = count;
    const auto drawn = [&](const std::vector<Puzzle> &versions, bool *done) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        *done
            = DrawClassSet(versions, options, writer, writer.resolution(), limit, firstPage, count);
        return pdf;
    };
    bool done = false;
    const int pages = std::min(limit < 0 ? 2 * count : limit, 2 * count - firstPage);
    const QStringList expected = pagesOfPdf(drawn(whole, &done), pages);
    QVERIFY(done);
    QCOMPARE(expected.size(), pages);
    QCOMPARE(pagesOfPdf(drawn(few, &done), pages), expected);
    QVERIFY(done);
    // A version short, and nothing is drawn.
    drawn(std::vector<Puzzle>(whole.begin(), whole.begin() + shown - 1), &done);
    QVERIFY(!done);
}

// A new version that lacks listed words is asked about, named by its number; the puzzle on show
// is asked about as every sheet of it is, not here.
void TestClassSheet::versionsLackingWordsAreAsked()
{
    const Puzzle whole = CompletedPuzzle(kAnimals, 12, true, 5);
    Puzzle lacking = whole;
    lacking.addWord(QStringLiteral("ZEBRA"));
    QCOMPARE(VersionQuestions({whole, whole, whole}, false), QStringList{});
    QCOMPARE(VersionQuestions({lacking, whole}, false), QStringList{});
    QCOMPARE(VersionQuestions({whole, whole, lacking}, false),
             QStringList{VersionsMissingWordsQuestionText({QStringLiteral("Versione 3: ZEBRA")})});
    // Made anew, version 1 is asked about as the others are.
    QCOMPARE(VersionQuestions({lacking, whole}, false, false),
             QStringList{VersionsMissingWordsQuestionText({QStringLiteral("Versione 1: ZEBRA")})});
}

// Forward only asked for, a version whose words do not all read forward is named, with those
// words.
void TestClassSheet::wordsNotForwardAreAsked()
{
    const Grid solution = GridFromRows(QStringLiteral("OSRO......\n..........\nCANE......"));
    const Grid grid = GridFromRows(QStringLiteral("OSROXXXXXX\nXXXXXXXXXX\nCANEXXXXXX"));
    Grid square(10, 10, kEmptyCell), squareSolution(10, 10, kEmptyCell);
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            square.set(r, c, r <= 3 ? grid.at(r, c) : U'X');
            squareSolution.set(r, c, r <= 3 ? solution.at(r, c) : kEmptyCell);
        }
    }
    Puzzle backwards;
    backwards.restore(QStringLiteral("ANIMALI"), 10,
                      {QStringLiteral("CANE"), QStringLiteral("ORSO")}, square, squareSolution);
    QCOMPARE(VersionQuestions({backwards}, false), QStringList{});
    QCOMPARE(VersionQuestions({backwards}, true),
             QStringList{NotForwardQuestionText({QStringLiteral("Versione 1: ORSO")})});
}

void TestClassSheet::forwardOnlySetsReadForward_data()
{
    QTest::addColumn<bool>("easy");
    QTest::addColumn<bool>("chiave");
    QTest::newRow("easy") << true << false;
    QTest::newRow("hard") << false << false;
    QTest::newRow("hard, with a chiave") << false << true;
}

// Over seeded lists and grids on show: forward only, every version of the set (the first too)
// reads each listed word left to right or top to bottom alone, by the reading check's own walk
// over the grid, but the words that read backwards inside another listed word; and the teacher is
// asked about those alone.
void TestClassSheet::forwardOnlySetsReadForward()
{
    QFETCH(bool, easy);
    QFETCH(bool, chiave);
    const std::uint64_t first = FirstSeed(620000 + (easy ? 1 : 0) + (chiave ? 2 : 0));
    for (int round = 0; round < 6; ++round) {
        const std::uint64_t seed = first + std::uint64_t(round);
        const ReplayOnFailure replay(seed);
        std::mt19937 make(static_cast<std::mt19937::result_type>(seed));
        const int side = std::uniform_int_distribution<int>(10, 16)(make);
        const int count = std::uniform_int_distribution<int>(6, side + 4)(make);
        QStringList words;
        for (int i = 0; i < count; ++i)
            words << kPool[std::uniform_int_distribution<qsizetype>(0, kPool.size() - 1)(make)];
        const Puzzle shown = chiave ? ChiavePuzzle(words, side, seed, {}, easy)
                                    : CompletedPuzzle(words, side, easy, seed);
        if (shown.stage() != Stage::Completed)
            continue;
        ClockRandom random(seed + 1);
        ClassVersions made(shown, random);
        const std::vector<Puzzle> versions = made.versions(4, true);
        QStringList inside;
        for (std::size_t v = 0; v < versions.size(); ++v) {
            const Puzzle &version = versions[v];
            QVERIFY2(version.stage() == Stage::Completed, qPrintable(VersionText(int(v) + 1)));
            QCOMPARE(version.chiave(), shown.chiave());
            const QString unfair = UnfairReading(version);
            QVERIFY2(unfair.isEmpty(), qPrintable(unfair));
            for (const QString &text : version.words()) {
                const QString other = readingNotForward(version.grid(), text);
                if (other.isEmpty())
                    continue;
                QVERIFY2(readsBackwardsInside(text, version.words()),
                         qPrintable(VersionText(int(v) + 1) + QStringLiteral(": ") + other));
                const Word cells = CellsOf(text);
                const QString name = QString::fromUcs4(cells.data(), qsizetype(cells.size()));
                if (!inside.contains(name))
                    inside << name;
            }
        }
        QStringList questions = VersionQuestions(versions, false, false);
        if (!inside.isEmpty())
            questions << BackwardsInsideQuestionText(inside);
        QCOMPARE(VersionQuestions(versions, true, false), questions);
    }
}

void TestClassSheet::wordsInsideBackwardsAreNamedOnce_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("ERA inside ARENA") << QStringList{"ARENA", "ERA", "CANE"} << QStringList{"ERA"};
    QTest::newRow("two, in the list's order")
        << QStringList{"ARENA", "ERA", "ROMA", "AMO", "CANE"} << QStringList{"AMO", "ERA"};
    QTest::newRow("forwards inside another")
        << QStringList{"TESORO", "ORO", "CANE"} << QStringList{};
    QTest::newRow("palindromes") << QStringList{"ANNA", "OTTO", "CANE"} << QStringList{};
}

// Forward only, a word that reads backwards inside another listed word, which no arrangement can
// turn, is named once for the whole set, in one question of its own.
void TestClassSheet::wordsInsideBackwardsAreNamedOnce()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, named);
    const Puzzle shown = CompletedPuzzle(words, 10, false, 4);
    ClockRandom random(9);
    ClassVersions made(shown, random);
    const std::vector<Puzzle> versions = made.versions(5, true);
    const QStringList expected
        = named.isEmpty() ? QStringList{} : QStringList{BackwardsInsideQuestionText(named)};
    QCOMPARE(VersionQuestions(versions, true, false), expected);
    QCOMPARE(VersionQuestions(versions, false, false), QStringList{});
}

// Forward only, a grid on show whose words all read forward already (ERA inside ARENA aside) is
// version 1; one with a word that reads another way is not.
void TestClassSheet::aForwardGridOnShowStaysVersionOne()
{
    Puzzle forward;
    forward.setSize(QStringLiteral("10"), QStringLiteral("10"));
    forward.setTitle(QStringLiteral("ANIMALI"));
    for (const char *word : {"ARENA", "ERA", "CANE", "GATTO", "TOPO"})
        forward.addWord(QString::fromLatin1(word));
    ClockRandom draw(3);
    forward.setUp(draw, true);
    forward.complete(draw);
    QVERIFY(ReadsForwardOnly(forward));
    ClockRandom random(5);
    ClassVersions made(forward, random);
    QCOMPARE(made.versions(3, true)[0].grid(), forward.grid());

    const Puzzle hard = CompletedPuzzle(kAnimals, 12, false, 6);
    QVERIFY(!ReadsForwardOnly(hard));
    ClassVersions remade(hard, random);
    QCOMPARE(remade.versions(1, false)[0].grid(), hard.grid());
    const Puzzle first = remade.versions(1, true)[0];
    QVERIFY(first.solution() != hard.solution());
    QVERIFY(ReadsForwardOnly(first));
}

void TestClassSheet::sheetsWithTheCountOnly_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("toFind");
    QTest::newRow("twelve") << kAnimals << "Trova le 12 parole nascoste nella griglia.";
    QTest::newRow("one") << QStringList{"ZEBRA"} << "Trova la parola nascosta nella griglia.";
}

// Without its list a pupil's sheet says how many words to find, and names none of them; the key
// still lists them all.
void TestClassSheet::sheetsWithTheCountOnly()
{
    QFETCH(QStringList, words);
    QFETCH(QString, toFind);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("No pdftotext here to read the PDF back.");
    const Puzzle shown = CompletedPuzzle(words, 12, true, 2);
    ClockRandom random(3);
    ClassVersions made(shown, random);
    ClassSheetOptions options;
    options.versions = 2;
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    for (const bool countOnly : {false, true}) {
        options.wordCountOnly = countOnly;
        const QStringList pages
            = pagesOfPdf(ClassSetPdf(made.versions(2, false), options, page), 4);
        QCOMPARE(pages.size(), 4);
        for (int p = 0; p < 4; ++p) {
            const bool sheetWithoutList = countOnly && p < 2;
            const QString where = QStringLiteral("page %1").arg(p + 1);
            // The grid's rows read as letters or as rows of 12: never as a word of the list.
            const QStringList tokens
                = pages[p].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            for (const QString &word : words)
                QVERIFY2(tokens.contains(word) != sheetWithoutList,
                         qPrintable(where + u' ' + word));
            QVERIFY2(pages[p].contains(kWordListHeading) != sheetWithoutList, qPrintable(where));
            QVERIFY2(pages[p].simplified().contains(toFind) == sheetWithoutList,
                     qPrintable(where + u'\n' + pages[p]));
        }
    }
}

// However long the title and the list, the sheet keeps a grid of real cells on the page.
void TestClassSheet::longTitleAndListStayOnThePage()
{
    QStringList words;
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int i = 0; i < 80; ++i)
        words << letters.mid(i % 20, 2 + i % 4);
    Puzzle puzzle = CompletedPuzzle(words, 21, true, 2);
    puzzle.setTitle(QStringLiteral("UNTITOLOLUNGHISSIMOSENZASPAZI").repeated(6)
                    + QStringLiteral(" e poi ancora parole ").repeated(8));
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    for (const bool large : {false, true}) {
        ClassSheetOptions options;
        options.largePrint = large;
        const double cell = ClassSheetCellMillimetres(puzzle, options, page);
        QVERIFY2(cell >= 4, qPrintable(QString::number(cell)));
    }
}

void TestClassSheet::gridSizeOnThePage_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("largeAtLeast");
    QTest::newRow("10 x 10 on A4") << QPageSize::A4 << 10 << 12.0;
    QTest::newRow("10 x 10 on Letter") << QPageSize::Letter << 10 << 12.0;
    QTest::newRow("21 x 21 on A4") << QPageSize::A4 << 21 << 8.0;
    QTest::newRow("21 x 21 on Letter") << QPageSize::Letter << 21 << 8.0;
}

// Large print fills the page's width (with the name line and a 12-word list still on the page);
// normal print keeps a smaller cell a child can still circle in.
void TestClassSheet::gridSizeOnThePage()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, side);
    QFETCH(double, largeAtLeast);
    const Puzzle puzzle = CompletedPuzzle(kAnimals, side, true, 1);
    const QPageLayout page(QPageSize(paper), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                           QPageLayout::Millimeter);
    ClassSheetOptions options;
    options.nameLine = true;
    options.largePrint = true;
    const double large = ClassSheetCellMillimetres(puzzle, options, page);
    QVERIFY2(large >= largeAtLeast, qPrintable(QString::number(large)));
    QVERIFY(large * side <= page.paintRect(QPageLayout::Millimeter).width());
    options.largePrint = false;
    const double normal = ClassSheetCellMillimetres(puzzle, options, page);
    QVERIFY2(normal >= 5 && normal < large, qPrintable(QString::number(normal)));
}

// The answer key shows where the phrase stands: each of its letters black on the chiave's ground,
// and no other cell on it.
void TestClassSheet::keyMarksTheChiave()
{
    const Puzzle puzzle = ChiavePuzzle(kAnimals, 12, 21);
    QCOMPARE(puzzle.stage(), Stage::Completed);
    const std::unique_ptr<QTextDocument> key = MakeSolutionDocument(puzzle);
    int marked = 0;
    for (int r = 1; r <= 12; ++r) {
        const QTextBlock line = key->findBlockByNumber(kSheetGridFirstLine + r - 1);
        for (int c = 1; c <= 12; ++c) {
            QTextCursor cursor(key.get());
            // Past the cell's letter: the cursor reports the format of the character before it.
            cursor.setPosition(line.position() + 2 * (c - 1) + 1);
            const QTextCharFormat format = cursor.charFormat();
            const bool inChiave = puzzle.solution().at(r, c) == kEmptyCell;
            const QString where = QStringLiteral("cell %1,%2").arg(r).arg(c);
            const bool ground = format.background().style() != Qt::NoBrush
                             && format.background().color() == kChiaveGround;
            QVERIFY2(ground == inChiave, qPrintable(where));
            QVERIFY2(format.foreground().color() == QColor(Qt::black), qPrintable(where));
            marked += inChiave ? 1 : 0;
        }
    }
    QCOMPARE(marked, int(puzzle.chiaveCells().size()));
    QVERIFY(key->toPlainText().endsWith(QStringLiteral("Chiave: ") + puzzle.chiave().phrase));
}

void TestClassSheet::versionsKeepTheChiave_data()
{
    QTest::addColumn<bool>("forwardOnly");
    QTest::newRow("as the puzzle") << false;
    QTest::newRow("forward only") << true;
}

// Every version of a set has the puzzle's chiave: once its words are crossed out, the letters left
// over read the phrase; the versions are still different grids.
void TestClassSheet::versionsKeepTheChiave()
{
    QFETCH(bool, forwardOnly);
    const Puzzle shown = ChiavePuzzle(kAnimals, 12, 11, QStringLiteral("Motto latino"));
    QCOMPARE(shown.stage(), Stage::Completed);
    const QString phrase = QString(shown.chiave().phrase).remove(u' ');
    ClockRandom random(12);
    ClassVersions made(shown, random);
    const std::vector<Puzzle> versions = made.versions(4, forwardOnly);
    QCOMPARE(UnmadeVersions(versions), QList<int>{});
    for (std::size_t v = 0; v < versions.size(); ++v) {
        const Puzzle &version = versions[v];
        QCOMPARE(version.stage(), Stage::Completed);
        QCOMPARE(version.chiave(), shown.chiave());
        QCOMPARE(leftOver(version), phrase);
        for (std::size_t other = 0; other < v; ++other)
            QVERIFY(versions[other].solution() != version.solution());
        for (int i = 0; i < version.words().size(); ++i)
            QVERIFY(!version.notInGrid(i));
        if (forwardOnly) {
            for (const Reading &reading : version.answerKey())
                QVERIFY2(reading.direction == 1 || reading.direction == 3,
                         qPrintable(describe(reading)));
        }
    }
}

// A chiave that no other arrangement of the list can hold leaves the new versions unmade: they
// are named, and the set is neither exported nor printed.
void TestClassSheet::unmadeVersionsStopTheSet()
{
    // CANE is listed but not in the grid: every cell is the phrase's, which no arrangement that
    // lays CANE can leave free.
    const QString letters = QStringLiteral("ABCDEFGHIJ").repeated(10);
    const Grid grid
        = GridFromRows(QStringList(10, QStringLiteral("ABCDEFGHIJ")).join(QLatin1Char('\n')));
    const Grid solution(10, 10, kEmptyCell);
    Puzzle shown;
    shown.restore(QStringLiteral("ANIMALI"), 10, {QStringLiteral("CANE")}, grid, solution,
                  {letters, {}});
    QCOMPARE(leftOver(shown), letters);
    ClockRandom random(4);
    ClassVersions made(shown, random);
    const std::vector<Puzzle> versions = made.versions(3, false);
    QCOMPARE(UnmadeVersions(versions), (QList<int>{2, 3}));
    // Asked again, they are drawn anew, and are still unmade.
    QCOMPARE(UnmadeVersions(made.versions(2, false)), QList<int>{2});
    // Made a version at a time, the set stops at the unmade one, which is not searched for again
    // while only the versions before it are asked for.
    ClassVersions bySteps(shown, random);
    QVERIFY(bySteps.makeNext(3, false));
    QVERIFY(bySteps.makeNext(3, false));
    QVERIFY(!bySteps.makeNext(3, false));
    QCOMPARE(UnmadeVersions(bySteps.versions(1, false)), QList<int>{});
    QVERIFY(!bySteps.makeNext(3, false));
    QCOMPARE(UnmadeVersions(bySteps.versions(3, false)), (QList<int>{2, 3}));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("classe.pdf"));
    PuzzleDocument document(dir.path() + u'/');
    const Report report = document.exportClassSet(path, versions, ClassSheetOptions{3});
    QVERIFY(report.failed);
    QCOMPARE(report.text, VersionsNotMadeText({2, 3}));
    QVERIFY(!QFile::exists(path));
}

void TestClassSheet::theUnmadeVersionsReadWhole_data()
{
    QTest::addColumn<QList<int>>("unmade");
    QTest::addColumn<QString>("named");
    QTest::newRow("five versions apart") << QList<int>{2, 5, 7, 9, 11} << "2, 5, 7, 9 e 11";
    QList<int> everyOther;
    for (int version = 2; version <= kMaxVersions; version += 2)
        everyOther << version;
    QTest::newRow("every other version of the most") << everyOther << "36, 38 e 40";
    QList<int> allButOne;
    for (int version = 2; version <= kMaxVersions; ++version) {
        if (version != 20)
            allButOne << version;
    }
    QTest::newRow("all but one of the most")
        << allButOne << QStringLiteral("dalla 2 alla 19 e dalla 21 alla %1").arg(kMaxVersions);
}

// However many versions a set leaves unmade, the box says which, and the way out, whole: nothing
// of it only in the details.
void TestClassSheet::theUnmadeVersionsReadWhole()
{
    QFETCH(QList<int>, unmade);
    QFETCH(QString, named);
    const QString text = VersionsNotMadeText(unmade);
    const BoxText box = ShortForBox(text);
    QCOMPARE(box.details, QString());
    QCOMPARE(box.text, text);
    QVERIFY2(text.contains(named), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("cambia qualche parola o la chiave.")));
}

// The chiave's line, with a long definition, still leaves a 21 x 21 grid of real cells on the
// page under a long list.
void TestClassSheet::chiaveStaysOnThePage()
{
    QStringList words;
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int i = 0; i < 60; ++i)
        words << alphabet.mid(i % 20, 3 + i % 4);
    const Puzzle puzzle = ChiavePuzzle(
        words, 21, 2, QStringLiteral("Una definizione lunga che va a capo ").repeated(4));
    QCOMPARE(puzzle.stage(), Stage::Completed);
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    for (const bool large : {false, true}) {
        ClassSheetOptions options;
        options.largePrint = large;
        const double cell = ClassSheetCellMillimetres(puzzle, options, page);
        QVERIFY2(cell >= 5, qPrintable(QString::number(cell)));
    }
    // The printout: one page.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(page);
    for (const auto &document : {MakePrintDocument(puzzle), MakeSolutionDocument(puzzle)}) {
        document->documentLayout()->setPaintDevice(&writer);
        document->setPageSize(page.paintRectPixels(writer.resolution()).size());
        QCOMPARE(document->pageCount(), 1);
    }
}

void TestClassSheet::paperOfThePrinterOrTheLocale_data()
{
    QTest::addColumn<std::optional<QPageSize>>("printerPaper");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QMarginsF>("margins");
    const QMarginsF printer(6.35, 12.7, 6.35, 12.7);
    const QMarginsF own(10, 10, 10, 10);
    QTest::newRow("queue on Letter, in Italy")
        << std::optional(QPageSize(QPageSize::Letter)) << "it_IT" << QPageSize::Letter << printer;
    QTest::newRow("queue on A4, in the US")
        << std::optional(QPageSize(QPageSize::A4)) << "en_US" << QPageSize::A4 << printer;
    QTest::newRow("no printer, in Italy")
        << std::optional<QPageSize>() << "it_IT" << QPageSize::A4 << own;
    QTest::newRow("no printer, in the US")
        << std::optional<QPageSize>() << "en_US" << QPageSize::Letter << own;
    QTest::newRow("no printer, in Mexico")
        << std::optional<QPageSize>() << "es_MX" << QPageSize::Letter << own;
    QTest::newRow("no printer, in Britain")
        << std::optional<QPageSize>() << "en_GB" << QPageSize::A4 << own;
}

// Every sheet goes on one paper: the default printer's own, with its margins; without a printer,
// the paper that the country buys.
void TestClassSheet::paperOfThePrinterOrTheLocale()
{
    QFETCH(std::optional<QPageSize>, printerPaper);
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QMarginsF, margins);
    const QPageLayout page
        = PageLayoutFor(printerPaper, QMarginsF(6.35, 12.7, 6.35, 12.7), QLocale(locale));
    QCOMPARE(page.pageSize().id(), paper);
    QCOMPARE(page.orientation(), QPageLayout::Portrait);
    QCOMPARE(page.margins(QPageLayout::Millimeter), margins);
}

QTEST_MAIN(TestClassSheet)
#include "tst_classsheet.moc"
