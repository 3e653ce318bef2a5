// The one window's channel through Qt's local socket: a Unix domain socket that only its owner
// may open.
#include "onewindow.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

using namespace onewindow;

struct OneWindow::Listener
{
    QLocalServer server;
};

OneWindow::OneWindow(QObject *parent) : QObject(parent), m_listener(std::make_unique<Listener>())
{ }

OneWindow::~OneWindow() = default;

OneWindow::HandOver OneWindow::handOver(const QString &name, const QString &path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) {
        return socket.error() == QLocalSocket::ServerNotFoundError
                    || socket.error() == QLocalSocket::ConnectionRefusedError
                 ? HandOver::NoneThere
                 : HandOver::NoAnswer;
    }
#ifdef SO_PEERCRED
    // Outside a private runtime folder the name is in a folder every user shares: another user's
    // program there gets no path.
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0
        || peer.uid != ::getuid())
        return HandOver::NoAnswer;
#endif
    socket.write(Request(path));
    if (!socket.waitForBytesWritten(timeoutMs))
        return HandOver::NoAnswer;
    const QByteArray taken(kTaken);
    while (socket.bytesAvailable() < taken.size()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return HandOver::NoAnswer;
    }
    return socket.read(taken.size()) == taken ? HandOver::Taken : HandOver::NoAnswer;
}

bool OneWindow::listen(const QString &name)
{
    QLocalServer &server = m_listener->server;
    if (server.isListening())
        return false;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, [this, &server] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            const QPointer<QLocalSocket> guard(socket);
            // A caller that says nothing in time is cut off.
            QTimer::singleShot(kDeadlineMs, socket, [guard] {
                if (guard && guard->state() == QLocalSocket::ConnectedState)
                    guard->abort();
            });
            connect(socket, &QLocalSocket::readyRead, this, [this, guard] {
                if (!guard)
                    return;
                if (!guard->canReadLine()) {
                    if (guard->bytesAvailable() > kLongest)
                        guard->abort();
                    return;
                }
                // The line with its end (readLine keeps a byte of its size for a terminator), or
                // the first part of a line too long to be one.
                const QByteArray line = guard->readLine(kLongest + 2);
                QString path;
                if (!line.endsWith('\n') || !PathOf(line.chopped(1), path)) {
                    guard->abort();
                    return;
                }
                guard->write(kTaken);
                guard->flush();
                guard->disconnectFromServer();
                emit requested(path);
            });
        }
    });
    // Nobody answered at this name: a socket there is left over from a program that ended
    // without removing it, and goes.
    QLocalServer::removeServer(name);
    return server.listen(name);
}
