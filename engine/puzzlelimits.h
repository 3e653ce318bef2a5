#pragma once

// The program's limits, in one place: the grid's side, the words, and how much set-up tries.

namespace vg {

// The side of the square grid, in cells.
inline constexpr int kMinGridSize = 10;
inline constexpr int kMaxGridSize = 21;
// The shortest word the list takes, in characters.
inline constexpr int kMinWordLength = 3;
// The longest word placement lays, in cells: far beyond any grid the program makes. A longer one
// is left out.
inline constexpr int kMaxLaidLength = 64;
// A placement run tries the first kMaxPlacedWords words of the placement order, each at most
// kTriesPerWord times.
inline constexpr int kMaxPlacedWords = 100;
inline constexpr int kTriesPerWord = 1001;
// Set-up makes up to this many runs, until one places every word; and it makes no run more once
// its runs have made kMaxSetUpTries tries in all. A list that no run can place whole, one with
// more letters than the grid has cells, say, would otherwise take all 100 runs; some forty of
// them find nearly as full an arrangement, within a frame.
inline constexpr int kMaxRuns = 100;
inline constexpr long kMaxSetUpTries = 250'000;
// The list holds at most this many words, so that every one is tried.
inline constexpr int kMaxListedWords = kMaxPlacedWords;

} // namespace vg
