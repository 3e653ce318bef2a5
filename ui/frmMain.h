#pragma once

#include "design.h"
#include "puzzle.h"
#include "puzzledocument.h"
#include "random.h"

#include <QFont>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>

class GridDisplay;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTextDocument;

// The program's one window. It reads its controls, hands what the user asks for to the puzzle's
// document, shows the puzzle as it stands whenever it changes, and shows the boxes and dialogs
// that the document's answers call for.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    // When the window goes on the screen: once made, by whoever made it; or at the program's
    // start, as soon as its frame is, so that the window system maps it while the controls are
    // made (its first frame shows them all the same: nothing is painted before they are made).
    enum class Showing { Later, WhileMade };

    // random: where placement and completion draw from; a clock-seeded generator when null.
    // puzzleFolder: where print-and-save writes the puzzle files, ending with "/".
    explicit frmMain(std::unique_ptr<vg::RandomSource> random = {},
                     QString puzzleFolder = vg::DefaultPuzzleFolder(), QWidget *parent = nullptr,
                     Showing showing = Showing::Later);
    ~frmMain() override;

    // The word list operations: "SORT" (the puzzle's placement order), "DELETE" (the selected
    // word), "CLEAR" (every word, and the size open again). The mode is compared after
    // upper-casing; any other mode does nothing.
    void ListBoxControl(const QString &sMode);

    // The enlargement of the window's design.
    double zoom() const { return m_scale.zoom(); }
    // The height of the menu bar at a zoom, which the window adds to the design's, as the bar
    // takes it once laid out; measured without making one.
    static int menuBarHeight(const vg::DesignScale &scale);

    // The puzzle as it stands.
    const vg::Puzzle &puzzle() const { return m_document.puzzle(); }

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
    void paintEvent(QPaintEvent *event) override;

private:
    // The design (frmMain_design.cpp): the controls and the tab order.
    void createControls(Showing showing);
    void setUpTabOrder();
    // The menu bar (frmMain_menus.cpp).
    void createMenus();
    // Enables the menus' own entries as the stage has their twins.
    void showMenus(const vg::ControlStates &states);
    void fillRecentMenu();
    void openRecent(const QString &path);
    // Puts a file just opened or saved first in the recent puzzles.
    void rememberFile(const QString &path);
    // Undo or redo of the list, through the document.
    void takeBack(void (vg::PuzzleDocument::*step)());
    void guideClicked();
    void aboutClicked();
    // The workflow: the handlers of the controls' events, and the start-up state.
    void connectWorkflow();
    void load();
    // Shows the puzzle as it stands: the list, the count, the grid and the controls' states, and
    // the title, size and mode of a puzzle just restored.
    void refresh();
    // Enables and shows the controls as the puzzle's stage and the word selected have them.
    void showStage();
    // The window as when the restored puzzle was completed: its title, size and mode in the
    // fields, no word selected, nothing waiting in the entry field.
    void showRestored();

    // Size fields
    void applySizeRule();

    // Word entry and list
    void inputWordEntered();
    // Brings the list control in line with the puzzle's words and their marks.
    void showList();
    void showWordCount();
    // The only writer of lblDisponibilita: the count, never below 0, on red while entry is
    // stopped because it is used up.
    void showAvailable();
    void inputWordListClicked();
    void removeClicked();

    // Commands
    void startClicked();
    void finishClicked();
    void newClicked();
    void exportClicked();
    void printSolutionClicked();
    void exportPdfClicked();
    // The sheet, or its answer key, as a picture in a file; the sheet on the clipboard.
    void exportPictureClicked(bool key);
    void copyPictureClicked();
    void classSheetClicked();
    void playBoardClicked();
    void chiaveClicked();

    // Opening a saved puzzle (frmMain_open.cpp)
    void openClicked();
    // Whether the work on show may go: true at once when there is none, or its file holds it.
    bool mayReplaceWork();
    // Opens the file, or says why not; whether it opened.
    bool openWithoutAsking(const QString &path);

    // A box for what the document reports (none for nothing); a question, No by default.
    void tell(const std::optional<vg::Report> &report);
    bool ask(const QString &question);
    // Asks each question in turn until one is answered No.
    bool askAll(const QStringList &questions);
    // Before the answer key or the PDF: the title is there, and the user says yes to a sheet
    // that asks for words the grid lacks.
    bool readyForSheet(vg::SheetAction action);
    // The same before a picture is exported, or copied.
    bool readyForPicture(bool copy);

    // The grid display: the grid on show, centred in its frame.
    void ShowWordOnWordText();
    // The answer key on the display: placed letters bold, the fill grey, the chiave's cells marked
    // and its phrase over the frame; or the plain grid.
    void showSolution(bool shown);
    // Unchecks the answer key, before the display is rewritten or hidden.
    void closeSolution();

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
    QAction *actClassSheet = nullptr;
    QAction *actPlayBoard = nullptr;
    QAction *actChiave = nullptr;
    // The yellow field's tooltip while it takes words.
    QString m_entryTip;
    // The chiave's phrase beside the frame's caption, while the answer key shows it.
    QLabel *lblChiave = nullptr;
    // Its type at the zoom, before a long phrase shrinks it.
    QFont m_chiaveFont;
    QAction *actOpen = nullptr; // Ctrl+O anywhere in the window
    // The menu bar and the entries that have no twin in the grid's menu.
    QMenuBar *menuBar = nullptr;
    QWidget *design = nullptr; // the design's controls, below the menu bar
    QAction *actNew = nullptr;
    QMenu *mnuRecent = nullptr;
    QAction *actPrintAndSave = nullptr;
    QAction *actQuit = nullptr;
    QAction *actExportPicture = nullptr;
    QAction *actExportKeyPicture = nullptr;
    QAction *actCopyPicture = nullptr;
    QAction *actUndo = nullptr;
    QAction *actRedo = nullptr;
    QAction *actSetUp = nullptr;
    QAction *actComplete = nullptr;
    QAction *actGuide = nullptr;
    QAction *actAbout = nullptr;

    // The design's measures, at the zoom the screen calls for.
    vg::DesignScale m_scale;
    std::unique_ptr<vg::RandomSource> m_random;
    vg::PuzzleDocument m_document;
    // The revision of the puzzle whose grid the display shows.
    int m_shownRevision = -1;
    // The restore whose title, size and mode the fields show; the design's fields show a new
    // puzzle's.
    int m_shownRestores = 0;
    // Whether the window's icon has been given: once its first frame is painted.
    bool m_iconGiven = false;
};
