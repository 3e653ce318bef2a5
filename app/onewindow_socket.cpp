// The one window's channel through a Unix domain socket that only its owner may open, at the path
// Qt's local socket would use for the name, so that either end may be Qt's. The system's own
// calls rather than Qt's network module, which the program would load at every start for this
// alone (a dozen libraries: Kerberos, the proxy library...), before its window.
#include "onewindow.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace onewindow;

namespace {

// The socket's address for the name: a path as it is, a bare name in the folder for temporary
// files, as Qt's local socket has it. False when the path does not fit.
bool AddressOf(const QString &name, sockaddr_un &address)
{
    const QByteArray path = QFile::encodeName(
        QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).absoluteFilePath(name));
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// Closes the descriptor on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) { }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// The lock file beside a socket's name, held for as long as this lives: every start takes the name
// (binds it, looks for a program there, replaces a socket left behind, listens) and every program
// gives it up under it, so that two starts at the same moment cannot both find it free. The file
// stays: removing it would let a start lock a file that the next one no longer finds.
class NameLock
{
public:
    explicit NameLock(const char *socketPath)
        : m_fd(::open((QByteArray(socketPath) + ".lock").constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR))
    {
        // Another start holds it for a few system calls; one that stopped while holding it is
        // waited for no longer than a caller.
        const auto deadline
            = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeadlineMs);
        while (m_fd.get() >= 0 && ::flock(m_fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR)
                || std::chrono::steady_clock::now() >= deadline)
                m_fd.reset();
            else
                ::poll(nullptr, 0, 1);
        }
    }

    bool held() const { return m_fd.get() >= 0; }

private:
    Descriptor m_fd; // closed, it is unlocked
};

// Waits up to the time for the socket to be ready for the events; false on time out or an error.
bool WaitFor(int fd, short events, int timeoutMs)
{
    pollfd ready{fd, events, 0};
    int result = 0;
    do
        result = ::poll(&ready, 1, timeoutMs);
    while (result < 0 && errno == EINTR);
    return result == 1 && (ready.revents & events);
}

// A later start, connected: its request is read, answered and passed on; one that says nothing
// in time, or says too much, is cut off.
class Caller : public QObject
{
public:
    Caller(int fd, OneWindow &owner)
        : QObject(&owner), m_fd(fd), m_owner(owner), m_readable(fd, QSocketNotifier::Read, this)
    {
        connect(&m_readable, &QSocketNotifier::activated, this, &Caller::read);
        QTimer::singleShot(kDeadlineMs, this, &Caller::end);
    }
    Caller(const Caller &) = delete;
    Caller &operator=(const Caller &) = delete;

    // Reads what has come; a whole line is answered, and passed on as the caller goes.
    void read()
    {
        char chunk[4096];
        const ssize_t got = ::recv(m_fd.get(), chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (got <= 0)
            return end();
        m_received.append(chunk, got);
        const qsizetype lineEnd = m_received.indexOf('\n');
        if (lineEnd < 0) {
            // No line end yet: more is to come, unless this is already longer than any request.
            if (m_received.size() > kLongest)
                end();
            return;
        }
        QString path;
        if (!PathOf(m_received.left(lineEnd), path))
            return end();
        // The answer fits the socket's buffer whole: it goes out before the end.
        ::send(m_fd.get(), kTaken, sizeof kTaken - 1, MSG_NOSIGNAL);
        end();
        emit m_owner.requested(path);
    }

    // Cuts the caller off (its socket is closed); the object goes once control is back.
    void end()
    {
        if (m_fd.get() < 0)
            return;
        m_readable.setEnabled(false);
        m_fd.reset();
        deleteLater();
    }

private:
    Descriptor m_fd;
    OneWindow &m_owner;
    QSocketNotifier m_readable;
    QByteArray m_received;
};

} // namespace

struct OneWindow::Listener
{
    Descriptor socket;
    QByteArray path; // removed with the program's end, while it is still this program's
    struct stat bound = {};
    std::unique_ptr<QSocketNotifier> incoming;

    ~Listener()
    {
        if (socket.get() < 0)
            return;
        // A start at this moment finds the name answered, or free.
        const NameLock lock(path.constData());
        incoming.reset();
        struct stat now = {};
        if (::lstat(path.constData(), &now) == 0 && now.st_dev == bound.st_dev
            && now.st_ino == bound.st_ino)
            ::unlink(path.constData());
        socket.reset();
    }
};

namespace {

// Whether a program listens at the address: one that answers, or whose queue of callers is full.
// A socket file that nobody listens at refuses the call.
bool Listened(const sockaddr_un &address)
{
    const Descriptor probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (probe.get() < 0)
        return false;
    if (::connect(probe.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return true;
    return errno != ENOENT && errno != ECONNREFUSED;
}

// Binds the socket to the address; a socket file there that nobody listens at is left over from
// a program that ended without removing it, and is replaced. False when a program listens there
// (another start took the name first), or something other than a socket has the name. Only under
// the name's lock.
bool TakeName(int socket, const sockaddr_un &address)
{
    const auto *at = reinterpret_cast<const sockaddr *>(&address);
    if (::bind(socket, at, sizeof address) == 0)
        return true;
    struct stat there = {};
    if (errno != EADDRINUSE || Listened(address) || ::lstat(address.sun_path, &there) != 0
        || !S_ISSOCK(there.st_mode))
        return false;
    ::unlink(address.sun_path);
    return ::bind(socket, at, sizeof address) == 0;
}

} // namespace

OneWindow::OneWindow(QObject *parent) : QObject(parent), m_listener(std::make_unique<Listener>())
{ }

OneWindow::~OneWindow() = default;

OneWindow::HandOver OneWindow::handOver(const QString &name, const QString &path, int timeoutMs)
{
    sockaddr_un address;
    if (!AddressOf(name, address))
        return HandOver::NoneThere;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return HandOver::NoAnswer;

    // A listener whose queue of callers is full takes none for the moment: try again until the
    // time is up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address)
           != 0) {
        if (errno == ENOENT || errno == ECONNREFUSED)
            return HandOver::NoneThere;
        if ((errno != EAGAIN && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
            return HandOver::NoAnswer;
        ::poll(nullptr, 0, 10);
    }
#ifdef SO_PEERCRED
    // Outside a private runtime folder the name is in a folder every user shares: another user's
    // program there gets no path.
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0
        || peer.uid != ::getuid())
        return HandOver::NoAnswer;
#endif

    const QByteArray request = Request(path);
    for (qsizetype sent = 0; sent < request.size();) {
        const ssize_t wrote = ::send(socket.get(), request.constData() + sent,
                                     std::size_t(request.size() - sent), MSG_NOSIGNAL);
        if (wrote >= 0)
            sent += wrote;
        else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return HandOver::NoAnswer;
        else if (!WaitFor(socket.get(), POLLOUT, timeoutMs))
            return HandOver::NoAnswer;
    }
    const QByteArray taken(kTaken);
    QByteArray answer;
    while (answer.size() < taken.size()) {
        char chunk[sizeof kTaken];
        const ssize_t got
            = ::recv(socket.get(), chunk, std::size_t(taken.size() - answer.size()), 0);
        if (got > 0)
            answer.append(chunk, got);
        else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return HandOver::NoAnswer;
        else if (!WaitFor(socket.get(), POLLIN, timeoutMs))
            return HandOver::NoAnswer;
    }
    return answer == taken ? HandOver::Taken : HandOver::NoAnswer;
}

bool OneWindow::listen(const QString &name)
{
    Listener &listener = *m_listener;
    sockaddr_un address;
    if (listener.socket.get() >= 0 || !AddressOf(name, address))
        return false;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return false;
    const NameLock lock(address.sun_path);
    if (!lock.held() || !TakeName(socket.get(), address))
        return false;
    // Its owner's alone before anybody may connect: until it listens, a caller is refused.
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0
        || ::listen(socket.get(), SOMAXCONN) != 0) {
        ::unlink(address.sun_path);
        return false;
    }
    listener.path = address.sun_path;
    ::lstat(address.sun_path, &listener.bound);
    listener.socket.reset(socket.release());
    listener.incoming
        = std::make_unique<QSocketNotifier>(listener.socket.get(), QSocketNotifier::Read);
    connect(listener.incoming.get(), &QSocketNotifier::activated, this, [this] {
        while (true) {
            const int caller = ::accept4(m_listener->socket.get(), nullptr, nullptr,
                                         SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (caller < 0)
                return;
            new Caller(caller, *this);
        }
    });
    return true;
}
