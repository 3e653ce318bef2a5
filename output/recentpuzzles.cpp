#include "recentpuzzles.h"

#include "puzzlefile.h"
#include "puzzleformat.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vg {

namespace {

const QString kGroup = QStringLiteral("recentPuzzles");

void write(QSettings &settings, const QList<RecentPuzzle> &puzzles)
{
    settings.remove(kGroup);
    settings.beginWriteArray(kGroup, int(puzzles.size()));
    for (int i = 0; i < puzzles.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("path"), puzzles[i].path);
        settings.setValue(QStringLiteral("title"), puzzles[i].title);
    }
    settings.endArray();
    settings.sync();
}

} // namespace

QList<RecentPuzzle> RecentPuzzles(QSettings &settings)
{
    QList<RecentPuzzle> puzzles;
    // The program writes no more entries than the list keeps: a larger size was typed by hand.
    const int count = std::min(settings.beginReadArray(kGroup), kMostRecentPuzzles);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString path = settings.value(QStringLiteral("path")).toString();
        // A settings file edited by hand may hold an empty entry, or one file twice.
        if (path.isEmpty()
            || std::any_of(puzzles.begin(), puzzles.end(),
                           [&](const RecentPuzzle &p) { return SameFilePath(p.path, path); }))
            continue;
        puzzles.append({path, settings.value(QStringLiteral("title")).toString()});
    }
    settings.endArray();
    return puzzles;
}

void RememberPuzzle(QSettings &settings, const QString &path, const QString &title)
{
    QList<RecentPuzzle> puzzles = RecentPuzzles(settings);
    puzzles.removeIf([&](const RecentPuzzle &p) { return SameFilePath(p.path, path); });
    puzzles.prepend({QFileInfo(path).absoluteFilePath(), title});
    while (puzzles.size() > kMostRecentPuzzles)
        puzzles.removeLast();
    write(settings, puzzles);
}

void ForgetPuzzle(QSettings &settings, const QString &path)
{
    QList<RecentPuzzle> puzzles = RecentPuzzles(settings);
    if (puzzles.removeIf([&](const RecentPuzzle &p) { return SameFilePath(p.path, path); }) > 0)
        write(settings, puzzles);
}

bool MayOpenLater(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return !QFileInfo(file.absolutePath()).isDir();
    if (!file.isFile())
        return false;
    QFile opened(path);
    if (!opened.open(QIODevice::ReadOnly))
        return true;
    const QByteArray bytes = opened.read(kLargestPuzzleFile + 1);
    if (opened.error() != QFileDevice::NoError)
        return true;
    // Read whole now: what failed may have passed already (the stick plugged in again).
    return bytes.size() <= kLargestPuzzleFile && ReadPuzzleFile(bytes).puzzle.has_value();
}

void ForgetUnopenedPuzzle(QSettings &settings, const QString &path)
{
    if (!MayOpenLater(path))
        ForgetPuzzle(settings, path);
}

QString RecentPuzzleCaption(const RecentPuzzle &puzzle)
{
    const QString title = puzzle.title.trimmed();
    return title.isEmpty() ? QFileInfo(puzzle.path).fileName() : title;
}

} // namespace vg
