#pragma once

#include "classsheet.h"
#include "puzzledocument.h"
#include "random.h"

#include <QDialog>
#include <QSettings>

#include <memory>
#include <optional>
#include <vector>

class QAbstractScrollArea;
class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;

// "Foglio per la classe": the choices for a class set of the puzzle on show, a live preview of
// its every page (with the pages to leaf through and a zoom), and the ways out: the system's
// print dialog, or one PDF. The choices are remembered between runs.
class ClassSheetDialog : public QDialog
{
    Q_OBJECT

public:
    // random: where the new versions draw from.
    ClassSheetDialog(const vg::PuzzleDocument &document, vg::RandomSource &random,
                     QWidget *parent = nullptr);
    ~ClassSheetDialog() override;

    vg::ClassSheetOptions options() const;

    // Where the choices are kept between runs.
    static std::unique_ptr<QSettings> settings();

protected:
    // The preview's wheel and keys go on past the pages it holds; Home and End go to the set's
    // first and last pages.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void loadChoices();
    // A choice changed: it is remembered and the preview redrawn soon after.
    void choicesChanged();
    // The set as it stands on the preview's printer: the versions it will print.
    void drawPreview(QPrinter *printer);
    // Shows the page of the set (from 1), the preview drawn again around it when it holds other
    // pages, or when the choices changed (redraw).
    void goToPage(int page, bool redraw = false);
    // The page shown and the pages there are, and where the buttons can go.
    void showPage();
    // Scrolled on at the end of the pages the preview holds (forwards or back): the pages beyond
    // are drawn and shown. False when there are none that way, or the preview is not at its end.
    bool leafOn(bool forwards);
    void printClicked();
    void exportClicked();
    // The versions to put out, once the title is there and the user said yes to every question;
    // nothing otherwise.
    std::optional<std::vector<vg::Puzzle>> versionsToPutOut();

    const vg::PuzzleDocument &m_document;
    vg::ClassVersions m_versions;
    std::unique_ptr<QPrinter> m_previewPrinter;
    // While the user still changes a choice (types "40" in the field, say), the preview waits.
    QTimer *m_previewTimer = nullptr;
    // Makes the rest of the set a version at a time while the user looks at its first pages.
    QTimer *m_versionMaker = nullptr;
    // The set's pages, the one in view (from 1), and the first the preview holds (from 0).
    int m_pages = 0;
    int m_page = 1;
    int m_firstPage = 0;
    bool m_redrawing = false;

    // Owned by Qt's parent tree.
    QSpinBox *spnVersions = nullptr;
    QCheckBox *chkLargePrint = nullptr;
    QCheckBox *chkNameLine = nullptr;
    QRadioButton *optAsMode = nullptr;
    QRadioButton *optForwardOnly = nullptr;
    QComboBox *cboWordList = nullptr;
    QLabel *lblVersionOne = nullptr;
    QPrintPreviewWidget *preview = nullptr;
    // The preview's own view, which scrolls its pages.
    QAbstractScrollArea *m_previewView = nullptr;
    QPushButton *cmdPreviousPage = nullptr;
    QPushButton *cmdNextPage = nullptr;
    QLabel *lblPage = nullptr;
    QPushButton *cmdFitPage = nullptr;
    QPushButton *cmdZoomIn = nullptr;
    QPushButton *cmdZoomOut = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExportPdf = nullptr;
    QPushButton *cmdClose = nullptr;
};
