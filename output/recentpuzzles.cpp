#include "recentpuzzles.h"

#include "puzzlefile.h"
#include "puzzleformat.h"
#include "texts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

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

bool MayOpenLater(const QString &path)
{
    // Read as an opening reads it: what failed may have passed already (the stick plugged in
    // again).
    switch (ReadPuzzleFileAt(path).read.failure) {
    case ReadOutcome::Failure::None:
    case ReadOutcome::Failure::Unreadable: return true;
    // A folder that is not there went with its drive; a file missing from one that is was moved.
    case ReadOutcome::Failure::Missing: return !QFileInfo(QFileInfo(path).absolutePath()).isDir();
    case ReadOutcome::Failure::NotAPuzzle:
    case ReadOutcome::Failure::CodePage: break;
    }
    return false;
}

void ForgetUnopenedPuzzle(QSettings &settings, const QString &path)
{
    if (!MayOpenLater(path))
        ForgetPuzzle(settings, path);
}

QStringList RecentPuzzleCaptions(const QList<RecentPuzzle> &puzzles)
{
    QStringList captions;
    for (const RecentPuzzle &puzzle : puzzles) {
        const QString title = puzzle.title.trimmed();
        captions << (title.isEmpty() ? QFileInfo(puzzle.path).fileName() : title);
    }
    // From the path alone: a file on a drive that is not there now is not looked for.
    using Where = QString (*)(const QString &path);
    const Where ways[] = {
        [](const QString &path) {
            const QString folder = QFileInfo(path).absolutePath();
            const QString name = QFileInfo(folder).fileName();
            // A drive's root has no name of its own.
            return name.isEmpty() ? QDir::toNativeSeparators(folder) : name;
        },
        [](const QString &path) {
            return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        },
        [](const QString &path) { return QFileInfo(path).fileName(); },
    };
    QStringList told = captions;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        QList<qsizetype> alike;
        for (qsizetype j = 0; j < captions.size(); ++j) {
            if (captions[j] == captions[i])
                alike << j;
        }
        if (alike.size() < 2)
            continue;
        for (std::size_t way = 0; way < std::size(ways); ++way) {
            QStringList places;
            for (const qsizetype j : alike)
                places << ways[way](puzzles[j].path);
            places.removeDuplicates();
            // The last way tells them apart in any case: each file is listed once.
            if (places.size() == alike.size() || way + 1 == std::size(ways)) {
                told[i] = RecentPuzzleText(captions[i], ways[way](puzzles[i].path));
                break;
            }
        }
    }
    return told;
}

} // namespace vg
