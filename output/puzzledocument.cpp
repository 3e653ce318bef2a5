/*
 * Carries out what is asked of the puzzle on show and turns each result into a Report or a list of
 * questions, without showing anything itself. Changes go through run(), whose Announce object
 * calls changedFrom() as the operation ends; that either adds a ListStep, clears the history or
 * leaves it alone, then emits changed(). A save takes two calls: checkBeforePrinting() makes the
 * path and the bytes, and save() writes exactly those. Two records are renewed by save() and
 * open(): m_own tells whether a file may be replaced without asking, m_kept whether the puzzle on
 * show is already saved. Exports touch neither record.
 */
#include "puzzledocument.h"

#include "document.h"
#include "picture.h"
#include "printing.h"
#include "puzzleformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>
#include <QUndoCommand>

#include <algorithm>
#include <utility>

namespace vg {

namespace {

Report failure(const QString &text, const QString &title = kProgramName)
{
    return {text, title, true};
}

// Why a file could not be written in the folder, as a failure message goes on.
QString causeOf(SaveOutcome::Failure failure, const QString &message, const QString &folder)
{
    // Title, Other and None have no sentence of their own, so the message passed in is returned
    // for them, and it may be empty.
    switch (failure) {
    case SaveOutcome::Failure::FolderMissing: return FolderMissingText(folder);
    case SaveOutcome::Failure::FolderReadOnly: return FolderReadOnlyText(folder);
    case SaveOutcome::Failure::DiskFull: return DiskFullText();
    case SaveOutcome::Failure::CodePage: return CodePageText();
    case SaveOutcome::Failure::Title:
    case SaveOutcome::Failure::Other:
    case SaveOutcome::Failure::None: break;
    }
    return message;
}

// Success is the empty optional, so a caller shows a box only when there is a value.
std::optional<Report> printed(PrintOutcome outcome)
{
    switch (outcome) {
    case PrintOutcome::Printed: break;
    case PrintOutcome::NoDefaultPrinter: return failure(PrintFailedText(NoDefaultPrinterText()));
    case PrintOutcome::Failed: return failure(PrintFailedText());
    }
    return std::nullopt;
}

// A step of the list's history: the puzzle before and after it, whole. A puzzle is small (at most
// 100 words and two grids of 21 x 21), and a whole one brings back the marks and the grid exactly.
class ListStep : public QUndoCommand
{
public:
    // Both puzzles are copies owned by the step, but m_puzzle is a reference to the document's
    // own. In PuzzleDocument m_history is declared after m_puzzle, so the steps are destroyed
    // before the puzzle they refer to; keep that order.
    ListStep(Puzzle &puzzle, const QString &name, Puzzle before, Puzzle after)
        : QUndoCommand(name), m_puzzle(puzzle), m_before(std::move(before)),
          m_after(std::move(after))
    { }

    void undo() override { m_puzzle.restoreListFrom(m_before); }
    void redo() override
    {
        // The stack redoes a step as it takes it, once the operation has already run.
        if (!std::exchange(m_taken, true))
            return;
        // Reached from the second redo on, that is, after an undo.
        m_puzzle.restoreListFrom(m_after);
    }

private:
    Puzzle &m_puzzle;
    const Puzzle m_before;
    const Puzzle m_after;
    bool m_taken = false;
};

} // namespace

PuzzleDocument::PuzzleDocument(QString folder, CodePage codePage, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_codePage(std::move(codePage))
{ }

// Called from the destructor of Announce in run(), so m_puzzle already holds the result and before
// is the copy taken ahead of the operation.
void PuzzleDocument::changedFrom(const Puzzle &before, const QString *stepName)
{
    // An operation that leaves the list state equal touches no history, with or without a step
    // name, but changed() still goes out. With a name, push() also drops the steps that were
    // undone and could have been redone, and calls redo() at once, which ListStep lets pass the
    // first time.
    if (!m_puzzle.sameListState(before)) {
        if (stepName)
            m_history.push(new ListStep(m_puzzle, *stepName, before, m_puzzle));
        else
            m_history.clear();
    }
    emit changed();
}

SetUpDone PuzzleDocument::setUp(RandomSource &random)
{
    const auto layDown = [&random](Puzzle &puzzle) { return puzzle.setUp(random); };
    // The stage has to be read before the operation runs, since set-up itself may change it.
    if (m_puzzle.stage() == Stage::Completed)
        return changeList(QStringLiteral("Imposta"), layDown);
    return change(layDown);
}

void PuzzleDocument::undo()
{
    // Without this test changed() would be emitted with nothing undone. The step restores the
    // puzzle directly rather than through change(), so undoing neither records a new step nor
    // clears the history.
    if (!m_history.canUndo())
        return;
    m_history.undo();
    emit changed();
}

void PuzzleDocument::redo()
{
    if (!m_history.canRedo())
        return;
    m_history.redo();
    emit changed();
}

std::optional<Report> PuzzleDocument::titleProblem() const
{
    const QString &title = m_puzzle.title();
    // An empty title is refused here too, as all_of is true of an empty range. " . " is refused,
    // "Frutta." passes.
    if (std::all_of(title.begin(), title.end(), [](QChar c) { return c == u'.' || c.isSpace(); }))
        return failure(EmptyTitleText());
    // Emoji come from colour fonts of their own, which no printer's or PDF's font has: they print
    // as empty boxes. One asks for its picture with a selector after it.
    const std::u32string characters = title.toStdU32String();
    // Goes by whole code points, so that a character outside the 16-bit range is tested and named
    // as one and not as two surrogates. Two cases are refused: a Symbol_Other from U+1F000 up,
    // such as U+1F34E, and any character followed by U+FE0F. So U+2600 alone passes, while U+2600
    // U+FE0F is refused.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        const bool picture = i + 1 < characters.size() && characters[i + 1] == U'\uFE0F';
        if ((c >= 0x1F000 && QChar::category(c) == QChar::Symbol_Other) || picture)
            return failure(TitleNoPrintText(QString::fromUcs4(&c, 1)));
    }
    return std::nullopt;
}

QStringList PuzzleDocument::questionsBeforeSheet(SheetAction action) const
{
    const QStringList missing = missingWords();
    return missing.isEmpty() ? QStringList{}
                             : QStringList{MissingWordsQuestionText(missing, action)};
}

bool PuzzleDocument::onShowIsSaved() const
{
    // An empty list counts as saved whatever the title. Otherwise title, words and chiave are
    // compared one by one, because a change to them need not show in the revision.
    return m_puzzle.words().isEmpty()
        || (m_kept.revision == m_puzzle.revision() && m_kept.title == m_puzzle.title()
            && m_kept.words == m_puzzle.words() && m_kept.chiave == m_puzzle.chiave());
}

QStringList PuzzleDocument::missingWords() const
{
    QStringList missing;
    for (int i = 0; i < m_puzzle.words().size(); ++i) {
        if (m_puzzle.notInGrid(i))
            missing << m_puzzle.words().at(i);
    }
    return missing;
}

// The first obstacle found ends the check, and path and bytes are filled in only after the last of
// them, so a check with a refusal has nothing to write.
PrintCheck PuzzleDocument::checkBeforePrinting() const
{
    PrintCheck check;
    const QString &title = m_puzzle.title();
    // An assignment, not a comparison: the refusal is stored and tested in one go. It comes first
    // because TitleFileNameProblem leaves empty titles to its caller.
    if ((check.refusal = titleProblem()))
        return check;
    if (const std::optional<QString> problem = TitleFileNameProblem(m_folder, title)) {
        check.refusal = failure(TitleNotAFileNameText(*problem));
        return check;
    }
    // The save's own failures, said as the save would say them.
    const auto saveRefused = [&](SaveOutcome::Failure problem) {
        // The empty message is enough: this is reached only with CodePage, FolderMissing,
        // FolderReadOnly or DiskFull, and causeOf has a text for each.
        check.refusal = failure(SaveFailedText(causeOf(problem, {}, m_folder)), kSaveBoxTitle);
        return check;
    };
    // Encoded before any sheet is printed, and kept for save(), so a letter that cannot be written
    // is found while nothing has gone out yet.
    const std::optional<QByteArray> bytes = m_codePage.encode(PuzzleFileText(m_puzzle));
    if (!bytes) {
        // Entry keeps such letters out of words and the phrase: the title, and the definition of
        // a puzzle saved on another system, are where one comes in.
        if (const std::optional<QString> where = codePageProblem()) {
            check.refusal = failure(*where);
            return check;
        }
        // The general text, for when encoding failed but neither title, words nor definition holds
        // the letter.
        return saveRefused(SaveOutcome::Failure::CodePage);
    }
    // This probe makes and removes a temporary file in the folder, so it is left until the checks
    // on the text have passed.
    if (const SaveOutcome::Failure problem = FolderProblem(m_folder);
        problem != SaveOutcome::Failure::None)
        return saveRefused(problem);
    check.path = PuzzleFilePath(m_folder, title);
    check.bytes = *bytes;

    check.questions = questionsBeforeSheet();
    // A file that isOwnFile() recognises is replaced without a question. "Classe 2/A" and "Classe
    // 2:A" both give Classe 2-A.txt, so saving the second after the first does ask.
    if (QFileInfo::exists(check.path) && !isOwnFile(check.path)) {
        // Titles that differ in what a file's name cannot hold share a file: the question names
        // the puzzle that is there, so that nobody replaces it unawares.
        const FileRead there = ReadPuzzleFileAt(check.path, m_codePage);
        check.questions << ReplaceQuestionText(
            title, there.read.puzzle ? there.read.puzzle->title.trimmed() : QString(),
            QFileInfo(check.path).fileName());
    }
    return check;
}

std::optional<Report> PuzzleDocument::print() const
{
    const std::unique_ptr<QTextDocument> sheet = MakePrintDocument(m_puzzle);
    // The printing call gets a bare pointer; sheet keeps ownership and must live until it returns.
    return printed(PrintOnDefaultPrinter({sheet.get(), {}}, m_puzzle.title()));
}

std::optional<Report> PuzzleDocument::printSolution() const
{
    const PrintedKey key = MakePrintedKey(m_puzzle);
    return printed(PrintOnDefaultPrinter(key.printed(), m_puzzle.title() + kSolutionTitleEnd));
}

// Expects a check without a refusal, its questions already answered yes. The puzzle must not
// change between the check and this call: the bytes come from the check, but the revision and
// title recorded below are those of the moment.
Report PuzzleDocument::save(const PrintCheck &check)
{
    const SaveOutcome saved = WriteFile(check.path, check.bytes);
    if (!saved.saved())
        return failure(SaveFailedText(causeOf(saved.failure, saved.message, m_folder)),
                       kSaveBoxTitle);
    // Recorded only after a successful write. After a failure the earlier record stands, and
    // WriteFile has left the older file as it was.
    m_own = {check.path, check.bytes, m_puzzle.revision()};
    keep();
    return {SavedText(m_puzzle.title(), QDir::toNativeSeparators(check.path)), kSaveBoxTitle};
}

bool PuzzleDocument::isOwnFile(const QString &path) const
{
    // The cheap tests come first, so the disk is read only when revision and path both match.
    if (m_own.revision != m_puzzle.revision() || !SameFilePath(m_own.path, path))
        return false;
    // Another window, or another program, may have written it since: a file of another size
    // (however large) is another file, and is never read.
    QFile file(path);
    // A file that cannot be opened counts as not its own, so checkBeforePrinting() asks before
    // replacing it.
    return file.open(QIODevice::ReadOnly) && file.size() == m_own.bytes.size()
        && file.read(m_own.bytes.size()) == m_own.bytes;
}

std::optional<Report> PuzzleDocument::open(const QString &path)
{
    // The whole file is read and judged before the puzzle is touched, which is why the failures
    // below can simply return.
    const FileRead file = ReadPuzzleFileAt(path, m_codePage);
    if (!file.read.puzzle) {
        const QString shown = QDir::toNativeSeparators(path);
        switch (file.read.failure) {
        case ReadOutcome::Failure::Missing: return failure(MissingFileText(shown));
        case ReadOutcome::Failure::Unreadable:
            return failure(UnreadableFileText(shown, file.read.problem));
        case ReadOutcome::Failure::CodePage:
            return failure(NotInCodePagePuzzleText(shown, file.read.problem));
        case ReadOutcome::Failure::NotAPuzzle:
        case ReadOutcome::Failure::None: break;
        }
        return failure(NotAPuzzleText(shown, file.read.problem));
    }
    const SavedPuzzle &saved = *file.read.puzzle;
    // Goes through change() without a step name, so if the list state differs the undo history
    // ends here: opening a file cannot be undone. Capturing by reference is fine, as run() calls
    // the operation before it returns.
    change([&saved](Puzzle &puzzle) {
        puzzle.restore(saved.title, saved.size, saved.words, saved.grid, saved.solution,
                       saved.chiave);
    });
    // Saving it again, unchanged, writes the file it came from.
    const QString ownPath = PuzzleFilePath(m_folder, m_puzzle.title());
    // The file is the puzzle's own only if a save would go to that same path. One opened from
    // another folder leaves an empty record with revision -1, so a save over a file already in
    // m_folder asks first.
    m_own = SameFilePath(ownPath, path) ? OwnFile{ownPath, file.bytes, m_puzzle.revision()}
                                        : OwnFile{};
    keep();
    return std::nullopt;
}

void PuzzleDocument::keep()
{
    m_kept = {m_puzzle.revision(), m_puzzle.title(), m_puzzle.words(), m_puzzle.chiave()};
}

std::optional<QString> PuzzleDocument::codePageProblem() const
{
    // Title, then words in list order, then definition: only the first letter found is reported,
    // so after it is corrected the next check may name another.
    const QString &title = m_puzzle.title();
    if (const QString letter = m_codePage.firstLacking(title); !letter.isEmpty())
        return TitleNotInCodePageText(title, letter);
    for (const QString &word : m_puzzle.words()) {
        if (const QString letter = m_codePage.firstLacking(word); !letter.isEmpty())
            return ListedWordNotInCodePageText(word, letter);
    }
    const QString &definition = m_puzzle.chiave().definition;
    if (const QString letter = m_codePage.firstLacking(definition); !letter.isEmpty())
        return ChiaveDefinitionNotInCodePageText(definition, letter);
    return std::nullopt;
}

Report PuzzleDocument::exportPdf(const QString &path) const
{
    return writtenExport(path, PuzzlePdf(m_puzzle),
                         ExportedPdfText(QDir::toNativeSeparators(path)));
}

QStringList PuzzleDocument::questionsBeforePicture(bool copy) const
{
    const QStringList missing = missingWords();
    return missing.isEmpty() ? QStringList{}
                             : QStringList{PictureMissingWordsQuestionText(missing, copy)};
}

Report PuzzleDocument::exportPicture(const QString &path, bool key) const
{
    // The picture's format follows from the path's ending, and a failure uses the wording for
    // pictures instead of the default ExportFailedText.
    return writtenExport(path, SheetPictureBytes(m_puzzle, key, PictureFormatOf(path)),
                         ExportedPictureText(QDir::toNativeSeparators(path), key),
                         ExportPictureFailedText);
}

QStringList PuzzleDocument::questionsBeforeClassSet(const std::vector<Puzzle> &versions,
                                                    bool forwardOnly) const
{
    // Forward only, version 1 may be a grid made anew: then it is asked about as the others are.
    const bool firstIsShown = !versions.empty() && versions.front().grid() == m_puzzle.grid()
                           && versions.front().solution() == m_puzzle.solution();
    // The puzzle's own missing words are asked about only if version 1 has the same grid and
    // solution as the one on show; firstIsShown also goes to VersionQuestions. With no versions it
    // is false.
    QStringList questions;
    // Nothing is saved here: the question asks to go on, not to print and save.
    if (const QStringList missing = missingWords(); firstIsShown && !missing.isEmpty())
        questions << ClassSetMissingWordsQuestionText(missing);
    return questions + VersionQuestions(versions, forwardOnly, firstIsShown);
}

std::optional<Report> PuzzleDocument::classSetProblem(const std::vector<Puzzle> &versions) const
{
    if (const QList<int> unmade = UnmadeVersions(versions); !unmade.isEmpty())
        return failure(VersionsNotMadeText(unmade));
    return std::nullopt;
}

std::optional<Report> PuzzleDocument::printClassSet(const std::vector<Puzzle> &versions,
                                                    const ClassSheetOptions &options,
                                                    QPrinter &printer) const
{
    if (std::optional<Report> problem = classSetProblem(versions))
        return problem;
    // A document name already set on the printer is kept; the puzzle's title only fills an empty
    // one.
    if (printer.docName().isEmpty())
        printer.setDocName(m_puzzle.title());
    // Drawing to the end is not enough: the printer may still report an error afterwards, and that
    // counts as a failed print too.
    const bool done = DrawClassSet(versions, options, printer, printer.resolution())
                   && printer.printerState() != QPrinter::Error;
    return printed(done ? PrintOutcome::Printed : PrintOutcome::Failed);
}

Report PuzzleDocument::exportClassSet(const QString &path, const std::vector<Puzzle> &versions,
                                      const ClassSheetOptions &options) const
{
    // The same refusal as for printing, made before any PDF is built, so a file already at the
    // path is left alone.
    if (std::optional<Report> problem = classSetProblem(versions))
        return *problem;
    return writtenExport(path, ClassSetPdf(versions, options, DefaultPageLayout()),
                         ClassSetExportedText(QDir::toNativeSeparators(path)));
}

Report PuzzleDocument::writtenExport(const QString &path, const QByteArray &bytes,
                                     const QString &done,
                                     QString (*failed)(const QString &cause)) const
{
    // Empty bytes mean the export could not be made. WriteFile is then not called, so an older
    // file at the path is not replaced by an empty one, and the failure carries no message for
    // failed() to add.
    const SaveOutcome written = bytes.isEmpty() ? SaveOutcome{SaveOutcome::Failure::Other, {}, {}}
                                                : WriteFile(path, bytes);
    // The folder named is the one in the path, not m_folder, because an export may go anywhere.
    if (!written.saved())
        return failure(failed(causeOf(written.failure, written.message, QFileInfo(path).path())));
    return {done};
}

} // namespace vg
