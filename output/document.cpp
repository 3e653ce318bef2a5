#include "document.h"

#include "texts.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace vg {

QString PrintDocumentText(const Puzzle &puzzle)
{
    QString text = puzzle.title() + kCrLf + kMakerAddress + kCrLf + kCrLf + GridText(puzzle.grid())
                 + kCrLf + kWordListHeading + kCrLf + kCrLf;
    if (!puzzle.words().isEmpty())
        text += puzzle.words().join(QStringLiteral(", ")) + QLatin1Char('.');
    return text;
}

QString PuzzleFileText(const Puzzle &puzzle)
{
    return PrintDocumentText(puzzle) + kCrLf + QStringLiteral(" ") + kCrLf + kSolutionHeading
         + kCrLf + GridText(puzzle.solution());
}

QFont PrintFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(14.25);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

std::unique_ptr<QTextDocument> MakePrintDocument(const Puzzle &puzzle)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(PrintFont());
    // CR LF is one paragraph break.
    document->setPlainText(PrintDocumentText(puzzle));
    CentreParagraphs(*document);
    return document;
}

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
