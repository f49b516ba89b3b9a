// SPDX-License-Identifier: MIT
#pragma once

// The Tables 74/75 calculator. One window serves both tables: the main window gives it the
// chosen table right after showing it (setTable: the caption, the subscript label Label5 or
// Label9, and the selector "1" or "2" in the hidden field Text4), and the window passes Text4 on
// to fi unchanged. "Расчет" (or Enter in any field) empties the result and the clipboard, checks
// both inputs, and either shows one warning and puts the focus on the field to correct, or lets
// fi write phi_e into Text3 and show its note, then copies exactly Text3 to the clipboard.

#include "core/tables.h"
#include "windows/calculatorwindow.h"

#include <optional>

class QLabel;

namespace vornel {

class Form3 : public CalculatorWindow
{
    Q_OBJECT
public:
    explicit Form3(QWidget *parent = nullptr);

    // Gives the window the look of `table` and its selector: the caption "Таблица 74" with the
    // subscript of m (Label5) and Text4 "1", or "Таблица 75" with the subscript of lambda-bar
    // (Label9) and Text4 "2".
    void setTable(TableSelector table);

    // Looks up phi_e for selector k and the texts l (lambda-bar) and mm (m_ef), writes it rounded
    // into Text3, shows the note box and returns phi_e * 1000 unrounded once it is closed. A
    // selector other than 1 or 2 (or an input that cannot be looked up) shows "0", still shows
    // the note and returns no value.
    std::optional<double> fi(const QString &k, const QString &l, const QString &mm);

protected:
    void calculate() override;

private:
    QLineEdit *m_text4 = nullptr; // the table selector, never shown
    QLabel *m_label5 = nullptr; // subscript "ef" of m, table 74
    QLabel *m_label9 = nullptr; // subscript "ef" of lambda-bar, table 75
};

} // namespace vornel
