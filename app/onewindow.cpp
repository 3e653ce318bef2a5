#include "onewindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

QString OneWindow::serverName()
{
    // The session is the display the window is on.
    QByteArray session = qgetenv("WAYLAND_DISPLAY") + '|' + qgetenv("DISPLAY");
#ifdef Q_OS_WIN
    session += qgetenv("USERNAME") + '|' + qgetenv("SESSIONNAME");
#endif
    const QString tag = QString::fromLatin1(
        QCryptographicHash::hash(session, QCryptographicHash::Sha256).toHex().left(16));
#ifdef Q_OS_WIN
    return QStringLiteral("VerbaGrillo-") + tag;
#else
    // In the user's own runtime folder, which nobody else may enter, where there is one.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QStringLiteral("verbagrillo-") + tag;
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
#endif
}

namespace onewindow {

QByteArray Request(const QString &path)
{
    return QByteArray(kOpen) + QUrl::toPercentEncoding(path) + '\n';
}

bool PathOf(const QByteArray &line, QString &path)
{
    if (!line.startsWith(kOpen) || line.size() > kLongest)
        return false;
    const QByteArray encoded = line.mid(qsizetype(sizeof kOpen) - 1);
    // Percent-encoded: no blank, control character or line end of its own.
    for (const char c : encoded) {
        if (static_cast<unsigned char>(c) <= ' ')
            return false;
    }
    path = QUrl::fromPercentEncoding(encoded);
    return true;
}

} // namespace onewindow
