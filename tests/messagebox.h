#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <deque>
#include <vector>

// The part of a widget that shows, in the screen's coordinates: its rectangle less what the
// containers round it cut off (a scroll area's view) and what lies beyond the screen's free area.
inline QRect ShownRect(const QWidget &widget)
{
    QRect shown(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    for (const QWidget *outer = widget.parentWidget(); outer;
         outer = outer->isWindow() ? nullptr : outer->parentWidget())
        shown &= QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
    if (const QScreen *screen = widget.screen())
        shown &= screen->availableGeometry();
    return shown;
}

// Answers the real modal message boxes that a test action opens, in order, and records each one
// as the user saw it. Arm it with the answers, run the action, then look at seen(). A box that
// comes when no answer is queued, or whose buttons lack the queued answer, fails the test with
// its text and is closed at once, so that the test goes on instead of waiting for a user.
class MessageBoxAnswerer : public QObject
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QStringList buttonTexts; // without the '&' of the shortcut, in button order
        Qt::TextFormat format = Qt::AutoText;
        // The button that Enter presses.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The size of its text.
        double points = 0;
        // What "Mostra dettagli" shows; and how tall the box is as it opens.
        QString details;
        int height = 0;
        // Where it opens, frame included, on a screen of that free area; whether every button
        // shows whole there.
        QRect frame;
        QRect area;
        bool buttonsShown = false;
    };

    MessageBoxAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    // The next boxes are answered with these buttons, one each.
    void answer(std::initializer_list<QMessageBox::StandardButton> buttons)
    {
        m_answers.insert(m_answers.end(), buttons);
    }

    const std::vector<Box> &seen() const { return m_seen; }
    // Answers not used because fewer boxes came than expected.
    std::size_t pending() const { return m_answers.size(); }
    void reset()
    {
        m_seen.clear();
        m_answers.clear();
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_last)
            return;
        m_last = box;
        Box seen{box->windowTitle(),
                 box->text(),
                 box->icon(),
                 box->standardButtons(),
                 {},
                 box->textFormat(),
                 box->standardButton(box->defaultButton()),
                 box->font().pointSizeF(),
                 box->detailedText(),
                 box->height(),
                 box->frameGeometry(),
                 box->screen()->availableGeometry(),
                 true};
        for (QAbstractButton *button : box->buttons()) {
            seen.buttonTexts << button->text().remove(QLatin1Char('&'));
            if (button->isVisible()
                && ShownRect(*button) != QRect(button->mapToGlobal(QPoint(0, 0)), button->size()))
                seen.buttonsShown = false;
        }
        m_seen.push_back(seen);
        if (m_answers.empty())
            return fail(*box, "a message box came that the test did not expect");
        const QMessageBox::StandardButton answer = m_answers.front();
        m_answers.pop_front();
        QAbstractButton *button = box->button(answer);
        if (!button)
            return fail(*box, "the message box lacks the button the test answers with");
        button->click();
    }

    static void fail(QMessageBox &box, const char *why)
    {
        const QByteArray message = QByteArray(why) + ": " + box.text().toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        box.reject();
    }

    QTimer m_timer;
    QPointer<QMessageBox> m_last;
    std::deque<QMessageBox::StandardButton> m_answers;
    std::vector<Box> m_seen;
};
