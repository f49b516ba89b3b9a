// SPDX-License-Identifier: MIT
#pragma once

// The Table D.1 calculator (SP 16.13330.2011): conditional slenderness lambda-bar in Text1 and the
// type of section a, b or c in the list Combo1, which takes no typing and opens with no type
// chosen; phi of central compression out. The calculation is the base's, over the table's
// description, and shows no note, the table having none; New empties lambda-bar and the result
// and keeps the type, for a run of members of one type.

#include "windows/calculatorwindow.h"

namespace vornel {

class Form4 : public CalculatorWindow
{
    Q_OBJECT
public:
    explicit Form4(QWidget *parent = nullptr);
};

} // namespace vornel
