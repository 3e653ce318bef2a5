/*
 * Lets the phrase and its definition be edited, judging both at each change and enabling Ok only
 * while the result is acceptable. check() is the centre of it: it keeps the verdict in m_check,
 * which sets the message and the Ok button and is read again by chiave() when the result is asked
 * for. The range of free cells is taken once, at construction, and serves each check.
 */
#include "chiavedialog.h"

#include "controls.h"
#include "texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace vg;

ChiaveDialog::ChiaveDialog(const Puzzle &puzzle, QWidget *parent)
    : QDialog(parent), m_puzzle(puzzle), m_range(puzzle.freeCellRange())
{
    setObjectName(QStringLiteral("ChiaveDialog"));
    setWindowTitle(kChiaveTitle);

    txtPhrase = new QLineEdit(puzzle.chiave().phrase, this);
    txtPhrase->setObjectName(QStringLiteral("txtChiavePhrase"));
    txtDefinition = new QLineEdit(puzzle.chiave().definition, this);
    txtDefinition->setObjectName(QStringLiteral("txtChiaveDefinition"));
    // A line of the sheet, as the title is.
    txtDefinition->setValidator(new TitleValidator(txtDefinition));
    for (QLineEdit *field : {txtPhrase, txtDefinition})
        field->setMinimumWidth(fontMetrics().averageCharWidth() * 40);

    lblCheck = new QLabel(this);
    lblCheck->setObjectName(QStringLiteral("lblChiaveCheck"));
    lblCheck->setTextFormat(Qt::PlainText);
    lblCheck->setWordWrap(true);
    // Two lines' room whatever it says, so that the dialog does not jump as the phrase grows.
    lblCheck->setMinimumHeight(fontMetrics().lineSpacing() * 3);
    lblCheck->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *fields = new QFormLayout;
    fields->addRow(kChiavePhraseCaption, txtPhrase);
    fields->addRow(kChiaveDefinitionCaption, txtDefinition);
    auto *all = new QVBoxLayout(this);
    all->addLayout(fields);
    all->addWidget(lblCheck);
    all->addWidget(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);

    // The fields got their first texts before this connection, so check() is also called once by
    // hand. It uses lblCheck and buttons, which must exist by then.
    for (QLineEdit *field : {txtPhrase, txtDefinition})
        connect(field, &QLineEdit::textChanged, this, &ChiaveDialog::check);
    check();
    // Once the grid is complete the phrase can still be read whole, and copied, from its start;
    // on the window's grey it reads as no field to type in.
    if (!puzzle.chiaveOpen()) {
        txtPhrase->setReadOnly(true);
        QPalette locked = txtPhrase->palette();
        locked.setColor(QPalette::Base, locked.color(QPalette::Window));
        txtPhrase->setPalette(locked);
        txtPhrase->setToolTip(puzzle.chiave().phrase);
        // After its text is set the cursor stands at the end, which would leave the start of a
        // long phrase scrolled out of view.
        txtPhrase->setCursorPosition(0);
    }
    // A locked phrase takes no typing, so the definition, still editable, gets the focus instead.
    QLineEdit *first = puzzle.chiaveOpen() ? txtPhrase : txtDefinition;
    first->setFocus();
    first->selectAll();
}

void ChiaveDialog::check()
{
    m_check = CheckChiave(m_puzzle, txtPhrase->text(), m_range, txtDefinition->text());
    lblCheck->setText(m_check.text);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(m_check.acceptable);
}

Chiave ChiaveDialog::chiave() const
{
    // Without a phrase the definition is dropped too. The phrase returned is the one the check
    // produced, not the field's raw text.
    if (!m_check.acceptable || m_check.entry.phrase.isEmpty())
        return {};
    return {m_check.entry.phrase, txtDefinition->text().trimmed()};
}

QString ChiaveDialog::checkText() const
{
    return lblCheck->text();
}
