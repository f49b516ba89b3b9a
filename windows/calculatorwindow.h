// SPDX-License-Identifier: MIT
#pragma once

// What the calculator windows share. Each is built from its control table and names its controls
// alike: the fields and lists its table's description reads its inputs from (Text1, Text2,
// Combo1), Text3, which shows the result, and Command1 ("Расчет"), which runs the calculation, as
// Enter does in every field and list. All have the same menus (New, Exit, Help, About), the same
// client area and frame, open centred on the screen, are destroyed when closed and announce it
// with unloaded(). A click into an input field selects its whole text, so that typing replaces
// it; a click into the result does too, or only places the caret, as the window's design says. A
// refused calculation ends in one warning box and the focus on the control to correct, the rule
// for which comes from core (inputcheck.h).
//
// The shared "Отчёт" menu begins with "Копировать с выводом" (Ctrl+Shift+C), which puts the
// derivation line of the shown result on the clipboard and is disabled while no result is shown;
// its "Журнал расчётов" (Ctrl+H) asks for the journal of the run, "Сохранить журнал…" (Ctrl+S)
// for its saving. Every accepted calculation is
// announced with its derivation (calculated()), for the journal. A change of an input or of the
// list empties the result and disables the copy command: a result never stands beside inputs it
// was not computed from.
//
// A calculation runs in one sequence, runCalculation(), the same for every table and written
// over the table's description (core/table.h): it clears the result, the derivation and the
// clipboard; reads each input of the description from its control; calculates
// (core/calculation.h); on a refusal shows the one warning box and moves the focus to the control
// to correct; on a result shows it, shows the description's note where it has one, puts exactly
// the shown text on the clipboard and announces the derivation. A subclass supplies its table,
// its control table and whatever set-up its controls need; a window is made with its table and
// keeps it. Every control the description reads from is checked when the window is made: a
// window that lacks one is never made, so a refusal always finds its control.

#include "core/calculation.h"
#include "platform/formbuilder.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <optional>
#include <span>
#include <string_view>

class QAction;
class QCloseEvent;
class QComboBox;
class QLineEdit;
class QMenu;

namespace vornel {

class CalculatorWindow : public QMainWindow
{
    Q_OBJECT
Q_SIGNALS:
    void helpRequested();
    void aboutRequested();
    void journalRequested();
    // "Сохранить журнал…" (Ctrl+S): the journal is to be saved, through its own dialog.
    void journalSaveRequested();
    // An accepted calculation has shown its result, and the clipboard holds it.
    void calculated(const vornel::Derivation &derivation);
    // Emitted while the window closes, however it is closed.
    void unloaded();

public:
    // The table the window calculates on, given when it was made.
    [[nodiscard]] Table table() const { return m_table; }

    // The mark of the member the shown result was calculated for, which its journal row
    // takes; empty where the window has no mark or none was typed. Read when calculated() is
    // emitted.
    [[nodiscard]] virtual QString memberMark() const { return {}; }

protected:
    // Sets up the built controls of a subclass before the window sizes itself: fills a list, or
    // widens a control for its contents.
    using PrepareControls = void (*)(const QHash<QString, QWidget *> &controls);
    // What a click into the result field does.
    enum class ResultClick { SelectsWholeText, PlacesCaret };

    // Builds the window of `table` from `controls`, which must hold Text3, Command1 and every
    // control the table's description reads an input from (a text field for a number, a list
    // for a choice), runs `prepare` on them, when given, and makes room for every text in the
    // font it is shown in. A control table that lacks one of them stops the program with its
    // name: that is a fault of the program's own, never of the user's input.
    CalculatorWindow(Table table, std::span<const platform::ControlEntry> controls,
                     ResultClick resultClick, QWidget *parent, PrepareControls prepare = nullptr);

    [[nodiscard]] const TableDescription &description() const { return describe(m_table); }

    // New: empties the number fields and puts the focus in Text1; lists keep their item.
    virtual void newCommand();

    // Shows the coefficient of `derivation` in Text3 and keeps the derivation for the copy
    // command; without one, empties Text3 and keeps none.
    void showResult(const std::optional<Derivation> &derivation);
    // The note box of the table's description, where it has a note.
    void showNote();

    // A UTF-8 text of core as a QString.
    [[nodiscard]] static QString utf8(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    template<class Control>
    [[nodiscard]] Control *control(const char *name) const
    {
        return platform::controlNamed<Control>(m_controls, name);
    }
    [[nodiscard]] QLineEdit *text1() const { return m_text1; }
    [[nodiscard]] QLineEdit *text3() const { return m_text3; }

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The one sequence of a calculation; runs on a click of Command1 and on Enter in any field.
    void runCalculation();
    // The fields as read, one for each input of the description: a text field as a number in
    // the user's format, a list by its text.
    [[nodiscard]] FieldInputs readFields() const;
    // Shows the one warning box of `failure`, moves the focus to its control and, once the
    // running handler has returned, selects the control's whole text.
    void reportFailure(const InputFailure &failure);
    // Empties Text3 and forgets its derivation, leaving the clipboard as it is.
    void withdrawResult();
    // Finds the control of each input of the description; stops the program on one it lacks.
    void findInputControls();
    // The control an input is read from, found when the window was made.
    [[nodiscard]] QWidget *inputControl(std::string_view name) const;
    void addReportCommands(QMenu *report);
    void setDerivation(const std::optional<Derivation> &derivation);
    void copyDerivation();

    Table m_table;
    QHash<QString, QWidget *> m_controls; // by objectName
    // The control of each input of the description, in its order: a QLineEdit or a QComboBox.
    QList<QWidget *> m_inputs;
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QAction *m_copyDerivation = nullptr; // mnuReportCopy
    std::optional<Derivation> m_derivation; // of the result Text3 shows
};

} // namespace vornel
