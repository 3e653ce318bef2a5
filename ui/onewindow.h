#pragma once

// One window for each user and desktop session: a later start hands its file to the program that
// is running, through a local channel that only the same user may open, and ends. A local socket
// where Qt has one; a named pipe of the system's on Windows.

#include <QObject>
#include <QString>

#include <memory>

class OneWindow : public QObject
{
    Q_OBJECT

public:
    explicit OneWindow(QObject *parent = nullptr);
    ~OneWindow() override;

    // The channel of this user's program in this desktop session.
    static QString serverName();

    // Hands the path (empty: nothing to open) to the program listening at the name, which comes
    // to the front. True when it took it within the time; false when none answers, and the
    // caller starts as the first.
    static bool handOver(const QString &name, const QString &path, int timeoutMs = 1000);

    // Listens for later starts at the name, replacing a channel left behind by a program that
    // ended without removing it.
    bool listen(const QString &name);

signals:
    // A later start: come to the front, and open the path when there is one.
    void requested(const QString &path);

private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
};

namespace onewindow {

// What a later start says: this, then the path in UTF-8, then a line end; the answer when it was
// taken. Anything else is not taken.
inline constexpr char kOpen[] = "VerbaGrillo open ";
inline constexpr char kTaken[] = "taken\n";
// A path, and more than enough for one.
inline constexpr qint64 kLongest = 64 * 1024;

} // namespace onewindow
