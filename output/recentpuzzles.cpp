/*
 * Keeps a short list of puzzle files in the settings. Each change reads the list, alters it in
 * memory and writes it back whole, so empty or repeated entries that reading skips also leave the
 * settings at the next write. Paths are matched with SameFilePath, so one file written in two
 * forms counts once.
 */
#include "recentpuzzles.h"

#include "puzzlefile.h"

#include <QFileInfo>

#include <algorithm>

namespace vg {

namespace {

const QString kGroup = QStringLiteral("recentPuzzles");

void write(QSettings &settings, const QList<RecentPuzzle> &puzzles)
{
    // Without this a shorter list would leave the old entries of higher index in the settings.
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
    const int count = settings.beginReadArray(kGroup);
    // The limit counts entries kept, not entries read: a skipped one takes no place from a later
    // one.
    for (int i = 0; i < count && puzzles.size() < kMostRecentPuzzles; ++i) {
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
    // Stored as an absolute path, so that the entry does not depend on the working directory of a
    // later run.
    puzzles.prepend({QFileInfo(path).absoluteFilePath(), title});
    while (puzzles.size() > kMostRecentPuzzles)
        puzzles.removeLast();
    write(settings, puzzles);
}

void ForgetPuzzle(QSettings &settings, const QString &path)
{
    QList<RecentPuzzle> puzzles = RecentPuzzles(settings);
    // The settings are written only when an entry went.
    if (puzzles.removeIf([&](const RecentPuzzle &p) { return SameFilePath(p.path, path); }) > 0)
        write(settings, puzzles);
}

QString RecentPuzzleCaption(const RecentPuzzle &puzzle)
{
    const QString title = puzzle.title.trimmed();
    return title.isEmpty() ? QFileInfo(puzzle.path).fileName() : title;
}

} // namespace vg
