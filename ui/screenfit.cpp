#include "screenfit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace vg {

DialogPlace PlaceDialog(const QSize &wanted, const QSize &least, const QMargins &frame,
                        const QRect &area, const QRect &over)
{
    DialogPlace place;
    const QRect room = area.marginsRemoved(frame);
    place.scrolls = least.width() > room.width() || least.height() > room.height();
    QSize size = wanted.boundedTo(room.size());
    if (!place.scrolls)
        size = size.expandedTo(least);
    const QPoint centre = over.isValid() ? over.center() : area.center();
    const auto within = [](int start, int length, int low, int high) {
        return std::clamp(start, low, std::max(low, high - length + 1));
    };
    place.geometry
        = QRect(within(centre.x() - size.width() / 2, size.width(), room.left(), room.right()),
                within(centre.y() - size.height() / 2, size.height(), room.top(), room.bottom()),
                size.width(), size.height());
    return place;
}

namespace {

// A window frame until the window system has drawn one: a title bar and borders as large as the
// usual desktops' (Windows, GNOME, KDE, openbox) at their usual sizes.
constexpr QMargins kUsualFrame(8, 40, 8, 8);

// The frame round the dialog: its own once the window system says it, else another window's of
// the program, else the usual one.
QMargins frameOf(const QDialog &dialog)
{
    const auto known = [](const QWidget &window) {
        const QWindow *handle = window.windowHandle();
        return handle ? handle->frameMargins() : QMargins();
    };
    if (const QMargins own = known(dialog); !own.isNull())
        return own;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window != &dialog && window->isVisible()
            && !window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
            if (const QMargins other = known(*window); !other.isNull())
                return other;
        }
    }
    return kUsualFrame;
}

// The layout that holds the widget: the one given or one inside it.
QLayout *holding(QLayout *layout, QWidget *widget)
{
    if (layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout *inner = layout->itemAt(i)->layout()) {
            if (QLayout *found = holding(inner, widget))
                return found;
        }
    }
    return nullptr;
}

// Moves the dialog's contents into a scroll area that fills it, with its buttons below the area,
// always in view. False when the dialog has no layout to move.
bool scrollContents(QDialog &dialog)
{
    QLayout *contents = dialog.layout();
    if (!contents)
        return false;
    auto *inner = new QWidget;
    // Takes the layout from the dialog, with the widgets it lays out.
    inner->setLayout(contents);
    auto *area = new QScrollArea(&dialog);
    area->setObjectName(QStringLiteral("dialogScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(inner);
    // A layout of a fixed size fixed the dialog's too.
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto *all = new QVBoxLayout(&dialog);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addWidget(area, 1);
    for (QDialogButtonBox *buttons : inner->findChildren<QDialogButtonBox *>()) {
        QLayout *row = holding(contents, buttons);
        if (!row)
            continue;
        row->removeWidget(buttons);
        auto *foot = new QVBoxLayout;
        const QMargins margins = contents->contentsMargins();
        foot->setContentsMargins(margins.left(), margins.bottom(), margins.right(),
                                 margins.bottom());
        foot->addWidget(buttons);
        all->addLayout(foot);
    }
    all->activate();
    return true;
}

// A message box sizes itself to its text whenever its layout changes, from the layout it has: its
// text goes into a scroll area of the size that fits, which the box then takes for its text.
bool scrollMessage(QMessageBox &box, const QSize &fits)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !text || grid->indexOf(text) < 0)
        return false;
    const QSize around = box.size() - text->size();
    auto *area = new QScrollArea(&box);
    area->setObjectName(QStringLiteral("dialogScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    delete grid->replaceWidget(text, area);
    text->setWordWrap(true);
    area->setWidget(text);
    area->setMinimumSize((fits - around).expandedTo(QSize(0, 0)));
    box.setFixedSize(fits);
    return true;
}

// Fits the dialog as it shows: after its own handling of the show, which sizes a message box and
// centres any dialog, and before the window system maps it.
class ScreenFit : public QObject
{
public:
    explicit ScreenFit(QDialog &dialog) : QObject(&dialog), m_dialog(dialog)
    {
        setObjectName(QStringLiteral("screenFit"));
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_dialog || event->type() != QEvent::Show || event->spontaneous()
            || m_showing)
            return false;
        m_showing = true;
        QCoreApplication::sendEvent(&m_dialog, event);
        m_showing = false;
        fit();
        return true;
    }

private:
    void fit()
    {
        if (m_dialog.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))
            return;
        const QWidget *owner
            = m_dialog.parentWidget() ? m_dialog.parentWidget()->window() : nullptr;
        const QScreen *screen = owner ? owner->screen() : m_dialog.screen();
        if (!screen)
            return;
        const QMargins frame = frameOf(m_dialog);
        const QRect area = screen->availableGeometry();
        // Once placed, it stays where it was left, as far as it fits.
        const QRect over = m_placed ? m_dialog.frameGeometry()
                         : owner    ? owner->frameGeometry()
                                    : area;
        const QSize wanted = m_dialog.size();
        DialogPlace place = PlaceDialog(wanted, m_dialog.minimumSize(), frame, area, over);
        if (place.scrolls && !m_scrolled) {
            auto *box = qobject_cast<QMessageBox *>(&m_dialog);
            m_scrolled
                = box ? scrollMessage(*box, place.geometry.size()) : scrollContents(m_dialog);
            if (m_scrolled)
                place = PlaceDialog(wanted, m_dialog.minimumSize(), frame, area, over);
        }
        m_dialog.resize(place.geometry.size());
        m_dialog.move(place.geometry.topLeft() - QPoint(frame.left(), frame.top()));
        m_placed = true;
    }

    QDialog &m_dialog;
    bool m_showing = false;
    bool m_placed = false;
    bool m_scrolled = false;
};

} // namespace

void FitToScreen(QDialog &dialog)
{
    if (!dialog.findChild<QObject *>(QStringLiteral("screenFit"), Qt::FindDirectChildrenOnly))
        new ScreenFit(dialog);
}

} // namespace vg
