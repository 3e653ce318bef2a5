#pragma once

// The guide: a page of help in Italian for the teacher, compiled into the program (ui/guide/) so
// that it reads without a network, shown in a window of its own beside the program's.

#include <QString>

class QWidget;

namespace vg {

// The guide's sections, by the anchors that ShowGuide opens it at.
namespace guide {
inline const QString kMaking = QStringLiteral("fare");
inline const QString kFair = QStringLiteral("giusti");
inline const QString kChiave = QStringLiteral("chiave");
inline const QString kPrinting = QStringLiteral("stampare");
inline const QString kSolution = QStringLiteral("soluzione");
inline const QString kClassSheets = QStringLiteral("classe");
inline const QString kBoard = QStringLiteral("lavagna");
inline const QString kOpening = QStringLiteral("aprire");
inline const QString kUndo = QStringLiteral("annullare");
inline const QString kMenus = QStringLiteral("menu");
} // namespace guide

// Opens the guide, not modal, over the parent's window, or brings it to the front with the
// keyboard when it is open already; at the section's anchor when one is given, else where it was
// left. Esc closes it.
void ShowGuide(QWidget *parent, const QString &section = {});

} // namespace vg
