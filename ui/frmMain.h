#pragma once

#include "entry.h"
#include "grid.h"
#include "placement.h"
#include "puzzlefile.h"
#include "random.h"

#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The program's one window. It holds every control and the state of the puzzle being made; the
// workflow's stage is nothing but the enabled and visible flags of the controls.
class frmMain : public QWidget
{
    Q_OBJECT

public:
    // random: where placement and completion draw from; a clock-seeded generator when null.
    // puzzleFolder: where print-and-save writes the puzzle files, ending with "/".
    explicit frmMain(std::unique_ptr<vg::RandomSource> random = {},
                     QString puzzleFolder = vg::DefaultPuzzleFolder(), QWidget *parent = nullptr);
    ~frmMain() override;

    // The word list operations: "SORT" (placement order into sWords), "DELETE" (the selected
    // word), "CLEAR" (every word). The mode is compared after upper-casing; any other mode does
    // nothing.
    void ListBoxControl(const QString &sMode);

    // The solution of the puzzle as it stands: the grid before the random letters.
    const vg::Grid &solution() const { return sGridTemp; }
    const QStringList &placementList() const { return sWords; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The design (frmMain_design.cpp): the controls and the tab order.
    void createControls();
    void setUpTabOrder();
    // The workflow: the handlers of the controls' events, and the start-up state.
    void connectWorkflow();
    void load();

    // Size fields
    void gridFieldChanged(QLineEdit *field, QLineEdit *other);
    void gridFieldLeft(QLineEdit *field);
    void applySizeRule();
    long long gridCells() const;
    // Fixes the grid size while the list holds words (locked), or opens it again.
    void lockSizeFields(bool locked);

    // Word entry and list
    void inputWordEntered();
    // Lists an accepted word; false when it used the available characters up.
    bool acceptWord(const vg::WordEntry &entry);
    void inputWordListClicked();
    void removeClicked();
    QListWidgetItem *insertSorted(const QString &word);
    QStringList listedWords() const;
    // A listed word that is not in the grid reads dark red and italic, and its tooltip says why.
    void markNotInGrid(QListWidgetItem &item, bool notInGrid);
    // Marks the words the run left out, and only those; returns them in list order.
    QStringList markUnplacedWords(const vg::PlacementRun &run);
    void showWordCount(int count);
    // The only writer of lblDisponibilita: the count, never below 0, on red while entry is
    // stopped because it is used up.
    void showAvailable();

    // Commands
    void startClicked();
    void finishClicked();
    void newClicked();
    // Clear-all answered Yes: the list emptied, the size open again, the counts as at start-up.
    void backToStart();
    void exitClicked();
    void exportClicked();
    void SalvaPuzzle();

    void ShowWordOnWordText();
    void ShowFinishedWord();
    // The answer key on the display: placed letters bold, the fill grey; or the plain grid.
    void showSolution(bool shown);
    // Unchecks and disables the answer key, before set-up or clear-all rewrites the display.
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
    QTextEdit *txtWord = nullptr;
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
    QTextEdit *rtf = nullptr;
    QAction *actShowSolution = nullptr;

    // Window state
    vg::Grid sGrid;
    vg::Grid sGridTemp;
    QStringList sWords;
    int iGridRows = 0; // size readings: 16-bit range
    int iGridCols = 0;
    // Cells less the letters of the listed words. Wide, so an absurd size typed into a field
    // shows its exact count instead of a wrapped one.
    long long iAvailableChars = 0;

    std::unique_ptr<vg::RandomSource> m_random;
    QString m_puzzleFolder;
};
