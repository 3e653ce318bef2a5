#pragma once

#include "puzzle.h"
#include "puzzlefile.h"
#include "random.h"

#include <QWidget>

#include <map>
#include <memory>

class GridDisplay;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTextDocument;

// The program's one window. It reads its controls, hands what the user asks for to the puzzle
// being made, shows the puzzle as it stands and asks the user's questions.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    // random: where placement and completion draw from; a clock-seeded generator when null.
    // puzzleFolder: where print-and-save writes the puzzle files, ending with "/".
    explicit frmMain(std::unique_ptr<vg::RandomSource> random = {},
                     QString puzzleFolder = vg::DefaultPuzzleFolder(), QWidget *parent = nullptr);
    ~frmMain() override;

    // The word list operations: "SORT" (the puzzle's placement order), "DELETE" (the selected
    // word), "CLEAR" (every word, and the size open again). The mode is compared after
    // upper-casing; any other mode does nothing.
    void ListBoxControl(const QString &sMode);

    // The puzzle as it stands.
    const vg::Puzzle &puzzle() const { return m_puzzle; }

    // Opens a saved puzzle, as if chosen in the open dialog: first the question when there is
    // work in the list; a file that is not a saved puzzle is said, and the window stays as it
    // was.
    void openPuzzleFile(const QString &path);
    // The same once the window asks nothing: a question or a dialog on show belongs to a command
    // under way, which goes on with the puzzle it began with.
    void openPuzzleFileWhenFree(const QString &path);
    // Back in front with the keyboard, as a later start of the program asks.
    void comeForward();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The design (frmMain_design.cpp): the controls and the tab order.
    void createControls();
    void setUpTabOrder();
    // The workflow: the handlers of the controls' events, and the start-up state.
    void connectWorkflow();
    void load();
    // Enables and shows the controls as the puzzle's stage has them.
    void showStage();

    // Size fields
    void gridFieldChanged(QLineEdit *field, QLineEdit *other);
    void gridFieldLeft(QLineEdit *field);
    void applySizeRule();

    // Word entry and list
    void inputWordEntered();
    // Why a word was refused, as the error box says it.
    QString refusalText(vg::WordAdded::Outcome outcome) const;
    void inputWordListClicked();
    void removeClicked();
    // A listed word that is not in the grid reads dark red and italic, and its tooltip says why.
    void markNotInGrid(QListWidgetItem &item, bool notInGrid);
    // Marks the words that the grid on show lacks, and only those.
    void showMarks();
    void showWordCount();
    // The only writer of lblDisponibilita: the count, never below 0, on red while entry is
    // stopped because it is used up.
    void showAvailable();

    // Opening a saved puzzle
    void openClicked();
    // Whether the work in the list may go: true at once when there is none.
    bool mayReplaceWork();
    void openWithoutAsking(const QString &path);
    // Shows the puzzle just restored, as its completion left the window.
    void showRestoredPuzzle(const QString &path, const QByteArray &bytes);

    // Commands
    void startClicked();
    void finishClicked();
    void newClicked();
    void exitClicked();
    void exportClicked();
    // The checks before anything is printed: false when the user is told why not, or says no.
    bool readyToPrintAndSave();
    // Whether the file at the path is the one this window saved for the puzzle on show, as it
    // saved it.
    bool savedHereForThisPuzzle(const QString &path) const;
    void SalvaPuzzle();
    // Prints on the default printer, and says so when it cannot.
    void print(const QTextDocument &document, const QString &jobName);
    // The answer key on the default printer, and the puzzle with its key as a PDF.
    void printSolutionClicked();
    void exportPdfClicked();
    // Whether the title is there; says so when it is not.
    bool titleGiven();
    // Why a file could not be written, as the failure message goes on.
    QString saveCause(const vg::SaveOutcome &outcome, const QString &folder) const;

    void ShowWordOnWordText();
    void ShowFinishedWord();
    // The answer key on the display: placed letters bold, the fill grey; or the plain grid.
    void showSolution(bool shown);
    // Unchecks the answer key, before set-up or clear-all rewrites the display.
    void closeSolution();
    double gridLineHeight() const;

    // Controls, in their containers; owned by Qt's parent tree.
    QGroupBox *Frame1 = nullptr;
    QLabel *lbl = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdFinish = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdExport = nullptr;
    QGroupBox *cornicePuzzle = nullptr;
    QLineEdit *TextTitolo = nullptr;
    GridDisplay *txtWord = nullptr;
    QGroupBox *fraGrid = nullptr;
    QFrame *Frame2 = nullptr;
    QRadioButton *optEasy = nullptr;
    QRadioButton *optHard = nullptr;
    QLineEdit *txtGridRows = nullptr;
    QLineEdit *txtGridCol = nullptr;
    QLabel *lblDisponibilita = nullptr;
    std::map<int, QLabel *> lblLabel1;
    QGroupBox *fraInputWord = nullptr;
    QPushButton *cmdRemove = nullptr;
    QListWidget *lstInputWord = nullptr;
    QLineEdit *txtInputWord = nullptr;
    QLabel *lblNumeroParole3 = nullptr;
    QLabel *lblNumeroParole = nullptr;
    QLabel *lblNumeroParole1 = nullptr;
    QAction *actShowSolution = nullptr;
    QAction *actPrintSolution = nullptr;
    QAction *actExportPdf = nullptr;

    vg::Puzzle m_puzzle;
    // Counts the completions: each one puts another puzzle on show.
    int m_completions = 0;
    struct SavedFile
    {
        QString path;
        QByteArray bytes;
        int completion = -1;
    };
    SavedFile m_saved;
    std::unique_ptr<vg::RandomSource> m_random;
    QString m_puzzleFolder;
};
