// SPDX-License-Identifier: MIT
#pragma once

// The calculator windows of the tables. Each is made with its table, which it keeps, and built
// from its control table; it names its controls alike: the fields and lists its table's
// description reads its inputs from (Text1, Text2, Combo1), Text3, which shows the result, and
// Command1 ("Расчет"). A click into an input field selects its whole text, so that typing
// replaces it; a click into the result does too, or only places the caret, as the window's design
// says. What every calculator window shares (menus, the report menu, Enter, the one sequence of a
// calculation) is the base's (calculatorbase.h).
//
// The calculation is written once, over the table's description (core/table.h): the window reads
// each input of the description from its control, calculates (core/calculation.h) and, on a
// refusal, names the control the failure names, with the warning's text; on a result shows the
// coefficient in Text3, after it the description's note where it has one, and announces the
// derivation (calculated()), for the journal. Every control the description reads from is found
// when the window is made: a window that lacks one is never made, so a refusal always finds its
// control. A subclass supplies its table, its control table and whatever set-up its controls
// need.

#include "core/calculation.h"
#include "windows/calculatorbase.h"

#include <QList>
#include <optional>
#include <span>
#include <string_view>

class QLineEdit;

namespace vornel {

class CalculatorWindow : public CalculatorBase
{
    Q_OBJECT
Q_SIGNALS:
    // An accepted calculation has shown its result, and the clipboard holds it.
    void calculated(const vornel::Derivation &derivation);

protected:
    // What a click into the result field does.
    enum class ResultClick { SelectsWholeText, PlacesCaret };

    // Builds the window of `table` from `controls`, which must hold Text3, Command1 and every
    // control the table's description reads an input from (a text field for a number, a list
    // for a choice), runs `prepare` on them, when given, and makes room for every text in the
    // font it is shown in. A control table that lacks one of them stops the program with its
    // name: that is a fault of the program's own, never of the user's input.
    CalculatorWindow(Table table, std::span<const platform::ControlEntry> controls,
                     ResultClick resultClick, QWidget *parent, const PrepareControls &prepare = {});

    [[nodiscard]] const TableDescription &description() const { return describe(m_table); }

    // New: empties the number fields and puts the focus in Text1; lists keep their item.
    void newCommand() override;

    // Shows the coefficient of `derivation` in Text3 and keeps the derivation for the copy
    // command; without one, empties Text3 and keeps none.
    void showResult(const std::optional<Derivation> &derivation);
    // The note box of the table's description, where it has a note.
    void showNote();

    [[nodiscard]] QLineEdit *text1() const { return m_text1; }
    [[nodiscard]] QLineEdit *text3() const { return m_text3; }

private:
    [[nodiscard]] std::variant<Refusal, Report> calculateFields() override;
    void clearResult() override;
    void afterResult() override { showNote(); }
    void announceResult() override;

    // The fields as read, one for each input of the description: a text field as a number in
    // the user's format, a list by its text.
    [[nodiscard]] FieldInputs readFields() const;
    // Finds the control of each input of the description; stops the program on one it lacks.
    void findInputControls();
    // The control an input is read from, found when the window was made.
    [[nodiscard]] QWidget *inputControl(std::string_view name) const;

    Table m_table;
    // The control of each input of the description, in its order: a QLineEdit or a QComboBox.
    QList<QWidget *> m_inputs;
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text3 = nullptr;
    std::optional<Derivation> m_derivation; // of the result Text3 shows
};

} // namespace vornel
