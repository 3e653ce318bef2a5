#include "guide.h"

#include "screenfit.h"
#include "texts.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace vg {

namespace {

const QString kGuidePage = QStringLiteral("qrc:/guide/guida.html");
const QString kWindowName = QStringLiteral("GuideWindow");
// The widest picture in the guide, in pixels: the window leaves room for it.
constexpr int kWidestPicture = 720;
// Characters to a line of the guide's text, about what reads best.
constexpr int kLineCharacters = 80;

class GuideWindow : public QDialog
{
public:
    explicit GuideWindow(QWidget *parent) : QDialog(parent)
    {
        setObjectName(kWindowName);
        setWindowTitle(kGuideTitle);
        setModal(false);
        setWindowFlag(Qt::WindowMaximizeButtonHint);

        m_search = new QLineEdit(this);
        m_search->setObjectName(QStringLiteral("guideSearch"));
        m_search->setPlaceholderText(kGuideSearchHint);
        m_search->setAccessibleName(kGuideSearchHint);
        m_search->setClearButtonEnabled(true);
        m_note = new QLabel(this);
        m_note->setObjectName(QStringLiteral("guideNote"));
        // The note quotes what was typed: never read as markup.
        m_note->setTextFormat(Qt::PlainText);
        m_browser = new QTextBrowser(this);
        m_browser->setObjectName(QStringLiteral("guideBrowser"));
        m_browser->setAccessibleName(kGuideTitle);
        m_browser->setOpenExternalLinks(true);
        m_browser->setSource(QUrl(kGuidePage));

        auto *searchRow = new QHBoxLayout;
        searchRow->addWidget(m_search, 1);
        searchRow->addWidget(m_note, 1);
        auto *all = new QVBoxLayout(this);
        all->addLayout(searchRow);
        all->addWidget(m_browser);

        connect(m_search, &QLineEdit::returnPressed, this, &GuideWindow::findNext);
        // A note about an earlier search would read as one about the text being typed.
        connect(m_search, &QLineEdit::textEdited, m_note, &QLabel::clear);
        auto *find = new QShortcut(QKeySequence::Find, this);
        connect(find, &QShortcut::activated, this, &GuideWindow::focusSearch);
        // The keys that move the page move it from the search too.
        m_search->installEventFilter(this);
        fitScreen();
    }

    // Where it opens: at the section, with the keyboard in the search, so that what the teacher
    // types looks for itself at once.
    void showSection(const QString &section)
    {
        if (!section.isEmpty())
            m_browser->scrollToAnchor(section);
        focusSearch();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_search && event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent *>(event)->key()) {
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Up:
            case Qt::Key_Down: QCoreApplication::sendEvent(m_browser, event); return true;
            default: break;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

    void done(int result) override
    {
        QDialog::done(result);
        // Window managers that hand the keyboard back only to windows with a task bar button
        // (openbox) would leave it nowhere.
        if (QWidget *owner = parentWidget())
            owner->window()->activateWindow();
    }

private:
    void focusSearch()
    {
        m_search->setFocus();
        m_search->selectAll();
    }

    // Lines of a comfortable length and room for the pictures, and most of the screen's height;
    // the program's font, which grows with the window's design, sets the lines' length.
    void fitScreen()
    {
        const QScreen *screen
            = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        const int margins = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin)
                          + 2 * m_browser->frameWidth()
                          + style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                          + 2 * int(m_browser->document()->documentMargin());
        // A picture centred in its paragraph, and the line's end, take a little more.
        const int slack = 2 * m_browser->fontMetrics().height();
        const int text = m_browser->fontMetrics().averageCharWidth() * kLineCharacters;
        const int width
            = std::min(std::max(text, kWidestPicture) + margins + slack, area.width() * 9 / 10);
        resize(width, area.height() * 85 / 100);
    }

    // The next match after the selection, or from the top once past the last; a note when the
    // guide has none, never a box, which would stand in the way of the next search.
    void findNext()
    {
        const QString searched = m_search->text().trimmed();
        if (searched.isEmpty()) {
            m_note->clear();
            return;
        }
        if (m_browser->find(searched)) {
            m_note->clear();
            return;
        }
        const QTextCursor before = m_browser->textCursor();
        m_browser->moveCursor(QTextCursor::Start);
        if (m_browser->find(searched)) {
            m_note->setText(kGuideWrappedNote);
            return;
        }
        m_browser->setTextCursor(before);
        m_note->setText(GuideNotFoundText(searched));
    }

    QLineEdit *m_search = nullptr;
    QLabel *m_note = nullptr;
    QTextBrowser *m_browser = nullptr;
};

} // namespace

void ShowGuide(QWidget *parent, const QString &section)
{
    // One guide for each window, which it belongs to and goes with; one for the program without.
    static QPointer<GuideWindow> unowned;
    QWidget *owner = parent ? parent->window() : nullptr;
    GuideWindow *guide = owner ? dynamic_cast<GuideWindow *>(
                             owner->findChild<QDialog *>(kWindowName, Qt::FindDirectChildrenOnly))
                               : unowned.data();
    if (!guide) {
        guide = new GuideWindow(owner);
        if (!owner)
            unowned = guide;
    }
    FitToScreen(*guide);
    guide->show();
    guide->raise();
    guide->activateWindow();
    // Once shown: the page is laid out at the window's width only then.
    guide->showSection(section);
}

} // namespace vg
