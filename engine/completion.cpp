#include "completion.h"

namespace vg {

QString CompleteGrid(Grid &sGrid, Grid &sGridTemp, RandomSource &random)
{
    for (int row = 1; row <= sGrid.rows(); ++row) {
        for (int col = 1; col <= sGrid.cols(); ++col)
            sGridTemp.set(row, col, sGrid.at(row, col));
    }
    for (int row = 1; row <= sGrid.rows(); ++row) {
        for (int col = 1; col <= sGrid.cols(); ++col) {
            if (sGrid.at(row, col) == kEmptyCell)
                sGrid.set(row, col, static_cast<Cell>(ScaleDraw(random.draw(), 26, U'A')));
        }
    }
    return GridText(sGrid);
}

} // namespace vg
