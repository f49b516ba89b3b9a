// SPDX-License-Identifier: MIT
#pragma once

// The rules that decide whether a calculation may run: which units a typed text names, the check
// of each input against its table's range (table.h), and which field the engineer must correct
// first when more than one is wrong. calculate() (calculation.h) runs these checks for every
// calculator, the fuzzer and the benchmark alike (a text that is no number arrives here as no
// value), so a changed range or precedence reaches all of them at once; a window turns a refusal
// into a warning box and a focus move.
//
// Every text of a warning lives here or, where it differs by table, in the table's description
// (table.h): its wording, where its numbers stand, and the hint under a text that is no number.
// The numbers in it are the bounds the check itself uses, written in the user's decimal format
// ("от 0,5 до 14" where the separator is a comma), so that a warning never shows a number in a
// form the field would refuse; which separator is the user's is the platform layer's to say.

#include "core/table.h"

#include <optional>
#include <string>
#include <string_view>

namespace vornel {

// The caption of every warning of a refused calculation (UTF-8).
inline constexpr std::string_view warningCaption = "Ошибка ввода данных!";

// The two unit names of the units list, in list order (UTF-8).
inline constexpr std::string_view unitsTextMpa = "МПа";
inline constexpr std::string_view unitsTextKgfPerCm2 = "кгс/см2";

// The units a text names: exactly "МПа" or "кгс/см2" byte for byte, case and blanks included
// ("мпа" and "МПа " name none).
[[nodiscard]] std::optional<UnitsCode> unitsNamedBy(std::string_view utf8Text);

// The units of a calculation from the units list: the selected item (index 1 is kgf/cm2, any
// other index MPa), unless the list's text names one of the two units exactly.
[[nodiscard]] UnitsCode unitsOf(int selectedIndex, std::string_view utf8Text);

// Why a field fails its check.
enum class FailureReason {
    NotANumber, // the text cannot be read as a number in the user's format (empty included)
    OutOfRange, // a number outside the field's range
    UnitsNotRecognised, // the units text names neither unit
    NothingChosen, // no item of a list of choices is chosen (table D.1's type of section)
};

// The field that decides the warning of a refused calculation, why, and the warning's text.
struct InputFailure
{
    InputField field;
    FailureReason reason;
    // UTF-8: the warning's wording; for a range, what comes before "от low до high".
    std::string_view message;
    // The range the field was checked against; none for the units and for a list of choices.
    std::optional<InputRange> range;

    friend bool operator==(const InputFailure &, const InputFailure &) = default;
};

// The check of a table 72 calculation. `lambda` and `ry` are the fields read as numbers (no
// value when a text is no number), `unitsText` the units list's text and `selectedIndex` its
// selected item. The first failure in order of precedence: the units, then lambda, then Ry
// (checked in the units the list gives). No value when the calculation may run.
[[nodiscard]] std::optional<InputFailure> checkTable72Inputs(int selectedIndex,
                                                             std::string_view unitsText,
                                                             std::optional<double> lambda,
                                                             std::optional<double> ry);

// The check of a table 74 or 75 calculation: lambda-bar first, then m_ef. No value when the
// calculation may run.
[[nodiscard]] std::optional<InputFailure> checkTables74And75Inputs(std::optional<double> lambdaBar,
                                                                   std::optional<double> mef);

// The check of a table D.1 calculation: lambda-bar first, then the type of section, which is the
// selected item of the list (`selectedIndex` 0, 1 or 2 for a, b, c; -1 for none chosen). No value
// when the calculation may run.
[[nodiscard]] std::optional<InputFailure> checkTableD1Inputs(std::optional<double> lambdaBar,
                                                             int selectedIndex);

// The text of the warning of `failure` (UTF-8), its numbers in the general form with
// `decimalSeparator`, the user's: the wording, then the range "от 0,5 до 14"; under a text that is
// no number, a second line giving the range's lower bound as an example the user can type as it
// stands, and the separator itself.
[[nodiscard]] std::string warningText(const InputFailure &failure,
                                      std::string_view decimalSeparator);

} // namespace vornel
