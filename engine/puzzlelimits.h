#pragma once

// The program's limits, in one place: the grid's side, the shortest word, and how much one
// placement run tries.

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

} // namespace vg
