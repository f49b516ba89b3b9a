// SPDX-License-Identifier: MIT
#pragma once

// The Table 72 calculator. "Расчет" (or Enter in any field) empties the result and the
// clipboard, checks the three inputs, and either shows one warning and puts the focus on the
// field to correct, or lets fi write phi into Text3 and copies exactly that text to the
// clipboard. The window only reads texts and shows results; the rules of the check and the table
// with its interpolation live in core.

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

    // Looks up phi for units code k and the texts l (lambda) and Ry, writes it rounded to three
    // decimals into Text3 and returns phi * 1000 unrounded; no value (Text3 untouched) when an
    // input cannot be read or lies outside the table.
    std::optional<double> fi(int k, const QString &l, const QString &Ry);

protected:
    void calculate() override;
    void newCommand() override;
    [[nodiscard]] QWidget *fieldControl(InputField field) const override;

private:
    QComboBox *m_combo1 = nullptr; // units of Ry
};

} // namespace vornel
