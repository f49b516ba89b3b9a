// SPDX-License-Identifier: MIT
#pragma once

// The Table 72 calculator: lambda in Text1, Ry in Text2 and its units in the list Combo1. The
// calculation is the base's; the window only says which table it works on, fills the units list
// and resets it on New. The rules of the check and the table with its interpolation live in core.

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
    std::optional<double> fi(int k, const QString &l, const QString &Ry);

protected:
    [[nodiscard]] std::optional<Inputs> readInputs() const override;
    void newCommand() override;

private:
    QComboBox *m_combo1 = nullptr; // units of Ry
};

} // namespace vornel
