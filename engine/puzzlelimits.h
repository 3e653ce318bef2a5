#pragma once

// The program's limits, in one place: the grid's side, the words, and how much set-up tries.

namespace vg {

// The side of the square grid, in cells.
inline constexpr int kMinGridSize = 10;
inline constexpr int kMaxGridSize = 21;
// The shortest word the list takes, in characters.
inline constexpr int kMinWordLength = 3;
// A placement run tries the first kMaxPlacedWords words of the placement order, each at most
// kTriesPerWord times.
inline constexpr int kMaxPlacedWords = 100;
inline constexpr int kTriesPerWord = 1001;
// Set-up makes up to this many runs, until one places every word.
inline constexpr int kMaxRuns = 100;
// The list holds at most this many words, so that every one is tried.
inline constexpr int kMaxListedWords = kMaxPlacedWords;

} // namespace vg
