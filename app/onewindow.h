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

    enum class HandOver {
        Taken,     // the running program took the path: this start ends
        NoneThere, // nobody listens: this start is the first
        NoAnswer,  // somebody listens and did not answer in time: start, and leave it its name
    };
    // Hands the path (empty: nothing to open) to the program listening at the name, which comes
    // to the front.
    static HandOver handOver(const QString &name, const QString &path, int timeoutMs = 1000);

    // Listens for later starts at the name, replacing a channel left behind by a program that
    // ended without removing it (call it only when handOver found nobody there). Of starts that
    // listen at the same moment, one takes the name and the others get false, to hand over to
    // it. False too when it cannot listen, or (Windows) cannot make the channel its user's alone.
    bool listen(const QString &name);

signals:
    // A later start: come to the front, and open the path when there is one.
    void requested(const QString &path);

private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
};

namespace onewindow {

// What a later start says: this, then the path percent-encoded (so it holds no line end), then a
// line end; the answer when it was taken. Anything else is not taken.
inline constexpr char kOpen[] = "VerbaGrillo open ";
inline constexpr char kTaken[] = "taken\n";
// A path, and more than enough for one: a longer request line is refused whole.
inline constexpr qint64 kLongest = 64 * 1024;
// A later start sends its request as soon as it is connected: one that has said nothing this long
// after connecting is cut off, so that it cannot keep the next start or the program's end waiting.
inline constexpr int kDeadlineMs = 500;

QByteArray Request(const QString &path);
// The path of a request line (its line end removed); false when the line is no request.
bool PathOf(const QByteArray &line, QString &path);

} // namespace onewindow
