#include "frmMain.h"

#include "completion.h"
#include "controls.h"
#include "document.h"
#include "entry.h"
#include "numbers.h"
#include "placement.h"
#include "printing.h"
#include "sizefields.h"
#include "toolkit.h"

#include <QAction>
#include <QCloseEvent>
#include <QCollator>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWindow>

#include <algorithm>
#include <cmath>

using namespace vg;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Colours of the design.
const QColor kDarkBlue(0, 0, 192);
const QColor kLightGrey(224, 224, 224);
const QColor kGrey(192, 192, 192);
const QColor kDarkRed(192, 0, 0);
const QColor kLightYellow(255, 255, 128);
const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kFillGrey(160, 160, 160);

// The item data role that holds a list item's taken mark.
constexpr int kTakenMarkRole = Qt::UserRole;

QFont designFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Where the family is missing, fall back on one of the same kind.
    font.setStyleHint(family == QLatin1String("Courier New") ? QFont::TypeWriter
                                                             : QFont::SansSerif);
    return font;
}
QFont verdana(double points, bool bold = false)
{
    return designFont(QStringLiteral("Verdana"), points, bold);
}
QFont courierNew(double points, bool bold = false)
{
    return designFont(QStringLiteral("Courier New"), points, bold);
}

// Creates a control in its container at its design position (twips), with its name and font.
template<typename Control>
Control *place(QWidget *container, const char *name, int left, int top, int width, int height,
               const QFont &font)
{
    auto *control = new Control(container);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                         TwipsToPixels(height));
    control->setFont(font);
    return control;
}

// Sets a control's back and fore colours (an invalid colour leaves the platform's own): the
// palette roles a control of that kind paints with, so that the containers' colours do not run
// into the text boxes and lists inside them.
void setColours(QWidget *widget, const QColor &back, const QColor &fore = QColor())
{
    const bool editor = qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
                     || qobject_cast<QListWidget *>(widget);
    const bool button = qobject_cast<QPushButton *>(widget);
    QPalette palette = widget->palette();
    if (back.isValid()) {
        // Option buttons, like other buttons, fill their background with the button colour.
        palette.setColor(editor ? QPalette::Base : widget->backgroundRole(), back);
        if (!editor && !button)
            widget->setAutoFillBackground(true);
    }
    if (fore.isValid()) {
        palette.setColor(editor   ? QPalette::Text
                         : button ? QPalette::ButtonText
                                  : QPalette::WindowText,
                         fore);
    }
    widget->setPalette(palette);
}

QLabel *makeLabel(QWidget *container, const char *name, const QString &caption, int left, int top,
                  int width, int height, const QFont &font, const QColor &back, const QColor &fore,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = place<QLabel>(container, name, left, top, width, height, font);
    label->setText(caption);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    setColours(label, back, fore);
    return label;
}

QPushButton *makeButton(QWidget *container, const char *name, const QString &caption, int left,
                        int top, int width, int height, const QColor &back)
{
    auto *button
        = place<CaptionButton>(container, name, left, top, width, height, verdana(9.75, true));
    button->setText(caption);
    setColours(button, back);
    return button;
}

QGroupBox *makeFrame(QWidget *container, const char *name, const QString &caption, int left,
                     int top, int width, int height, const QFont &font, const QColor &fore)
{
    auto *frame = place<CaptionFrame>(container, name, left, top, width, height, font);
    frame->setTitle(caption);
    setColours(frame, kLightGrey, fore);
    return frame;
}

// Colours the grid text that a box shows: every cell that holds a letter in the solution bold
// dark blue, every other cell (a random fill letter) light grey.
void colourSolution(QTextEdit &box, const Grid &grid, const Grid &solution)
{
    QTextCharFormat placed;
    placed.setFontWeight(QFont::Bold);
    placed.setForeground(kDarkBlue);
    QTextCharFormat fill;
    fill.setForeground(kFillGrey);

    QTextCursor cursor(box.document());
    cursor.beginEditBlock();
    QTextBlock line = box.document()->begin();
    for (int r = 1; r <= grid.rows() && line.isValid(); ++r, line = line.next()) {
        int position = line.position();
        for (int c = 1; c <= grid.cols(); ++c) {
            // A cell beyond the BMP takes two UTF-16 units; a blank follows every cell.
            const auto length = static_cast<int>(FromCell(grid.at(r, c)).size());
            cursor.setPosition(position);
            cursor.setPosition(position + length, QTextCursor::KeepAnchor);
            const Cell answer = solution.at(r, c);
            cursor.mergeCharFormat(answer != kEmptyCell && answer != kNoCell ? placed : fill);
            position += length + 1;
        }
    }
    cursor.endEditBlock();
}

// The instructions shown at start-up, three paragraphs; the last names the folder of the puzzle
// files.
QString instructions(const QString &puzzleFolder)
{
    QString folder = QDir::toNativeSeparators(puzzleFolder);
    if (folder.endsWith(QDir::separator()))
        folder.chop(1);
    return QStringLiteral("Prima di iniziare, scrivi il numero delle righe e delle colonne del tuo "
                          "VerbaGrillo (minimo 10, massimo 21), poi:")
         + kCrLf
         + QStringLiteral("1. Inizia a scrivere le parole del VerbaGrillo nel riquadro giallo "
                          "\"Immissione parole\". 2. Dopo ogni parola premi il tasto INVIO. 3. "
                          "Quando hai terminato la lista delle parole, premi nell'ordine i "
                          "pulsanti \"IMPOSTA IL VERBAGRILLO\" e \"COMPLETA LA GRIGLIA\". 4. Se il "
                          "risultato ti soddisfa, premi il pulsante \"STAMPA E SALVA\".")
         + kCrLf + QStringLiteral("Il VerbaGrillo finito viene salvato nella cartella ") + folder
         + QLatin1Char('.');
}

} // namespace

frmMain::frmMain(std::unique_ptr<RandomSource> random, QString puzzleFolder, QWidget *parent)
    : QWidget(parent), m_random(random ? std::move(random) : std::make_unique<ClockRandom>()),
      m_puzzleFolder(std::move(puzzleFolder))
{
    setObjectName(QStringLiteral("frmMain"));
    createControls();
    setUpTabOrder();
    load();
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    // No title bar or frame: the window is the program's whole surface.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("VerbaGrillo, versione 1, ") + kMakerAddress);
    setWindowIcon(ProgramIcon());
    setColours(this, kDarkBlue);
    setMinimumSize(TwipsToPixels(12000), TwipsToPixels(9000));

    // The instructions frame keeps the system's window text colour.
    Frame1 = makeFrame(this, "Frame1", QStringLiteral("Istruzioni:"), 30, 7365, 11940, 1605,
                       verdana(9.75), QColor());
    lbl = makeLabel(Frame1, "lbl", QStringLiteral("Sequenza delle operazioni:"), 135, 255, 11745,
                    1260, verdana(9.75), QColor(), QColor());

    cmdStart = makeButton(this, "cmdStart", QStringLiteral("IMPOSTA IL VERBAGRILLO"), 2430, 6780,
                          2370, 540, kGrey);
    cmdFinish = makeButton(this, "cmdFinish", QStringLiteral("COMPLETA LA GRIGLIA"), 4815, 6780,
                           2370, 540, kGrey);
    cmdNew
        = makeButton(this, "cmdNew", QStringLiteral("CANCELLA TUTTO"), 45, 6780, 2370, 540, kGrey);
    cmdExit = makeButton(this, "cmdExit", QStringLiteral("ESCI"), 9585, 6780, 2370, 540, kGrey);
    cmdExport = makeButton(this, "cmdExport", QStringLiteral("STAMPA E SALVA"), 7200, 6780, 2370,
                           540, kGrey);
    for (QPushButton *button : {cmdStart, cmdFinish, cmdNew, cmdExport})
        button->setEnabled(false);

    cornicePuzzle = makeFrame(this, "cornicePuzzle", QStringLiteral("Titolo del VerbaGrillo:"),
                              5475, 30, 6495, 6690, verdana(9.75, true), kDarkBlue);
    TextTitolo
        = place<QLineEdit>(cornicePuzzle, "TextTitolo", 315, 330, 5850, 330, courierNew(12, true));
    TextTitolo->setText(QStringLiteral("NUOVO VERBAGRILLO"));
    TextTitolo->setAlignment(Qt::AlignHCenter);
    txtWord = place<GridDisplay>(cornicePuzzle, "txtWord", 90, 765, 6300, 5790, courierNew(12));
    // The grid display shows the grid only; the print document takes the grid from it.
    txtWord->setReadOnly(true);
    txtWord->setAcceptRichText(false);
    txtWord->setLineWrapMode(QTextEdit::NoWrap);
    txtWord->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtWord->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtWord->setFrameShape(QFrame::NoFrame);
    txtWord->document()->setDocumentMargin(0);
    setColours(txtWord, kLightYellow);
    txtWord->hide();
    // The answer key, on screen only: in the display's context menu once the grid is completed.
    actShowSolution = new QAction(QStringLiteral("Mostra la soluzione"), this);
    actShowSolution->setObjectName(QStringLiteral("actShowSolution"));
    actShowSolution->setCheckable(true);
    actShowSolution->setEnabled(false);
    txtWord->addAction(actShowSolution);

    fraGrid = makeFrame(this, "fraGrid", QStringLiteral("Griglia:"), 30, 30, 5415, 1170,
                        verdana(9.75, true), kDarkBlue);
    // No border, no caption: only a group for the two options.
    Frame2 = place<QFrame>(fraGrid, "Frame2", 2040, 150, 1815, 975, verdana(9.75, true));
    setColours(Frame2, kLightGrey);
    optEasy = place<QRadioButton>(Frame2, "optEasy", 270, 165, 1230, 300, verdana(9.75, true));
    optEasy->setText(QStringLiteral("Facile"));
    optEasy->setToolTip(QStringLiteral("No diagonal words"));
    optEasy->setChecked(true);
    setColours(optEasy, kLightGrey, kDarkBlue);
    optHard = place<QRadioButton>(Frame2, "optHard", 270, 510, 1125, 300, verdana(9.75, true));
    optHard->setText(QStringLiteral("Difficile"));
    setColours(optHard, kLightGrey, kDarkBlue);

    txtGridRows
        = place<QLineEdit>(fraGrid, "txtGridRows", 1080, 270, 720, 285, courierNew(12, true));
    txtGridCol = place<QLineEdit>(fraGrid, "txtGridCol", 1080, 555, 720, 285, courierNew(12, true));
    for (QLineEdit *field : {txtGridRows, txtGridCol}) {
        field->setText(QStringLiteral("21"));
        field->setAlignment(Qt::AlignHCenter);
        field->installEventFilter(this);
    }
    lblLabel1[5] = makeLabel(fraGrid, "lblLabel1_5", QStringLiteral("(Min 10 Max 21)"), 180, 885,
                             1560, 195, verdana(8.25, true), kLightGrey, kDarkRed);
    lblDisponibilita = makeLabel(fraGrid, "lblDisponibilita", QStringLiteral("Colonne"), 4200, 780,
                                 840, 285, courierNew(12, true), kWhite, kBlack, Qt::AlignCenter);
    lblDisponibilita->setFrameShape(QFrame::Box);
    lblDisponibilita->setWordWrap(false);
    lblLabel1[4] = makeLabel(fraGrid, "lblLabel1_4", QStringLiteral("Caratteri disponibili:"), 3930,
                             225, 1350, 495, verdana(9.75, true), kLightGrey, kDarkRed,
                             Qt::AlignHCenter | Qt::AlignTop);
    lblLabel1[1] = makeLabel(fraGrid, "lblLabel1_1", QStringLiteral("Colonne"), 120, 585, 885, 240,
                             verdana(9.75, true), kLightGrey, kDarkBlue);
    lblLabel1[0] = makeLabel(fraGrid, "lblLabel1_0", QStringLiteral("Righe"), 135, 285, 600, 240,
                             verdana(9.75, true), kLightGrey, kDarkBlue);

    fraInputWord = makeFrame(this, "fraInputWord", QStringLiteral("Immissione parole:"), 30, 1245,
                             5415, 5460, verdana(9.75, true), kDarkBlue);
    cmdRemove
        = makeButton(fraInputWord, "cmdRemove", QStringLiteral("CANCELLA LA PAROLA SELEZIONATA"),
                     3150, 4500, 2175, 840, kLightGrey);
    cmdRemove->setEnabled(false);
    lstInputWord
        = place<QListWidget>(fraInputWord, "lstInputWord", 120, 705, 2955, 4650, courierNew(12));
    lstInputWord->setSelectionMode(QAbstractItemView::SingleSelection);
    txtInputWord
        = place<QLineEdit>(fraInputWord, "txtInputWord", 120, 300, 2955, 315, courierNew(12));
    txtInputWord->setToolTip(QStringLiteral("Scrivi una parola e premi INVIO"));
    setColours(txtInputWord, kLightYellow);
    lblNumeroParole3 = makeLabel(fraInputWord, "lblNumeroParole3", QStringLiteral("parole"), 3105,
                                 2250, 2160, 225, verdana(9.75, true), kLightGrey, kDarkBlue,
                                 Qt::AlignHCenter | Qt::AlignTop);
    lblNumeroParole
        = makeLabel(fraInputWord, "lblNumeroParole", QStringLiteral("0"), 3120, 2055, 2160, 225,
                    verdana(9.75, true), kLightGrey, kDarkBlue, Qt::AlignHCenter | Qt::AlignTop);
    lblNumeroParole1 = makeLabel(
        fraInputWord, "lblNumeroParole1", QStringLiteral("Nella lista ci sono"), 3135, 1845, 2160,
        225, verdana(9.75, true), kLightGrey, kDarkBlue, Qt::AlignHCenter | Qt::AlignTop);
    lblLabel1[6] = makeLabel(fraInputWord, "lblLabel1_6",
                             QStringLiteral("Per cancellare una parola dalla lista, prima cliccala "
                                            "con il mouse, poi premi questo pulsante:"),
                             3150, 3330, 2160, 1065, verdana(8.25, true), kLightGrey, kDarkRed,
                             Qt::AlignHCenter | Qt::AlignTop);
    lblLabel1[2] = makeLabel(fraInputWord, "lblLabel1_2",
                             QStringLiteral("Scrivi una parola nella riga gialla, poi premi il "
                                            "tasto INVIO."),
                             3165, 300, 2160, 645, verdana(8.25, true), kLightGrey, kDarkRed,
                             Qt::AlignHCenter | Qt::AlignTop);

    rtf = place<QTextEdit>(this, "rtf", 9930, 720, 975, 825, courierNew(14.25));
    rtf->setAcceptRichText(false);
    rtf->hide();

    // Tab enters the group of options at the selected one (the arrow keys move within it), so
    // only that one takes the focus from the keyboard.
    const auto tabToSelectedOption = [this] {
        for (QRadioButton *option : {optEasy, optHard})
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(optEasy, &QRadioButton::toggled, this, tabToSelectedOption);
    tabToSelectedOption();

    // These labels take the size of their caption, in whatever font stands in for Verdana.
    for (const int i : {5, 1, 0}) {
        lblLabel1[i]->setWordWrap(false);
        lblLabel1[i]->adjustSize();
    }

    // Screen readers name a text box, a list or a group by the caption beside it; buttons,
    // labels and frames by their own.
    const std::pair<QWidget *, QString> accessibleNames[] = {
        {txtGridRows, lblLabel1[0]->text()},
        {txtGridCol, lblLabel1[1]->text()},
        {Frame2, QStringLiteral("Difficoltà")},
        {txtInputWord, QStringLiteral("Immissione parole")},
        {lstInputWord, QStringLiteral("Lista delle parole")},
        {TextTitolo, QStringLiteral("Titolo del VerbaGrillo")},
        {txtWord, QStringLiteral("Griglia del VerbaGrillo")},
        {rtf, QStringLiteral("Documento da stampare")},
    };
    for (const auto &[control, name] : accessibleNames)
        control->setAccessibleName(name);
    lblDisponibilita->setAccessibleDescription(lblLabel1[4]->text());

    connect(txtGridRows, &QLineEdit::textChanged, this,
            [this] { gridFieldChanged(txtGridRows, txtGridCol); });
    connect(txtGridCol, &QLineEdit::textChanged, this,
            [this] { gridFieldChanged(txtGridCol, txtGridRows); });
    connect(txtInputWord, &QLineEdit::returnPressed, this, &frmMain::inputWordEntered);
    connect(lstInputWord, &QListWidget::itemSelectionChanged, this, &frmMain::inputWordListClicked);
    connect(cmdRemove, &QPushButton::clicked, this, &frmMain::removeClicked);
    connect(cmdStart, &QPushButton::clicked, this, &frmMain::startClicked);
    connect(cmdFinish, &QPushButton::clicked, this, &frmMain::finishClicked);
    connect(cmdNew, &QPushButton::clicked, this, &frmMain::newClicked);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::exitClicked);
    connect(cmdExport, &QPushButton::clicked, this, &frmMain::exportClicked);
    connect(actShowSolution, &QAction::toggled, this, &frmMain::showSolution);
}

void frmMain::setUpTabOrder()
{
    // By tab index, across containers; labels and frames never take the focus.
    QWidget *const chain[] = {txtGridRows, txtInputWord, lstInputWord, cmdRemove, txtWord,
                              rtf,         cmdExport,    cmdExit,      cmdNew,    cmdFinish,
                              cmdStart,    TextTitolo,   txtGridCol,   optHard,   optEasy};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void frmMain::load()
{
    lbl->setText(instructions(m_puzzleFolder));
    txtGridRows->setSelection(0, 2);
    applySizeRule();
    txtGridRows->setFocus();
}

void frmMain::showEvent(QShowEvent *event)
{
    // Sent before the native window is mapped, which is when the window manager reads the hint.
    if (QWindow *window = windowHandle(); window && !event->spontaneous()) {
        HideFromTaskBar(*window);
        // The keyboard goes to the window as it appears, so that the size can be typed at once.
        // Window managers give it by themselves only to windows with a task bar button
        // (openbox); Qt asks for it once the window is mapped.
        activateWindow();
    }
    QWidget::showEvent(event);
}

// --- Size fields -------------------------------------------------------------------------------

void frmMain::gridFieldChanged(QLineEdit *field, QLineEdit *other)
{
    // Only a text that differs is copied, which ends the mirroring after one nested step; setting
    // a field, even to the text it holds, would move its caret to the end and drop its undo.
    if (other->text() != field->text())
        other->setText(field->text());
    applySizeRule();
}

void frmMain::applySizeRule()
{
    const GridSize size = SizeRule(txtGridRows->text(), txtGridCol->text());
    iGridRows = size.rows;
    iGridCols = size.cols;
    iAvailableChars = size.cells();
    lblDisponibilita->setText(QString::number(iAvailableChars));
}

void frmMain::gridFieldLeft(QLineEdit *field)
{
    if (const std::optional<QString> clamped = ClampedSizeText(field->text()))
        field->setText(*clamped);
    iAvailableChars = static_cast<long long>(iGridRows) * iGridCols;
    lblDisponibilita->setText(QString::number(iAvailableChars));
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == txtGridRows || watched == txtGridCol)) {
        // Only a move to another control of the window leaves the field: a context menu (to
        // paste, say) or another program taking the keyboard gives it back as it was.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            gridFieldLeft(static_cast<QLineEdit *>(watched));
    }
    return QWidget::eventFilter(watched, event);
}

// --- Word entry and list -----------------------------------------------------------------------

void frmMain::inputWordEntered()
{
    // Until a word is accepted the size fields are open, and every Enter asks to confirm the size.
    if (txtGridCol->isEnabled()) {
        const auto answer
            = ShowMessage(this, SizeConfirmationText(txtGridRows->text(), txtGridCol->text()),
                          QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
    }

    // A pasted list holds several lines: each is entered in turn, as if typed and confirmed
    // alone, so that a line break never reaches the grid.
    const QStringList lines = EntryLines(txtInputWord->text());
    const auto linesFrom = [&lines](qsizetype first) {
        const QString rest = lines.mid(first).join(QLatin1Char('\n'));
        return rest.trimmed().isEmpty() ? QString() : rest;
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const WordEntry entry = DecideWordEntry(lines[i], txtGridRows->text(), txtGridCol->text());
        switch (entry.outcome) {
        case WordEntry::Outcome::Empty: continue;
        case WordEntry::Outcome::TooLong:
        case WordEntry::Outcome::TooShort:
            // The refused line and those after it stay in the field for correction; a single
            // line stays exactly as typed.
            if (lines.size() > 1)
                txtInputWord->setText(linesFrom(i));
            ShowMessage(this,
                        entry.outcome == WordEntry::Outcome::TooLong
                            ? TooLongText(txtGridRows->text(), txtGridCol->text())
                            : TooShortText(),
                        QMessageBox::Critical, QMessageBox::Ok);
            return;
        case WordEntry::Outcome::Accepted: break;
        }
        if (!acceptWord(entry)) {
            // Entry stops; the lines not entered wait in the field for a removal.
            txtInputWord->setText(linesFrom(i + 1));
            ShowMessage(this, UsedUpText(), QMessageBox::Critical, QMessageBox::Ok);
            return;
        }
    }
}

bool frmMain::acceptWord(const WordEntry &entry)
{
    txtGridCol->setEnabled(false);
    txtGridRows->setEnabled(false);
    QListWidgetItem *item = insertSorted(entry.word);
    // While a grid is on show, a new word is not in it until the next set-up.
    if (!txtWord->isHidden())
        markNotInGrid(*item, true);
    showWordCount(lstInputWord->count());
    iAvailableChars -= entry.length;
    showAvailable();
    cmdExport->setEnabled(false);
    txtInputWord->clear();
    cmdStart->setEnabled(true);
    cmdNew->setEnabled(true);
    if (iAvailableChars > 0) {
        txtInputWord->setFocus();
        return true;
    }
    txtInputWord->setEnabled(false);
    setAvailableUsedUp(true);
    return false;
}

QListWidgetItem *frmMain::insertSorted(const QString &word)
{
    // Ascending without regard to case, by the collation of the user's language; a word goes
    // after the equal ones already listed.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    int row = 0;
    while (row < lstInputWord->count()
           && collator.compare(lstInputWord->item(row)->text(), word) <= 0)
        ++row;
    auto *item = new QListWidgetItem(word);
    item->setData(kTakenMarkRole, 0);
    lstInputWord->insertItem(row, item);
    return item;
}

QStringList frmMain::listedWords() const
{
    QStringList words;
    for (int i = 0; i < lstInputWord->count(); ++i)
        words << lstInputWord->item(i)->text();
    return words;
}

void frmMain::markNotInGrid(QListWidgetItem &item, bool notInGrid)
{
    QFont italic = lstInputWord->font();
    italic.setItalic(true);
    item.setData(Qt::ForegroundRole, notInGrid ? QVariant(QBrush(kDarkRed)) : QVariant());
    item.setData(Qt::FontRole, notInGrid ? QVariant(italic) : QVariant());
    item.setData(Qt::ToolTipRole, notInGrid ? QVariant(kUnplacedWordTip) : QVariant());
}

QStringList frmMain::markUnplacedWords(const PlacementRun &run)
{
    const std::vector<int> unplaced = UnplacedItems(listedWords(), run);
    for (int i = 0; i < lstInputWord->count(); ++i)
        markNotInGrid(*lstInputWord->item(i), false);
    QStringList words;
    for (const int i : unplaced) {
        markNotInGrid(*lstInputWord->item(i), true);
        words << lstInputWord->item(i)->text();
    }
    return words;
}

void frmMain::showWordCount(int count)
{
    const WordCountForms forms = WordCountText(count);
    lblNumeroParole1->setText(forms.before);
    lblNumeroParole->setText(forms.number);
    lblNumeroParole3->setText(forms.after);
}

void frmMain::showAvailable()
{
    lblDisponibilita->setText(QString::number(std::max(iAvailableChars, 0LL)));
}

void frmMain::setAvailableUsedUp(bool usedUp)
{
    setColours(lblDisponibilita, usedUp ? kRed : kWhite, kBlack);
}

void frmMain::inputWordListClicked()
{
    cmdRemove->setEnabled(!lstInputWord->selectedItems().isEmpty());
}

void frmMain::removeClicked()
{
    ListBoxControl(QStringLiteral("DELETE"));
}

void frmMain::ListBoxControl(const QString &sMode)
{
    const QString mode = sMode.toUpper();
    if (mode == QLatin1String("SORT")) {
        QStringList items;
        for (int i = 0; i < lstInputWord->count(); ++i) {
            lstInputWord->item(i)->setData(kTakenMarkRole, 0);
            items << lstInputWord->item(i)->text();
        }
        sWords = SortForPlacement(items);
        for (int i = 0; i < lstInputWord->count(); ++i)
            lstInputWord->item(i)->setData(kTakenMarkRole, -1);
    } else if (mode == QLatin1String("DELETE")) {
        const QList<QListWidgetItem *> selected = lstInputWord->selectedItems();
        if (selected.isEmpty())
            return;
        showWordCount(lstInputWord->count() - 1);
        iAvailableChars += CharacterCount(selected.first()->text());
        {
            // The button that asked for the removal stays as it is; only the user's own
            // selection changes enable or disable it.
            const QSignalBlocker blocker(lstInputWord);
            delete lstInputWord->takeItem(lstInputWord->row(selected.first()));
            lstInputWord->clearSelection();
        }
        showAvailable();
        if (iAvailableChars > 0) {
            setAvailableUsedUp(false);
            txtInputWord->setEnabled(true);
        }
    } else if (mode == QLatin1String("CLEAR")) {
        {
            const QSignalBlocker blocker(lstInputWord);
            lstInputWord->clear();
        }
        txtWord->clear();
        txtInputWord->clear();
        cmdStart->setEnabled(false);
        cmdFinish->setEnabled(false);
        cmdExport->setEnabled(false);
        txtInputWord->setEnabled(true);
        txtInputWord->setFocus();
    }
}

// --- Commands ----------------------------------------------------------------------------------

void frmMain::startClicked()
{
    if (lstInputWord->count() == 0)
        return;
    closeSolution();
    const int rows = SizeReading(txtGridRows->text());
    const int cols = SizeReading(txtGridCol->text());
    sGridTemp = Grid(rows, cols, kNoCell);
    sGrid = Grid(rows, cols, kEmptyCell);
    ListBoxControl(QStringLiteral("SORT"));
    // The fields are locked and clamped to 10..21 here; their whole-text readings bound the draws.
    const PlacementBounds bounds{
        std::clamp(BoundsReading(txtGridRows->text()).value_or(rows), 0.0, 32767.0),
        std::clamp(BoundsReading(txtGridCol->text()).value_or(cols), 0.0, 32767.0),
        optEasy->isChecked(),
    };
    const PlacementRun run = FitWordOnGrid(sGrid, sWords, bounds, *m_random);
    ShowWordOnWordText();
    cmdFinish->setEnabled(true);
    cmdExport->setEnabled(false);
    // A word that found no place would still be listed on the printout: say so now, while
    // another set-up can still place it.
    const QStringList unplaced = markUnplacedWords(run);
    if (!unplaced.isEmpty())
        ShowMessage(this, UnplacedWordsText(unplaced), QMessageBox::Warning, QMessageBox::Ok);
}

void frmMain::finishClicked()
{
    cmdFinish->setEnabled(false);
    ShowFinishedWord();
    cmdExport->setEnabled(true);
    actShowSolution->setEnabled(true);
}

void frmMain::newClicked()
{
    if (ShowMessage(this, QStringLiteral("Vuoi cancellare tutte le parole della lista?"),
                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    closeSolution();
    txtWord->hide();
    ListBoxControl(QStringLiteral("CLEAR"));
    cmdNew->setEnabled(false);
    txtGridCol->setEnabled(true);
    txtGridRows->setEnabled(true);
    txtInputWord->setEnabled(true);
    setAvailableUsedUp(false);
    // The grid's cells, as at start-up: the size fields have not changed since their size rule.
    iAvailableChars = static_cast<long long>(iGridRows) * iGridCols;
    lblDisponibilita->setText(QString::number(iAvailableChars));
    showWordCount(0);
    cmdExport->setEnabled(false);
}

void frmMain::exitClicked()
{
    close();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Every way of closing (ESCI, Alt+F4, the desktop) asks first: a finished puzzle may not be
    // saved yet.
    if (ShowMessage(this, QStringLiteral("Vuoi uscire dal programma?"), QMessageBox::Question,
                    QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

// --- Print and save ----------------------------------------------------------------------------

void frmMain::exportClicked()
{
    if (TextTitolo->text().isEmpty()) {
        ShowMessage(this,
                    QStringLiteral("Scrivi un titolo per questo VerbaGrillo,") + kCrLf
                        + QStringLiteral("nella riga in alto."),
                    QMessageBox::Critical, QMessageBox::Ok);
        return;
    }

    // The document is rebuilt from the puzzle as it stands: the list may have lost words since
    // completion, while the grid keeps them.
    SetPlainTextCrLf(*rtf, PrintDocumentText(TextTitolo->text(), GridText(sGrid), listedWords()));
    CentreParagraphs(*rtf);

    // A print that cannot go out is said, and the puzzle is still saved.
    if (!PrintOnDefaultPrinter(*rtf->document(), TextTitolo->text()))
        ShowMessage(this, QStringLiteral("Non è stato possibile stampare questo VerbaGrillo"),
                    QMessageBox::Critical, QMessageBox::Ok);
    SalvaPuzzle();
}

void frmMain::SalvaPuzzle()
{
    const QString title = TextTitolo->text();
    const QString saveTitle = QStringLiteral("Verbagrillo");
    if (!SavePuzzleFile(m_puzzleFolder, title, PuzzleFileText(PlainTextCrLf(*rtf), sGridTemp))) {
        ShowMessage(this, QStringLiteral("Non è stato possibile salvare questo VerbaGrillo"),
                    QMessageBox::Critical, QMessageBox::Ok, saveTitle);
        return;
    }
    ShowMessage(
        this,
        QStringLiteral("Il VerbaGrillo ") + title
            + QStringLiteral(" è stato salvato in questa collocazione:") + kCrLf + kCrLf
            + PuzzleFilePath(m_puzzleFolder, title) + kCrLf + kCrLf
            + QStringLiteral("Sono state salvate anche la lista delle parole e la soluzione.")
            + kCrLf
            + QStringLiteral(
                "I file è in formato .txt e può essere aperto e stampato autonomamente."),
        QMessageBox::Information, QMessageBox::Ok, saveTitle);
}

// --- Grid display ------------------------------------------------------------------------------

void frmMain::ShowWordOnWordText()
{
    txtWord->clear();
    txtWord->resize(TwipsToPixels(iGridCols * 300), TwipsToPixels(iGridRows * 276));
    // Centred in the frame by the size the box reports back (whole pixels).
    const double boxWidth = PixelsToTwips(txtWord->width());
    const double boxHeight = PixelsToTwips(txtWord->height());
    const double left = std::floor(PixelsToTwips(cornicePuzzle->width()) - boxWidth) / 2;
    const double top = std::floor(PixelsToTwips(cornicePuzzle->height()) - boxHeight) / 2 + 330;
    txtWord->move(TwipsToPixels(left), TwipsToPixels(top));
    SetPlainTextCrLf(*txtWord, GridText(sGrid));
    CentreParagraphs(*txtWord, gridLineHeight());
    txtWord->show();
}

double frmMain::gridLineHeight() const
{
    // The box is 276 twips high a row; a font's own line spacing may be taller (the stand-in for
    // Courier New is), which would push the last rows out of sight. One pixel is left over for
    // the text layout's rounding of line positions.
    return iGridRows > 0 ? double(txtWord->height() - 1) / iGridRows : 0;
}

void frmMain::showSolution(bool shown)
{
    // The plain finished grid, as completion showed it; the solution only changes how its
    // letters look, never the text that is printed and saved.
    SetPlainTextCrLf(*txtWord, GridText(sGrid));
    CentreParagraphs(*txtWord, gridLineHeight());
    if (shown)
        colourSolution(*txtWord, sGrid, sGridTemp);
}

void frmMain::closeSolution()
{
    // Called before the display is rewritten or hidden, which leaves no trace of the colours.
    const QSignalBlocker blocker(actShowSolution);
    actShowSolution->setChecked(false);
    actShowSolution->setEnabled(false);
}

void frmMain::ShowFinishedWord()
{
    txtWord->clear();
    SetPlainTextCrLf(*txtWord, CompleteGrid(sGrid, sGridTemp, *m_random));
    CentreParagraphs(*txtWord, gridLineHeight());
}
