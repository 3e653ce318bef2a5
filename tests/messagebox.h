#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <vector>

// Answers the real modal message boxes that a test action opens, in order, and records each one
// as the user saw it. Arm it with the answers, run the action, then look at seen().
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
    };

    MessageBoxAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    }

    // The next boxes are answered with these buttons, one each.
    void answer(std::initializer_list<QMessageBox::StandardButton> buttons)
    {
        m_answers.insert(m_answers.end(), buttons);
        m_timer.start();
    }

    const std::vector<Box> &seen() const { return m_seen; }
    // Answers not used because fewer boxes came than expected.
    std::size_t pending() const { return m_answers.size(); }
    void reset()
    {
        m_seen.clear();
        m_answers.clear();
        m_timer.stop();
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_last || m_answers.empty())
            return;
        m_last = box;
        Box seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons(), {}};
        for (QAbstractButton *button : box->buttons())
            seen.buttonTexts << button->text().remove(QLatin1Char('&'));
        m_seen.push_back(seen);
        const QMessageBox::StandardButton answer = m_answers.front();
        m_answers.pop_front();
        if (m_answers.empty())
            m_timer.stop();
        box->button(answer)->click();
    }

    QTimer m_timer;
    QPointer<QMessageBox> m_last;
    std::deque<QMessageBox::StandardButton> m_answers;
    std::vector<Box> m_seen;
};
