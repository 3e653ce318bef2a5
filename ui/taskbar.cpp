#include "taskbar.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#ifdef VG_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif
#ifdef Q_OS_WIN
#include "winapi.h"
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vg {

void HideFromTaskBar(QWindow &window)
{
#ifdef VG_HAVE_XCB
    // Qt has no flag for this; on X11 it is the _NET_WM_STATE_SKIP_TASKBAR state, which Qt keeps
    // when it adds its own states (maximized) to the property as it maps the window.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers for X11 too, without a connection.
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto atom = [connection](const char *name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection,
                xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t state = atom("_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = atom("_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());

    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> current(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024),
                               nullptr),
        &std::free);
    if (current && current->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(current.get()));
        if (std::find(atoms, atoms + current->value_len, skipTaskBar) != atoms + current->value_len)
            return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskBar);
    xcb_flush(connection);
#elif defined(Q_OS_WIN)
    // An owned window has no task bar button, and keeps its place in Alt+Tab, which a tool
    // window would lose; nothing else of a frameless window changes. The owner is a native
    // window that is never shown, a child object of the window so that it goes with it. Qt sets
    // the owner of the native window from the transient parent as it shows it. Another platform
    // plugin (offscreen) has no native windows.
    if (QGuiApplication::platformName() != QLatin1String("windows") || window.transientParent())
        return;
    auto *owner = new QWindow;
    // Never a plain window, which Qt would place through its check of the graphics card (see
    // the main window's flags).
    owner->setFlags(Qt::Dialog);
    static_cast<QObject *>(owner)->setParent(&window);
    owner->create();
    window.setTransientParent(owner);
    // A window with a transient parent does not count as the last window closed, so Qt would
    // keep the program running once it closes: the program ends when the window is closed.
    QObject::connect(&window, &QWindow::visibleChanged, owner, [](bool visible) {
        if (!visible)
            QCoreApplication::quit();
    });
#else
    Q_UNUSED(window)
#endif
}

} // namespace vg
