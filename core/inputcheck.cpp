// SPDX-License-Identifier: MIT
#include "core/inputcheck.h"

#include "core/numberformat.h"

namespace vornel {

namespace {

// The check of one input: its value as the calculation uses it, or its refusal.
std::variant<InputFailure, double> checkOne(const InputDescription &input, const FieldValue &field,
                                            UnitsCode units)
{
    if (input.kind == InputKind::Choice) {
        // The text becomes the index of its item, stored as a double so that lists and numbers
        // share one vector; unitsNamed later reads the units list's entry back as such an index.
        if (const std::optional<std::size_t> item = choiceIndex(input, field.text))
            return static_cast<double>(*item);
        // A list has no range, and its absence is what makes warningText stop after the message.
        return InputFailure {input.control, input.unchosen, input.message, std::nullopt};
    }
    const InputRange range = rangeIn(input, units);
    // This test must come first, since the range test below dereferences the number.
    if (!field.number)
        return InputFailure {input.control, FailureReason::NotANumber, input.message, range};
    if (!range.contains(*field.number))
        return InputFailure {input.control, FailureReason::OutOfRange, input.message, range};
    return *field.number;
}

} // namespace

std::variant<InputFailure, CheckedInputs> checkInputs(std::span<const InputDescription> inputs,
                                                      std::span<const FieldValue> fields,
                                                      std::optional<std::size_t> unitsList)
{
    CheckedInputs checked;
    checked.reserve(inputs.size());
    // The units list comes before every input in its units, so they are known when needed.
    const FieldValue empty;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        // Only the inputs accepted so far are passed on: with unitsList = 2, inputs 0 to 2 are
        // checked in MPa and input 3 is the first checked in the units named. Fields beyond the
        // inputs are ignored.
        const auto one = checkOne(inputs[k], k < fields.size() ? fields[k] : empty,
                                  unitsNamed(checked, unitsList));
        if (const auto *failure = std::get_if<InputFailure>(&one))
            return *failure;
        // One value is pushed for each input, lists included, so checked[k] stays the value of
        // inputs[k] and unitsList can index both.
        checked.push_back(std::get<double>(one));
    }
    return checked;
}

UnitsCode unitsNamed(std::span<const double> checked, std::optional<std::size_t> unitsList)
{
    // An index not below the size means the list is not checked yet, which is normal during
    // checkInputs.
    if (!unitsList || *unitsList >= checked.size())
        return UnitsCode::Mpa;
    return unitsOfItem(checked[*unitsList]).value_or(UnitsCode::Mpa);
}

std::string warningText(const InputFailure &failure, std::string_view decimalSeparator)
{
    std::string text(failure.message);
    if (!failure.range)
        return text;
    const std::string low = formatGeneral(failure.range->low, decimalSeparator);
    text += " от " + low + " до " + formatGeneral(failure.range->high, decimalSeparator);
    // A number out of range gets the bounds alone, without the typing hint.
    if (failure.reason == FailureReason::NotANumber)
        text += "\nВведите число, например " + low + "; десятичный разделитель — «" +
            std::string(decimalSeparator) + "»";
    return text;
}

} // namespace vornel
