#include "printing.h"

#include "classsheet.h"
#include "document.h"
#include "outline.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <memory>

namespace vg {

Printed PrintedKey::printed() const
{
    // Copies: the overlay may outlive the key it came from.
    return {document.get(),
            [outlines = outlines, grid = grid](QPainter &painter, const QTextDocument &laidOut) {
                DrawOutlines(painter, outlines,
                             CellPlaces::inDocument(laidOut, kSheetGridFirstLine, grid));
            }};
}

PrintedKey MakePrintedKey(const Puzzle &puzzle)
{
    return {MakeSolutionDocument(puzzle), KeyOutlines(puzzle.solution(), puzzle.words()),
            puzzle.grid()};
}

bool DrawDocuments(const std::vector<Printed> &documents, QPagedPaintDevice &device, int resolution)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool firstPage = true;
    for (const auto &[document, overlay] : documents) {
        // QTextDocument::print would put a page number at the foot of every page of a document
        // that has no page size. A copy laid out on the device itself, with the printable area
        // as its page, prints as it is: fonts measured at the device's resolution, nothing added.
        const std::unique_ptr<QTextDocument> copy(document->clone());
        copy->documentLayout()->setPaintDevice(&device);
        const QSizeF page = device.pageLayout().paintRectPixels(resolution).size();
        copy->setPageSize(page);
        for (int i = 0; i < copy->pageCount(); ++i) {
            if (!firstPage && !device.newPage())
                return false;
            firstPage = false;
            const QRectF shown(QPointF(0, i * page.height()), page);
            painter.save();
            painter.translate(0, -shown.top());
            copy->drawContents(&painter, shown);
            if (overlay) {
                painter.setClipRect(shown);
                overlay(painter, *copy);
            }
            painter.restore();
        }
    }
    return painter.end();
}

bool PrintDocument(const Printed &document, QPrinter &printer)
{
    return DrawDocuments({document}, printer, printer.resolution())
        && printer.printerState() != QPrinter::Error;
}

PrintOutcome PrintOnDefaultPrinter(const Printed &document, const QString &jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintOutcome::NoDefaultPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return PrintOutcome::Failed;
    printer.setDocName(jobName);
    // A printer starts on a paper of its own choosing, not always its queue's: the page of every
    // other sheet.
    printer.setPageLayout(DefaultPageLayout());
    return PrintDocument(document, printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

bool AnyPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QByteArray PuzzlePdf(const Puzzle &puzzle)
{
    const std::unique_ptr<QTextDocument> printed = MakePrintDocument(puzzle);
    const PrintedKey key = MakePrintedKey(puzzle);
    // The page the puzzle would be printed on.
    const QPageLayout layout = DefaultPageLayout();

    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(puzzle.title());
        writer.setCreator(QStringLiteral("VerbaGrillo"));
        writer.setPageLayout(layout);
        if (!DrawDocuments({{printed.get(), {}}, key.printed()}, writer, writer.resolution()))
            return {};
    }
    return pdf;
}

} // namespace vg
