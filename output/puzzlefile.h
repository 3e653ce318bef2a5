#pragma once

#include "codepage.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vg {

// Where puzzles are saved: "C:/Programmi/VerbaGrillo/" on Windows; where paths have no drive
// letter, the "VerbaGrillo" folder in the user's documents folder. Ends with "/". The program
// never creates it.
QString DefaultPuzzleFolder();

// The name of a puzzle's file (without ".txt") for its title, which prints as typed: each
// character a file name cannot hold on some system (/\<>:"|?* and the control characters), and a
// full stop at its start, which would hide the file, becomes a hyphen, and the blanks and full
// stops at its end, which Windows drops, are left out, on every system alike. "Classe 2/A" and
// "Classe 2:A" are saved as Classe 2-A.txt, "Frutta." as Frutta.txt. (A title of blanks and full
// stops only is no title: the caller refuses it first.)
QString FileNameOf(const QString &title);

// Why the title's file name cannot be a file's name in the folder, as the user is told it: too
// long for the file system, and on Windows a name the system keeps for itself (CON, NUL,
// COM1...). Nothing when it can; an empty title is for the caller to refuse first.
std::optional<QString> TitleFileNameProblem(const QString &folder, const QString &title);

// The path of a puzzle's file: folder + FileNameOf(title) + ".txt".
QString PuzzleFilePath(const QString &folder, const QString &title);

// Whether two paths name the same file, whatever their form (relative, with "..", separators);
// on Windows whatever the case of their letters, as its file systems have it.
bool SameFilePath(const QString &one, const QString &other);

// What saving came to.
struct SaveOutcome
{
    enum class Failure {
        None,
        Title,          // the title cannot be the file's name
        CodePage,       // a character that the system's 8-bit encoding lacks
        FolderMissing,  // the folder is not there
        FolderReadOnly, // the user may not write in it
        DiskFull,       // no room left for the file (or a size limit reached)
        Other,          // see message
    };
    Failure failure = Failure::None;
    // The system's own words for a failure of another kind, as Qt gives them.
    QString message;
    // What was written, when it was.
    QByteArray bytes;

    bool saved() const { return failure == Failure::None; }
};

// Writes the bytes as the file at the path, replacing a file of that name. All or nothing: on any
// failure no file is left half written and an older file of that name stays as it was.
SaveOutcome WriteFile(const QString &path, const QByteArray &bytes);

// What would stop a file from being written in the folder, known before writing: FolderMissing,
// FolderReadOnly (proved by making and removing a file there, as permissions alone do not tell
// on every file system), DiskFull; None when a file could be made. A full disk may still show
// only as the file is written.
SaveOutcome::Failure FolderProblem(const QString &folder);

} // namespace vg
