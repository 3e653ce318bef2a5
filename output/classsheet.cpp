#include "classsheet.h"

#include "document.h"
#include "outline.h"
#include "puzzleformat.h"
#include "texts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace vg {

namespace {

// The grid's cell on a sheet in normal print, in millimetres.
constexpr double kNormalCellMm = 7.0;
// The grid's frame stands this share of a cell outside the cells.
constexpr double kFramePadding = 0.2;
// The chiave's line starts under the list and wraps within the page.
constexpr int kChiaveFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// One sheet, or one key, laid out on a page, in the device's pixels.
struct SheetLayout
{
    QFont topFont;
    QFont titleFont;
    QFont headingFont;
    QFont listFont;
    QString titleText;
    int titleFlags = Qt::AlignHCenter | Qt::TextWordWrap;
    QString nameText;    // empty on a key, or when not chosen
    QString versionText; // empty for a single version
    QRectF topLine;      // empty when there is nothing to say there
    QRectF title;
    QRectF grid; // the cells, without the frame
    double cell = 0;
    // "Lista delle parole:", or on a pupil's sheet without the list how many words to find.
    QString headingText;
    QStringList listed; // empty without the list
    QRectF heading;
    QPointF listOrigin;
    double columnWidth = 0;
    double listWidth = 0; // of the columns the words fill
    double lineHeight = 0;
    int rowsPerColumn = 0;
    // Under the list: the chiave's lengths on a sheet, its phrase on a key; empty without one.
    QString chiaveText;
    QRectF chiave;
};

SheetLayout layOut(const Puzzle &puzzle, const ClassSheetOptions &options, int version, bool key,
                   QPaintDevice &device, const QSizeF &page, double pixelsPerMm)
{
    SheetLayout sheet;
    const bool large = options.largePrint;
    const double gap = (large ? 6 : 4) * pixelsPerMm;
    sheet.topFont = SheetFont(large ? 14 : 11);
    sheet.titleFont = SheetFont(large ? 26 : 16, true);
    sheet.titleText = key ? puzzle.title() + kSolutionTitleEnd : puzzle.title();
    if (options.nameLine && !key)
        sheet.nameText = kNameLine;
    if (options.versions > 1)
        sheet.versionText = VersionText(version);
    sheet.chiaveText = key ? ChiaveSolutionLine(puzzle.chiave()) : ChiaveLine(puzzle.chiave());

    double y = 0;
    if (!sheet.nameText.isEmpty() || !sheet.versionText.isEmpty()) {
        const double height = QFontMetricsF(sheet.topFont, &device).height();
        sheet.topLine = QRectF(0, y, page.width(), height);
        y += height + gap;
    }
    // A title takes three lines at most; a word wider than the page is broken where it must be.
    const QFontMetricsF titleMetrics(sheet.titleFont, &device);
    const QStringList titleWords = sheet.titleText.split(u' ', Qt::SkipEmptyParts);
    if (std::any_of(titleWords.begin(), titleWords.end(), [&](const QString &word) {
            return titleMetrics.horizontalAdvance(word) > page.width();
        }))
        sheet.titleFlags = Qt::AlignHCenter | Qt::TextWrapAnywhere;
    const auto titleBox = [&] {
        return titleMetrics.boundingRect(QRectF(0, 0, page.width(), page.height()),
                                         sheet.titleFlags, sheet.titleText);
    };
    QRectF titleBounds = titleBox();
    if (titleBounds.height() > 3.5 * titleMetrics.lineSpacing()) {
        sheet.titleText
            = titleMetrics.elidedText(sheet.titleText, Qt::ElideRight, 2.5 * page.width());
        titleBounds = titleBox();
    }
    sheet.title = QRectF(0, y, page.width(), titleBounds.height());
    y += titleBounds.height() + gap;

    const Grid &grid = puzzle.grid();
    const bool countOnly = options.wordCountOnly && !key;
    if (countOnly) {
        int toFind = 0;
        for (int i = 0; i < puzzle.words().size(); ++i)
            toFind += puzzle.notInGrid(i) ? 0 : 1;
        sheet.headingText = WordsToFindText(toFind);
    } else {
        sheet.headingText = kWordListHeading;
        // The key numbers its list as its outlines.
        sheet.listed = key ? NumberedWords(puzzle.words()) : puzzle.words();
    }
    const QStringList &words = sheet.listed;
    const double framed = 2 * kFramePadding;
    // As wide as the page allows in large print; in normal print a cell a child can circle in.
    const double wanted
        = large ? page.width() / (grid.cols() + framed) : kNormalCellMm * pixelsPerMm;
    // A long list takes a smaller print before the grid gives up much of its size.
    const std::vector<double> listSizes = large ? std::vector<double>{18, 16, 14, 12, 11, 10, 9, 8}
                                                : std::vector<double>{12, 11, 10, 9, 8};
    for (const double size : listSizes) {
        sheet.listFont = SheetFont(size);
        sheet.headingFont = SheetFont(size, true);
        const QFontMetricsF list(sheet.listFont, &device);
        // Without the list, its one line stands in the middle.
        double widest
            = countOnly
                ? QFontMetricsF(sheet.headingFont, &device).horizontalAdvance(sheet.headingText)
                : 0;
        for (const QString &word : words)
            widest = std::max(widest, list.horizontalAdvance(word));
        const double between = 2 * list.height();
        const auto count = static_cast<int>(words.size());
        int columns
            = std::clamp(int((page.width() + between) / (widest + between)), 1, std::max(count, 1));
        sheet.rowsPerColumn = (count + columns - 1) / columns;
        // The columns the words fill, which may be fewer: the list is centred by those.
        columns
            = sheet.rowsPerColumn > 0 ? (count + sheet.rowsPerColumn - 1) / sheet.rowsPerColumn : 1;
        sheet.columnWidth = widest + between;
        sheet.lineHeight = list.lineSpacing();
        sheet.listWidth = columns * sheet.columnWidth - between;
        const double left = std::max(0.0, (page.width() - sheet.listWidth) / 2);
        const double headingHeight = QFontMetricsF(sheet.headingFont, &device).lineSpacing();
        // A long definition wraps, in as many lines as it takes, from the list's left.
        const double chiaveHeight
            = sheet.chiaveText.isEmpty()
                ? 0
                : list.boundingRect(QRectF(0, 0, page.width() - left, page.height()), kChiaveFlags,
                                    sheet.chiaveText)
                      .height();
        const double listHeight = headingHeight + gap / 2 + sheet.rowsPerColumn * sheet.lineHeight
                                + (chiaveHeight > 0 ? gap / 2 + chiaveHeight : 0);
        const double room = page.height() - y - gap - listHeight;
        // Never nothing, whatever the page: a grid of 2 mm cells still shows where it stands.
        sheet.cell = std::max(std::min({wanted, page.width() / (grid.cols() + framed),
                                        room / (grid.rows() + framed)}),
                              2 * pixelsPerMm);
        const double gridTop = y + kFramePadding * sheet.cell;
        const double gridWidth = grid.cols() * sheet.cell;
        sheet.grid
            = QRectF((page.width() - gridWidth) / 2, gridTop, gridWidth, grid.rows() * sheet.cell);
        const double headingTop = sheet.grid.bottom() + kFramePadding * sheet.cell + gap;
        sheet.heading = QRectF(left, headingTop, page.width() - left, headingHeight);
        sheet.listOrigin = QPointF(left, headingTop + headingHeight + gap / 2);
        sheet.chiave
            = QRectF(left, sheet.listOrigin.y() + sheet.rowsPerColumn * sheet.lineHeight + gap / 2,
                     page.width() - left, chiaveHeight);
        if (sheet.cell >= 0.8 * wanted)
            break;
    }
    return sheet;
}

// The grid's letters in one face, each looked up once, drawn a row at a time: one glyph run a
// row and a look rather than one text a letter, which is what a page of hundreds of letters
// costs most (in a preview of 80 pages above all).
class CellGlyphs
{
public:
    explicit CellGlyphs(const QFont &font) : m_font(QRawFont::fromFont(font)) { }

    const QRawFont &font() const { return m_font; }
    // The cell's one glyph and its advance; none when the face lacks the letter, or takes more
    // than one glyph for it (another face then draws it).
    std::optional<std::pair<quint32, double>> of(Cell cell)
    {
        auto found = m_glyphs.find(cell);
        if (found == m_glyphs.end()) {
            const QList<quint32> indexes = m_font.glyphIndexesForString(FromCell(cell));
            std::optional<std::pair<quint32, double>> glyph;
            if (indexes.size() == 1 && indexes.front() != 0)
                glyph = std::pair{indexes.front(),
                                  m_font.advancesForGlyphIndexes(indexes).front().x()};
            found = m_glyphs.emplace(cell, glyph).first;
        }
        return found->second;
    }

private:
    QRawFont m_font;
    std::unordered_map<Cell, std::optional<std::pair<quint32, double>>> m_glyphs;
};

void drawSheet(QPainter &painter, const Puzzle &puzzle, const SheetLayout &sheet, bool key)
{
    painter.setPen(Qt::black);
    if (!sheet.topLine.isEmpty()) {
        painter.setFont(sheet.topFont);
        painter.drawText(sheet.topLine, Qt::AlignLeft | Qt::AlignVCenter, sheet.nameText);
        painter.drawText(sheet.topLine, Qt::AlignRight | Qt::AlignVCenter, sheet.versionText);
    }
    painter.setFont(sheet.titleFont);
    painter.drawText(sheet.title, sheet.titleFlags, sheet.titleText);

    const double cell = sheet.cell;
    const double padding = kFramePadding * cell;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, std::max(cell * 0.03, 1.0)));
    painter.drawRoundedRect(sheet.grid.adjusted(-padding, -padding, padding, padding), padding,
                            padding);
    painter.restore();

    const Grid &grid = puzzle.grid();
    const Grid &solution = puzzle.solution();
    QFont letter = SheetFont(10);
    letter.setPixelSize(std::max(1, int(cell * 0.56)));
    QFont placed = letter;
    placed.setBold(true);
    CellGlyphs glyphs[2] = {CellGlyphs(letter), CellGlyphs(placed)};
    const auto boxAt = [&](int r, int c) {
        return QRectF(sheet.grid.left() + (c - 1) * cell, sheet.grid.top() + (r - 1) * cell, cell,
                      cell);
    };
    // On the key the chiave's cells stand on a pale ground, their letters black: where the
    // phrase is read, in black and white too.
    std::vector<std::pair<int, int>> chiaveCells;
    if (key)
        chiaveCells = puzzle.chiaveCells();
    if (!chiaveCells.empty()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kChiaveGround);
        for (const auto &[r, c] : chiaveCells) {
            const double inset = cell * 0.08;
            painter.drawRoundedRect(boxAt(r, c).adjusted(inset, inset, -inset, -inset), cell * 0.15,
                                    cell * 0.15);
        }
        painter.restore();
    }
    // A letter's look: the key's placed letters bold and black, the chiave's plain and black,
    // the fill grey; a pupil's sheet all plain and black.
    struct Look
    {
        bool bold = false;
        QColor colour;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    // A vector picture keeps each letter a text of its own, which its reader can edit and find:
    // it would hold a glyph run as outlines. A preview's recording turns a glyph run into
    // outlines too, at a far higher cost than a text.
    const QPaintEngine *engine = painter.paintEngine();
    const bool lettersAsTexts
        = engine
       && (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Picture);
    for (int r = 1; r <= grid.rows(); ++r) {
        Look looks[3]
            = {{false, Qt::black, {}, {}}, {true, Qt::black, {}, {}}, {false, kFillGrey, {}, {}}};
        for (int c = 1; c <= grid.cols(); ++c) {
            const QRectF box = boxAt(r, c);
            const Cell answer = solution.at(r, c);
            const bool inWord = answer != kEmptyCell && answer != kNoCell;
            const bool inChiave = !chiaveCells.empty() && answer == kEmptyCell;
            Look &look = !key ? looks[0] : inWord ? looks[1] : inChiave ? looks[0] : looks[2];
            CellGlyphs &face = glyphs[look.bold ? 1 : 0];
            if (const auto glyph = face.of(grid.at(r, c))) {
                // Centred in its box as a centred text would be.
                const QPointF at(box.center().x() - glyph->second / 2,
                                 box.center().y()
                                     + (face.font().ascent() - face.font().descent()) / 2);
                if (lettersAsTexts) {
                    painter.setFont(look.bold ? placed : letter);
                    painter.setPen(look.colour);
                    painter.drawText(at, FromCell(grid.at(r, c)));
                    continue;
                }
                look.glyphs << glyph->first;
                look.positions << at;
            } else {
                painter.setFont(look.bold ? placed : letter);
                painter.setPen(look.colour);
                painter.drawText(box, Qt::AlignCenter, FromCell(grid.at(r, c)));
            }
        }
        for (const Look &look : looks) {
            if (look.glyphs.isEmpty())
                continue;
            QGlyphRun run;
            run.setRawFont(glyphs[look.bold ? 1 : 0].font());
            run.setGlyphIndexes(look.glyphs);
            run.setPositions(look.positions);
            painter.setPen(look.colour);
            painter.drawGlyphRun(QPointF(), run);
        }
    }
    if (key) {
        DrawOutlines(painter, KeyOutlines(puzzle.solution(), puzzle.words()),
                     CellPlaces::regular(grid.rows(), grid.cols(),
                                         sheet.grid.topLeft() + QPointF(cell / 2, cell / 2), cell));
    }

    painter.setPen(Qt::black);
    painter.setFont(sheet.headingFont);
    painter.drawText(sheet.heading, Qt::AlignLeft | Qt::AlignVCenter, sheet.headingText);
    painter.setFont(sheet.listFont);
    const QStringList &words = sheet.listed;
    const double ascent = QFontMetricsF(sheet.listFont, painter.device()).ascent();
    for (int i = 0; i < words.size(); ++i) {
        const int column = i / std::max(sheet.rowsPerColumn, 1);
        const int row = i % std::max(sheet.rowsPerColumn, 1);
        painter.drawText(sheet.listOrigin
                             + QPointF(column * sheet.columnWidth, row * sheet.lineHeight + ascent),
                         words.at(i));
    }
    if (!sheet.chiaveText.isEmpty())
        painter.drawText(sheet.chiave, kChiaveFlags, sheet.chiaveText);
}

// What the sheet shows, in the device's pixels: the texts as wide as they read, the grid with its
// frame.
QRectF drawnBounds(const SheetLayout &sheet, const QPaintDevice &device)
{
    const auto textBox = [&](const QFont &font, const QRectF &box, int flags, const QString &text) {
        return text.isEmpty() ? QRectF()
                              : QFontMetricsF(font, &device).boundingRect(box, flags, text);
    };
    const double padding = kFramePadding * sheet.cell;
    const double pen = std::max(sheet.cell * 0.03, 1.0);
    QRectF bounds
        = sheet.grid.adjusted(-padding - pen, -padding - pen, padding + pen, padding + pen);
    bounds |= textBox(sheet.titleFont, sheet.title, sheet.titleFlags, sheet.titleText);
    bounds |= textBox(sheet.headingFont, sheet.heading, Qt::AlignLeft | Qt::AlignVCenter,
                      sheet.headingText);
    bounds |= QRectF(sheet.listOrigin, QSizeF(std::max(sheet.listWidth, 0.0),
                                              sheet.rowsPerColumn * sheet.lineHeight));
    bounds |= textBox(sheet.listFont, sheet.chiave, kChiaveFlags, sheet.chiaveText);
    return bounds;
}

// A sheet alone, as a picture shows it: one version, no name line.
struct PictureLayout
{
    SheetLayout sheet;
    QRectF shown; // what the picture holds of the page, the margin included
};

PictureLayout pictureLayout(const Puzzle &puzzle, bool key, QPaintDevice &device, int resolution,
                            const QPageLayout &page)
{
    ClassSheetOptions options;
    options.nameLine = false;
    const double pixelsPerMm = resolution / 25.4;
    PictureLayout picture;
    picture.sheet
        = layOut(puzzle, options, 1, key, device,
                 page.paintRect(QPageLayout::Millimeter).size() * pixelsPerMm, pixelsPerMm);
    const double margin = kPictureMarginMm * pixelsPerMm;
    const QRectF bounds = drawnBounds(picture.sheet, device);
    // Whole pixels, so that the picture's size and its drawing agree.
    picture.shown
        = QRectF(std::floor(bounds.left() - margin), std::floor(bounds.top() - margin),
                 std::ceil(bounds.width() + 2 * margin), std::ceil(bounds.height() + 2 * margin));
    return picture;
}

// A device without pixels of its own, at the resolution: what the picture's texts measure there.
QImage measuringDevice(int resolution)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = qRound(resolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

} // namespace

ClassVersions::ClassVersions(const Puzzle &shown, RandomSource &random)
    : m_shown(shown), m_random(random)
{ }

void ClassVersions::restartOnNewDirections(bool forwardOnly)
{
    if (forwardOnly != m_forwardOnly || m_versions.empty()) {
        m_versions.clear();
        m_forwardOnly = forwardOnly;
        m_versions.push_back(first(forwardOnly));
    }
}

std::vector<Puzzle> ClassVersions::versions(int count, bool forwardOnly)
{
    count = std::clamp(count, 1, kMaxVersions);
    restartOnNewDirections(forwardOnly);
    while (m_versions.size() < std::size_t(count)) {
        // Once the chiave left a version unmade, the set cannot go out: the versions after it are
        // not tried, each try being a search that gives up only after a while.
        if (m_versions.back().stage() != Stage::Completed)
            m_versions.push_back(m_versions.back());
        else
            m_versions.push_back(next(forwardOnly));
    }
    std::vector<Puzzle> chosen(m_versions.begin(), m_versions.begin() + count);
    // A version the chiave left unmade is not kept once given: asked for again, it is drawn
    // anew. One made ahead and not yet given stays, and stops makeNext.
    const auto unmade
        = std::find_if(m_versions.begin(), m_versions.begin() + count,
                       [](const Puzzle &made) { return made.stage() != Stage::Completed; });
    if (unmade != m_versions.begin() + count)
        m_versions.erase(unmade, m_versions.end());
    return chosen;
}

bool ClassVersions::makeNext(int count, bool forwardOnly)
{
    count = std::clamp(count, 1, kMaxVersions);
    if (forwardOnly != m_forwardOnly || m_versions.empty()) {
        restartOnNewDirections(forwardOnly);
        return true;
    }
    // An unmade version stays until versions() is asked for it: made again here, its search
    // would run at every call.
    if (m_versions.size() >= std::size_t(count) || m_versions.back().stage() != Stage::Completed)
        return false;
    m_versions.push_back(next(forwardOnly));
    return true;
}

Puzzle ClassVersions::next(bool forwardOnly)
{
    // Pupils side by side get different grids: an arrangement drawn twice, which a short list on
    // a large grid makes possible, is drawn again.
    Puzzle version = another(forwardOnly);
    for (int again = 0; again < 10; ++again) {
        if (version.stage() != Stage::Completed
            || std::none_of(m_versions.begin(), m_versions.end(), [&](const Puzzle &made) {
                   return made.solution() == version.solution();
               }))
            break;
        version = another(forwardOnly);
    }
    return version;
}

Puzzle ClassVersions::first(bool forwardOnly)
{
    if (!forwardOnly || ReadsForwardOnly(m_shown))
        return m_shown;
    return another(forwardOnly);
}

Puzzle ClassVersions::another(bool forwardOnly)
{
    // With a chiave a draw may find no arrangement that leaves the phrase's cells free, where
    // another draw does.
    Puzzle version = m_shown.anotherVersion(m_random, forwardOnly);
    for (int again = 1; again < kVersionTries && version.stage() != Stage::Completed; ++again)
        version = m_shown.anotherVersion(m_random, forwardOnly);
    return version;
}

namespace {

// A single letter reads the same every way.
bool readsForward(const Reading &reading)
{
    return ReadsForwards(reading.direction) || reading.length < 2;
}

// Whether the reading lies within the cells of another reading of the key that goes forwards.
bool insideForwardWord(const Reading &reading, const std::vector<Reading> &key)
{
    const Step step = DirectionStep(reading.direction);
    const int endRow = reading.row + (reading.length - 1) * step.row;
    const int endCol = reading.col + (reading.length - 1) * step.col;
    return std::any_of(key.begin(), key.end(), [&](const Reading &host) {
        if (host == reading || !readsForward(host))
            return false;
        const Step along = DirectionStep(host.direction);
        const auto onHost = [&](int row, int col) {
            for (int k = 0; k < host.length; ++k) {
                if (host.row + k * along.row == row && host.col + k * along.col == col)
                    return true;
            }
            return false;
        };
        // Both ends on the host's straight line: the cells between them too.
        return onHost(reading.row, reading.col) && onHost(endRow, endCol);
    });
}

} // namespace

bool ReadsForwardOnly(const Puzzle &puzzle)
{
    const std::vector<Reading> key = puzzle.answerKey();
    return std::all_of(key.begin(), key.end(), [&](const Reading &reading) {
        return readsForward(reading) || insideForwardWord(reading, key);
    });
}

QList<int> UnmadeVersions(const std::vector<Puzzle> &versions)
{
    QList<int> unmade;
    for (std::size_t v = 0; v < versions.size(); ++v) {
        if (versions[v].stage() != Stage::Completed)
            unmade << int(v) + 1;
    }
    return unmade;
}

QStringList VersionQuestions(const std::vector<Puzzle> &versions, bool forwardOnly,
                             bool firstIsShown)
{
    QStringList questions;
    QStringList lines;
    for (std::size_t v = firstIsShown ? 1 : 0; v < versions.size(); ++v) {
        const Puzzle &version = versions[v];
        QStringList missing;
        for (int i = 0; i < version.words().size(); ++i) {
            if (version.notInGrid(i))
                missing << version.words().at(i);
        }
        if (!missing.isEmpty())
            lines << VersionText(int(v) + 1) + QStringLiteral(": ") + missing.join(kWordSeparator);
    }
    if (!lines.isEmpty())
        questions << VersionsMissingWordsQuestionText(lines);
    if (!forwardOnly)
        return questions;
    lines.clear();
    // Read backwards inside another word, a word stays so in every version that lays the other:
    // the teacher hears of it once.
    QStringList inside;
    for (std::size_t v = 0; v < versions.size(); ++v) {
        const Puzzle &version = versions[v];
        const std::vector<Reading> key = version.answerKey();
        QStringList other;
        for (const Reading &reading : key) {
            if (readsForward(reading))
                continue;
            const Word cells = CellsAlong(version.grid(), reading);
            const QString word = QString::fromUcs4(cells.data(), qsizetype(cells.size()));
            QStringList &named = insideForwardWord(reading, key) ? inside : other;
            if (!named.contains(word))
                named << word;
        }
        if (!other.isEmpty())
            lines << VersionText(int(v) + 1) + QStringLiteral(": ") + other.join(kWordSeparator);
    }
    if (!lines.isEmpty())
        questions << NotForwardQuestionText(lines);
    if (!inside.isEmpty())
        questions << BackwardsInsideQuestionText(inside);
    return questions;
}

double ClassSheetCellMillimetres(const Puzzle &puzzle, const ClassSheetOptions &options,
                                 const QPageLayout &page)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(page);
    const int resolution = writer.resolution();
    const SheetLayout sheet = layOut(puzzle, options, 1, false, writer,
                                     page.paintRectPixels(resolution).size(), resolution / 25.4);
    return sheet.cell / (resolution / 25.4);
}

namespace {

// Whether two versions lay out alike on a page: all but the version's number is the same (a
// sheet without its list says how many words the grid holds, which a version may lack).
bool laidOutAlike(const Puzzle &one, const Puzzle &other, bool countOnly)
{
    const auto inGrid = [](const Puzzle &puzzle) {
        int words = 0;
        for (int i = 0; i < puzzle.words().size(); ++i)
            words += puzzle.notInGrid(i) ? 0 : 1;
        return words;
    };
    return one.title() == other.title() && one.words() == other.words()
        && one.chiave() == other.chiave() && one.grid().rows() == other.grid().rows()
        && one.grid().cols() == other.grid().cols() && (!countOnly || inGrid(one) == inGrid(other));
}

} // namespace

int VersionsShown(int count, int pageLimit, int firstPage)
{
    firstPage = std::max(firstPage, 0);
    const int end = pageLimit < 0 ? 2 * count : std::min(2 * count, firstPage + pageLimit);
    if (end <= firstPage)
        return 0;
    // Sheets run from page 0, keys from page count: the last page's version, unless the run
    // holds the last sheet.
    const int lastPage = end - 1;
    if (firstPage < count && lastPage >= count)
        return count;
    return (lastPage >= count ? lastPage - count : lastPage) + 1;
}

bool DrawClassSet(const std::vector<Puzzle> &versions, const ClassSheetOptions &options,
                  QPagedPaintDevice &device, int resolution, int pageLimit, int firstPage,
                  int count)
{
    if (count < 0)
        count = static_cast<int>(versions.size());
    if (versions.size() < std::size_t(VersionsShown(count, pageLimit, firstPage)))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QSizeF page = device.pageLayout().paintRectPixels(resolution).size();
    const double pixelsPerMm = resolution / 25.4;
    // The versions of a set share their list, title and chiave: the page is laid out once for
    // the sheets and once for the keys, each a search over print sizes that measures every word.
    std::optional<std::pair<const Puzzle *, SheetLayout>> laidOut[2];
    firstPage = std::max(firstPage, 0);
    for (int i = firstPage; i < 2 * count && (pageLimit < 0 || i < firstPage + pageLimit); ++i) {
        if (i > firstPage && !device.newPage())
            return false;
        const bool key = i >= count;
        const int version = key ? i - count : i;
        const Puzzle &puzzle = versions[std::size_t(version)];
        auto &kept = laidOut[key ? 1 : 0];
        if (kept && laidOutAlike(*kept->first, puzzle, options.wordCountOnly && !key)) {
            if (options.versions > 1)
                kept->second.versionText = VersionText(version + 1);
        } else {
            kept.emplace(&puzzle,
                         layOut(puzzle, options, version + 1, key, device, page, pixelsPerMm));
        }
        drawSheet(painter, puzzle, kept->second, key);
    }
    return painter.end();
}

QByteArray ClassSetPdf(const std::vector<Puzzle> &versions, const ClassSheetOptions &options,
                       const QPageLayout &page)
{
    if (versions.empty())
        return {};
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(versions.front().title());
        writer.setCreator(kProgramName);
        writer.setPageLayout(page);
        if (!DrawClassSet(versions, options, writer, writer.resolution()))
            return {};
    }
    return pdf;
}

QSize SheetPictureSize(const Puzzle &puzzle, bool key, int resolution, const QPageLayout &page)
{
    QImage device = measuringDevice(resolution);
    return pictureLayout(puzzle, key, device, resolution, page).shown.size().toSize();
}

bool DrawSheetPicture(const Puzzle &puzzle, bool key, QPaintDevice &device, int resolution,
                      const QPageLayout &page)
{
    // Laid out where its size was measured, so that it fills the picture that size made.
    QImage measuring = measuringDevice(resolution);
    const PictureLayout picture = pictureLayout(puzzle, key, measuring, resolution, page);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // White, not clear: a picture pasted on a coloured slide reads as the sheet does on paper.
    painter.fillRect(QRectF(QPointF(0, 0), picture.shown.size()), Qt::white);
    painter.translate(-picture.shown.topLeft());
    drawSheet(painter, puzzle, picture.sheet, key);
    return painter.end();
}

QPageSize LocalePaper(const QLocale &locale)
{
    // The countries whose offices buy Letter, as the C library's paper settings have them.
    static const QLocale::Territory letter[] = {
        QLocale::UnitedStates,
        QLocale::Canada,
        QLocale::Mexico,
        QLocale::Chile,
        QLocale::Colombia,
        QLocale::CostaRica,
        QLocale::ElSalvador,
        QLocale::Guatemala,
        QLocale::Panama,
        QLocale::PuertoRico,
        QLocale::Philippines,
        QLocale::Venezuela,
        QLocale::DominicanRepublic,
    };
    const bool usesLetter
        = locale.measurementSystem() == QLocale::ImperialUSSystem
       || std::find(std::begin(letter), std::end(letter), locale.territory()) != std::end(letter);
    return QPageSize(usesLetter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout PageLayoutFor(const std::optional<QPageSize> &printerPaper,
                          const QMarginsF &printerMargins, const QLocale &locale)
{
    if (printerPaper && printerPaper->isValid())
        return QPageLayout(*printerPaper, QPageLayout::Portrait, printerMargins,
                           QPageLayout::Millimeter);
    return QPageLayout(LocalePaper(locale), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

QPageLayout DefaultPageLayout()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PageLayoutFor(std::nullopt, {}, QLocale::system());
    // The printer's own paper, and what it cannot print at the edges of that paper: a printer
    // keeps the paper it was last given, not the one its queue sets out.
    const QPageSize paper = info.defaultPageSize();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageSize(paper);
    return PageLayoutFor(paper, printer.pageLayout().margins(QPageLayout::Millimeter),
                         QLocale::system());
}

} // namespace vg
