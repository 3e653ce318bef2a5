#pragma once

// For the start-up benchmark: with VERBAGRILLO_EXIT_AFTER_FIRST_FRAME set, the program says
// "first frame" on its standard output as soon as its window's first frame is on the screen, and
// ends. The bare window it is compared with does the same, so that the time from launch to that
// line measures the start of either, without Qt's tear-down (which in the bare window is most of
// the font set-up that it never needed before).

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>

namespace vg {

inline void ExitAfterFirstFrameWhenAsked(QWidget &window)
{
    if (qEnvironmentVariableIsEmpty("VERBAGRILLO_EXIT_AFTER_FIRST_FRAME"))
        return;
    class FirstFrame : public QObject
    {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !m_seen) {
                m_seen = true;
                // Queued: the rest of the window is painted and the frame flushed to the screen
                // first. No quit(), which would ask the window whether it may close.
                QMetaObject::invokeMethod(
                    qApp,
                    [] {
                        std::fputs("first frame\n", stdout);
                        std::fflush(stdout);
                        QCoreApplication::exit(0);
                    },
                    Qt::QueuedConnection);
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        bool m_seen = false;
    };
    window.installEventFilter(new FirstFrame(&window));
}

} // namespace vg
