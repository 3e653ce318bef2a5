#include "frmMain.h"

#include "completion.h"
#include "design.h"
#include "document.h"
#include "entry.h"
#include "numbers.h"
#include "placement.h"
#include "printing.h"
#include "sizefields.h"
#include "texts.h"
#include "toolkit.h"

#include <QAction>
#include <QCloseEvent>
#include <QCollator>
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

// The item data role that holds a list item's taken mark.
constexpr int kTakenMarkRole = Qt::UserRole;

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

} // namespace

frmMain::frmMain(std::unique_ptr<RandomSource> random, QString puzzleFolder, QWidget *parent)
    : QWidget(parent), m_random(random ? std::move(random) : std::make_unique<ClockRandom>()),
      m_puzzleFolder(std::move(puzzleFolder))
{
    setObjectName(QStringLiteral("frmMain"));
    createControls();
    setUpTabOrder();
    connectWorkflow();
    load();
}

frmMain::~frmMain() = default;

void frmMain::connectWorkflow()
{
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

void frmMain::load()
{
    lbl->setText(InstructionsText(m_puzzleFolder));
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
    showAvailable();
}

void frmMain::gridFieldLeft(QLineEdit *field)
{
    if (const std::optional<QString> clamped = ClampedSizeText(field->text()))
        field->setText(*clamped);
    iAvailableChars = gridCells();
    showAvailable();
}

long long frmMain::gridCells() const
{
    return static_cast<long long>(iGridRows) * iGridCols;
}

void frmMain::lockSizeFields(bool locked)
{
    txtGridCol->setEnabled(!locked);
    txtGridRows->setEnabled(!locked);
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
    lockSizeFields(true);
    QListWidgetItem *item = insertSorted(entry.word);
    // While a grid is on show, a new word is not in it until the next set-up.
    if (!txtWord->isHidden())
        markNotInGrid(*item, true);
    showWordCount(lstInputWord->count());
    iAvailableChars -= entry.length;
    cmdExport->setEnabled(false);
    txtInputWord->clear();
    cmdStart->setEnabled(true);
    cmdNew->setEnabled(true);
    const bool roomLeft = iAvailableChars > 0;
    // Entry stops once the count is used up.
    txtInputWord->setEnabled(roomLeft);
    showAvailable();
    if (roomLeft)
        txtInputWord->setFocus();
    return roomLeft;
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
    // The count never shows below 0; it is on red while it is used up, which is while entry is
    // stopped.
    lblDisponibilita->setText(QString::number(std::max(iAvailableChars, 0LL)));
    SetColours(lblDisponibilita, txtInputWord->isEnabledTo(this) ? kWhite : kRed, kBlack);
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
        for (int i = 0; i < lstInputWord->count(); ++i)
            lstInputWord->item(i)->setData(kTakenMarkRole, 0);
        sWords = SortForPlacement(listedWords());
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
        if (iAvailableChars > 0)
            txtInputWord->setEnabled(true);
        showAvailable();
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
    if (ShowMessage(this, ClearAllQuestionText(), QMessageBox::Question,
                    QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    backToStart();
}

void frmMain::backToStart()
{
    closeSolution();
    txtWord->hide();
    // The list, the display's text and the entry field emptied; set-up, completion and
    // print-and-save off; entry open.
    ListBoxControl(QStringLiteral("CLEAR"));
    cmdNew->setEnabled(false);
    lockSizeFields(false);
    // The grid's cells, as at start-up: the size fields have not changed since their size rule.
    iAvailableChars = gridCells();
    showAvailable();
    showWordCount(0);
}

void frmMain::exitClicked()
{
    close();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Every way of closing (ESCI, Alt+F4, the desktop) asks first: a finished puzzle may not be
    // saved yet.
    if (ShowMessage(this, ExitQuestionText(), QMessageBox::Question,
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
        ShowMessage(this, EmptyTitleText(), QMessageBox::Critical, QMessageBox::Ok);
        return;
    }

    // The document is rebuilt from the puzzle as it stands: the list may have lost words since
    // completion, while the grid keeps them.
    SetPlainTextCrLf(*rtf, PrintDocumentText(TextTitolo->text(), GridText(sGrid), listedWords()));
    CentreParagraphs(*rtf);

    // A print that cannot go out is said, and the puzzle is still saved.
    if (!PrintOnDefaultPrinter(*rtf->document(), TextTitolo->text()))
        ShowMessage(this, PrintFailedText(), QMessageBox::Critical, QMessageBox::Ok);
    SalvaPuzzle();
}

void frmMain::SalvaPuzzle()
{
    const QString title = TextTitolo->text();
    if (!SavePuzzleFile(m_puzzleFolder, title, PuzzleFileText(PlainTextCrLf(*rtf), sGridTemp))) {
        ShowMessage(this, SaveFailedText(), QMessageBox::Critical, QMessageBox::Ok, kSaveBoxTitle);
        return;
    }
    ShowMessage(this, SavedText(title, PuzzleFilePath(m_puzzleFolder, title)),
                QMessageBox::Information, QMessageBox::Ok, kSaveBoxTitle);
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
