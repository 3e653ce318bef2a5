#include "puzzlefile.h"

#include "texts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <string_view>

#ifdef Q_OS_WIN
#include "winapi.h"
#else
#include <climits>
#include <unistd.h>
#endif

namespace vg {

QString DefaultPuzzleFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Programmi/VerbaGrillo/");
#else
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return documents + QStringLiteral("/VerbaGrillo/");
#endif
}

namespace {

// Whether the name is longer than a file's name in the folder may be: in bytes of the file
// system's encoding on Unix, in UTF-16 units on Windows. The file is first written under a
// temporary name seven characters longer (".XXXXXX"), which must fit too; and on Windows the whole
// path must stay below MAX_PATH.
bool nameTooLong(const QString &folder, const QString &name)
{
    constexpr int kTemporaryEnd = 7;
#ifdef Q_OS_WIN
    const QString path = QFileInfo(folder).absoluteFilePath() + u'/' + name;
    return name.size() + kTemporaryEnd > 255 || path.size() + kTemporaryEnd >= MAX_PATH;
#else
    long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (longest <= 0)
        longest = NAME_MAX;
    return QFile::encodeName(name).size() + kTemporaryEnd > longest;
#endif
}

} // namespace

QString FileNameOf(const QString &title)
{
    QString name;
    for (const char32_t c : title.toUcs4()) {
        // Windows refuses these in a name, and so does a USB stick's file system anywhere: the
        // name is the same on every system, and the file goes wherever the teacher takes it.
        bool refused = std::u32string_view(U"/\\<>:\"|?*").find(c) != std::u32string_view::npos;
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: refused = true; break;
        default: break;
        }
        // A full stop at the start would hide the file (Linux), where the open dialog never shows
        // it.
        refused = refused || (c == U'.' && name.count(u'-') == name.size());
        if (refused)
            name += u'-';
        else
            name += QString::fromUcs4(&c, 1);
    }
    // Windows drops blanks and full stops at the end of a name, so that "Frutta." would be saved
    // as another file than the one it is asked for by: no name ends so, on any system.
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return name;
}

std::optional<QString> TitleFileNameProblem(const QString &folder, const QString &title)
{
    const QString name = FileNameOf(title);
#ifdef Q_OS_WIN
    // The devices of DOS: a file of that name, whatever its extension, is the device.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList reserved = [] {
        QStringList names{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                          QStringLiteral("NUL")};
        for (int i = 1; i <= 9; ++i)
            names << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
        return names;
    }();
    if (reserved.contains(stem))
        return TitleReservedReason();
#endif
    if (nameTooLong(folder, name + QStringLiteral(".txt"))) {
        // The most characters of this title that make a name short enough: by bytes on Unix, so
        // accented letters count double.
        const std::u32string characters = title.toStdU32String();
        std::size_t fits = 0;
        std::size_t tooMany = characters.size();
        while (tooMany - fits > 1) {
            const std::size_t middle = (fits + tooMany) / 2;
            const QString shorter
                = FileNameOf(QString::fromStdU32String(characters.substr(0, middle)));
            (nameTooLong(folder, shorter + QStringLiteral(".txt")) ? tooMany : fits) = middle;
        }
        return TitleTooLongReason(int(fits));
    }
    return std::nullopt;
}

QString PuzzleFilePath(const QString &folder, const QString &title)
{
    return folder + FileNameOf(title) + QStringLiteral(".txt");
}

bool SameFilePath(const QString &one, const QString &other)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    return QFileInfo(one).absoluteFilePath().compare(QFileInfo(other).absoluteFilePath(), kCase)
        == 0;
}

namespace {

// Whether the last failing call ran out of room: the disk, a quota, or a limit on file sizes.
bool outOfRoom(const QString &folder, qint64 needed)
{
#ifdef Q_OS_WIN
    const DWORD error = ::GetLastError();
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL)
        return true;
#else
    if (errno == ENOSPC || errno == EFBIG || errno == EDQUOT)
        return true;
#endif
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.bytesAvailable() < needed;
}

} // namespace

SaveOutcome WriteFile(const QString &path, const QByteArray &bytes)
{
    using Failure = SaveOutcome::Failure;
    SaveOutcome outcome;
    const auto fail = [&outcome](Failure failure, const QString &message = {}) {
        outcome.failure = failure;
        outcome.message = message;
        return outcome;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (const Failure problem = FolderProblem(folder); problem != Failure::None)
        return fail(problem);

    // Written beside the target and renamed over it at commit, so a failure anywhere leaves the
    // older file whole. Unbuffered, so that the call that fails is the write itself, and the
    // system's reason is still there to read.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (outOfRoom(folder, bytes.size()))
            return fail(Failure::DiskFull);
        return fail(Failure::Other, file.errorString());
    }
    // commit() renames even when the flush inside it fails (a full disk, a size limit), so the
    // bytes are written and checked first. An uncommitted file is removed on destruction.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (outOfRoom(folder, bytes.size()))
            return fail(Failure::DiskFull);
        return fail(Failure::Other, file.errorString());
    }
    if (!file.commit())
        return fail(Failure::Other, file.errorString());
    outcome.bytes = bytes;
    return outcome;
}

SaveOutcome::Failure FolderProblem(const QString &folder)
{
    using Failure = SaveOutcome::Failure;
    if (!QFileInfo(folder).isDir())
        return Failure::FolderMissing;
    // Made and removed at once: a file the user may make is a file the save may make.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".verbagrillo-XXXXXX")));
    if (probe.open())
        return Failure::None;
    return outOfRoom(folder, 1) ? Failure::DiskFull : Failure::FolderReadOnly;
}

} // namespace vg
