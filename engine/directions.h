#pragma once

namespace vg {

// Direction codes: 1 left to right, 2 right to left, 3 top to bottom, 4 bottom to top,
// 5 down-right, 6 up-left, 7 down-left, 8 up-right. The start cell takes the first letter.
inline constexpr int kFirstDirection = 1;
inline constexpr int kLastEasyDirection = 4;
inline constexpr int kLastDirection = 8;

// Whether the direction reads as a child first learns to: left to right, or top to bottom.
constexpr bool ReadsForwards(int direction)
{
    return direction == 1 || direction == 3;
}

struct Step
{
    int row;
    int col;
};
// The row and column step of a direction code; {0, 0} for a code outside 1..8.
inline Step DirectionStep(int direction)
{
    // Indexed by direction code; entry 0 stands for every code outside 1..8.
    constexpr Step steps[9] = {
        {0, 0}, {0, +1}, {0, -1}, {+1, 0}, {-1, 0}, {+1, +1}, {-1, -1}, {+1, -1}, {-1, +1},
    };
    return steps[direction >= kFirstDirection && direction <= kLastDirection ? direction : 0];
}
// The code of the way back along the same line, for a code in 1..8.
constexpr int OppositeDirection(int direction)
{
    // Codes come in opposite pairs: 1 and 2, 3 and 4, 5 and 6, 7 and 8.
    return direction % 2 == 1 ? direction + 1 : direction - 1;
}

} // namespace vg
