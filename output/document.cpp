#include "document.h"

namespace vg {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString PrintDocumentText(const QString &title, const QString &gridText, const QStringList &words)
{
    QString text = title + kCrLf + kMakerAddress + kCrLf + kCrLf + gridText + kCrLf
                 + QStringLiteral("Lista delle parole:") + kCrLf + kCrLf;
    if (!words.isEmpty())
        text += words.join(QStringLiteral(", ")) + QLatin1Char('.');
    return text;
}

QString PuzzleFileText(const QString &documentText, const Grid &solution)
{
    return documentText + kCrLf + QStringLiteral(" ") + kCrLf + QStringLiteral("Soluzione:") + kCrLf
         + GridText(solution);
}

} // namespace vg
