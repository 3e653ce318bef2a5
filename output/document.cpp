/*
 * Builds centred text documents of a puzzle and its solution, and formats single letters inside
 * them. The text is laid out first as one paragraph per line; the formatting functions then find a
 * cell by counting blocks for its row and UTF-16 units along the line for its column. They
 * therefore rely on the grid passed in matching the text already in the document.
 */
#include "document.h"

#include "texts.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace vg {

namespace {

std::unique_ptr<QTextDocument> makeDocument(const QString &text)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(PrintFont());
    // CR LF is one paragraph break.
    document->setPlainText(text);
    // Comes after the text is set, since centring applies to the paragraphs that exist at that
    // moment.
    CentreParagraphs(*document);
    return document;
}

} // namespace

QFont PrintFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(14.25);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QFont SheetFont(double points, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Liberation Sans")});
    // Guides the choice of a substitute when none of the listed families is installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

std::unique_ptr<QTextDocument> MakePrintDocument(const Puzzle &puzzle)
{
    return makeDocument(PrintDocumentText(puzzle));
}

std::unique_ptr<QTextDocument> MakeSolutionDocument(const Puzzle &puzzle)
{
    auto document = makeDocument(SolutionSheetText(puzzle));
    ColourSolution(*document, kSheetGridFirstLine, puzzle.grid(), puzzle.solution(), Qt::black,
                   kFillGrey);
    // Must follow ColourSolution: both merge weight and foreground, and the later merge wins, so a
    // chiave cell ends black and unbolded rather than grey or bold.
    MarkChiaveCells(*document, kSheetGridFirstLine, puzzle.grid(), puzzle.chiaveCells());
    return document;
}

void MarkChiaveCells(QTextDocument &document, int firstBlock, const Grid &grid,
                     const std::vector<std::pair<int, int>> &cells)
{
    if (cells.empty())
        return;
    QTextCharFormat chiaveLetter;
    chiaveLetter.setFontWeight(QFont::Normal);
    chiaveLetter.setForeground(QColor(Qt::black));
    chiaveLetter.setBackground(kChiaveGround);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const auto &[r, c] : cells) {
        // Rows count from 1, so with firstBlock 4 row 3 is block 6.
        const QTextBlock line = document.findBlockByNumber(firstBlock + r - 1);
        if (!line.isValid())
            continue;
        // A cell beyond the BMP takes two UTF-16 units; a blank follows every cell.
        int position = line.position();
        // For column 3 after two one-unit cells this adds 2 + 2 = 4; if one of them takes two
        // units, 5.
        for (int before = 1; before < c; ++before)
            position += static_cast<int>(FromCell(grid.at(r, before)).size()) + 1;
        cursor.setPosition(position);
        // Keeping the anchor selects just the cell's letter, without the blank after it.
        cursor.setPosition(position + static_cast<int>(FromCell(grid.at(r, c)).size()),
                           QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(chiaveLetter);
    }
    cursor.endEditBlock();
}

void ColourSolution(QTextDocument &document, int firstBlock, const Grid &grid, const Grid &solution,
                    const QColor &placed, const QColor &fill)
{
    QTextCharFormat placedLetter;
    placedLetter.setFontWeight(QFont::Bold);
    placedLetter.setForeground(placed);
    QTextCharFormat fillLetter;
    fillLetter.setForeground(fill);

    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextBlock line = document.findBlockByNumber(firstBlock);
    // Stops at whichever ends first, the grid's rows or the document's blocks.
    for (int r = 1; r <= grid.rows() && line.isValid(); ++r, line = line.next()) {
        int position = line.position();
        for (int c = 1; c <= grid.cols(); ++c) {
            // A cell beyond the BMP takes two UTF-16 units; a blank follows every cell.
            const auto length = static_cast<int>(FromCell(grid.at(r, c)).size());
            cursor.setPosition(position);
            cursor.setPosition(position + length, QTextCursor::KeepAnchor);
            const Cell answer = solution.at(r, c);
            // Merging changes only the properties set above, so the font family and size stay.
            cursor.mergeCharFormat(answer != kEmptyCell && answer != kNoCell ? placedLetter
                                                                             : fillLetter);
            position += length + 1;
        }
    }
    cursor.endEditBlock();
}

// Merges into every paragraph's format, leaving other block properties alone; a lineHeight of zero
// or less keeps the present line spacing.
void CentreParagraphs(QTextDocument &document, double lineHeight)
{
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    if (lineHeight > 0)
        format.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
}

} // namespace vg
