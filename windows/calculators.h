// SPDX-License-Identifier: MIT
#pragma once

// Which window calculates on which table: Form2 on table 72, Form3 on tables 74 and 75, Form4 on
// table D.1. The one list of it; the main window's shell opens a table's calculator through it.

#include "core/table.h"

class QWidget;

namespace vornel {

class CalculatorWindow;

// A new, unshown calculator window for `table`; the caller owns it.
[[nodiscard]] CalculatorWindow *newCalculator(Table table, QWidget *parent = nullptr);

} // namespace vornel
