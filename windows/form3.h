// SPDX-License-Identifier: MIT
#pragma once

// The Tables 74/75 calculator. One window serves both tables: the main window gives it the
// chosen table right after showing it (setTable: the caption, the subscript label Label5 or
// Label9, and the selector "1" or "2" in the hidden field Text4), and every calculation reads its
// table from Text4. The calculation is the base's; after each result this window shows the
// table's note box, and the result goes to the clipboard once the note is closed.

#include "windows/calculatorwindow.h"

#include <optional>

class QLabel;

namespace vornel {

class Form3 : public CalculatorWindow
{
    Q_OBJECT
public:
    explicit Form3(QWidget *parent = nullptr);

    // Gives the window the look of `table` (74 or 75) and its selector: the caption "Таблица 74"
    // with the subscript of m (Label5) and Text4 "1", or "Таблица 75" with the subscript of
    // lambda-bar (Label9) and Text4 "2".
    void setTable(Table table);

    // Looks up phi_e for selector k and the texts l (lambda-bar) and mm (m_ef), writes it rounded
    // into Text3, shows the note box and returns phi_e * 1000 unrounded once it is closed. A
    // selector other than 1 or 2 (or an input that cannot be looked up) shows "0", still shows
    // the note and returns no value.
    std::optional<double> fi(const QString &k, const QString &l, const QString &mm);

protected:
    [[nodiscard]] std::optional<Inputs> readInputs() const override;
    // The note box of the table.
    void afterResult() override;

private:
    [[nodiscard]] std::optional<Table> tableOfText4() const;

    QLineEdit *m_text4 = nullptr; // the table selector, never shown
    QLabel *m_label5 = nullptr; // subscript "ef" of m, table 74
    QLabel *m_label9 = nullptr; // subscript "ef" of lambda-bar, table 75
};

} // namespace vornel
