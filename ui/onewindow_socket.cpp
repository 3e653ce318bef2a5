// The one window's channel through Qt's local socket: a Unix domain socket that only its owner
// may open.
#include "onewindow.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

using namespace onewindow;

struct OneWindow::Listener
{
    QLocalServer server;
};

OneWindow::OneWindow(QObject *parent) : QObject(parent), m_listener(std::make_unique<Listener>())
{ }

OneWindow::~OneWindow() = default;

// Returns true only once the listener has answered with kTaken; timeoutMs bounds each wait
// separately, so the whole call can take longer.
bool OneWindow::handOver(const QString &name, const QString &path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(QByteArray(kOpen) + path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    const QByteArray taken(kTaken);
    // The answer may arrive in pieces, so nothing is compared until enough bytes for kTaken are
    // buffered.
    while (socket.bytesAvailable() < taken.size()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.read(taken.size()) == taken;
}

bool OneWindow::listen(const QString &name)
{
    QLocalServer &server = m_listener->server;
    // Has to come before listen, which applies the access option as it creates the socket.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, [this, &server] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            const QPointer<QLocalSocket> guard(socket);
            connect(socket, &QLocalSocket::readyRead, this, [this, guard] {
                if (!guard)
                    return;
                // An unfinished line stays buffered for the next readyRead; a sender that passes
                // kLongest without a line break is cut off.
                if (!guard->canReadLine()) {
                    if (guard->bytesAvailable() > kLongest)
                        guard->abort();
                    return;
                }
                const QByteArray line = guard->readLine(kLongest).chopped(1);
                if (!line.startsWith(kOpen)) {
                    guard->abort();
                    return;
                }
                // The answer goes out before requested is emitted, so the sender does not wait on
                // the connected slots; disconnectFromServer still lets pending bytes leave first.
                guard->write(kTaken);
                guard->flush();
                guard->disconnectFromServer();
                emit requested(QString::fromUtf8(line.mid(qsizetype(sizeof kOpen) - 1)));
            });
        }
    });
    if (server.listen(name))
        return true;
    // Nobody answered at this name (handOver came first): what is there is left over.
    QLocalServer::removeServer(name);
    // A Unix socket file outlives a crashed process and blocks the name, hence one more try after
    // its removal.
    return server.listen(name);
}
