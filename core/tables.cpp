// SPDX-License-Identifier: MIT
#include "core/tables.h"

#include "core/table.h"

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
// Every input the range checks accept lies inside its grid once the lookup has converted it
// (whole numbers for table 72, single precision for tables 74 and 75; both conversions keep the
// order of numbers): a calculation that passes its check always gets a value.
constexpr bool accepts(std::span<const double> axis, InputRange range, bool singlePrecision)
{
    if (singlePrecision)
        return axis.front() <= static_cast<float>(range.low) &&
            static_cast<float>(range.high) <= axis.back();
    // Whole bounds: a number between them rounds to a whole number between them.
    return range.low == static_cast<int>(range.low) && range.high == static_cast<int>(range.high) &&
        axis.front() <= range.low && range.high <= axis.back();
}
static_assert(accepts(Table72Grid::mpa.firstAxis(), slendernessRange, false));
static_assert(accepts(Table72Grid::mpa.secondAxis(), resistanceRangeMpa, false));
static_assert(accepts(Table72Grid::kgfPerCm2.secondAxis(), resistanceRangeKgf, false));
static_assert(accepts(Table74Grid.firstAxis(), conditionalSlendernessRange, true));
static_assert(accepts(Table74Grid.secondAxis(), eccentricityRange, true));
// Table D.1 reads lambda-bar unconverted: the range is the axis, end to end, and the types of the
// list are the nodes of the second axis.
static_assert(TableD1Grid.firstAxis().front() == tableD1SlendernessRange.low &&
              TableD1Grid.firstAxis().back() == tableD1SlendernessRange.high);
static_assert(TableD1Grid.secondAxis().size() == 3 && TableD1Grid.secondAxis()[0] == 0 &&
              TableD1Grid.secondAxis()[1] == 1 && TableD1Grid.secondAxis()[2] == 2);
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
