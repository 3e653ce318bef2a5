#include "frmMain.h"

#include "controls.h"
#include "design.h"
#include "document.h"
#include "messages.h"
#include "printing.h"
#include "puzzlereader.h"
#include "sizefields.h"
#include "taskbar.h"
#include "texts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace vg;

frmMain::frmMain(std::unique_ptr<RandomSource> random, QString puzzleFolder, QWidget *parent)
    : QWidget(parent), m_random(random ? std::move(random) : std::make_unique<ClockRandom>()),
      m_puzzleFolder(std::move(puzzleFolder))
{
    setObjectName(QStringLiteral("frmMain"));
    // The design fills the screen, as it filled the screens it was drawn for: the primary one,
    // where the window opens.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const DesignZoom zoom = DesignZoomFor(screen ? screen->availableGeometry().size() : QSize(),
                                          qEnvironmentVariable("VERBAGRILLO_ZOOM"));
    if (!zoom.warning.isEmpty())
        std::fprintf(stderr, "verbagrillo: %s\n", qUtf8Printable(zoom.warning));
    SetZoom(zoom.factor);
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
    // The entries that open a box or a dialog run once the menu has closed and returned: a modal
    // loop nested in the menu's own event handling, with the menu deleting itself on close, took
    // the program down under Windows.
    connect(actPrintSolution, &QAction::triggered, this, &frmMain::printSolutionClicked,
            Qt::QueuedConnection);
    connect(actExportPdf, &QAction::triggered, this, &frmMain::exportPdfClicked,
            Qt::QueuedConnection);
    auto *open = new QAction(this);
    open->setShortcut(QKeySequence::Open);
    open->setShortcutContext(Qt::WindowShortcut);
    addAction(open);
    connect(open, &QAction::triggered, this, &frmMain::openClicked);
    connect(TextTitolo, &QLineEdit::textChanged, this,
            [this](const QString &title) { m_puzzle.setTitle(title); });
    connect(optEasy, &QRadioButton::toggled, this, [this](bool easy) { m_puzzle.setEasy(easy); });
}

void frmMain::load()
{
    lbl->setText(InstructionsText(m_puzzleFolder));
    m_puzzle.setTitle(TextTitolo->text());
    m_puzzle.setEasy(optEasy->isChecked());
    txtGridRows->setSelection(0, 2);
    applySizeRule();
    showStage();
    txtGridRows->setFocus();
}

void frmMain::showStage()
{
    const ControlStates states = ControlsFor(m_puzzle);
    cmdStart->setEnabled(states.setUp);
    cmdFinish->setEnabled(states.complete);
    cmdNew->setEnabled(states.clearAll);
    cmdExport->setEnabled(states.printAndSave);
    txtGridCol->setEnabled(states.sizeFields);
    txtGridRows->setEnabled(states.sizeFields);
    txtInputWord->setEnabled(states.entry);
    txtWord->setVisible(states.gridShown);
    for (QAction *answerKey : {actShowSolution, actPrintSolution, actExportPdf})
        answerKey->setEnabled(states.answerKey);
    showAvailable();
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
    m_puzzle.setSize(txtGridRows->text(), txtGridCol->text());
    showAvailable();
}

void frmMain::gridFieldLeft(QLineEdit *field)
{
    if (const std::optional<QString> clamped = ClampedSizeText(field->text()))
        field->setText(*clamped);
    showAvailable();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Delete on a word of the list removes it, as the button under it does.
    if (watched == lstInputWord && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete
        && !lstInputWord->selectedItems().isEmpty()) {
        ListBoxControl(QStringLiteral("DELETE"));
        return true;
    }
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
    // Until a word is accepted the size is open, and every Enter asks to confirm it.
    if (m_puzzle.stage() == Stage::Sizing) {
        const auto answer
            = ShowMessage(this, SizeConfirmationText(m_puzzle.size()), QMessageBox::Information,
                          QMessageBox::Ok | QMessageBox::Cancel);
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
        const WordAdded added = m_puzzle.addWord(lines[i]);
        switch (added.outcome) {
        case WordAdded::Outcome::Empty: continue;
        case WordAdded::Outcome::Closed: return;
        case WordAdded::Outcome::TooLong:
        case WordAdded::Outcome::TooShort:
        case WordAdded::Outcome::UnfitCharacter:
        case WordAdded::Outcome::TooMany:
            // The refused line and those after it stay in the field for correction; a single
            // line stays exactly as typed.
            if (lines.size() > 1)
                txtInputWord->setText(linesFrom(i));
            ShowMessage(this, refusalText(added.outcome), QMessageBox::Critical, QMessageBox::Ok);
            return;
        case WordAdded::Outcome::Accepted: break;
        }
        lstInputWord->insertItem(added.index, added.word);
        showMarks();
        showWordCount();
        txtInputWord->clear();
        showStage();
        if (added.usedUp) {
            // Entry stops; the lines not entered wait in the field for a removal.
            txtInputWord->setText(linesFrom(i + 1));
            ShowMessage(this, UsedUpText(), QMessageBox::Critical, QMessageBox::Ok);
            return;
        }
        txtInputWord->setFocus();
    }
}

QString frmMain::refusalText(WordAdded::Outcome outcome) const
{
    switch (outcome) {
    case WordAdded::Outcome::TooLong: return TooLongText(m_puzzle.size());
    case WordAdded::Outcome::TooShort: return TooShortText();
    case WordAdded::Outcome::UnfitCharacter: return UnfitCharacterText();
    case WordAdded::Outcome::TooMany: return TooManyWordsText();
    default: return {};
    }
}

void frmMain::markNotInGrid(QListWidgetItem &item, bool notInGrid)
{
    QFont italic = lstInputWord->font();
    italic.setItalic(true);
    item.setData(Qt::ForegroundRole, notInGrid ? QVariant(QBrush(kDarkRed)) : QVariant());
    item.setData(Qt::FontRole, notInGrid ? QVariant(italic) : QVariant());
    item.setData(Qt::ToolTipRole, notInGrid ? QVariant(kUnplacedWordTip) : QVariant());
}

void frmMain::showMarks()
{
    for (int i = 0; i < lstInputWord->count(); ++i)
        markNotInGrid(*lstInputWord->item(i), m_puzzle.notInGrid(i));
}

void frmMain::showWordCount()
{
    const WordCountForms forms = WordCountText(static_cast<int>(m_puzzle.words().size()));
    lblNumeroParole1->setText(forms.before);
    lblNumeroParole->setText(forms.number);
    lblNumeroParole3->setText(forms.after);
}

void frmMain::showAvailable()
{
    // The count never shows below 0; it is on red while it is used up, which is while entry is
    // stopped.
    lblDisponibilita->setText(QString::number(std::max(m_puzzle.availableChars(), 0LL)));
    SetColours(lblDisponibilita, m_puzzle.entryOpen() ? kWhite : kRed, kBlack);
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
        m_puzzle.sortForPlacement();
    } else if (mode == QLatin1String("DELETE")) {
        const QList<QListWidgetItem *> selected = lstInputWord->selectedItems();
        if (selected.isEmpty())
            return;
        const int row = lstInputWord->row(selected.first());
        m_puzzle.removeWord(row);
        {
            // The button that asked for the removal stays as it is; only the user's own
            // selection changes enable or disable it.
            const QSignalBlocker blocker(lstInputWord);
            delete lstInputWord->takeItem(row);
            lstInputWord->clearSelection();
        }
        showWordCount();
        showStage();
    } else if (mode == QLatin1String("CLEAR")) {
        closeSolution();
        m_puzzle.clear();
        {
            const QSignalBlocker blocker(lstInputWord);
            lstInputWord->clear();
        }
        txtWord->clear();
        txtInputWord->clear();
        showWordCount();
        // The keyboard goes to the entry field before the button that asked is disabled; Qt
        // would otherwise pass it on to the next control in the tab order first.
        txtInputWord->setEnabled(true);
        txtInputWord->setFocus();
        showStage();
    }
}

// --- Commands ----------------------------------------------------------------------------------

void frmMain::startClicked()
{
    const SetUpDone setUp = m_puzzle.setUp(*m_random);
    if (!setUp.done)
        return;
    closeSolution();
    ShowWordOnWordText();
    showStage();
    showMarks();
    // A word that found no place would still be listed on the printout: say so now, while
    // another set-up can still place it.
    if (!setUp.unplaced.empty()) {
        QStringList unplaced;
        for (const int i : setUp.unplaced)
            unplaced << m_puzzle.words().at(i);
        ShowMessage(this, UnplacedWordsText(unplaced), QMessageBox::Warning, QMessageBox::Ok);
    }
}

void frmMain::finishClicked()
{
    if (!m_puzzle.complete(*m_random))
        return;
    ++m_completions;
    ShowFinishedWord();
    showStage();
}

void frmMain::newClicked()
{
    if (ShowMessage(this, ClearAllQuestionText(), QMessageBox::Question,
                    QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    ListBoxControl(QStringLiteral("CLEAR"));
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
    if (!readyToPrintAndSave())
        return;
    // A print that cannot go out is said, and the puzzle is still saved.
    print(*MakePrintDocument(m_puzzle), m_puzzle.title());
    SalvaPuzzle();
}

void frmMain::print(const QTextDocument &document, const QString &jobName)
{
    switch (PrintOnDefaultPrinter(document, jobName)) {
    case PrintOutcome::Printed: break;
    case PrintOutcome::NoDefaultPrinter:
        ShowMessage(this, PrintFailedText(NoDefaultPrinterText()), QMessageBox::Critical,
                    QMessageBox::Ok);
        break;
    case PrintOutcome::Failed:
        ShowMessage(this, PrintFailedText(), QMessageBox::Critical, QMessageBox::Ok);
        break;
    }
}

bool frmMain::readyToPrintAndSave()
{
    // Everything that would stop the save is asked or said before the printout goes out: a
    // puzzle printed and not saved loses its solution.
    const QString &title = m_puzzle.title();
    if (!titleGiven())
        return false;
    if (const std::optional<QString> problem = TitleFileNameProblem(m_puzzleFolder, title)) {
        ShowMessage(this, TitleNotAFileNameText(*problem), QMessageBox::Critical, QMessageBox::Ok);
        return false;
    }
    // A folder that is not there or not writable, or a letter the file cannot hold, would stop
    // the save: said now, as the save would say it.
    SaveOutcome check;
    check.failure = SaveProblem(m_puzzleFolder, title, PuzzleFileText(m_puzzle));
    if (!check.saved()) {
        ShowMessage(this, SaveFailedText(saveCause(check, m_puzzleFolder)), QMessageBox::Critical,
                    QMessageBox::Ok, kSaveBoxTitle);
        return false;
    }
    QStringList missing;
    for (int i = 0; i < m_puzzle.words().size(); ++i) {
        if (m_puzzle.notInGrid(i))
            missing << m_puzzle.words().at(i);
    }
    if (!missing.isEmpty()
        && ShowMessage(this, MissingWordsQuestionText(missing), QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No, kProgramName, QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    const QString path = PuzzleFilePath(m_puzzleFolder, title);
    if (QFileInfo::exists(path) && !savedHereForThisPuzzle(path)
        && ShowMessage(this, ReplaceQuestionText(title), QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No, kProgramName, QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    return true;
}

bool frmMain::savedHereForThisPuzzle(const QString &path) const
{
    if (m_saved.path != path || m_saved.completion != m_completions)
        return false;
    // Another window, or another program, may have written it since.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll() == m_saved.bytes;
}

bool frmMain::titleGiven()
{
    if (!m_puzzle.title().isEmpty())
        return true;
    ShowMessage(this, EmptyTitleText(), QMessageBox::Critical, QMessageBox::Ok);
    return false;
}

QString frmMain::saveCause(const SaveOutcome &outcome, const QString &folder) const
{
    switch (outcome.failure) {
    case SaveOutcome::Failure::FolderMissing: return FolderMissingText(folder);
    case SaveOutcome::Failure::FolderReadOnly: return FolderReadOnlyText(folder);
    case SaveOutcome::Failure::DiskFull: return DiskFullText();
    case SaveOutcome::Failure::CodePage: return CodePageText();
    case SaveOutcome::Failure::Title:
    case SaveOutcome::Failure::Other:
    case SaveOutcome::Failure::None: break;
    }
    return outcome.message;
}

void frmMain::SalvaPuzzle()
{
    const QString &title = m_puzzle.title();
    const SaveOutcome saved = SavePuzzleFile(m_puzzleFolder, title, PuzzleFileText(m_puzzle));
    if (!saved.saved()) {
        ShowMessage(this, SaveFailedText(saveCause(saved, m_puzzleFolder)), QMessageBox::Critical,
                    QMessageBox::Ok, kSaveBoxTitle);
        return;
    }
    m_saved = {PuzzleFilePath(m_puzzleFolder, title), saved.bytes, m_completions};
    ShowMessage(this, SavedText(title, PuzzleFilePath(m_puzzleFolder, title)),
                QMessageBox::Information, QMessageBox::Ok, kSaveBoxTitle);
}

void frmMain::printSolutionClicked()
{
    // Nothing is saved: any title that is there will do.
    if (!titleGiven())
        return;
    print(*MakeSolutionDocument(m_puzzle), m_puzzle.title() + kSolutionTitleEnd);
}

void frmMain::exportPdfClicked()
{
    if (!titleGiven())
        return;
    // A title that cannot be a file's name is only a name proposed: the user sees it and changes
    // it in the dialog.
    QFileDialog dialog(this, QStringLiteral("Esporta in PDF"), m_puzzleFolder,
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(m_puzzle.title() + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const QByteArray pdf = PuzzlePdf(m_puzzle);
    const SaveOutcome written
        = pdf.isEmpty() ? SaveOutcome{SaveOutcome::Failure::Other, {}, {}} : WriteFile(path, pdf);
    if (!written.saved()) {
        ShowMessage(this, ExportFailedText(saveCause(written, QFileInfo(path).path())),
                    QMessageBox::Critical, QMessageBox::Ok);
        return;
    }
    ShowMessage(this, ExportedPdfText(QDir::toNativeSeparators(path)), QMessageBox::Information,
                QMessageBox::Ok);
}

// --- Opening a saved puzzle -------------------------------------------------------------------

bool frmMain::mayReplaceWork()
{
    return m_puzzle.words().isEmpty()
        || ShowMessage(this, OpenQuestionText(), QMessageBox::Question,
                       QMessageBox::Yes | QMessageBox::No, kProgramName, QMessageBox::No)
               == QMessageBox::Yes;
}

void frmMain::openClicked()
{
    if (!mayReplaceWork())
        return;
    QFileDialog dialog(this, QStringLiteral("Apri un VerbaGrillo"), m_puzzleFolder,
                       QStringLiteral("VerbaGrillo (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        openWithoutAsking(dialog.selectedFiles().constFirst());
}

void frmMain::openPuzzleFile(const QString &path)
{
    if (mayReplaceWork())
        openWithoutAsking(path);
}

void frmMain::openWithoutAsking(const QString &path)
{
    // A saved puzzle is a few kilobytes: anything else (a device, a large file) is not read.
    constexpr qint64 kLargest = 64 * 1024;
    QFile file(path);
    QString problem;
    QByteArray bytes;
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || info.size() > kLargest))
        problem = NotAPuzzleFileProblem();
    else if (!file.open(QIODevice::ReadOnly))
        problem = file.errorString();
    else
        bytes = file.read(kLargest);
    const ReadOutcome read = problem.isEmpty() ? ReadPuzzleFile(bytes) : ReadOutcome{{}, problem};
    if (!read.puzzle) {
        ShowMessage(this, NotAPuzzleText(QDir::toNativeSeparators(path), read.problem),
                    QMessageBox::Critical, QMessageBox::Ok);
        return;
    }
    const SavedPuzzle &saved = *read.puzzle;
    closeSolution();
    m_puzzle.restore(saved.title, saved.size, saved.words, saved.grid, saved.solution);
    showRestoredPuzzle(path, bytes);
}

void frmMain::showRestoredPuzzle(const QString &path, const QByteArray &bytes)
{
    {
        // The size is the puzzle's: the fields show it without applying their own rules.
        const QSignalBlocker rows(txtGridRows);
        const QSignalBlocker cols(txtGridCol);
        txtGridRows->setText(QString::number(m_puzzle.size().rows));
        txtGridCol->setText(QString::number(m_puzzle.size().cols));
    }
    TextTitolo->setText(m_puzzle.title());
    (m_puzzle.easy() ? optEasy : optHard)->setChecked(true);
    {
        const QSignalBlocker blocker(lstInputWord);
        lstInputWord->clear();
        lstInputWord->addItems(m_puzzle.words());
    }
    cmdRemove->setEnabled(false);
    txtInputWord->clear();
    showMarks();
    showWordCount();
    ShowWordOnWordText();
    ++m_completions;
    // Saving it again, unchanged, writes the file it came from: no question.
    const QString savedPath = PuzzleFilePath(m_puzzleFolder, m_puzzle.title());
    if (QFileInfo(savedPath).absoluteFilePath() == QFileInfo(path).absoluteFilePath())
        m_saved = {savedPath, bytes, m_completions};
    showStage();
}

void frmMain::openPuzzleFileWhenFree(const QString &path)
{
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(200, this, [this, path] { openPuzzleFileWhenFree(path); });
        return;
    }
    openPuzzleFile(path);
}

void frmMain::comeForward()
{
    showMaximized();
    raise();
    activateWindow();
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    const QString path = event->mimeData()->urls().value(0).toLocalFile();
    event->acceptProposedAction();
    // After the drop has ended: the question and the messages are modal.
    QTimer::singleShot(0, this, [this, path] { openPuzzleFile(path); });
}

// --- Grid display ------------------------------------------------------------------------------

void frmMain::ShowWordOnWordText()
{
    const Grid &grid = m_puzzle.grid();
    txtWord->clear();
    txtWord->resize(TwipsToPixels(grid.cols() * kCellWidthTwips),
                    TwipsToPixels(grid.rows() * kCellHeightTwips));
    // Centred in the frame by the size the box reports back (whole pixels).
    const double boxWidth = PixelsToTwips(txtWord->width());
    const double boxHeight = PixelsToTwips(txtWord->height());
    const double left = std::floor(PixelsToTwips(cornicePuzzle->width()) - boxWidth) / 2;
    const double top = std::floor(PixelsToTwips(cornicePuzzle->height()) - boxHeight) / 2
                     + kGridDisplayDropTwips;
    txtWord->move(TwipsToPixels(left), TwipsToPixels(top));
    txtWord->showGrid(GridText(grid), gridLineHeight());
}

double frmMain::gridLineHeight() const
{
    // The box is kCellHeightTwips high a row; a font's own line spacing may be taller (the
    // stand-in for Courier New is), which would push the last rows out of sight. One pixel is
    // left over for the text layout's rounding of line positions.
    const int rows = m_puzzle.grid().rows();
    return rows > 0 ? double(txtWord->height() - 1) / rows : 0;
}

void frmMain::showSolution(bool shown)
{
    // The plain finished grid, as completion showed it; the solution only changes how its
    // letters look, never the text that is printed and saved.
    txtWord->showGrid(GridText(m_puzzle.grid()), gridLineHeight());
    if (shown)
        ColourSolution(*txtWord->document(), 0, m_puzzle.grid(), m_puzzle.solution(), kDarkBlue,
                       kFillGrey);
}

void frmMain::closeSolution()
{
    // Called before the display is rewritten or hidden, which leaves no trace of the colours.
    const QSignalBlocker blocker(actShowSolution);
    actShowSolution->setChecked(false);
}

void frmMain::ShowFinishedWord()
{
    txtWord->clear();
    txtWord->showGrid(GridText(m_puzzle.grid()), gridLineHeight());
}
