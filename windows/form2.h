// SPDX-License-Identifier: MIT
#pragma once

// The Table 72 calculator: lambda in Text1, Ry in Text2 and its units in the list Combo1. The
// calculation is the base's, over the table's description; the window only fills the units list,
// which also takes typing, and resets it on New. The rules of the check and the table with its
// interpolation live in core.

#include "windows/calculatorwindow.h"

#include <optional>

class QComboBox;

namespace vornel {

// The Table 72 calculator: slenderness lambda and design resistance Ry in, phi out.
class Form2 : public CalculatorWindow
{
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

    // Looks up phi for units code k (2 MPa, any other kgf/cm2) and the texts l (lambda) and Ry,
    // writes it rounded to three decimals into Text3 and returns phi * 1000 unrounded; no value
    // (Text3 untouched) when an input cannot be read or lies outside the table.
    //
    // The table's lookup by the codes and texts the window's design names it with, with no range
    // check in front of it: an entry point for the tests of the lookup as the design states it.
    // The window's own calculation does not call it; it runs the same derive() through the
    // check of calculate(), which refuses what fi would only fail to look up.
    std::optional<double> fi(int k, const QString &l, const QString &Ry);

protected:
    void newCommand() override;

private:
    QComboBox *m_units = nullptr; // Combo1: the units of Ry
};

} // namespace vornel
