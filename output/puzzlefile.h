#pragma once

#include <QString>

namespace vg {

// Where puzzles are saved: "C:/Programmi/VerbaGrillo/" on Windows; where paths have no drive
// letter, the "VerbaGrillo" folder in the user's documents folder. Ends with "/". The program
// never creates it.
QString DefaultPuzzleFolder();

// True when the title can stand as the name of a file inside the folder, as it is: not empty,
// no "/" or "\", no control or line-separator character (and, on Windows, none of <>:"|?*).
// Anything else the file system refuses shows when the file is written.
bool IsPlainFileName(const QString &title);

// The path of a puzzle's file: folder + title + ".txt".
QString PuzzleFilePath(const QString &folder, const QString &title);

// Writes the text, in the system's 8-bit encoding, as the puzzle file of the title in the folder,
// replacing a file of that name. All or nothing: on any failure no file is left half written and
// an older file of that name stays as it was. Returns whether the file was written.
bool SavePuzzleFile(const QString &folder, const QString &title, const QString &text);

} // namespace vg
