// SPDX-License-Identifier: MIT
#pragma once

// The grids of tables 72, 74 and 75 of SNiP II-23-81* "Стальные конструкции" and of table D.1
// of SP 16.13330.2011: the transcribed values of tabledata.h on their axes, as CoefficientGrids,
// checked at compile time (tables.cpp). Table 72 has one first axis (lambda) and two
// interchangeable second axes, Ry in MPa and in kgf/cm2, which label the same columns of values;
// tables 74 and 75 share one pair of axes. Each table's description (table.h) names its grid.

#include "core/grid.h"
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
};

// Table 74: phi_e of eccentrically compressed solid-web members, by lambda-bar and m_ef.
inline constexpr CoefficientGrid Table74Grid {data::eccentricLambdaBar, data::eccentricMef,
                                              data::table74Values};

// Table 75: phi_e of lattice members, by lambda-bar and m_ef.
inline constexpr CoefficientGrid Table75Grid {data::eccentricLambdaBar, data::eccentricMef,
                                              data::table75Values};

// Table D.1 of SP 16.13330.2011: phi of central compression by conditional slenderness lambda-bar
// (first axis) and the type of section (second axis, 0 for a, 1 for b, 2 for c, always read on a
// node, so the values are linear in lambda-bar within the type's column).
inline constexpr CoefficientGrid TableD1Grid {data::tableD1LambdaBar, data::sectionTypeNodes,
                                              data::tableD1Values};

} // namespace vornel
