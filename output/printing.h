#pragma once

#include "puzzle.h"

#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

namespace vg {

// Draws the documents one after the other on the device, each from a new page, page after page,
// each page holding only the document's own text (no page number, no header). Returns false when
// the device cannot be painted on or takes no further page.
bool DrawDocuments(const std::vector<const QTextDocument *> &documents, QPagedPaintDevice &device,
                   int resolution);

// Prints the document page after page. Returns false when the printer cannot be painted on or
// reports an error.
bool PrintDocument(const QTextDocument &document, QPrinter &printer);

enum class PrintOutcome {
    Printed,
    NoDefaultPrinter,
    Failed,
};

// Prints the document on the system's default printer under the job name; never falls back on
// another printer.
PrintOutcome PrintOnDefaultPrinter(const QTextDocument &document, const QString &jobName);

// The puzzle as one PDF: the print document, then from a new page the answer key (a page each for
// any list the program takes); on the paper of the default printer (A4 without one), with the
// title as the document's title and its fonts embedded. Empty when it cannot be drawn.
QByteArray PuzzlePdf(const Puzzle &puzzle);

} // namespace vg
