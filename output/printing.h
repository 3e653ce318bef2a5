#pragma once

#include <QString>

class QPrinter;
class QTextDocument;

namespace vg {

// Prints the document page after page, each page holding only the document's own text (no page
// number, no header). Returns false when the printer cannot be painted on or reports an error.
bool PrintDocument(const QTextDocument &document, QPrinter &printer);

enum class PrintOutcome {
    Printed,
    NoDefaultPrinter,
    Failed,
};

// Prints the document on the system's default printer under the job name; never falls back on
// another printer.
PrintOutcome PrintOnDefaultPrinter(const QTextDocument &document, const QString &jobName);

} // namespace vg
