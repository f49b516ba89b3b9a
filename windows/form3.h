// SPDX-License-Identifier: MIT
#pragma once

// The Tables 74/75 calculator. One window serves both tables and is made for one of them, which it
// keeps: the caption, the subscript "ef" of the symbol that has one (m's, Label5, in table 74;
// lambda-bar's, Label9, in table 75) and, in the hidden field Text4, the table's selector "1" or
// "2", which the window writes as its design shows it and never reads back. The calculation is
// the base's; after each result the base shows the table's note box, and the result goes to the
// clipboard once the note is closed.

#include "windows/calculatorwindow.h"

#include <optional>

class QLabel;

namespace vornel {

class Form3 : public CalculatorWindow
{
    Q_OBJECT
public:
    // The calculator of `table`, 74 or 75.
    explicit Form3(Table table, QWidget *parent = nullptr);

    // Looks up phi_e for selector k and the texts l (lambda-bar) and mm (m_ef), writes it rounded
    // into Text3, shows the note box and returns phi_e * 1000 unrounded once it is closed. A
    // selector other than 1 or 2 (or an input that cannot be looked up) shows "0", still shows
    // the note and returns no value.
    //
    // The tables' lookup by the codes and texts the window's design names it with, with no range
    // check in front of it: an entry point for the tests of the lookup as the design states it.
    // The window's own calculation does not call it; it runs the same derive() through the
    // check of calculate(), which refuses what fi would only fail to look up.
    std::optional<double> fi(const QString &k, const QString &l, const QString &mm);
};

} // namespace vornel
