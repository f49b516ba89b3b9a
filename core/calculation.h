// SPDX-License-Identifier: MIT
#pragma once

// One calculation, from the fields as a calculator reads them to either the refusal or the
// derivation of the result: the check of the table's inputs (inputcheck.h), then the lookup with
// its derivation (derivation.h), with nothing in between, both read from the table's description
// (table.h). Every calculator window runs it, and so do the fuzzer and the benchmarks, so a
// changed range, precedence or lookup reaches all of them at once.

#include "core/derivation.h"
#include "core/inputcheck.h"
#include "core/table.h"

#include <variant>

namespace vornel {

// The refusal, which names the control to correct, or the derivation of the result.
using Calculation = std::variant<InputFailure, Derivation>;

// The calculation of `table` for `fields`, one for each input of its description in its order
// (table 72: the units list's text, lambda, Ry; tables 74 and 75: lambda-bar, m_ef; table D.1:
// lambda-bar, the type list's text).
[[nodiscard]] Calculation calculate(Table table, const FieldInputs &fields);

} // namespace vornel
