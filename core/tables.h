// SPDX-License-Identifier: MIT
#pragma once

// Tables 72, 74 and 75 of SNiP II-23-81* "Стальные конструкции" and the two lookups on them.
//
// Everything a calculator window shows comes from here: the window reads its fields as numbers
// (platform layer), checks their ranges, and hands the numbers to lookupPhi or lookupPhiE, which
// convert them to the table's precision (table 72 works on whole numbers, tables 74 and 75 on
// single-precision inputs), interpolate on the constant grid, and return the coefficient
// times 1000, unrounded. shownCoefficient turns that into the three-decimal text the engineer
// copies into a report. Coefficients travel as doubles scaled by 1000 (988 for 0.988) and are
// divided by 1000 only for display.

#include "core/grid.h"
#include "core/tabledata.h"

#include <optional>
#include <string>
#include <string_view>

namespace vornel {

// Units of the design resistance Ry.
enum class UnitsCode : int {
    KgfPerCm2 = 1, // "кгс/см2"
    Mpa = 2, // "МПа"
};

// Table 72: buckling coefficient phi by slenderness lambda (first axis) and Ry (second axis).
// The two second axes label the same columns of values.
struct Table72Grid
{
    static constexpr CoefficientGrid mpa {data::table72Lambda, data::table72RyMpa,
                                          data::table72Values};
    static constexpr CoefficientGrid kgfPerCm2 {data::table72Lambda, data::table72RyKgf,
                                                data::table72Values};

    // Code 2 selects MPa; every other code, 1 included, selects kgf/cm2.
    static constexpr const CoefficientGrid &forUnits(int unitsCode)
    {
        return unitsCode == static_cast<int>(UnitsCode::Mpa) ? mpa : kgfPerCm2;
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

// Which table the eccentric-compression calculator works on.
enum class TableSelector : int {
    Table74 = 1,
    Table75 = 2,
};

// phi * 1000 for slenderness `lambda` and design resistance `ry` in the units of `unitsCode`.
// Both inputs are first rounded to whole numbers, halves to even (lambda 14.5 is looked up as 14).
// No value when an input does not fit a 16-bit whole number or falls outside the table.
[[nodiscard]] std::optional<double> lookupPhi(int unitsCode, double lambda, double ry);

// phi_e * 1000 in table 74 (selector 1) or 75 (selector 2) for conditional slenderness
// `lambdaBar` and eccentricity `mef`. Both inputs are first rounded to single precision, so an
// m_ef of 0.1 lies a hair above the node 0.1 and is interpolated (with the node's value as the
// shown result). No value for any other selector, or an input outside the table.
[[nodiscard]] std::optional<double> lookupPhiE(double selector, double lambdaBar, double mef);

// phi * 1000 in table D.1 for a section of `type` at conditional slenderness `lambdaBar`, read
// as the double it is (no conversion to another precision), unrounded. No value outside
// 0.4 <= lambdaBar <= 14, for NaN, or for a type that is none of a, b and c.
[[nodiscard]] std::optional<double> lookupPhiD1(SectionType type, double lambdaBar);

// The text shown for a coefficient r (times 1000): r / 1000 written in the general number form,
// read back, rounded half to even to three decimals and written again ("0,978" for 977.5).
[[nodiscard]] std::string shownCoefficient(double r, std::string_view decimalSeparator);

} // namespace vornel
