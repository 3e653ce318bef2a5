#pragma once

// A folder the user may not write in, and a way for a test run as root, which writes anywhere, to
// meet it as the user would. Linux only.
#include <QFile>
#include <QString>

#include <functional>

#include <unistd.h>

// Makes the folder read-only, and its parent open to others to enter, for as long as it lives.
class ReadOnlyFolder
{
public:
    ReadOnlyFolder(const QString &parent, const QString &folder) : m_folder(folder)
    {
        m_made = QFile::setPermissions(parent, kReadAndEnter | QFileDevice::WriteOwner)
              && QFile::setPermissions(folder, kReadAndEnter);
    }
    ~ReadOnlyFolder() { QFile::setPermissions(m_folder, kReadAndEnter | QFileDevice::WriteOwner); }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool made() const { return m_made; }

    // Runs the action with the rights of another user, real and effective, when the test runs as
    // root; the saved user lets it take root's back. False when the rights could not be changed.
    static bool asAnotherUser(const std::function<void()> &action)
    {
        if (::geteuid() != 0) {
            action();
            return true;
        }
        constexpr uid_t kNobody = 65534;
        if (::setresgid(kNobody, kNobody, 0) != 0 || ::setresuid(kNobody, kNobody, 0) != 0)
            return false;
        action();
        return ::setresuid(0, 0, 0) == 0 && ::setresgid(0, 0, 0) == 0;
    }

private:
    static constexpr QFileDevice::Permissions kReadAndEnter
        = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

    QString m_folder;
    bool m_made = false;
};
