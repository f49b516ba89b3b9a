// SPDX-License-Identifier: MIT
#pragma once

// The rules that decide whether a calculation may run: the check of each input of a description
// (table.h) against its range or its list, in the description's order, so that the first input
// that fails is the one the engineer must correct first. The check is written once, over the
// inputs, for every table; calculate() (calculation.h) runs it for every calculator, the fuzzer
// and the benchmark alike (a text that is no number arrives here as no value), and a window turns
// a refusal into a warning box and a focus move on the control it names.
//
// Every text of a warning lives here or, where it differs by input, in the input's description:
// its wording, where its numbers stand, and the hint under a text that is no number. The numbers
// in it are the bounds the check itself uses, written in the user's decimal format ("от 0,5 до
// 14" where the separator is a comma), so that a warning never shows a number in a form the field
// would refuse; which separator is the user's is the platform layer's to say.

#include "core/table.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vornel {

// The caption of every warning of a refused calculation (UTF-8).
inline constexpr std::string_view warningCaption = "Ошибка ввода данных!";

// One input as a calculator read it: a number field's number (none for a text that is no number,
// an empty one included), or a list's text (UTF-8).
struct FieldValue
{
    std::optional<double> number;
    std::string text;
};
// The fields of a calculation as read: one for each input of its description, in its order.
using FieldInputs = std::vector<FieldValue>;

// The inputs as the calculation uses them: one number for each input of its description, in its
// order; a list's is the index of the item its text names.
using CheckedInputs = std::vector<double>;

// The input that decides the warning of a refused calculation, why, and the warning's text.
struct InputFailure
{
    // The control the input is read from, as its description names it ("Text1", "Combo1"): the
    // one the engineer must correct.
    std::string_view control;
    FailureReason reason;
    // UTF-8: the warning's wording; for a range, what comes before "от low до high".
    std::string_view message;
    // The range the input was checked against; none for a list.
    std::optional<InputRange> range;

    friend bool operator==(const InputFailure &, const InputFailure &) = default;
};

// The check of `fields` against `inputs`, in order: a number must be one and lie in its range, a
// list's text must name one of its items. An input in the units of the units list, the input
// `unitsList`, is checked in the units it names. The refusal of the first input that fails, or
// every input as the calculation uses it. A field missing from `fields` reads as empty.
[[nodiscard]] std::variant<InputFailure, CheckedInputs>
checkInputs(std::span<const InputDescription> inputs, std::span<const FieldValue> fields,
            std::optional<std::size_t> unitsList = std::nullopt);

// The units of Ry that the units list, the checked input `unitsList`, names; MPa where there is
// none (yet).
[[nodiscard]] UnitsCode unitsNamed(std::span<const double> checked,
                                   std::optional<std::size_t> unitsList);

// The text of the warning of `failure` (UTF-8), its numbers in the general form with
// `decimalSeparator`, the user's: the wording, then the range "от 0,5 до 14"; under a text that is
// no number, a second line giving the range's lower bound as an example the user can type as it
// stands, and the separator itself.
[[nodiscard]] std::string warningText(const InputFailure &failure,
                                      std::string_view decimalSeparator);

} // namespace vornel
