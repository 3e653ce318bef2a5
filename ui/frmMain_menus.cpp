// The menu bar: every command of the window in one place, with the usual shortcuts. Its entries
// are the buttons' and the grid menu's twins, enabled from the same table as they are.
#include "frmMain.h"

#include "guide.h"
#include "messagebox.h"
#include "recentpuzzles.h"
#include "settings.h"
#include "texts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

using namespace vg;

namespace {

// The bar's menus, from left to right.
const QString kMenuTitles[] = {QStringLiteral("&File"), QStringLiteral("&Modifica"),
                               QStringLiteral("&Griglia"), QStringLiteral("&Aiuto")};

// The bar reads a little smaller than the design's buttons, as a desktop's bars do, and grows with
// the design; its menus read as large as the window's text, as the grid's menu does.
QFont menuFont(const DesignScale &scale)
{
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(scale.points(8.25));
    return font;
}

// The window's own blue is the design's background; the bar looks as the system's bars do. Every
// role is set, or the bar would take the window's.
QPalette systemPalette(const QWidget *widget)
{
    const QPalette system = QApplication::palette(widget);
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(g, r, system.brush(g, r));
        }
    }
    return palette;
}

QAction *addEntry(QMenu *menu, const char *name, const QString &text,
                  const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

} // namespace

int frmMain::menuBarHeight(const DesignScale &scale)
{
    // As the bar lays out its one row of titles, from the font's and the style's measures alone:
    // the zoom is chosen before the window has any widget, and making a bar for each zoom tried
    // slowed the start.
    const QStyle *style = QApplication::style();
    const QFontMetrics metrics(menuFont(scale));
    int items = 0;
    for (const QString &title : kMenuTitles) {
        QStyleOptionMenuItem item;
        item.menuItemType = QStyleOptionMenuItem::Normal;
        item.checkType = QStyleOptionMenuItem::NotCheckable;
        item.state = QStyle::State_Enabled;
        item.text = title;
        item.fontMetrics = metrics;
        const QSize text = metrics.size(Qt::TextShowMnemonic, title);
        item.rect = QRect(QPoint(), text);
        items = std::max(
            items, style->sizeFromContents(QStyle::CT_MenuBarItem, &item, text, nullptr).height());
    }
    const int edges = 2 * style->pixelMetric(QStyle::PM_MenuBarPanelWidth)
                    + 2 * style->pixelMetric(QStyle::PM_MenuBarVMargin)
                    + style->styleHint(QStyle::SH_MainWindow_SpaceBelowMenuBar);
    QStyleOptionMenuItem bar;
    bar.menuItemType = QStyleOptionMenuItem::Normal;
    bar.checkType = QStyleOptionMenuItem::NotCheckable;
    return style->sizeFromContents(QStyle::CT_MenuBar, &bar, QSize(0, items + edges), nullptr)
        .height();
}

void frmMain::createMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setAccessibleName(QStringLiteral("Menu"));
    menuBar->setFont(menuFont(m_scale));
    menuBar->setPalette(systemPalette(menuBar));

    QMenu *file = menuBar->addMenu(kMenuTitles[0]);
    actNew = addEntry(file, "actNew", QStringLiteral("Nuovo"), QKeySequence::New);
    actOpen->setText(QStringLiteral("Apri\u2026"));
    file->addAction(actOpen);
    mnuRecent = file->addMenu(QStringLiteral("Apri recenti"));
    mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
    mnuRecent->setAccessibleName(mnuRecent->title());
    file->addSeparator();
    actPrintAndSave
        = addEntry(file, "actPrintAndSave", QStringLiteral("Stampa e salva"), QKeySequence::Print);
    file->addAction(actExportPdf);
    actExportPicture = addEntry(file, "actExportPicture", kExportPictureCaption);
    actExportKeyPicture = addEntry(file, "actExportKeyPicture", kExportKeyPictureCaption);
    file->addSeparator();
    // Ctrl+Q on every system: Windows has no standard key of its own besides Alt+F4.
    actQuit = addEntry(file, "actQuit", QStringLiteral("Esci"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *edit = menuBar->addMenu(kMenuTitles[1]);
    // Every binding the system has, not only its first; and Ripeti on both keys that office
    // programs answer, whichever the system counts as its own.
    actUndo = addEntry(edit, "actUndo", QStringLiteral("Annulla"));
    actUndo->setShortcuts(QKeySequence::Undo);
    actRedo = addEntry(edit, "actRedo", QStringLiteral("Ripeti"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        if (!redoKeys.contains(key))
            redoKeys << key;
    }
    actRedo->setShortcuts(redoKeys);
    edit->addSeparator();
    // Ctrl+C alone belongs to the fields' text.
    actCopyPicture = addEntry(edit, "actCopyPicture", kCopyPictureCaption,
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

    QMenu *grid = menuBar->addMenu(kMenuTitles[2]);
    actSetUp = addEntry(grid, "actSetUp", QStringLiteral("Imposta"));
    actComplete = addEntry(grid, "actComplete", QStringLiteral("Completa"));
    grid->addAction(actChiave);
    grid->addSeparator();
    grid->addAction(actShowSolution);
    grid->addAction(actPrintSolution);
    grid->addSeparator();
    grid->addAction(actClassSheet);
    grid->addAction(actPlayBoard);

    QMenu *help = menuBar->addMenu(kMenuTitles[3]);
    actGuide = addEntry(help, "actGuide", QStringLiteral("Guida"), QKeySequence::HelpContents);
    actAbout = addEntry(help, "actAbout", AboutTitleText());

    // The bar's menus stay, unlike the grid's, which goes once closed: their entries may open a
    // box or a dialog at once, as in any program.
    connect(actNew, &QAction::triggered, this, &frmMain::newClicked);
    connect(mnuRecent, &QMenu::aboutToShow, this, &frmMain::fillRecentMenu);
    connect(actPrintAndSave, &QAction::triggered, this, &frmMain::exportClicked);
    connect(actQuit, &QAction::triggered, this, &QWidget::close);
    connect(actSetUp, &QAction::triggered, this, &frmMain::startClicked);
    connect(actComplete, &QAction::triggered, this, &frmMain::finishClicked);
    connect(actUndo, &QAction::triggered, this, [this] { takeBack(&PuzzleDocument::undo); });
    connect(actRedo, &QAction::triggered, this, [this] { takeBack(&PuzzleDocument::redo); });
    // Queued, as every entry that opens a box or a dialog.
    connect(
        actExportPicture, &QAction::triggered, this, [this] { exportPictureClicked(false); },
        Qt::QueuedConnection);
    connect(
        actExportKeyPicture, &QAction::triggered, this, [this] { exportPictureClicked(true); },
        Qt::QueuedConnection);
    connect(actCopyPicture, &QAction::triggered, this, &frmMain::copyPictureClicked,
            Qt::QueuedConnection);
    connect(actGuide, &QAction::triggered, this, &frmMain::guideClicked);
    connect(actAbout, &QAction::triggered, this, &frmMain::aboutClicked);
}

void frmMain::showMenus(const ControlStates &states)
{
    actNew->setEnabled(states.clearAll);
    actPrintAndSave->setEnabled(states.printAndSave);
    actSetUp->setEnabled(states.setUp);
    actComplete->setEnabled(states.complete);
    // A picture of a finished grid only, as the PDF.
    for (QAction *picture : {actExportPicture, actExportKeyPicture, actCopyPicture})
        picture->setEnabled(states.answerKey);
    actUndo->setEnabled(m_document.canUndo());
    actRedo->setEnabled(m_document.canRedo());
}

void frmMain::fillRecentMenu()
{
    mnuRecent->clear();
    const std::unique_ptr<QSettings> settings = ProgramSettings();
    const QList<RecentPuzzle> puzzles = RecentPuzzles(*settings);
    const QStringList captions = RecentPuzzleCaptions(puzzles);
    for (qsizetype i = 0; i < puzzles.size(); ++i) {
        const RecentPuzzle &puzzle = puzzles[i];
        QAction *entry = mnuRecent->addAction(captions[i]);
        entry->setToolTip(QDir::toNativeSeparators(puzzle.path));
        entry->setStatusTip(entry->toolTip());
        // Queued: the next opening of the menu deletes the entry, which must not be under way then.
        connect(
            entry, &QAction::triggered, this, [this, path = puzzle.path] { openRecent(path); },
            Qt::QueuedConnection);
    }
    if (puzzles.isEmpty())
        mnuRecent->addAction(QStringLiteral("(nessuno)"))->setEnabled(false);
    mnuRecent->setToolTipsVisible(true);
}

void frmMain::openRecent(const QString &path)
{
    if (!mayReplaceWork())
        return;
    // The reader has said why; a file moved, renamed or no longer a puzzle leaves the list, one
    // on a stick not plugged in stays.
    if (!openWithoutAsking(path))
        ForgetUnopenedPuzzle(*ProgramSettings(), path);
}

void frmMain::rememberFile(const QString &path)
{
    const std::unique_ptr<QSettings> settings = ProgramSettings();
    RememberPuzzle(*settings, path, puzzle().title());
}

void frmMain::takeBack(void (PuzzleDocument::*step)())
{
    (m_document.*step)();
}

void frmMain::guideClicked()
{
    ShowGuide(this);
}

void frmMain::aboutClicked()
{
    ShowMessage(this, AboutText(QApplication::applicationVersion()), QMessageBox::Information,
                QMessageBox::Ok, AboutTitleText());
}
