// The one window's channel on Windows, where this Qt has no local socket: a named pipe that only
// the user who made it may open, served by a thread of its own that hands each request to the
// window's thread.
#include "onewindow.h"

#include "winapi.h"

#include <QMetaObject>

#include <sddl.h>

#include <atomic>
#include <string>
#include <thread>

using namespace onewindow;

namespace {

std::wstring pipePath(const QString &name)
{
    return (QStringLiteral("\\\\.\\pipe\\") + name).toStdWString();
}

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

} // namespace

struct OneWindow::Listener
{
    std::wstring path;
    std::atomic<bool> stopping{false};
    std::atomic<bool> ended{false};
    std::thread thread;
    UserOnly userOnly;

    HANDLE makePipe(bool first)
    {
        return ::CreateNamedPipeW(
            path.c_str(), PIPE_ACCESS_DUPLEX | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
            PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, userOnly.attributes());
    }
};

OneWindow::OneWindow(QObject *parent) : QObject(parent), m_listener(std::make_unique<Listener>())
{ }

OneWindow::~OneWindow()
{
    Listener &listener = *m_listener;
    if (!listener.thread.joinable())
        return;
    // The thread waits for a caller: callers come until it sees that it is to stop and ends.
    listener.stopping = true;
    for (int i = 0; i < 200 && !listener.ended; ++i) {
        if (::WaitNamedPipeW(listener.path.c_str(), 10)) {
            const HANDLE wake = ::CreateFileW(listener.path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                              0, nullptr, OPEN_EXISTING, 0, nullptr);
            if (wake != INVALID_HANDLE_VALUE)
                ::CloseHandle(wake);
        }
        ::Sleep(5);
    }
    if (listener.ended)
        listener.thread.join();
    else
        listener.thread.detach(); // never seen here: the process ends without it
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
                               OPEN_EXISTING, 0, nullptr);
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
    const QByteArray message = Request(path);
    DWORD written = 0;
    char answer[sizeof kTaken] = {};
    DWORD read = 0;
    const bool taken
        = ::WriteFile(handle, message.constData(), DWORD(message.size()), &written, nullptr)
       && written == DWORD(message.size())
       && ::ReadFile(handle, answer, DWORD(sizeof kTaken - 1), &read, nullptr)
       && QByteArray(answer, int(read)) == QByteArray(kTaken);
    ::CloseHandle(handle);
    return taken ? HandOver::Taken : HandOver::NoAnswer;
}

bool OneWindow::listen(const QString &name)
{
    Listener &listener = *m_listener;
    if (listener.thread.joinable())
        return false;
    listener.path = pipePath(name);
    // The first instance of the name is this program's; another program's stands in the way.
    const HANDLE first = listener.makePipe(true);
    if (first == INVALID_HANDLE_VALUE)
        return false;
    listener.thread = std::thread([this, &listener, first] {
        HANDLE pipe = first;
        while (pipe != INVALID_HANDLE_VALUE) {
            const bool connected
                = ::ConnectNamedPipe(pipe, nullptr) || ::GetLastError() == ERROR_PIPE_CONNECTED;
            if (listener.stopping) {
                ::CloseHandle(pipe);
                break;
            }
            // The next caller finds the next instance while this one is answered.
            const HANDLE next = listener.makePipe(false);
            QByteArray line;
            char chunk[512];
            DWORD read = 0;
            while (connected && !line.contains('\n') && line.size() <= kLongest
                   && ::ReadFile(pipe, chunk, DWORD(sizeof chunk), &read, nullptr) && read > 0)
                line.append(chunk, int(read));
            QString path;
            if (line.endsWith('\n') && line.count('\n') == 1 && PathOf(line.chopped(1), path)) {
                DWORD written = 0;
                ::WriteFile(pipe, kTaken, DWORD(sizeof kTaken - 1), &written, nullptr);
                ::FlushFileBuffers(pipe);
                QMetaObject::invokeMethod(
                    this, [this, path] { emit requested(path); }, Qt::QueuedConnection);
            }
            ::DisconnectNamedPipe(pipe);
            ::CloseHandle(pipe);
            pipe = next;
        }
        listener.ended = true;
    });
    return true;
}
