#include "classsheetdialog.h"

#include "messagebox.h"
#include "printing.h"
#include "puzzlefile.h"
#include "settings.h"
#include "texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace vg;

namespace {

const QString kVersionsKey = QStringLiteral("classSheet/versions");
const QString kLargePrintKey = QStringLiteral("classSheet/largePrint");
const QString kNameLineKey = QStringLiteral("classSheet/nameLine");
const QString kForwardOnlyKey = QStringLiteral("classSheet/forwardOnly");
const QString kWordCountOnlyKey = QStringLiteral("classSheet/wordCountOnly");
// Long enough for a second digit typed in the versions' field.
constexpr int kPreviewDelayMs = 300;
// The pages the preview holds at a time, around the one in view: Qt's preview draws every page it
// holds before it shows one, and a set of 80 pages would keep the teacher waiting at each click.
constexpr int kPreviewPages = 6;

} // namespace

ClassSheetDialog::ClassSheetDialog(const PuzzleDocument &document, RandomSource &random,
                                   QWidget *parent)
    : QDialog(parent), m_document(document), m_versions(document.puzzle(), random),
      m_previewPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("ClassSheetDialog"));
    setWindowTitle(kClassSheetTitle);
    m_previewPrinter->setPageLayout(DefaultPageLayout());
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(kPreviewDelayMs);
    // Between events, so that the dialog answers while the set is made.
    m_versionMaker = new QTimer(this);
    m_versionMaker->setInterval(0);
    createControls();
    loadChoices();
    for (QCheckBox *box : {chkLargePrint, chkNameLine})
        connect(box, &QCheckBox::toggled, this, &ClassSheetDialog::choicesChanged);
    connect(optForwardOnly, &QRadioButton::toggled, this, &ClassSheetDialog::choicesChanged);
    connect(spnVersions, &QSpinBox::valueChanged, this, &ClassSheetDialog::choicesChanged);
    connect(cboWordList, &QComboBox::currentIndexChanged, this, &ClassSheetDialog::choicesChanged);
    connect(m_previewTimer, &QTimer::timeout, this, [this] { goToPage(m_page, true); });
    // A count confirmed (Tab, a click elsewhere) has no second digit coming: it shows at once.
    connect(spnVersions, &QSpinBox::editingFinished, this, [this] {
        if (m_previewTimer->isActive()) {
            m_previewTimer->stop();
            goToPage(m_page, true);
        }
    });
    connect(m_versionMaker, &QTimer::timeout, this, [this] {
        const ClassSheetOptions chosen = options();
        if (!m_versions.makeNext(chosen.versions, chosen.forwardOnly))
            m_versionMaker->stop();
    });
    connect(preview, &QPrintPreviewWidget::paintRequested, this, &ClassSheetDialog::drawPreview);
    connect(preview, &QPrintPreviewWidget::previewChanged, this, &ClassSheetDialog::showPage);
    connect(cmdPreviousPage, &QPushButton::clicked, this, [this] { goToPage(m_page - 1); });
    connect(cmdNextPage, &QPushButton::clicked, this, [this] { goToPage(m_page + 1); });
    connect(cmdFitPage, &QPushButton::clicked, preview, &QPrintPreviewWidget::fitInView);
    connect(cmdZoomIn, &QPushButton::clicked, preview, [this] { preview->zoomIn(); });
    connect(cmdZoomOut, &QPushButton::clicked, preview, [this] { preview->zoomOut(); });
    connect(cmdPrint, &QPushButton::clicked, this, &ClassSheetDialog::printClicked);
    connect(cmdExportPdf, &QPushButton::clicked, this, &ClassSheetDialog::exportClicked);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

ClassSheetDialog::~ClassSheetDialog()
{
    // The preview holds pages drawn on the printer, which goes before the dialog's children.
    m_previewView = nullptr;
    delete preview;
}

std::unique_ptr<QSettings> ClassSheetDialog::settings()
{
    return ProgramSettings();
}

void ClassSheetDialog::createControls()
{
    spnVersions = new QSpinBox(this);
    spnVersions->setObjectName(QStringLiteral("spnVersions"));
    spnVersions->setRange(1, kMaxVersions);
    chkLargePrint = new QCheckBox(QStringLiteral("&Caratteri grandi"), this);
    chkLargePrint->setObjectName(QStringLiteral("chkLargePrint"));
    chkNameLine = new QCheckBox(QStringLiteral("&Riga per nome, classe e data"), this);
    chkNameLine->setObjectName(QStringLiteral("chkNameLine"));

    auto *directions = new QGroupBox(kDirectionsCaption, this);
    optAsMode = new QRadioButton(m_document.puzzle().gridEasy()
                                     ? QStringLiteral("Co&me nel VerbaGrillo: facile")
                                     : QStringLiteral("Co&me nel VerbaGrillo: difficile"),
                                 directions);
    optAsMode->setObjectName(QStringLiteral("optAsMode"));
    optForwardOnly = new QRadioButton(
        QStringLiteral("Solo in &avanti: da sinistra a destra e dall'alto in basso"), directions);
    optForwardOnly->setObjectName(QStringLiteral("optForwardOnly"));
    auto *directionsLayout = new QVBoxLayout(directions);
    directionsLayout->addWidget(optAsMode);
    directionsLayout->addWidget(optForwardOnly);

    auto *choices = new QFormLayout;
    choices->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto *versionsLabel = new QLabel(QStringLiteral("&Versioni diverse:"), this);
    versionsLabel->setBuddy(spnVersions);
    choices->addRow(versionsLabel, spnVersions);
    choices->addRow(chkLargePrint);
    choices->addRow(chkNameLine);
    choices->addRow(directions);
    cboWordList = new QComboBox(this);
    cboWordList->setObjectName(QStringLiteral("cboWordList"));
    cboWordList->addItems({kWordListShownChoice, kWordCountOnlyChoice});
    auto *wordListLabel = new QLabel(kWordListCaption, this);
    wordListLabel->setBuddy(cboWordList);
    choices->addRow(wordListLabel, cboWordList);
    lblVersionOne = new QLabel(this);
    lblVersionOne->setObjectName(QStringLiteral("lblVersionOne"));
    lblVersionOne->setWordWrap(true);
    choices->addRow(lblVersionOne);

    cmdPrint = new QPushButton(QStringLiteral("&Stampa\u2026"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdExportPdf = new QPushButton(QStringLiteral("&Esporta in PDF\u2026"), this);
    cmdExportPdf->setObjectName(QStringLiteral("cmdExportPdf"));
    cmdClose = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(cmdPrint, QDialogButtonBox::ActionRole);
    buttons->addButton(cmdExportPdf, QDialogButtonBox::ActionRole);
    buttons->addButton(cmdClose, QDialogButtonBox::RejectRole);
    // Enter in the versions' field takes the number; it starts nothing.
    for (QPushButton *button : {cmdPrint, cmdExportPdf, cmdClose})
        button->setAutoDefault(false);

    auto *left = new QVBoxLayout;
    left->addLayout(choices);
    left->addStretch();

    preview = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setZoomMode(QPrintPreviewWidget::FitInView);
    const int line = fontMetrics().height();
    m_previewView = preview->findChild<QGraphicsView *>();
    if (m_previewView) {
        m_previewView->installEventFilter(this);
        m_previewView->viewport()->installEventFilter(this);
    }
    const auto pageButton = [this, line](const QString &caption, const char *name,
                                         const QString &tip = {}) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        if (!tip.isEmpty()) {
            // A sign for a caption: the button as narrow as its sign reads.
            button->setToolTip(tip);
            button->setAccessibleName(tip);
            button->setFixedWidth(button->fontMetrics().horizontalAdvance(caption) + 2 * line);
        }
        return button;
    };
    cmdPreviousPage = pageButton(kPreviousPageCaption, "cmdPreviousPage", kPreviousPageTip);
    cmdNextPage = pageButton(kNextPageCaption, "cmdNextPage", kNextPageTip);
    lblPage = new QLabel(this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setAlignment(Qt::AlignCenter);
    // As wide as the widest it says, so that the buttons beside it stay put.
    lblPage->setMinimumWidth(lblPage->fontMetrics().horizontalAdvance(
                                 PreviewPageText(2 * kMaxVersions, 2 * kMaxVersions))
                             + line);
    cmdFitPage = pageButton(kFitPageCaption, "cmdFitPage");
    cmdZoomOut = pageButton(kZoomOutCaption, "cmdZoomOut", kZoomOutTip);
    cmdZoomIn = pageButton(kZoomInCaption, "cmdZoomIn", kZoomInTip);
    auto *pages = new QHBoxLayout;
    pages->addWidget(cmdPreviousPage);
    pages->addWidget(lblPage);
    pages->addWidget(cmdNextPage);
    pages->addStretch();
    pages->addWidget(cmdFitPage);
    pages->addWidget(cmdZoomOut);
    pages->addWidget(cmdZoomIn);
    auto *right = new QVBoxLayout;
    right->addLayout(pages);
    right->addWidget(preview, 1);

    auto *top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right, 2);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(buttons);
    // The dialog asks for a page of 22 lines by 30, which reads best, and the screen gives it
    // what it has; the least it takes is a page of 12 by 16, which still reads.
    preview->setMinimumSize(22 * line, 30 * line);
    resize(sizeHint());
    preview->setMinimumSize(12 * line, 16 * line);
}

void ClassSheetDialog::loadChoices()
{
    const std::unique_ptr<QSettings> kept = settings();
    const ClassSheetOptions defaults;
    spnVersions->setValue(kept->value(kVersionsKey, defaults.versions).toInt());
    chkLargePrint->setChecked(kept->value(kLargePrintKey, defaults.largePrint).toBool());
    chkNameLine->setChecked(kept->value(kNameLineKey, defaults.nameLine).toBool());
    const bool forwardOnly = kept->value(kForwardOnlyKey, defaults.forwardOnly).toBool();
    optForwardOnly->setChecked(forwardOnly);
    optAsMode->setChecked(!forwardOnly);
    cboWordList->setCurrentIndex(
        kept->value(kWordCountOnlyKey, defaults.wordCountOnly).toBool() ? 1 : 0);
    lblVersionOne->setText(forwardOnly ? kVersionOneForwardNote : kVersionOneAsModeNote);
}

ClassSheetOptions ClassSheetDialog::options() const
{
    return {spnVersions->value(), chkLargePrint->isChecked(), chkNameLine->isChecked(),
            optForwardOnly->isChecked(), cboWordList->currentIndex() == 1};
}

void ClassSheetDialog::choicesChanged()
{
    const ClassSheetOptions chosen = options();
    const std::unique_ptr<QSettings> kept = settings();
    kept->setValue(kVersionsKey, chosen.versions);
    kept->setValue(kLargePrintKey, chosen.largePrint);
    kept->setValue(kNameLineKey, chosen.nameLine);
    kept->setValue(kForwardOnlyKey, chosen.forwardOnly);
    kept->setValue(kWordCountOnlyKey, chosen.wordCountOnly);
    lblVersionOne->setText(chosen.forwardOnly ? kVersionOneForwardNote : kVersionOneAsModeNote);
    // A box ticked shows at once; a number typed may have a second digit coming.
    m_previewTimer->start(sender() == spnVersions ? kPreviewDelayMs : 0);
}

void ClassSheetDialog::drawPreview(QPrinter *printer)
{
    const ClassSheetOptions chosen = options();
    const int count = std::clamp(chosen.versions, 1, kMaxVersions);
    m_pages = 2 * count;
    m_page = std::clamp(m_page, 1, m_pages);
    m_firstPage = (m_page - 1) / kPreviewPages * kPreviewPages;
    // Only the versions the pages in view show are waited for; those made once are kept, until
    // the directions change.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<Puzzle> versions
        = m_versions.versions(VersionsShown(count, kPreviewPages, m_firstPage), chosen.forwardOnly);
    QApplication::restoreOverrideCursor();
    DrawClassSet(versions, chosen, *printer, printer->resolution(), kPreviewPages, m_firstPage,
                 count);
    // The rest are made while the teacher looks, so that printing does not wait for them; not
    // past a version the chiave left unmade, whose search would run again.
    if (UnmadeVersions(versions).isEmpty())
        m_versionMaker->start();
    else
        m_versionMaker->stop();
}

void ClassSheetDialog::goToPage(int page, bool redraw)
{
    m_page = std::clamp(page, 1, std::max(m_pages, 1));
    if (redraw || m_pages == 0 || (m_page - 1) / kPreviewPages * kPreviewPages != m_firstPage) {
        // Until the page is set, what the preview reports is the page it had.
        m_redrawing = true;
        preview->updatePreview();
        m_redrawing = false;
    }
    preview->setCurrentPage(m_page - m_firstPage);
    showPage();
}

void ClassSheetDialog::showPage()
{
    if (m_redrawing)
        return;
    // Scrolled to in the preview, another of the pages it holds.
    if (preview->pageCount() > 0)
        m_page = m_firstPage + std::clamp(preview->currentPage(), 1, preview->pageCount());
    lblPage->setText(m_pages > 0 ? PreviewPageText(m_page, m_pages) : QString());
    cmdPreviousPage->setEnabled(m_page > 1);
    cmdNextPage->setEnabled(m_page < m_pages);
}

bool ClassSheetDialog::leafOn(bool forwards)
{
    QScrollBar *bar = m_previewView->verticalScrollBar();
    const int held = preview->pageCount();
    if (forwards) {
        if (bar->value() < bar->maximum() || m_firstPage + held >= m_pages)
            return false;
        goToPage(m_firstPage + held + 1);
    } else {
        if (bar->value() > bar->minimum() || m_firstPage == 0)
            return false;
        // The page before, seen from its foot as a scroll back reaches it.
        goToPage(m_firstPage);
        bar->setValue(bar->maximum());
    }
    return true;
}

bool ClassSheetDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && m_previewView && watched == m_previewView->viewport()) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const int delta
            = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->pixelDelta().y();
        // With a modifier the wheel scrolls sideways or zooms; a touchpad's flick running on
        // after the fingers left stops at the pages' end, as a hand's turn would not.
        if (delta != 0 && wheel->modifiers() == Qt::NoModifier
            && wheel->phase() != Qt::ScrollMomentum && leafOn(delta < 0))
            return true;
    } else if (event->type() == QEvent::KeyPress && m_previewView && watched == m_previewView) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_PageDown:
        case Qt::Key_Down:
            if (leafOn(true))
                return true;
            break;
        case Qt::Key_PageUp:
        case Qt::Key_Up:
            if (leafOn(false))
                return true;
            break;
        // The set's ends, not those of the pages held.
        case Qt::Key_Home: goToPage(1); return true;
        case Qt::Key_End: goToPage(m_pages); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<std::vector<Puzzle>> ClassSheetDialog::versionsToPutOut()
{
    // The rest of the set is made here at once: made between events, it would go on behind the
    // boxes, in their own event loops.
    m_versionMaker->stop();
    if (const std::optional<Report> missing = m_document.titleProblem()) {
        ShowReport(this, missing);
        return std::nullopt;
    }
    const ClassSheetOptions chosen = options();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<Puzzle> versions = m_versions.versions(chosen.versions, chosen.forwardOnly);
    QApplication::restoreOverrideCursor();
    if (const std::optional<Report> unmade = m_document.classSetProblem(versions)) {
        ShowReport(this, unmade);
        return std::nullopt;
    }
    if (!AskAll(this, m_document.questionsBeforeClassSet(versions, chosen.forwardOnly)))
        return std::nullopt;
    return versions;
}

void ClassSheetDialog::printClicked()
{
    const std::optional<std::vector<Puzzle>> versions = versionsToPutOut();
    if (!versions)
        return;
    // Without a printer the system's print dialog may not even open (Windows): say why nothing
    // comes, and what does.
    if (!AnyPrinter()) {
        ShowMessage(this, NoPrinterText(), QMessageBox::Warning, QMessageBox::Ok);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The paper of every other sheet, which the dialog shows first; the user may change it there.
    printer.setPageLayout(DefaultPageLayout());
    printer.setDocName(m_document.puzzle().title());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Stampa"));
    // The set goes out whole: sheets and keys in their order.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    ShowReport(this, m_document.printClassSet(*versions, options(), printer));
}

void ClassSheetDialog::exportClicked()
{
    const std::optional<std::vector<Puzzle>> versions = versionsToPutOut();
    if (!versions)
        return;
    if (const std::optional<QString> path
        = AskPdfPath(this, m_document.folder(),
                     FileNameOf(m_document.puzzle().title()) + QStringLiteral(" - classe.pdf")))
        ShowReport(this, m_document.exportClassSet(*path, *versions, options()));
}
