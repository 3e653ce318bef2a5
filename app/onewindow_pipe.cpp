// The one window's channel on Windows, where this Qt has no local socket: a named pipe that only
// the user who made it may open, served by a thread of its own that hands each request to the
// window's thread.
#include "onewindow.h"

#include "winapi.h"

#include <QMetaObject>

#include <sddl.h>

#include <optional>
#include <string>
#include <thread>

using namespace onewindow;

namespace {

std::wstring pipePath(const QString &name)
{
    return (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
}

// Whether an instance of the pipe is there, free or busy: a program listens at it.
bool pipeThere(const std::wstring &pipe)
{
    return ::WaitNamedPipeW(pipe.c_str(), 1) || ::GetLastError() == ERROR_SEM_TIMEOUT;
}

// A mutex of the session's named after the channel, owned while this lives: the name's lock. A
// start that stopped while holding it leaves it abandoned, which the next one takes as its own.
class NameLock
{
public:
    explicit NameLock(const QString &name)
        : m_mutex(::CreateMutexW(
            nullptr, FALSE,
            (QStringLiteral("Local\\") + name + QStringLiteral(" lock")).toStdWString().c_str()))
    {
        if (!m_mutex)
            return;
        const DWORD waited = ::WaitForSingleObject(m_mutex, 5000);
        m_held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~NameLock()
    {
        if (m_held)
            ::ReleaseMutex(m_mutex);
        if (m_mutex)
            ::CloseHandle(m_mutex);
    }
    NameLock(const NameLock &) = delete;
    NameLock &operator=(const NameLock &) = delete;

    bool held() const { return m_held; }

private:
    HANDLE m_mutex;
    bool m_held = false;
};

// The user a process runs as, as the text of its SID; empty when it cannot be read.
std::wstring userOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::string buffer(size, '\0');
    LPWSTR sid = nullptr;
    std::wstring user;
    if (size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)
        && ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid,
                                    &sid)) {
        user = sid;
        ::LocalFree(sid);
    }
    ::CloseHandle(token);
    return user;
}

// Whether the program at the other end of the pipe runs as the present user: pipe names are
// shared by every user of the machine, and another one's pipe gets no path. Lets that program
// take the foreground, which Windows gives only to the program the user works in.
bool sameUserServes(HANDLE pipe)
{
    ULONG id = 0;
    if (!::GetNamedPipeServerProcessId(pipe, &id))
        return false;
    const HANDLE server = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (!server)
        return false;
    const std::wstring user = userOf(server);
    ::CloseHandle(server);
    if (user.empty() || user != userOf(::GetCurrentProcess()))
        return false;
    ::AllowSetForegroundWindow(id);
    return true;
}

// A security descriptor that lets the present user alone in: "D:P(A;;GA;;;<the user's SID>)".
class UserOnly
{
public:
    UserOnly()
    {
        const std::wstring user = userOf(::GetCurrentProcess());
        if (user.empty())
            return;
        const std::wstring sddl = L"D:P(A;;GA;;;" + user + L")";
        ::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                               &m_descriptor, nullptr);
    }
    ~UserOnly()
    {
        if (m_descriptor)
            ::LocalFree(m_descriptor);
    }
    UserOnly(const UserOnly &) = delete;
    UserOnly &operator=(const UserOnly &) = delete;

    SECURITY_ATTRIBUTES *attributes()
    {
        if (!m_descriptor)
            return nullptr;
        m_attributes = {sizeof m_attributes, m_descriptor, FALSE};
        return &m_attributes;
    }

private:
    PSECURITY_DESCRIPTOR m_descriptor = nullptr;
    SECURITY_ATTRIBUTES m_attributes{};
};

// Reads or writes through the pipe, opened for overlapped use, until done, the deadline (a tick
// count) or the stop event (when given); returns the bytes moved, or nothing when it failed or
// the time was up, in which case the operation is cancelled.
std::optional<DWORD> timedIo(HANDLE pipe, bool write, void *data, DWORD size, ULONGLONG deadline,
                             HANDLE stop = nullptr)
{
    OVERLAPPED overlapped{};
    overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent)
        return std::nullopt;
    const BOOL started = write ? ::WriteFile(pipe, data, size, nullptr, &overlapped)
                               : ::ReadFile(pipe, data, size, nullptr, &overlapped);
    if (!started && ::GetLastError() == ERROR_IO_PENDING) {
        const ULONGLONG now = ::GetTickCount64();
        const DWORD wait = now >= deadline ? 0 : DWORD(deadline - now);
        const HANDLE events[] = {overlapped.hEvent, stop};
        if (::WaitForMultipleObjects(stop ? 2 : 1, events, FALSE, wait) != WAIT_OBJECT_0)
            ::CancelIoEx(pipe, &overlapped);
    } else if (!started) {
        ::CloseHandle(overlapped.hEvent);
        return std::nullopt;
    }
    DWORD moved = 0;
    // Waits for a cancelled operation to end before its buffer goes.
    const bool done = ::GetOverlappedResult(pipe, &overlapped, &moved, TRUE);
    ::CloseHandle(overlapped.hEvent);
    return done ? std::optional<DWORD>(moved) : std::nullopt;
}

} // namespace

struct OneWindow::Listener
{
    std::wstring path;
    // Set when the program ends: the thread stops waiting, for a caller or for what it says.
    HANDLE stop = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread thread;
    UserOnly userOnly;

    ~Listener()
    {
        if (stop)
            ::CloseHandle(stop);
    }

    HANDLE makePipe(bool first)
    {
        return ::CreateNamedPipeW(
            path.c_str(),
            PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
            PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, userOnly.attributes());
    }

    bool stopped() const { return ::WaitForSingleObject(stop, 0) == WAIT_OBJECT_0; }

    // Waits for a caller on the pipe; false once the program ends, or when the caller went away
    // before it was served.
    bool waitForCaller(HANDLE pipe)
    {
        OVERLAPPED overlapped{};
        overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!overlapped.hEvent)
            return false;
        bool connected = ::ConnectNamedPipe(pipe, &overlapped);
        if (!connected && ::GetLastError() == ERROR_PIPE_CONNECTED) {
            connected = true;
        } else if (!connected && ::GetLastError() == ERROR_IO_PENDING) {
            const HANDLE events[] = {overlapped.hEvent, stop};
            if (::WaitForMultipleObjects(2, events, FALSE, INFINITE) != WAIT_OBJECT_0)
                ::CancelIoEx(pipe, &overlapped);
            DWORD ignored = 0;
            connected = ::GetOverlappedResult(pipe, &overlapped, &ignored, TRUE);
        }
        ::CloseHandle(overlapped.hEvent);
        return connected && !stopped();
    }

    // Reads the caller's request and answers it; the path to open when it was one.
    std::optional<QString> answer(HANDLE pipe)
    {
        const ULONGLONG deadline = ::GetTickCount64() + kDeadlineMs;
        QByteArray line;
        char chunk[512];
        while (!line.contains('\n') && line.size() <= kLongest) {
            const std::optional<DWORD> read
                = timedIo(pipe, false, chunk, DWORD(sizeof chunk), deadline, stop);
            if (!read || *read == 0)
                return std::nullopt;
            line.append(chunk, qsizetype(*read));
        }
        QString path;
        if (!line.endsWith('\n') || line.count('\n') != 1 || !PathOf(line.chopped(1), path))
            return std::nullopt;
        char taken[] = "taken\n";
        if (timedIo(pipe, true, taken, DWORD(sizeof taken - 1), deadline, stop)
            != DWORD(sizeof taken - 1))
            return std::nullopt;
        // The answer is read before the pipe is disconnected, which would drop it: the caller
        // closes its end once it has it.
        char after = 0;
        timedIo(pipe, false, &after, 1, ::GetTickCount64() + kDeadlineMs, stop);
        return path;
    }
};

OneWindow::OneWindow(QObject *parent) : QObject(parent), m_listener(std::make_unique<Listener>())
{ }

OneWindow::~OneWindow()
{
    Listener &listener = *m_listener;
    if (!listener.thread.joinable())
        return;
    ::SetEvent(listener.stop);
    listener.thread.join();
}

OneWindow::HandOver OneWindow::handOver(const QString &name, const QString &path, int timeoutMs)
{
    const std::wstring pipe = pipePath(name);
    // The running program makes its next instance of the pipe as each caller comes: a caller
    // that finds none free, or none made yet, tries again until the time is up.
    const ULONGLONG deadline = ::GetTickCount64() + ULONGLONG(timeoutMs);
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool busy = false;
    while (handle == INVALID_HANDLE_VALUE) {
        handle = ::CreateFileW(pipe.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            break;
        const DWORD error = ::GetLastError();
        if (error != ERROR_PIPE_BUSY && !busy)
            return HandOver::NoneThere;
        busy = true;
        if (::GetTickCount64() >= deadline)
            return HandOver::NoAnswer;
        ::WaitNamedPipeW(pipe.c_str(), 50);
    }
    if (!sameUserServes(handle)) {
        ::CloseHandle(handle);
        return HandOver::NoAnswer;
    }
    QByteArray message = Request(path);
    const QByteArray taken(kTaken);
    QByteArray answer(taken.size(), '\0');
    bool answered = timedIo(handle, true, message.data(), DWORD(message.size()), deadline)
                 == DWORD(message.size());
    qsizetype got = 0;
    while (answered && got < answer.size()) {
        const std::optional<DWORD> read
            = timedIo(handle, false, answer.data() + got, DWORD(answer.size() - got), deadline);
        answered = read && *read > 0;
        got += answered ? qsizetype(*read) : 0;
    }
    ::CloseHandle(handle);
    return answered && answer == taken ? HandOver::Taken : HandOver::NoAnswer;
}

bool OneWindow::listen(const QString &name)
{
    Listener &listener = *m_listener;
    // Never a channel of the system's default security, which others could open.
    if (listener.thread.joinable() || !listener.stop || !listener.userOnly.attributes())
        return false;
    listener.path = pipePath(name);
    // Every start takes the name under a lock of the session's, as the Linux socket's is taken:
    // the first instance's flag alone let two starts at the same moment both make one under
    // Wine. A start that finds an instance there leaves the name to the program that made it.
    const NameLock lock(name);
    if (!lock.held() || pipeThere(listener.path))
        return false;
    const HANDLE first = listener.makePipe(true);
    if (first == INVALID_HANDLE_VALUE)
        return false;
    listener.thread = std::thread([this, &listener, first] {
        HANDLE pipe = first;
        while (pipe != INVALID_HANDLE_VALUE && !listener.stopped()) {
            // A caller that went away before it was served leaves the instance to be replaced.
            const bool connected = listener.waitForCaller(pipe);
            // The next caller finds the next instance while this one is answered.
            const HANDLE next = listener.makePipe(false);
            if (const std::optional<QString> path
                = connected ? listener.answer(pipe) : std::nullopt) {
                QMetaObject::invokeMethod(
                    this, [this, path = *path] { emit requested(path); }, Qt::QueuedConnection);
            }
            ::DisconnectNamedPipe(pipe);
            ::CloseHandle(pipe);
            pipe = next;
            // Never a busy loop, should connecting fail again and again.
            if (!connected)
                ::WaitForSingleObject(listener.stop, 50);
        }
        if (pipe != INVALID_HANDLE_VALUE)
            ::CloseHandle(pipe);
    });
    return true;
}
