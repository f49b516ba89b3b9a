// SPDX-License-Identifier: MIT
#pragma once

// The grids of tables 72, 74 and 75 of SNiP II-23-81* "Стальные конструкции": the transcribed
// values of tabledata.h on their axes, as CoefficientGrids, checked at compile time (tables.cpp).
// Table 72 has one first axis (lambda) and two interchangeable second axes, Ry in MPa and in
// kgf/cm2, which label the same columns of values; tables 74 and 75 share one pair of axes.
// derivation.h reads them.

#include "core/grid.h"
#include "core/table.h"
#include "core/tabledata.h"

namespace vornel {

// Table 72: buckling coefficient phi by slenderness lambda (first axis) and Ry (second axis).
// The two second axes label the same columns of values.
struct Table72Grid
{
    static constexpr CoefficientGrid mpa {data::table72Lambda, data::table72RyMpa,
                                          data::table72Values};
    static constexpr CoefficientGrid kgfPerCm2 {data::table72Lambda, data::table72RyKgf,
                                                data::table72Values};

    static constexpr const CoefficientGrid &forUnits(UnitsCode units)
    {
        return units == UnitsCode::Mpa ? mpa : kgfPerCm2;
    }
};

// Table 74: phi_e of eccentrically compressed solid-web members, by lambda-bar and m_ef.
inline constexpr CoefficientGrid Table74Grid {data::eccentricLambdaBar, data::eccentricMef,
                                              data::table74Values};

// Table 75: phi_e of lattice members, by lambda-bar and m_ef.
inline constexpr CoefficientGrid Table75Grid {data::eccentricLambdaBar, data::eccentricMef,
                                              data::table75Values};

// The type of a member's cross-section in table D.1 of SP 16.13330.2011, a, b or c, as the code's
// table 7 assigns it by the section's shape and its buckling axis.
enum class SectionType { A, B, C };

// Table D.1 of SP 16.13330.2011: phi of central compression by conditional slenderness lambda-bar
// (first axis) and the type of section (second axis, 0 for a, 1 for b, 2 for c, always read on a
// node, so the values are linear in lambda-bar within the type's column).
inline constexpr CoefficientGrid TableD1Grid {data::tableD1LambdaBar, data::sectionTypeNodes,
                                              data::tableD1Values};

// The grid of `table`; for table 72, the one of Ry in `units`.
[[nodiscard]] const CoefficientGrid &gridOf(Table table, UnitsCode units);

// phi * 1000 in table D.1 for a section of `type` at conditional slenderness `lambdaBar`, read
// as the double it is (no conversion to another precision), unrounded. No value outside
// 0.4 <= lambdaBar <= 14, for NaN, or for a type that is none of a, b and c.
[[nodiscard]] std::optional<double> lookupPhiD1(SectionType type, double lambdaBar);

} // namespace vornel
