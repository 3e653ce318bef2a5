#pragma once

#include "puzzle.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// "Chiave": the phrase that the letters left over spell, and its definition. What the phrase comes
// to against the list, or why the definition could not be saved, is said under the fields as it
// is typed; OK takes only a chiave that can be set, and an empty phrase is no chiave. Once the
// grid is complete, its free cells hold the phrase: only the definition can change.
class ChiaveDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens with the puzzle's chiave in the fields.
    explicit ChiaveDialog(const vg::Puzzle &puzzle, QWidget *parent = nullptr);

    // The chiave as the fields give it: the phrase as the puzzle keeps it; none, definition and
    // all, without a phrase.
    vg::Chiave chiave() const;
    // What the dialog says of the phrase as it stands.
    QString checkText() const;

private:
    void check();

    vg::Puzzle m_puzzle;
    // Worked out once: it takes a few milliseconds, too long for every key.
    vg::FreeCellRange m_range;
    vg::ChiaveCheck m_check;

    // Owned by Qt's parent tree.
    QLineEdit *txtPhrase = nullptr;
    QLineEdit *txtDefinition = nullptr;
    QLabel *lblCheck = nullptr;
    QDialogButtonBox *buttons = nullptr;
};
