// SPDX-License-Identifier: MIT
#pragma once

// The lookups as the table tests ask them, by the numeric codes a calculator's lookup fi takes:
// phi * 1000 of table 72 by the units code (2 MPa, any other kgf/cm2), phi_e * 1000 of table 74
// or 75 by the selector (1 or 2), and phi * 1000 of table D.1 by the type of section. Each of the
// first two is the result of the derivation, with no range check of a calculator in front of it.
// No value where derive gives none, or for another selector or type.

#include "core/derivation.h"
#include "core/table.h"
#include "core/tables.h"

#include <optional>

namespace vornel::test {

[[nodiscard]] inline std::optional<double> lookupPhi(int unitsCode, double lambda, double ry)
{
    const auto derivation = derive(Table::Table72, lambda, ry, unitsOfCode(unitsCode));
    return derivation ? std::optional(derivation->result()) : std::nullopt;
}

[[nodiscard]] inline std::optional<double> lookupPhiE(double selector, double lambdaBar, double mef)
{
    const std::optional<Table> table = tableOfSelector(selector);
    const auto derivation = table ? derive(*table, lambdaBar, mef) : std::nullopt;
    return derivation ? std::optional(derivation->result()) : std::nullopt;
}

// The type of a member's cross-section in table D.1, a, b or c: the table's column.
enum class SectionType { A, B, C };

// Table D.1's grid read at lambda-bar as typed, on the type's column.
[[nodiscard]] inline std::optional<double> lookupPhiD1(SectionType type, double lambdaBar)
{
    return TableD1Grid.interpolate(lambdaBar, static_cast<double>(static_cast<int>(type)));
}

} // namespace vornel::test
