#pragma once

// The puzzle as a document: the puzzle being made, the folder its files go to, and the file on
// disk that is its own. Everything that prints, saves, exports or opens it is decided here and
// comes back as a value for the window to show.

#include "classsheet.h"
#include "puzzle.h"
#include "puzzlefile.h"
#include "texts.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <optional>
#include <utility>
#include <vector>

class QPrinter;

namespace vg {

// What the user is told in a box.
struct Report
{
    QString text;
    QString title = kProgramName;
    bool failed = false;

    friend bool operator==(const Report &, const Report &) = default;
};

// The checks before printing and saving, made in one pass.
struct PrintCheck
{
    // Why nothing may be printed, when something stands in the way.
    std::optional<Report> refusal;
    // Otherwise the questions to ask, in order (each to be answered yes, No by default): the words
    // the grid lacks, then the file of another puzzle that the save would replace.
    QStringList questions;
    // The file the save writes, and its bytes as they will be written.
    QString path;
    QByteArray bytes;
};

class PuzzleDocument : public QObject
{
    Q_OBJECT

public:
    // folder: where the puzzle files go, ending with "/"; codePage: what they are written in (the
    // system's; another shows what a system of that code page would do).
    explicit PuzzleDocument(QString folder = DefaultPuzzleFolder(), CodePage codePage = {},
                            QObject *parent = nullptr);

    const Puzzle &puzzle() const { return m_puzzle; }
    const QString &folder() const { return m_folder; }

    // Runs the operation on the puzzle, returns what it returns, and announces the change. An
    // operation that changes what the list's history brings back (set-up, completion, a restore,
    // another size) ends that history: a step from before it would bring back a grid or a size
    // that is gone.
    template<typename Operation> decltype(auto) change(Operation &&operation)
    {
        return run(nullptr, std::forward<Operation>(operation));
    }
    // The same for an operation on the list (a word entered, a pasted list, a removal,
    // clear-all): when it changed the list it is one step of the history, to be undone whole.
    template<typename Operation>
    decltype(auto) changeList(const QString &stepName, Operation &&operation)
    {
        return run(&stepName, std::forward<Operation>(operation));
    }
    // Lays the list into a new grid (Puzzle::setUp). Over a completed grid it is a step of the
    // list's history, so that a stray press does not lose a finished puzzle for good; over any
    // other stage it ends the history, as every change of the grid does.
    SetUpDone setUp(RandomSource &random);
    // The list's history. Undo and redo announce the change as any other.
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    void undo();
    void redo();
    // The title and the mode change nothing on show: they are taken without an announcement.
    void setTitle(const QString &title) { m_puzzle.setTitle(title); }
    void setEasy(bool easy) { m_puzzle.setEasy(easy); }

    // What stops the title from going on a sheet, when one is to be printed or exported: none,
    // or only blanks and full stops (no name for a file, nothing to read on the sheet); or an
    // emoji, which no sheet prints.
    std::optional<Report> titleProblem() const;
    // Before any sheet of the puzzle is printed or exported: the question to ask (No by default)
    // when the list asks for words the grid lacks (left out by set-up, or added since).
    QStringList questionsBeforeSheet(SheetAction action = SheetAction::PrintAndSave) const;
    // Whether the puzzle on show is the one last saved or opened, or has no word: its file holds
    // its title, words, grid and chiave as they are.
    bool onShowIsSaved() const;

    // Before anything is printed: everything that would stop the save is known here, so that a
    // sheet never goes out without its file.
    PrintCheck checkBeforePrinting() const;
    // The sheet, and the answer key, on the default printer; nothing when printed.
    std::optional<Report> print() const;
    std::optional<Report> printSolution() const;
    // Writes the file the check made ready (all or nothing), and records it as the puzzle's own.
    Report save(const PrintCheck &check);
    // Whether the file at the path is the one saved or opened for the puzzle on show, as it was
    // then: nobody has written it since.
    bool isOwnFile(const QString &path) const;

    // Opens a saved puzzle in place of the one on show; nothing when it opened. A file that does
    // not open leaves the puzzle as it was, and the report says why: not there, not readable, not
    // a saved puzzle, or one holding a letter this system's files cannot hold.
    std::optional<Report> open(const QString &path);

    // The puzzle and its answer key as one PDF at the path.
    Report exportPdf(const QString &path) const;

    // Before a picture of the sheet is exported, or copied: the question (No by default) when the
    // list asks for words the grid lacks.
    QStringList questionsBeforePicture(bool copy) const;
    // The sheet, or with key its answer key, as a picture at the path: SVG where its name ends
    // with ".svg", PNG otherwise (PictureFormatOf).
    Report exportPicture(const QString &path, bool key) const;

    // Before a class set of the versions is printed or exported: the words the puzzle on show
    // lacks, where it is version 1, then the questions about the versions (VersionQuestions).
    QStringList questionsBeforeClassSet(const std::vector<Puzzle> &versions,
                                        bool forwardOnly) const;
    // What stops a class set from going out: a version its chiave left unmade (UnmadeVersions).
    std::optional<Report> classSetProblem(const std::vector<Puzzle> &versions) const;
    // The class set on the printer the user chose; nothing when printed. A set with an unmade
    // version is refused (classSetProblem), as is its export.
    std::optional<Report> printClassSet(const std::vector<Puzzle> &versions,
                                        const ClassSheetOptions &options, QPrinter &printer) const;
    // The class set as one PDF at the path, on the DefaultPageLayout() page.
    Report exportClassSet(const QString &path, const std::vector<Puzzle> &versions,
                          const ClassSheetOptions &options) const;

signals:
    // The puzzle changed: words, grid or stage; and with them what can be undone or redone.
    void changed();

private:
    template<typename Operation> decltype(auto) run(const QString *stepName, Operation &&operation)
    {
        // However the operation returns, the history takes it in before the window hears of it.
        struct Announce
        {
            PuzzleDocument &document;
            const QString *stepName;
            Puzzle before;
            ~Announce() { document.changedFrom(before, stepName); }
        } announce{*this, stepName, m_puzzle};
        return std::forward<Operation>(operation)(m_puzzle);
    }
    // With a step's name, a change of the list is a step; without, any change that a step would
    // undo ends the history.
    void changedFrom(const Puzzle &before, const QString *stepName);

    // The listed words the grid on show lacks.
    QStringList missingWords() const;
    // Records the puzzle on show as the one its file holds.
    void keep();
    // Where the puzzle holds a letter the code page lacks, named with it: the title, a listed
    // word or the chiave's definition; nothing when it is none of them.
    std::optional<QString> codePageProblem() const;
    // Writes a file made for export (empty when it could not be made), and says so: done, or why
    // not, as the failure goes on.
    Report writtenExport(const QString &path, const QByteArray &bytes, const QString &done,
                         QString (*failed)(const QString &cause) = ExportFailedText) const;

    Puzzle m_puzzle;
    QUndoStack m_history;
    QString m_folder;
    // The puzzle's own file: where it is, what it held, and the revision of the puzzle it holds.
    struct OwnFile
    {
        QString path;
        QByteArray bytes;
        int revision = -1;
    };
    OwnFile m_own;
    // The puzzle last saved or opened, wherever its file is: its revision and what its file holds
    // that the revision does not follow.
    struct Kept
    {
        int revision = -1;
        QString title;
        QStringList words;
        Chiave chiave;
    };
    Kept m_kept;
    CodePage m_codePage;
};

} // namespace vg
