#include "printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <memory>

namespace vg {

bool PrintDocument(const QTextDocument &document, QPrinter &printer)
{
    // QTextDocument::print would put a page number at the foot of every page of a document that
    // has no page size. A copy laid out on the printer itself, with the printable area as its
    // page, prints as it is: fonts measured at the printer's resolution, nothing added.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    copy->setPageSize(page);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int i = 0; i < copy->pageCount(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        const QRectF shown(QPointF(0, i * page.height()), page);
        painter.save();
        painter.translate(0, -shown.top());
        copy->drawContents(&painter, shown);
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

PrintOutcome PrintOnDefaultPrinter(const QTextDocument &document, const QString &jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintOutcome::NoDefaultPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return PrintOutcome::Failed;
    printer.setDocName(jobName);
    return PrintDocument(document, printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

} // namespace vg
