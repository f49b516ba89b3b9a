// SPDX-License-Identifier: MIT
#pragma once

// How a coefficient was obtained, as a calculation report must show it: the table, the inputs as
// typed and as looked up, the case of the interpolation with its nodes and table values, the
// intermediate values of a bilinear step, and the value before and after rounding.
//
// derivePhi and derivePhiE are the lookups themselves: lookupPhi and lookupPhiE (tables.h) return
// the result of these calls, so a derivation can never tell another story than the value shown.
// derivationLine writes a derivation as the one Russian line an engineer pastes into a report.

#include "core/grid.h"
#include "core/tables.h"

#include <optional>
#include <string>
#include <string_view>

namespace vornel {

// The table a derivation comes from.
enum class DerivedTable { Table72, Table74, Table75 };

// One input of a lookup: the number read from its field, and the number the table was read at
// (table 72: the whole number, halves to even; tables 74 and 75: the single-precision value,
// widened back to double).
struct DerivedInput
{
    double typed = 0;
    double used = 0;
    [[nodiscard]] bool changed() const { return typed != used; }

    friend bool operator==(const DerivedInput &, const DerivedInput &) = default;
};

struct Derivation
{
    DerivedTable table = DerivedTable::Table72;
    UnitsCode units = UnitsCode::Mpa; // of Ry, table 72 only
    DerivedInput first; // lambda, or lambda-bar
    DerivedInput second; // Ry, or m_ef
    InterpolationSteps steps;
    double shown = 0; // the shown coefficient: the result / 1000 rounded to three decimals

    // The coefficient times 1000, unrounded.
    [[nodiscard]] double result() const { return steps.result; }

    friend bool operator==(const Derivation &, const Derivation &) = default;
};

// lookupPhi with its derivation: phi * 1000 for slenderness `lambda` and design resistance `ry` in
// the units of `unitsCode` (2 MPa, any other code kgf/cm2). No value when an input does not fit a
// 16-bit whole number or falls outside the table.
[[nodiscard]] std::optional<Derivation> derivePhi(int unitsCode, double lambda, double ry);

// lookupPhiE with its derivation: phi_e * 1000 in table 74 (selector 1) or 75 (selector 2). No
// value for any other selector, or an input outside the table.
[[nodiscard]] std::optional<Derivation> derivePhiE(double selector, double lambdaBar, double mef);

// The table's number as the design code prints it: "72", "74", "75".
[[nodiscard]] std::string_view tableNumber(DerivedTable table);

// The units of Ry as a report writes them: "МПа", "кгс/см²". UTF-8.
[[nodiscard]] std::string_view unitsSymbol(UnitsCode units);

// The derivation in one line, numbers written in the general form with `decimalSeparator`:
// "φ = 0,567 (СНиП II-23-81*, табл. 72; λ = 84,6, принято 85; Ry = 315 МПа; двойная интерполяция
// между λ = 80 и 90, Ry = 280 и 320 МПа; φ×1000 в узлах: 641 и 565 при Ry = 280, 602 и 522 при
// Ry = 320; при λ = 85: 603 и 562; без округления 0,567125)". UTF-8.
[[nodiscard]] std::string derivationLine(const Derivation &derivation,
                                         std::string_view decimalSeparator);

} // namespace vornel
