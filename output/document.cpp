#include "document.h"

#include "texts.h"

namespace vg {

QString PrintDocumentText(const QString &title, const QString &gridText, const QStringList &words)
{
    QString text = title + kCrLf + kMakerAddress + kCrLf + kCrLf + gridText + kCrLf
                 + kWordListHeading + kCrLf + kCrLf;
    if (!words.isEmpty())
        text += words.join(QStringLiteral(", ")) + QLatin1Char('.');
    return text;
}

QString PuzzleFileText(const QString &documentText, const Grid &solution)
{
    return documentText + kCrLf + QStringLiteral(" ") + kCrLf + kSolutionHeading + kCrLf
         + GridText(solution);
}

} // namespace vg
