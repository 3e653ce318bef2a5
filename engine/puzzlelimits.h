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
// its runs have made kMaxSetUpTries tries, or done kMaxSetUpWork, in all. A list that no run can
// place whole, one with more letters than the grid has cells, say, would otherwise take all 100
// runs; some forty of them find nearly as full an arrangement, within a frame. The work counts a
// try as one and every kLookUpsPerTry listed words its copy check looks up as one more, which is
// about what they cost. Most lists look up less than one word a try and stop at the tries; a list
// of many short words over few letters (AERE, ERNE, SARA, ...) looks up five or more, and
// counted by tries alone would take well over a frame.
inline constexpr int kMaxRuns = 100;
inline constexpr long kMaxSetUpTries = 250'000;
inline constexpr long kMaxSetUpWork = 400'000;
inline constexpr long kLookUpsPerTry = 2;

// The list holds at most this many words, so that every one is tried.
inline constexpr int kMaxListedWords = kMaxPlacedWords;

} // namespace vg
