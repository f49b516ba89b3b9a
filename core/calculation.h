// SPDX-License-Identifier: MIT
#pragma once

// One calculation, from the fields as a calculator reads them to either the refusal or the
// derivation of the result: the range check (inputcheck.h), then the lookup with its derivation
// (derivation.h), with nothing in between. Every calculator window runs it, and so do the fuzzer
// and the benchmarks, so a changed range, precedence or lookup reaches all of them at once.

#include "core/derivation.h"
#include "core/inputcheck.h"
#include "core/table.h"

#include <optional>
#include <string>
#include <variant>

namespace vornel {

// A calculator's fields as read: the numbers, or none for a text that is no number (an empty one
// included), and the list with its selected item and its text.
struct FieldInputs
{
    std::optional<double> first; // Text1
    std::optional<double> second; // Text2; none where the calculator has none
    int listIndex = -1; // Combo1's selected item; -1 for none, or no list
    std::string listText; // Combo1's text, UTF-8
};

// The refusal, which names the field to correct, or the derivation of the result.
using Calculation = std::variant<InputFailure, Derivation>;

// The calculation of `table` for `inputs`. Table 72 reads the units of Ry from the list (see
// unitsOf); tables 74 and 75 have no list; table D.1 reads lambda-bar from Text1 and the type of
// section from the list, by its index (0 a, 1 b, 2 c), and has no Text2.
[[nodiscard]] Calculation calculate(Table table, const FieldInputs &inputs);

} // namespace vornel
