// SPDX-License-Identifier: MIT
#include "core/inputcheck.h"

#include "core/numberformat.h"

namespace vornel {

namespace {

// Tests a calculation's inputs in a fixed order and returns at the first failure, so a refusal
// names one field. Numbers go through checkNumber, which takes both wording and range from the
// table's description, while units and section type are matched against lists of names. The
// failure keeps the range it was tested with, and warningText later builds its numbers from that
// copy.
constexpr std::string_view unitsMessage = "Некорректно введены единицы измерения";
// The check of one field read as a number.
std::optional<InputFailure> checkNumber(Table table, InputField field, std::optional<double> value,
                                        UnitsCode units)
{
    const TableDescription &description = describe(table);
    const std::string_view message = field == InputField::First ? description.first.rangeMessage
                                                                : description.second.rangeMessage;
    // The range depends on the units for an input that has a second range in kgf/cm2; other inputs
    // get the same range whatever the units.
    const InputRange range = inputRange(table, field, units);
    // This test must come before the range test, which dereferences the value.
    if (!value)
        return InputFailure {field, FailureReason::NotANumber, message, range};
    if (!range.contains(*value))
        return InputFailure {field, FailureReason::OutOfRange, message, range};
    return std::nullopt;
}

} // namespace

std::optional<UnitsCode> unitsNamedBy(std::string_view utf8Text)
{
    if (utf8Text == unitsTextMpa)
        return UnitsCode::Mpa;
    if (utf8Text == unitsTextKgfPerCm2)
        return UnitsCode::KgfPerCm2;
    return std::nullopt;
}

UnitsCode unitsOf(int selectedIndex, std::string_view utf8Text)
{
    // An exact name beats the index: index 1 with the text "МПа" gives MPa.
    if (const std::optional<UnitsCode> named = unitsNamedBy(utf8Text))
        return *named;
    return selectedIndex == 1 ? UnitsCode::KgfPerCm2 : UnitsCode::Mpa;
}

std::optional<InputFailure> checkTable72Inputs(int selectedIndex, std::string_view unitsText,
                                               std::optional<double> lambda,
                                               std::optional<double> ry)
{
    if (!unitsNamedBy(unitsText))
        return InputFailure {InputField::List, FailureReason::UnitsNotRecognised, unitsMessage,
                             std::nullopt};
    // The text has passed the test above, so it names a unit and decides here; selectedIndex is
    // the fallback for other callers of unitsOf.
    const UnitsCode units = unitsOf(selectedIndex, unitsText);
    if (auto failure = checkNumber(Table::Table72, InputField::First, lambda, units))
        return failure;
    return checkNumber(Table::Table72, InputField::Second, ry, units);
}

std::optional<InputFailure> checkTables74And75Inputs(std::optional<double> lambdaBar,
                                                     std::optional<double> mef)
{
    // Both tables check alike.
    if (auto failure = checkNumber(Table::Table74, InputField::First, lambdaBar, UnitsCode::Mpa))
        return failure;
    // Table 74 stands for both tables because table 75's description holds the same ranges and
    // messages.
    return checkNumber(Table::Table74, InputField::Second, mef, UnitsCode::Mpa);
}

std::optional<InputFailure> checkTableD1Inputs(std::optional<double> lambdaBar, int selectedIndex)
{
    if (auto failure = checkNumber(Table::TableD1, InputField::First, lambdaBar, UnitsCode::Mpa))
        return failure;
    const InputDescription &type = describe(Table::TableD1).second;
    // The index is compared with the positions in the list of choices, so -1 or 3 matches none and
    // is refused.
    if (!choiceName(type, selectedIndex))
        return InputFailure {InputField::List, FailureReason::NothingChosen, type.rangeMessage,
                             std::nullopt};
    return std::nullopt;
}

std::string warningText(const InputFailure &failure, std::string_view decimalSeparator)
{
    std::string text(failure.message);
    // Failures of a list carry no range, and their message is already a complete sentence.
    if (!failure.range)
        return text;
    // The lower bound is kept because it is used twice, in the range and in the example to type.
    const std::string low = formatGeneral(failure.range->low, decimalSeparator);
    text += " от " + low + " до " + formatGeneral(failure.range->high, decimalSeparator);
    if (failure.reason == FailureReason::NotANumber)
        text += "\nВведите число, например " + low + "; десятичный разделитель — «" +
            std::string(decimalSeparator) + "»";
    return text;
}

} // namespace vornel
