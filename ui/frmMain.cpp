#include "frmMain.h"

#include "boardview.h"
#include "chiavecaption.h"
#include "chiavedialog.h"
#include "classsheetdialog.h"
#include "controls.h"
#include "design.h"
#include "messagebox.h"
#include "picture.h"
#include "programicon.h"
#include "sizefields.h"
#include "taskbar.h"
#include "texts.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>

using namespace vg;

frmMain::frmMain(std::unique_ptr<RandomSource> random, QString puzzleFolder, QWidget *parent,
                 Showing showing)
    : QWidget(parent), m_random(random ? std::move(random) : std::make_unique<ClockRandom>()),
      m_document(std::move(puzzleFolder))
{
    setObjectName(QStringLiteral("frmMain"));
    // The design fills the screen, as it filled the screens it was drawn for.
    const DesignZoom zoom
        = DesignZoomOfScreen([](double factor) { return menuBarHeight(DesignScale(factor)); });
    if (!zoom.warning.isEmpty())
        std::fprintf(stderr, "verbagrillo: %s\n", qUtf8Printable(zoom.warning));
    m_scale = DesignScale(zoom.factor);
    createControls(showing);
    setUpTabOrder();
    connectWorkflow();
    load();
}

frmMain::~frmMain() = default;

void frmMain::connectWorkflow()
{
    connect(new SizeFields(txtGridRows, txtGridCol, this), &SizeFields::changed, this,
            &frmMain::applySizeRule);
    connect(txtInputWord, &QLineEdit::returnPressed, this, &frmMain::inputWordEntered);
    connect(lstInputWord, &QListWidget::itemSelectionChanged, this, &frmMain::inputWordListClicked);
    connect(cmdRemove, &QPushButton::clicked, this, &frmMain::removeClicked);
    connect(cmdStart, &QPushButton::clicked, this, &frmMain::startClicked);
    connect(cmdFinish, &QPushButton::clicked, this, &frmMain::finishClicked);
    connect(cmdNew, &QPushButton::clicked, this, &frmMain::newClicked);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdExport, &QPushButton::clicked, this, &frmMain::exportClicked);
    connect(actShowSolution, &QAction::toggled, this, &frmMain::showSolution);
    // The entries that open a box or a dialog run once the menu has closed and returned: a modal
    // loop nested in the menu's own event handling, with the menu deleting itself on close, took
    // the program down under Windows.
    connect(actPrintSolution, &QAction::triggered, this, &frmMain::printSolutionClicked,
            Qt::QueuedConnection);
    connect(actExportPdf, &QAction::triggered, this, &frmMain::exportPdfClicked,
            Qt::QueuedConnection);
    connect(actClassSheet, &QAction::triggered, this, &frmMain::classSheetClicked,
            Qt::QueuedConnection);
    connect(actPlayBoard, &QAction::triggered, this, &frmMain::playBoardClicked,
            Qt::QueuedConnection);
    connect(actChiave, &QAction::triggered, this, &frmMain::chiaveClicked, Qt::QueuedConnection);
    connect(actOpen, &QAction::triggered, this, &frmMain::openClicked);
    connect(TextTitolo, &QLineEdit::textChanged, this,
            [this](const QString &title) { m_document.setTitle(title); });
    connect(optEasy, &QRadioButton::toggled, this, [this](bool easy) { m_document.setEasy(easy); });
    connect(&m_document, &PuzzleDocument::changed, this, &frmMain::refresh);
}

void frmMain::load()
{
    m_document.setTitle(TextTitolo->text());
    m_document.setEasy(optEasy->isChecked());
    txtGridRows->setSelection(0, 2);
    applySizeRule();
    txtGridRows->setFocus();
}

void frmMain::refresh()
{
    showList();
    showWordCount();
    if (m_shownRevision != puzzle().revision()) {
        m_shownRevision = puzzle().revision();
        // The display is rewritten or hidden, which leaves no trace of the answer key.
        closeSolution();
        if (puzzle().stage() == Stage::SetUp || puzzle().stage() == Stage::Completed)
            ShowWordOnWordText();
        else
            txtWord->clear();
    }
    showStage();
    if (m_shownRestores != puzzle().restores()) {
        m_shownRestores = puzzle().restores();
        showRestored();
    }
}

void frmMain::showStage()
{
    const QList<QListWidgetItem *> selected = lstInputWord->selectedItems();
    const ControlStates states
        = ControlsFor(puzzle(), selected.isEmpty() ? -1 : lstInputWord->row(selected.first()));
    cmdRemove->setEnabled(states.remove);
    cmdStart->setEnabled(states.setUp);
    cmdFinish->setEnabled(states.complete);
    cmdNew->setEnabled(states.clearAll);
    cmdExport->setEnabled(states.printAndSave);
    txtGridCol->setEnabled(states.sizeFields);
    txtGridRows->setEnabled(states.sizeFields);
    // A closed field would hand the keyboard on to the next control, a button that Enter presses:
    // the list takes it, where a word to remove is chosen, as the way out says.
    if (!states.entry && focusWidget() == txtInputWord)
        lstInputWord->setFocus();
    txtInputWord->setEnabled(states.entry);
    txtInputWord->setPlaceholderText(states.entry ? QString() : kEntryClosedPlaceholder);
    txtInputWord->setToolTip(states.entry ? m_entryTip : EntryClosedTip());
    txtWord->setVisible(states.gridShown);
    showMenus(states);
    lbl->setText(InstructionsText(m_document.folder(), puzzle().stage() == Stage::Completed));
    for (QAction *answerKey :
         {actShowSolution, actPrintSolution, actExportPdf, actClassSheet, actPlayBoard})
        answerKey->setEnabled(states.answerKey);
    actChiave->setEnabled(states.chiave);
    showAvailable();
}

void frmMain::showRestored()
{
    const SettingFields fields = SettingFieldsFor(puzzle());
    {
        // Shown as they are, without the size fields' own rules.
        const QSignalBlocker rows(txtGridRows);
        const QSignalBlocker cols(txtGridCol);
        txtGridRows->setText(fields.rows);
        txtGridCol->setText(fields.cols);
    }
    TextTitolo->setText(fields.title);
    (fields.easy ? optEasy : optHard)->setChecked(true);
    {
        // A word of the same name may have kept its selection: none is selected in an opened list.
        const QSignalBlocker blocker(lstInputWord);
        lstInputWord->clearSelection();
    }
    showStage();
    txtInputWord->clear();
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

void frmMain::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The icon once the first frame is on the screen, which it has no part in: its images are
    // decoded, and on X11 converted into the window's property at every size, which delayed the
    // first frame by a tenth. A desktop shows it as soon as it is given.
    if (!m_iconGiven) {
        m_iconGiven = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
    }
}

// --- Size fields -------------------------------------------------------------------------------

void frmMain::applySizeRule()
{
    m_document.change(
        [this](Puzzle &puzzle) { puzzle.setSize(txtGridRows->text(), txtGridCol->text()); });
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // In the empty entry field, where the word just entered went, the undo and redo keys take
    // back the list's last change; while the field can undo typing of its own, they are its.
    if (watched == txtInputWord
        && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        const bool undoKey = actUndo->shortcuts().contains(pressed);
        const bool redoKey = actRedo->shortcuts().contains(pressed);
        const bool fieldsOwn = !txtInputWord->text().isEmpty() || txtInputWord->isUndoAvailable();
        if (event->type() == QEvent::ShortcutOverride && (undoKey || redoKey) && !fieldsOwn) {
            event->ignore();
            return true;
        }
        // A redo key that the field does not know as its own (Ctrl+Y where the system's is
        // Ctrl+Shift+Z, or the other way) still redoes its typing, not the list. Annulla has the
        // system's keys alone, which the field knows.
        if (redoKey && fieldsOwn && !key->matches(QKeySequence::Redo)) {
            if (event->type() == QEvent::ShortcutOverride)
                event->accept();
            else
                txtInputWord->redo();
            return true;
        }
    }
    // Delete on a word of the list removes it, as the button under it does.
    if (watched == lstInputWord && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete
        && !lstInputWord->selectedItems().isEmpty()) {
        ListBoxControl(QStringLiteral("DELETE"));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- Word entry and list -----------------------------------------------------------------------

void frmMain::inputWordEntered()
{
    // Until a word is accepted the size is open, and every Enter asks to confirm it; Annulla
    // goes back to the size, which is what the user wants to change.
    if (puzzle().stage() == Stage::Sizing
        && ShowMessage(this, SizeConfirmationText(puzzle().size()), QMessageBox::Information,
                       QMessageBox::Ok | QMessageBox::Cancel)
               == QMessageBox::Cancel) {
        txtGridRows->setFocus();
        txtGridRows->selectAll();
        return;
    }
    // A grid laid for the chiave would go with the new words: only when the user says so, and
    // otherwise the words wait in the field as typed.
    if (const QString question = puzzle().questionBeforeEntry(txtInputWord->text());
        !question.isEmpty() && !ask(question)) {
        txtInputWord->setFocus();
        return;
    }
    const TextEntered entered
        = m_document.changeList(QStringLiteral("Inserimento"), [this](Puzzle &puzzle) {
              return puzzle.enterText(txtInputWord->text());
          });
    if (txtInputWord->text() != entered.rest)
        txtInputWord->setText(entered.rest);
    if (!entered.repeated.isEmpty())
        ShowMessage(this, RepeatedWordsText(entered.repeated), QMessageBox::Information,
                    QMessageBox::Ok);
    if (!entered.message.isEmpty()) {
        ShowMessage(this, entered.message, QMessageBox::Critical, QMessageBox::Ok);
        // The refused line is to be corrected: the next word typed replaces it, never joins it,
        // and the lines after it wait as they were.
        txtInputWord->setFocus();
        // Selected from its end back to its start, so that the field shows where it begins.
        txtInputWord->setSelection(int(entered.refusedLength), -int(entered.refusedLength));
    } else if (entered.accepted > 0) {
        txtInputWord->setFocus();
    }
}

void frmMain::showList()
{
    ShowWords(*lstInputWord, puzzle().words(), [this](int i) { return puzzle().notInGrid(i); });
}

void frmMain::showWordCount()
{
    const WordCountForms forms = WordCountText(static_cast<int>(puzzle().words().size()));
    lblNumeroParole1->setText(forms.before);
    lblNumeroParole->setText(forms.number);
    lblNumeroParole3->setText(forms.after);
}

void frmMain::showAvailable()
{
    // The count never shows below 0; it is on red while it is used up, which is while entry is
    // stopped.
    lblDisponibilita->setText(QString::number(std::max(puzzle().availableChars(), 0LL)));
    SetColours(lblDisponibilita, puzzle().entryOpen() ? kWhite : kRed, kBlack);
}

void frmMain::inputWordListClicked()
{
    showStage();
}

void frmMain::removeClicked()
{
    ListBoxControl(QStringLiteral("DELETE"));
}

void frmMain::ListBoxControl(const QString &sMode)
{
    const QString mode = sMode.toUpper();
    if (mode == QLatin1String("SORT")) {
        m_document.change([](Puzzle &puzzle) { puzzle.sortForPlacement(); });
    } else if (mode == QLatin1String("DELETE")) {
        const QList<QListWidgetItem *> selected = lstInputWord->selectedItems();
        if (selected.isEmpty())
            return;
        const int row = lstInputWord->row(selected.first());
        // A grid laid for the chiave would go with the word: only when the user says so.
        if (const QString question = puzzle().questionBeforeRemoval(row);
            !question.isEmpty() && !ask(question))
            return;
        // Nothing is selected once the word is gone, and the button has nothing left to remove:
        // the keyboard goes back to the list, where the next word is chosen, before the button
        // is disabled; Qt would otherwise pass it on to the next control in the tab order.
        if (focusWidget() == cmdRemove)
            lstInputWord->setFocus();
        m_document.changeList(QStringLiteral("Eliminazione"),
                              [row](Puzzle &puzzle) { puzzle.removeWord(row); });
        // A word listed twice may have left its twin selected in its place.
        lstInputWord->clearSelection();
    } else if (mode == QLatin1String("CLEAR")) {
        // The keyboard goes to the entry field before the button that asked is disabled; Qt
        // would otherwise pass it on to the next control in the tab order first.
        txtInputWord->clear();
        txtInputWord->setEnabled(true);
        txtInputWord->setFocus();
        m_document.changeList(QStringLiteral("Cancella tutto"),
                              [](Puzzle &puzzle) { puzzle.clear(); });
    }
}

// --- Commands ----------------------------------------------------------------------------------

void frmMain::startClicked()
{
    // Words still waiting in the entry field would be left out of the puzzle without a word.
    if (const QString waiting = txtInputWord->text().trimmed();
        !waiting.isEmpty() && !ask(WaitingWordsQuestionText(waiting, puzzle().listFull()))) {
        // Where INVIO adds them, as the question says; on the button it would ask again. A full
        // list takes them only once a word is removed: the keyboard goes where one is chosen.
        if (!puzzle().listFull()) {
            txtInputWord->setFocus();
            txtInputWord->end(false);
        } else {
            lstInputWord->setFocus();
        }
        return;
    }
    const SetUpDone setUp = m_document.setUp(*m_random);
    // The words found no room around the chiave: nothing was laid, and the user has to change
    // the list, the size or the phrase.
    if (!setUp.chiaveProblem.isEmpty()) {
        ShowMessage(this, setUp.chiaveProblem, QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    // A word that found no place would still be listed on the printout: say so now, while
    // another set-up can still place it.
    if (!setUp.unplacedWords.isEmpty())
        ShowMessage(this, UnplacedWordsText(setUp.unplacedWords), QMessageBox::Warning,
                    QMessageBox::Ok);
}

void frmMain::finishClicked()
{
    // Off the button before it is disabled, which would hand the keyboard on to the set-up's: a
    // second Enter would lay a new grid over the finished one. The grid takes it, as after print
    // and save, where Enter does nothing.
    txtWord->setFocus();
    m_document.change([this](Puzzle &puzzle) { puzzle.complete(*m_random); });
}

void frmMain::newClicked()
{
    // A stray Enter keeps the work: No is the default.
    if (ask(ClearAllQuestionText()))
        ListBoxControl(QStringLiteral("CLEAR"));
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Every way of closing (ESCI, Alt+F4, the desktop) asks first: a finished puzzle may not be
    // saved yet. No is the default.
    if (ask(ExitQuestionText(!m_document.onShowIsSaved())))
        event->accept();
    else
        event->ignore();
}

// --- Boxes -------------------------------------------------------------------------------------

void frmMain::tell(const std::optional<Report> &report)
{
    ShowReport(this, report);
}

bool frmMain::ask(const QString &question)
{
    return AskAll(this, {question});
}

bool frmMain::askAll(const QStringList &questions)
{
    return AskAll(this, questions);
}

bool frmMain::readyForSheet(SheetAction action)
{
    if (const std::optional<Report> problem = m_document.titleProblem()) {
        tell(problem);
        return false;
    }
    return askAll(m_document.questionsBeforeSheet(action));
}

// --- Print and save ----------------------------------------------------------------------------

void frmMain::exportClicked()
{
    // Everything that would stop the save is said or asked before the printout goes out: a
    // puzzle printed and not saved loses its solution.
    const PrintCheck check = m_document.checkBeforePrinting();
    if (check.refusal)
        return tell(check.refusal);
    if (!askAll(check.questions))
        return;
    // A print that cannot go out is said, and the puzzle is still saved.
    tell(m_document.print());
    const Report saved = m_document.save(check);
    if (!saved.failed)
        rememberFile(check.path);
    tell(saved);
    // Off the button: a second Enter prints nothing.
    txtWord->setFocus();
}

void frmMain::printSolutionClicked()
{
    // Nothing is saved: any title that is there will do.
    if (!readyForSheet(SheetAction::PrintKey))
        return;
    tell(m_document.printSolution());
}

void frmMain::exportPdfClicked()
{
    if (!readyForSheet(SheetAction::ExportPdf))
        return;
    if (const std::optional<QString> path = AskPdfPath(
            this, m_document.folder(), FileNameOf(puzzle().title()) + QStringLiteral(".pdf")))
        tell(m_document.exportPdf(*path));
}

bool frmMain::readyForPicture(bool copy)
{
    if (const std::optional<Report> problem = m_document.titleProblem()) {
        tell(problem);
        return false;
    }
    return askAll(m_document.questionsBeforePicture(copy));
}

void frmMain::exportPictureClicked(bool key)
{
    if (!readyForPicture(false))
        return;
    if (const std::optional<QString> path = AskPicturePath(
            this, key ? kExportKeyPictureTitle : kExportPictureTitle, m_document.folder(),
            PictureFileName(puzzle().title(), key), PictureFilters()))
        tell(m_document.exportPicture(*path, key));
}

void frmMain::copyPictureClicked()
{
    if (!readyForPicture(true))
        return;
    QGuiApplication::clipboard()->setMimeData(SheetPictureMimeData(puzzle()).release());
}

void frmMain::classSheetClicked()
{
    // The title and the questions come when the set goes out: choices may be looked at in the
    // preview without an answer to any.
    ClassSheetDialog dialog(m_document, *m_random, this);
    RunDialog(dialog);
}

void frmMain::playBoardClicked()
{
    BoardView board(puzzle(), this);
    RunDialog(board);
}

void frmMain::chiaveClicked()
{
    // The entry may have run from a menu shown before the stage moved on.
    if (!puzzle().definitionOpen())
        return;
    ChiaveDialog dialog(puzzle(), this);
    if (RunDialog(dialog) != QDialog::Accepted || dialog.chiave() == puzzle().chiave())
        return;
    // One step of the list's history: a grid the phrase does not fit goes with it, and comes
    // back with its undo; a definition changed on a completed grid is a step too.
    m_document.changeList(kChiaveTitle,
                          [chiave = dialog.chiave()](Puzzle &puzzle) { puzzle.setChiave(chiave); });
}

// --- Grid display ------------------------------------------------------------------------------

void frmMain::ShowWordOnWordText()
{
    txtWord->showGridInFrame(puzzle().grid(), cornicePuzzle->size(), m_scale);
}

void frmMain::showSolution(bool shown)
{
    txtWord->showAnswerKey(puzzle().grid(), puzzle().solution(),
                           vg::KeyOutlines(puzzle().solution(), puzzle().words()), shown,
                           puzzle().chiaveCells());
    const bool phraseShown = shown && puzzle().chiave().isSet();
    const QString phrase = phraseShown ? ChiaveOnKeyText(puzzle().chiave().phrase) : QString();
    // As a second caption over the frame's top edge, as wide as it reads and no wider, so that
    // the edge stays whole beside it; right of the caption, between the edge's ends. A phrase too
    // long for that line reads whole in the room between the title and the grid, or on two lines
    // over the edge where the grid leaves no room.
    const int left = m_scale.pixels(2700);
    const int right = cornicePuzzle->width() - m_scale.pixels(90);
    const int gap = m_scale.scaled(2);
    const QRect title = TextTitolo->geometry();
    ChiaveCaptionRooms rooms;
    rooms.edge = QRect(left, 0, right - left, m_scale.pixels(kChiaveCaptionHeightTwips));
    rooms.aboveTitle = QRect(left, 0, right - left, title.top() - gap);
    rooms.belowTitle = QRect(QPoint(title.left(), title.bottom() + 1 + gap),
                             QPoint(title.right(), txtWord->keyArea().top() - 1 - gap));
    const ChiaveCaption caption
        = PlaceChiaveCaption(phrase, m_chiaveFont, rooms, m_scale.scaled(4));
    lblChiave->setFont(caption.font);
    lblChiave->setText(caption.text);
    lblChiave->setGeometry(caption.place);
    lblChiave->setToolTip(phrase);
    lblChiave->setVisible(phraseShown);
    txtWord->setToolTip(phrase);
}

void frmMain::closeSolution()
{
    // Called before the display is rewritten or hidden, which leaves no trace of the colours.
    const QSignalBlocker blocker(actShowSolution);
    actShowSolution->setChecked(false);
    lblChiave->hide();
    txtWord->setToolTip(QString());
}
