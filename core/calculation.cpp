// SPDX-License-Identifier: MIT
#include "core/calculation.h"

namespace vornel {

Calculation calculate(Table table, const FieldInputs &fields)
{
    const TableDescription &description = describe(table);
    auto checked = checkInputs(description.inputs, fields, description.unitsList);
    if (const auto *failure = std::get_if<InputFailure>(&checked))
        return *failure;
    const CheckedInputs &values = std::get<CheckedInputs>(checked);
    const UnitsCode units = unitsNamed(values, description.unitsList);
    if (std::optional<Derivation> derivation =
            derive(table, values[description.firstAxis], values[description.secondAxis], units))
        return *derivation;
    // Not reached: every accepted input lies inside its table (checked where the grids are
    // built). Refused rather than shown without a value.
    const InputDescription &first = description.first();
    return InputFailure {first.control, FailureReason::OutOfRange, first.message,
                         rangeIn(first, units)};
}

} // namespace vornel
