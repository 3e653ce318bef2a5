#pragma once

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace vg {

// A puzzle file opened or saved lately, and the title it had then.
struct RecentPuzzle
{
    QString path;
    QString title;

    friend bool operator==(const RecentPuzzle &, const RecentPuzzle &) = default;
};

// The puzzles opened or saved lately, newest first, kept with the other settings. Only the first
// kMostRecentPuzzles entries are read, whatever size a settings file edited by hand gives the
// list.
inline constexpr int kMostRecentPuzzles = 10;
QList<RecentPuzzle> RecentPuzzles(QSettings &settings);
// Puts the file first, once: a file already listed moves up, with its title of now. The oldest
// beyond kMostRecentPuzzles go.
void RememberPuzzle(QSettings &settings, const QString &path, const QString &title);
// Takes the file off the list: moved, renamed, or no longer a puzzle.
void ForgetPuzzle(QSettings &settings, const QString &path);
// Whether a listed file that did not open may open later, as things stand at the path now: its
// folder is not there (a USB stick not plugged in, a drive or a network folder away: the folder
// goes with them), the system would not give its bytes (no permission, a read error), or it
// opens now. A file missing from a folder that is there was moved, renamed or deleted; one that
// reads but is not a saved puzzle, or a folder where it was, stays so: those will not open.
bool MayOpenLater(const QString &path);
// After the listed file failed to open: takes it off the list unless it may open later.
void ForgetUnopenedPuzzle(QSettings &settings, const QString &path);
// What the list shows of each entry, in its order: its title, or the file's name for a puzzle
// without one. Entries whose captions are alike are told apart by what differs first among them:
// their folders' names, else the folders' paths, else their files' names.
QStringList RecentPuzzleCaptions(const QList<RecentPuzzle> &puzzles);

} // namespace vg
