// SPDX-License-Identifier: MIT
#include "core/tables.h"

namespace vornel {

namespace {

// Shape and monotonicity of the transcribed tables, checked by the compiler: a typo that breaks
// an axis order, a count, or the fall of the values along either axis does not build.
constexpr bool neverIncreases(const CoefficientGrid &grid, bool alongFirst, bool strictly)
{
    const auto n1 = grid.firstAxis().size();
    const auto n2 = grid.secondAxis().size();
    for (std::size_t i = 0; i < n1; ++i) {
        for (std::size_t j = 0; j < n2; ++j) {
            const bool hasNext = alongFirst ? i + 1 < n1 : j + 1 < n2;
            if (!hasNext)
                continue;
            const double here = grid.value(i, j);
            const double next = alongFirst ? grid.value(i + 1, j) : grid.value(i, j + 1);
            if (strictly ? !(next < here) : !(next <= here))
                return false;
        }
    }
    return true;
}

static_assert(Table72Grid::mpa.isWellFormed() && Table72Grid::kgfPerCm2.isWellFormed());
static_assert(Table74Grid.isWellFormed() && Table75Grid.isWellFormed());
static_assert(Table72Grid::mpa.firstAxis().size() == 22 &&
              Table72Grid::mpa.secondAxis().size() == 12);
static_assert(Table74Grid.firstAxis().size() == 21 && Table74Grid.secondAxis().size() == 26);
static_assert(Table75Grid.firstAxis().size() == 21 && Table75Grid.secondAxis().size() == 26);
// The two eccentric tables are read on one pair of axes, node for node.
static_assert(Table74Grid.firstAxis().data() == Table75Grid.firstAxis().data() &&
              Table74Grid.secondAxis().data() == Table75Grid.secondAxis().data());
// Table 72: every column falls strictly with lambda, every row falls or stays level with Ry.
static_assert(neverIncreases(Table72Grid::mpa, true, true));
static_assert(neverIncreases(Table72Grid::mpa, false, false));
static_assert(neverIncreases(Table74Grid, true, false) &&
              neverIncreases(Table74Grid, false, false));
static_assert(neverIncreases(Table75Grid, true, false) &&
              neverIncreases(Table75Grid, false, false));
static_assert(Table72Grid::mpa.value(0, 0) == 988 && Table72Grid::mpa.value(21, 11) == 57);
static_assert(Table74Grid.value(0, 0) == 967 && Table74Grid.value(20, 25) == 26);
static_assert(Table75Grid.value(0, 0) == 908 && Table75Grid.value(20, 25) == 25);
// Table D.1: 50 nodes of lambda-bar from 0.4 to 14, each type's column falling strictly with
// lambda-bar, and at no node a type above the one before it (a carries the most, c the least).
static_assert(TableD1Grid.isWellFormed());
static_assert(TableD1Grid.firstAxis().size() == 50 && TableD1Grid.secondAxis().size() == 3);
static_assert(TableD1Grid.firstAxis().front() == 0.4 && TableD1Grid.firstAxis().back() == 14);
static_assert(neverIncreases(TableD1Grid, true, true));
static_assert(neverIncreases(TableD1Grid, false, false));
static_assert(TableD1Grid.value(0, 0) == 999 && TableD1Grid.value(0, 2) == 992 &&
              TableD1Grid.value(49, 0) == 39 && TableD1Grid.value(49, 2) == 39);

} // namespace

} // namespace vornel
