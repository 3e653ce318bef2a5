// Pictures of a sheet without a window: the PNG at print resolution, cropped to the sheet; the
// SVG with its texts and outlines; both on the clipboard.
#include "madepuzzles.h"
#include "outline.h"
#include "picture.h"
#include "puzzleformat.h"
#include "texts.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QXmlStreamReader>

using namespace vg;

namespace {

// The puzzles the tests draw: a plain one, and one with a chiave and its line under the list.
Puzzle puzzleNamed(const QString &name)
{
    return name == QLatin1String("chiave") ? ChiavePuzzle(kAnimals, 12, 21)
                                           : CompletedPuzzle(kAnimals, name.toInt(), false, 3);
}

const QPageLayout kA4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                      QPageLayout::Millimeter);

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 250 && qGreen(pixel) > 250 && qBlue(pixel) > 250;
}

// What an SVG shows: its texts in order, and how many paths are drawn in a colour (not black,
// grey or white).
struct SvgContent
{
    QStringList texts;
    int colouredPaths = 0;
    QString error;
};

SvgContent readSvg(const QByteArray &svg)
{
    SvgContent content;
    QXmlStreamReader xml(svg);
    // The generator sets the pen on a group around what it draws.
    QStringList strokes{QStringLiteral("none")};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            strokes.removeLast();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("g")) {
            const QStringView stroke = xml.attributes().value(QLatin1String("stroke"));
            strokes << (stroke.isEmpty() ? strokes.last() : stroke.toString());
        } else if (xml.name() == QLatin1String("path")) {
            const QColor colour = QColor::fromString(strokes.last());
            content.colouredPaths += colour.isValid() && colour.hsvSaturation() > 60 ? 1 : 0;
        } else if (xml.name() == QLatin1String("text")) {
            content.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    if (xml.hasError())
        content.error = xml.errorString();
    return content;
}

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void pngIsTheSheetCropped_data();
    void pngIsTheSheetCropped();
    void svgHoldsTheTextsAndTheOutlines_data();
    void svgHoldsTheTextsAndTheOutlines();
    void clipboardHoldsPngAndSvg();
    void formatGoesByTheName_data();
    void formatGoesByTheName();
};

void TestPicture::pngIsTheSheetCropped_data()
{
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<bool>("key");
    QTest::newRow("10 x 10 sheet") << "10" << false;
    QTest::newRow("21 x 21 key") << "21" << true;
    QTest::newRow("chiave sheet") << "chiave" << false;
    QTest::newRow("chiave key") << "chiave" << true;
}

// At 300 dots an inch, as large as its size says, and no larger than what the sheet shows: a white
// margin all round, far less than a page, the outlines in colour on the key alone.
void TestPicture::pngIsTheSheetCropped()
{
    QFETCH(QString, puzzle);
    QFETCH(bool, key);
    const Puzzle shown = puzzleNamed(puzzle);
    QCOMPARE(shown.stage(), Stage::Completed);
    const QSize size = SheetPictureSize(shown, key, 300, kA4);
    QImage image;
    QVERIFY(image.loadFromData(SheetPicturePng(shown, key, kA4), "PNG"));
    QCOMPARE(image.size(), size);
    QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
    const QSize page = kA4.paintRectPixels(300).size();
    QVERIFY(size.width() <= page.width() && size.height() < page.height() * 3 / 4);

    const int margin = int(kPictureMarginMm * 300 / 25.4) - 2;
    int dark = 0;
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool edge = x < margin || y < margin || x >= image.width() - margin
                           || y >= image.height() - margin;
            if (edge)
                QVERIFY2(isWhite(pixel), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            dark += qGray(pixel) < 100 ? 1 : 0;
            coloured += QColor(pixel).hsvSaturation() > 60 ? 1 : 0;
        }
    }
    // The letters of the grid alone darken thousands of pixels at this resolution.
    QVERIFY2(dark > 20000, qPrintable(QString::number(dark)));
    QVERIFY2(key ? coloured > 1000 : coloured == 0, qPrintable(QString::number(coloured)));
}

void TestPicture::svgHoldsTheTextsAndTheOutlines_data()
{
    pngIsTheSheetCropped_data();
}

// The SVG reads as XML, with the title, every letter of the grid row by row, the heading and
// every word as texts, and one coloured path for each outline of the key.
void TestPicture::svgHoldsTheTextsAndTheOutlines()
{
    if (!SvgPictures())
        QSKIP("built without Qt's Svg module");
    QFETCH(QString, puzzle);
    QFETCH(bool, key);
    const Puzzle shown = puzzleNamed(puzzle);
    const SvgContent svg = readSvg(SheetPictureSvg(shown, key, kA4));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QCOMPARE(svg.texts.value(0), key ? shown.title() + kSolutionTitleEnd : shown.title());
    // The key's outlines carry their numbers as texts of their own.
    QString letters;
    QList<int> numbers;
    for (const QString &text : svg.texts) {
        bool number = false;
        const int value = text.toInt(&number);
        if (number)
            numbers << value;
        else if (text.size() == 1)
            letters += text;
    }
    QString grid;
    for (int r = 1; r <= shown.grid().rows(); ++r) {
        for (int c = 1; c <= shown.grid().cols(); ++c)
            grid += FromCell(shown.grid().at(r, c));
    }
    QCOMPARE(letters, grid);
    QVERIFY(svg.texts.contains(kWordListHeading));
    for (const QString &word : key ? NumberedWords(shown.words()) : shown.words())
        QVERIFY2(svg.texts.contains(word), qPrintable(word));
    const std::vector<KeyOutline> outlines = KeyOutlines(shown.solution(), shown.words());
    QList<int> outlined;
    for (const KeyOutline &outline : outlines)
        outlined << outline.number;
    std::sort(numbers.begin(), numbers.end());
    std::sort(outlined.begin(), outlined.end());
    QCOMPARE(numbers, key ? outlined : QList<int>{});
    // Each outline and the ring of its number, in colour but for those drawn in black.
    QVERIFY2(key ? svg.colouredPaths >= int(outlines.size()) : svg.colouredPaths == 0,
             qPrintable(QString::number(svg.colouredPaths)));
}

// Copied, the sheet is on the clipboard as an image and as PNG, and as SVG where the build has it.
void TestPicture::clipboardHoldsPngAndSvg()
{
    const Puzzle shown = CompletedPuzzle(kAnimals, 12, false, 5);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(SheetPictureMimeData(shown).release());
    const QMimeData *data = clipboard->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasImage());
    const QImage image = clipboard->image();
    QCOMPARE(image.size(), SheetPictureSize(shown, false, kPictureResolution));
    QImage png;
    QVERIFY(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    QCOMPARE(png.size(), image.size());
    QCOMPARE(data->hasFormat(QStringLiteral("image/svg+xml")), SvgPictures());
    if (SvgPictures())
        QVERIFY(readSvg(data->data(QStringLiteral("image/svg+xml"))).texts.contains(shown.title()));
}

void TestPicture::formatGoesByTheName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("svg");
    QTest::newRow("png") << "/tmp/ANIMALI.png" << false;
    QTest::newRow("svg") << "/tmp/ANIMALI.svg" << true;
    QTest::newRow("SVG in capitals") << "/tmp/ANIMALI.SVG" << true;
    QTest::newRow("a full stop in the title") << "/tmp/3.svg e altro.png" << false;
}

void TestPicture::formatGoesByTheName()
{
    QFETCH(QString, path);
    QFETCH(bool, svg);
    QCOMPARE(PictureFormatOf(path) == PictureFormat::Svg, svg);
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
