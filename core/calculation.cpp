// SPDX-License-Identifier: MIT
#include "core/calculation.h"

namespace vornel {

Calculation calculate(Table table, const FieldInputs &inputs)
{
    std::optional<InputFailure> failure;
    UnitsCode units = UnitsCode::Mpa;
    std::optional<double> second = inputs.second;
    switch (table) {
    case Table::Table72:
        failure =
            checkTable72Inputs(inputs.listIndex, inputs.listText, inputs.first, inputs.second);
        units = unitsOf(inputs.listIndex, inputs.listText);
        break;
    case Table::Table74:
    case Table::Table75:
        failure = checkTables74And75Inputs(inputs.first, inputs.second);
        break;
    case Table::TableD1:
        // The second input is the type of section: the list's item, by its index.
        failure = checkTableD1Inputs(inputs.first, inputs.listIndex);
        second = inputs.listIndex;
        break;
    }
    if (failure)
        return *failure;
    if (std::optional<Derivation> derivation = derive(table, *inputs.first, *second, units))
        return *derivation;
    // Not reached: every accepted input lies inside its table (checked where the grids are
    // built). Refused rather than shown without a value.
    const TableDescription &description = describe(table);
    return InputFailure {InputField::First, FailureReason::OutOfRange,
                         description.first.rangeMessage,
                         inputRange(table, InputField::First, units)};
}

} // namespace vornel
