#include "toolkit.h"

#include "design.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#ifdef VG_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif
#ifdef Q_OS_WIN
#include "winapi.h"
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace vg {

int TwipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

double PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

QMessageBox::StandardButton ShowMessage(QWidget *parent, const QString &text,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons, const QString &title)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Texts carry what the user typed (a title, a word): never read as markup.
    box.setTextFormat(Qt::PlainText);
    // Qt names the buttons through its own translation; without it they would read in English.
    const struct
    {
        QMessageBox::StandardButton button;
        const char *english;
        QString italian;
    } names[] = {
        {QMessageBox::Ok, "OK", QStringLiteral("OK")},
        {QMessageBox::Cancel, "Cancel", QStringLiteral("Annulla")},
        {QMessageBox::Yes, "&Yes", QStringLiteral("&Sì")},
        {QMessageBox::No, "&No", QStringLiteral("&No")},
    };
    for (const auto &name : names) {
        QAbstractButton *button = box.button(name.button);
        if (button && button->text() == QLatin1String(name.english))
            button->setText(name.italian);
    }
    box.exec();
    // Hand the keyboard back to the window that asked. Window managers that pass the focus back
    // only to windows with a task bar button (openbox) would otherwise leave it nowhere.
    if (parent)
        parent->window()->activateWindow();
    return box.standardButton(box.clickedButton());
}

bool InstallItalianTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QImage ProgramIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;

    // The window's dark blue, and on it the light yellow grid of the puzzle display.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDarkBlue);
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.16, s * 0.16);
    const QRectF grid(s * 0.14, s * 0.14, s * 0.72, s * 0.72);
    painter.setBrush(kLightYellow);
    painter.drawRect(grid);

    constexpr int cells = 4;
    const double cell = grid.width() / cells;
    if (size >= 32) {
        // Letters where they can be read, with the word VERB on the diagonal.
        const char *const rows[cells] = {"VAGO", "PELI", "SARE", "OTIB"};
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setBold(true);
        font.setPixelSize(std::max(1, static_cast<int>(cell * 0.62)));
        painter.setFont(font);
        painter.setPen(kBlack);
        for (int r = 0; r < cells; ++r) {
            for (int c = 0; c < cells; ++c) {
                const QRectF box(grid.left() + c * cell, grid.top() + r * cell, cell, cell);
                painter.drawText(box, Qt::AlignCenter, QString(QLatin1Char(rows[r][c])));
            }
        }
    } else {
        painter.setPen(QPen(kGrey, std::max(1.0, s / 32)));
        for (int i = 1; i < cells; ++i) {
            painter.drawLine(QPointF(grid.left() + i * cell, grid.top()),
                             QPointF(grid.left() + i * cell, grid.bottom()));
            painter.drawLine(QPointF(grid.left(), grid.top() + i * cell),
                             QPointF(grid.right(), grid.top() + i * cell));
        }
    }

    // The found word, ringed in red along the diagonal.
    QPen ring(kDarkRed, std::max(1.5, s * 0.025));
    ring.setCapStyle(Qt::RoundCap);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.translate(grid.center());
    painter.rotate(45);
    const double length = grid.width() * std::sqrt(2.0) - cell * 0.4;
    painter.drawRoundedRect(QRectF(-length / 2, -cell * 0.5, length, cell), cell * 0.5, cell * 0.5);
    painter.end();
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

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

QString PlainTextCrLf(const QTextEdit &box)
{
    // The raw text, since the plain text would turn non-breaking spaces into blanks.
    QString text = box.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

void SetPlainTextCrLf(QTextEdit &box, const QString &text)
{
    // The document takes CR LF as one paragraph break.
    box.setPlainText(text);
    // A plain text takes the format at the box's cursor, which a click may have put beside a
    // coloured letter; the text is plain whatever was shown before.
    QTextCursor all(box.document());
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    box.setCurrentCharFormat(QTextCharFormat());
}

} // namespace vg

namespace vg {

void CentreParagraphs(QTextEdit &box, double lineHeight)
{
    QTextCursor cursor(box.document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    if (lineHeight > 0)
        format.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
}

} // namespace vg
