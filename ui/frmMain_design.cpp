// The window's design: every control in its container at its design position (twips), with its
// caption, font, colours, initial state, tab order and accessible name. The workflow that drives
// the controls is in frmMain.cpp, and the opening of a saved puzzle in frmMain_open.cpp.
#include "controls.h"
#include "design.h"
#include "frmMain.h"
#include "texts.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace vg;

namespace {

// Makes the controls at the design's zoom: their positions and sizes in twips, their fonts in the
// design's points.
class Designer
{
public:
    explicit Designer(const DesignScale &scale) : m_scale(scale) { }

    QFont verdana(double points, bool bold = false) const
    {
        return font(QStringLiteral("Verdana"), points, bold);
    }
    QFont courierNew(double points, bool bold = false) const
    {
        return font(QStringLiteral("Courier New"), points, bold);
    }

    // Creates a control in its container at its design position (twips), with its name and font.
    template<typename Control>
    Control *place(QWidget *container, const char *name, int left, int top, int width, int height,
                   const QFont &font) const
    {
        auto *control = new Control(container);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(m_scale.pixels(left), m_scale.pixels(top), m_scale.pixels(width),
                             m_scale.pixels(height));
        control->setFont(font);
        return control;
    }

    QLabel *makeLabel(QWidget *container, const char *name, const QString &caption, int left,
                      int top, int width, int height, const QFont &font, const QColor &back,
                      const QColor &fore,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) const
    {
        auto *label = place<QLabel>(container, name, left, top, width, height, font);
        label->setText(caption);
        label->setWordWrap(true);
        label->setAlignment(alignment);
        label->setTextFormat(Qt::PlainText);
        SetColours(label, back, fore);
        return label;
    }

    QPushButton *makeButton(QWidget *container, const char *name, const QString &caption, int left,
                            int top, int width, int height, const QColor &back) const
    {
        auto *button
            = place<CaptionButton>(container, name, left, top, width, height, verdana(9.75, true));
        button->setScale(m_scale);
        button->setText(caption);
        SetColours(button, back);
        return button;
    }

    QGroupBox *makeFrame(QWidget *container, const char *name, const QString &caption, int left,
                         int top, int width, int height, const QFont &font,
                         const QColor &fore) const
    {
        auto *frame = place<CaptionFrame>(container, name, left, top, width, height, font);
        frame->setScale(m_scale);
        frame->setTitle(caption);
        SetColours(frame, kLightGrey, fore);
        return frame;
    }

private:
    QFont font(const QString &family, double points, bool bold) const
    {
        QFont font(family);
        font.setPointSizeF(m_scale.points(points));
        font.setBold(bold);
        // Where the family is missing, fall back on one of the same kind.
        font.setStyleHint(family == QLatin1String("Courier New") ? QFont::TypeWriter
                                                                 : QFont::SansSerif);
        return font;
    }

    DesignScale m_scale;
};

} // namespace

void frmMain::createControls(Showing showing)
{
    const Designer d(m_scale);
    // No title bar or frame: the window is the program's whole surface. On Windows it is made
    // as a dialog, which to the system is the same frameless window: Qt places a plain window
    // through a check of the graphics card (for OpenGL windows on some AMD cards), which loads
    // Direct3D and, under Wine, a software OpenGL of some 60 MB that nothing here draws with.
#ifdef Q_OS_WIN
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
#else
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
#endif
    setWindowTitle(WindowCaption());
    // A saved puzzle dropped on the window opens.
    setAcceptDrops(true);
    SetColours(this, kDarkBlue);
    if (showing == Showing::WhileMade) {
        // At its final size from the start, or the window system would be asked for two.
        setMinimumSize(m_scale.pixels(12000), menuBarHeight(m_scale) + m_scale.pixels(9000));
        showMaximized();
    }
    // The menu bar above the design, which keeps its places and sizes below it: the window gains
    // the bar's height.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    design = new QWidget(this);
    design->setObjectName(QStringLiteral("design"));
    design->setAccessibleName(kProgramName);
    design->setFixedSize(m_scale.pixels(12000), m_scale.pixels(9000));
    layout->addWidget(design, 0, Qt::AlignLeft | Qt::AlignTop);
    // The boxes, menus and dialogs that the window opens read as large as its own text, which
    // every control of the design sets for itself.
    QFont boxes = QApplication::font();
    boxes.setPointSizeF(m_scale.points(9.75));
    QApplication::setFont(boxes);

    // The instructions frame keeps the system's window text colour.
    Frame1 = d.makeFrame(design, "Frame1", QStringLiteral("Istruzioni:"), 30, 7365, 11940, 1605,
                         d.verdana(9.75), QColor());
    lbl = d.makeLabel(Frame1, "lbl", QStringLiteral("Sequenza delle operazioni:"), 135, 255, 11745,
                      1260, d.verdana(9.75), QColor(), QColor());

    cmdStart = d.makeButton(design, "cmdStart", QStringLiteral("IMPOSTA IL VERBAGRILLO"), 2430,
                            6780, 2370, 540, kGrey);
    cmdFinish = d.makeButton(design, "cmdFinish", QStringLiteral("COMPLETA LA GRIGLIA"), 4815, 6780,
                             2370, 540, kGrey);
    cmdNew = d.makeButton(design, "cmdNew", QStringLiteral("CANCELLA TUTTO"), 45, 6780, 2370, 540,
                          kGrey);
    cmdExit = d.makeButton(design, "cmdExit", QStringLiteral("ESCI"), 9585, 6780, 2370, 540, kGrey);
    cmdExport = d.makeButton(design, "cmdExport", QStringLiteral("STAMPA E SALVA"), 7200, 6780,
                             2370, 540, kGrey);
    for (QPushButton *button : {cmdStart, cmdFinish, cmdNew, cmdExport})
        button->setEnabled(false);

    cornicePuzzle = d.makeFrame(design, "cornicePuzzle", QStringLiteral("Titolo del VerbaGrillo:"),
                                5475, 30, 6495, 6690, d.verdana(9.75, true), kDarkBlue);
    TextTitolo = d.place<QLineEdit>(cornicePuzzle, "TextTitolo", 315, 330, 5850, 330,
                                    d.courierNew(12, true));
    TextTitolo->setText(kNewPuzzleTitle);
    TextTitolo->setAlignment(Qt::AlignHCenter);
    TextTitolo->setValidator(new TitleValidator(TextTitolo));
    txtWord = d.place<GridDisplay>(cornicePuzzle, "txtWord", 90, 765, 6300, 5790, d.courierNew(12));
    // The grid display shows the grid only.
    txtWord->setReadOnly(true);
    txtWord->setAcceptRichText(false);
    txtWord->setLineWrapMode(QTextEdit::NoWrap);
    txtWord->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtWord->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtWord->setFrameShape(QFrame::NoFrame);
    txtWord->document()->setDocumentMargin(0);
    SetColours(txtWord, kLightYellow);
    txtWord->hide();
    // On the frame's top edge, right of its caption, where a long phrase cannot push the grid.
    lblChiave = d.makeLabel(cornicePuzzle, "lblChiave", QString(), 2700, 0, 3700,
                            kChiaveCaptionHeightTwips, d.verdana(9.75, true), kLightGrey, kDarkRed,
                            Qt::AlignCenter);
    lblChiave->setWordWrap(false);
    // Its lines are broken where they fit, never by the label; and a phrase is never markup.
    lblChiave->setTextFormat(Qt::PlainText);
    lblChiave->hide();
    m_chiaveFont = lblChiave->font();
    // The phrase that the letters left over spell: the grid's own business until completion, so
    // first in its menu, before what a completed grid offers.
    actChiave = new QAction(kChiaveCommandCaption, this);
    actChiave->setObjectName(QStringLiteral("actChiave"));
    actChiave->setEnabled(false);
    txtWord->addAction(actChiave);
    auto *afterChiave = new QAction(this);
    afterChiave->setSeparator(true);
    txtWord->addAction(afterChiave);
    // The answer key, on screen only: in the display's context menu once the grid is completed.
    actShowSolution = new QAction(QStringLiteral("Mostra la soluzione"), this);
    actShowSolution->setObjectName(QStringLiteral("actShowSolution"));
    actShowSolution->setCheckable(true);
    actShowSolution->setEnabled(false);
    txtWord->addAction(actShowSolution);
    // The finished puzzle full screen, to play with the class at the board.
    actPlayBoard = new QAction(QStringLiteral("Gioca alla lavagna"), this);
    actPlayBoard->setObjectName(QStringLiteral("actPlayBoard"));
    actPlayBoard->setEnabled(false);
    txtWord->addAction(actPlayBoard);
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    txtWord->addAction(separator);
    actPrintSolution = new QAction(QStringLiteral("Stampa la soluzione"), this);
    actPrintSolution->setObjectName(QStringLiteral("actPrintSolution"));
    actPrintSolution->setEnabled(false);
    txtWord->addAction(actPrintSolution);
    actExportPdf = new QAction(QStringLiteral("Esporta in PDF\u2026"), this);
    actExportPdf->setObjectName(QStringLiteral("actExportPdf"));
    actExportPdf->setEnabled(false);
    txtWord->addAction(actExportPdf);
    actClassSheet = new QAction(QStringLiteral("Foglio per la classe\u2026"), this);
    actClassSheet->setObjectName(QStringLiteral("actClassSheet"));
    actClassSheet->setEnabled(false);
    txtWord->addAction(actClassSheet);
    // A saved puzzle opens with the system's open key from anywhere in the window.
    actOpen = new QAction(this);
    actOpen->setObjectName(QStringLiteral("actOpen"));
    actOpen->setShortcut(QKeySequence::Open);
    actOpen->setShortcutContext(Qt::WindowShortcut);
    addAction(actOpen);

    fraGrid = d.makeFrame(design, "fraGrid", QStringLiteral("Griglia:"), 30, 30, 5415, 1170,
                          d.verdana(9.75, true), kDarkBlue);
    // No border, no caption: only a group for the two options.
    Frame2 = d.place<QFrame>(fraGrid, "Frame2", 2040, 150, 1815, 975, d.verdana(9.75, true));
    SetColours(Frame2, kLightGrey);
    optEasy = d.place<QRadioButton>(Frame2, "optEasy", 270, 165, 1230, 300, d.verdana(9.75, true));
    optEasy->setText(QStringLiteral("Facile"));
    optEasy->setToolTip(QStringLiteral("No diagonal words"));
    optEasy->setChecked(true);
    SetColours(optEasy, kLightGrey, kDarkBlue);
    optHard = d.place<QRadioButton>(Frame2, "optHard", 270, 510, 1230, 300, d.verdana(9.75, true));
    optHard->setText(QStringLiteral("Difficile"));
    SetColours(optHard, kLightGrey, kDarkBlue);
    // Their circles grow with their captions.
    auto *indicators = new ZoomedIndicators(m_scale);
    indicators->setParent(this);
    for (QRadioButton *option : {optEasy, optHard})
        option->setStyle(indicators);

    txtGridRows
        = d.place<QLineEdit>(fraGrid, "txtGridRows", 1080, 270, 720, 285, d.courierNew(12, true));
    txtGridCol
        = d.place<QLineEdit>(fraGrid, "txtGridCol", 1080, 555, 720, 285, d.courierNew(12, true));
    for (QLineEdit *field : {txtGridRows, txtGridCol}) {
        field->setText(QString::number(kMaxGridSize));
        field->setAlignment(Qt::AlignHCenter);
    }
    lblLabel1[5]
        = d.makeLabel(fraGrid, "lblLabel1_5",
                      QStringLiteral("(Min %1 Max %2)").arg(kMinGridSize).arg(kMaxGridSize), 180,
                      885, 1560, 195, d.verdana(8.25, true), kLightGrey, kDarkRed);
    lblDisponibilita
        = d.makeLabel(fraGrid, "lblDisponibilita", QStringLiteral("Colonne"), 4200, 780, 840, 285,
                      d.courierNew(12, true), kWhite, kBlack, Qt::AlignCenter);
    lblDisponibilita->setFrameShape(QFrame::Box);
    lblDisponibilita->setWordWrap(false);
    lblLabel1[4] = d.makeLabel(fraGrid, "lblLabel1_4", QStringLiteral("Caratteri disponibili:"),
                               3930, 225, 1350, 495, d.verdana(9.75, true), kLightGrey, kDarkRed,
                               Qt::AlignHCenter | Qt::AlignTop);
    lblLabel1[1] = d.makeLabel(fraGrid, "lblLabel1_1", QStringLiteral("Colonne"), 120, 585, 885,
                               240, d.verdana(9.75, true), kLightGrey, kDarkBlue);
    lblLabel1[0] = d.makeLabel(fraGrid, "lblLabel1_0", QStringLiteral("Righe"), 135, 285, 600, 240,
                               d.verdana(9.75, true), kLightGrey, kDarkBlue);

    fraInputWord = d.makeFrame(design, "fraInputWord", QStringLiteral("Immissione parole:"), 30,
                               1245, 5415, 5460, d.verdana(9.75, true), kDarkBlue);
    cmdRemove
        = d.makeButton(fraInputWord, "cmdRemove", QStringLiteral("CANCELLA LA PAROLA SELEZIONATA"),
                       3150, 4500, 2175, 840, kLightGrey);
    cmdRemove->setEnabled(false);
    lstInputWord = d.place<QListWidget>(fraInputWord, "lstInputWord", 120, 705, 2955, 4650,
                                        d.courierNew(12));
    lstInputWord->setSelectionMode(QAbstractItemView::SingleSelection);
    lstInputWord->installEventFilter(this);
    txtInputWord
        = d.place<QLineEdit>(fraInputWord, "txtInputWord", 120, 300, 2955, 315, d.courierNew(12));
    m_entryTip = QStringLiteral("Scrivi una parola e premi INVIO");
    txtInputWord->setToolTip(m_entryTip);
    SetColours(txtInputWord, kLightYellow);
    {
        // Closed, it looks as the style's closed fields do, not yellow as one that takes words;
        // what it says in place of a word reads as a field's hint does, not faded further.
        const QPalette system = QApplication::palette(txtInputWord);
        QPalette palette = txtInputWord->palette();
        palette.setColor(QPalette::Disabled, QPalette::Base,
                         system.color(QPalette::Disabled, QPalette::Window));
        palette.setColor(QPalette::Disabled, QPalette::PlaceholderText,
                         system.color(QPalette::Active, QPalette::PlaceholderText));
        txtInputWord->setPalette(palette);
    }
    txtInputWord->installEventFilter(this);
    lblNumeroParole3 = d.makeLabel(fraInputWord, "lblNumeroParole3", QStringLiteral("parole"), 3105,
                                   2250, 2160, 240, d.verdana(9.75, true), kLightGrey, kDarkBlue,
                                   Qt::AlignHCenter | Qt::AlignTop);
    lblNumeroParole = d.makeLabel(fraInputWord, "lblNumeroParole", QStringLiteral("0"), 3120, 2055,
                                  2160, 225, d.verdana(9.75, true), kLightGrey, kDarkBlue,
                                  Qt::AlignHCenter | Qt::AlignTop);
    lblNumeroParole1 = d.makeLabel(
        fraInputWord, "lblNumeroParole1", QStringLiteral("Nella lista ci sono"), 3135, 1845, 2160,
        225, d.verdana(9.75, true), kLightGrey, kDarkBlue, Qt::AlignHCenter | Qt::AlignTop);
    lblLabel1[6]
        = d.makeLabel(fraInputWord, "lblLabel1_6",
                      QStringLiteral("Per cancellare una parola dalla lista, prima cliccala "
                                     "con il mouse, poi premi questo pulsante:"),
                      3150, 3330, 2160, 1065, d.verdana(8.25, true), kLightGrey, kDarkRed,
                      Qt::AlignHCenter | Qt::AlignTop);
    lblLabel1[2] = d.makeLabel(fraInputWord, "lblLabel1_2",
                               QStringLiteral("Scrivi una parola nella riga gialla, poi premi il "
                                              "tasto INVIO."),
                               3165, 300, 2160, 645, d.verdana(8.25, true), kLightGrey, kDarkRed,
                               Qt::AlignHCenter | Qt::AlignTop);

    // Tab enters the group of options at the selected one (the arrow keys move within it), so
    // only that one takes the focus from the keyboard.
    const auto tabToSelectedOption = [this] {
        for (QRadioButton *option : {optEasy, optHard})
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(optEasy, &QRadioButton::toggled, this, tabToSelectedOption);
    tabToSelectedOption();

    // These labels take the size of their caption, in whatever font stands in for Verdana.
    for (const int i : {5, 1, 0}) {
        lblLabel1[i]->setWordWrap(false);
        lblLabel1[i]->adjustSize();
    }

    // Screen readers name a text box, a list or a group by the caption beside it; buttons,
    // labels and frames by their own.
    const std::pair<QWidget *, QString> accessibleNames[] = {
        {txtGridRows, lblLabel1[0]->text()},
        {txtGridCol, lblLabel1[1]->text()},
        {Frame2, QStringLiteral("Difficoltà")},
        {txtInputWord, QStringLiteral("Immissione parole")},
        {lstInputWord, QStringLiteral("Lista delle parole")},
        {TextTitolo, QStringLiteral("Titolo del VerbaGrillo")},
        {txtWord, QStringLiteral("Griglia del VerbaGrillo")},
    };
    for (const auto &[control, name] : accessibleNames)
        control->setAccessibleName(name);
    lblDisponibilita->setAccessibleDescription(lblLabel1[4]->text());

    createMenus();
    layout->setMenuBar(menuBar);
    setMinimumSize(design->width(), menuBar->sizeHint().height() + design->height());
    // Made inside a window already on show, they wait to be shown; their own children, made
    // while they were hidden, come with them.
    if (isVisible()) {
        design->show();
        menuBar->show();
    }
}

void frmMain::setUpTabOrder()
{
    // By tab index, across containers; labels and frames never take the focus.
    QWidget *const chain[]
        = {txtGridRows, txtInputWord, lstInputWord, cmdRemove,  txtWord,    cmdExport, cmdExit,
           cmdNew,      cmdFinish,    cmdStart,     TextTitolo, txtGridCol, optHard,   optEasy};
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}
