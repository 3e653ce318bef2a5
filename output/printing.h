#pragma once

#include "outline.h"
#include "puzzle.h"

#include <memory>

#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;

namespace vg {

// A document to put on paper, and what to draw over its text: called for each of its pages with
// the document as laid out on the device and the painter in the document's own coordinates,
// clipped to the page.
struct Printed
{
    const QTextDocument *document = nullptr;
    std::function<void(QPainter &, const QTextDocument &laidOut)> overlay;
};

// The answer key as it is printed: its text, and the words' outlines over its grid.
struct PrintedKey
{
    std::unique_ptr<QTextDocument> document;
    std::vector<KeyOutline> outlines;
    Grid grid;

    Printed printed() const;
};
PrintedKey MakePrintedKey(const Puzzle &puzzle);

// Draws the documents one after the other on the device, each from a new page, page after page,
// each page holding only the document's own text (no page number, no header) and its overlay.
// Returns false when the device cannot be painted on or takes no further page.
bool DrawDocuments(const std::vector<Printed> &documents, QPagedPaintDevice &device,
                   int resolution);

// Prints the document page after page. Returns false when the printer cannot be painted on or
// reports an error.
bool PrintDocument(const Printed &document, QPrinter &printer);

enum class PrintOutcome {
    Printed,
    NoDefaultPrinter,
    Failed,
};

// Prints the document on the system's default printer under the job name; never falls back on
// another printer.
PrintOutcome PrintOnDefaultPrinter(const Printed &document, const QString &jobName);
// Whether the system has any printer to choose in the print dialog.
bool AnyPrinter();

// The puzzle as one PDF: the print document, then from a new page the answer key (a page each for
// any list the program takes); on the DefaultPageLayout() page, with the title as the document's
// title and its fonts embedded. Empty when it cannot be drawn.
QByteArray PuzzlePdf(const Puzzle &puzzle);

} // namespace vg
