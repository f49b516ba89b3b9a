// SPDX-License-Identifier: MIT
#pragma once

// What the calculator windows share. Each is built from its control table and names its controls
// alike: Text1 (and Text2, where the table has a second number) take the inputs, Combo1 is the
// list where there is one, Text3 shows the result, Command1 ("Расчет") runs the calculation, as
// Enter does in every field. Both have the same menus (New, Exit, Help,
// About), the same client area and frame, open centred on the screen, are destroyed when closed
// and announce it with unloaded(). A refused calculation ends in one warning box and the focus on
// the field to correct, the rule for which comes from core (inputcheck.h).
//
// A third menu, "Отчёт", after the shared ones: "Копировать с выводом" (Ctrl+Shift+C) puts the
// derivation line of the shown result on the clipboard, and is disabled while no result is shown;
// "Журнал расчётов" (Ctrl+H) asks for the journal of the run. Every accepted calculation is
// announced with its derivation (calculated()), for the journal. A change of an input or of the
// list empties the result and disables the copy command: a result never stands beside inputs it
// was not computed from.
//
// A calculation runs in one sequence, runCalculation(), the same for every table: it clears the
// result, the derivation and the clipboard; reads the inputs; calculates (core/calculation.h);
// on a refusal shows the one warning box and moves the focus to the field to correct; on a result
// shows it, runs the subclass's afterResult(), puts exactly the shown text on the clipboard and
// announces the derivation. A subclass supplies its control table, readInputs() (which table, and
// its fields as read) and, where the table asks for one, afterResult(); and its lookup fi.

#include "core/calculation.h"
#include "platform/formbuilder.h"

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <optional>
#include <span>
#include <string_view>

class QAction;
class QCloseEvent;
class QComboBox;
class QLineEdit;

namespace vornel {

class CalculatorWindow : public QMainWindow
{
    Q_OBJECT
Q_SIGNALS:
    void helpRequested();
    void aboutRequested();
    void journalRequested();
    // An accepted calculation has shown its result, and the clipboard holds it.
    void calculated(const vornel::Derivation &derivation);
    // Emitted while the window closes, however it is closed.
    void unloaded();

protected:
    // Sets up the built controls of a subclass before the window sizes itself: fills a list, or
    // widens a control for its contents.
    using PrepareControls = void (*)(const QHash<QString, QWidget *> &controls);

    // Builds the window from `controls`, which must hold Text1, Text3 and Command1 and may hold
    // Text2 and Combo1, runs `prepare` on them, when given, and makes room for every text in the
    // font it is shown in.
    CalculatorWindow(std::span<const platform::ControlEntry> controls, QWidget *parent,
                     PrepareControls prepare = nullptr);

    // What a calculation works on: the table and the fields as read.
    struct Inputs
    {
        Table table;
        FieldInputs fields;
    };
    // The subclass's part of a calculation. No value while the window has no table to calculate
    // on (Form3 before the main window has given it one): the calculation then stops with the
    // result and the clipboard empty.
    [[nodiscard]] virtual std::optional<Inputs> readInputs() const = 0;
    // Runs after a result is shown and before it goes to the clipboard.
    virtual void afterResult() { }
    // New: empties the fields and puts the focus in Text1.
    virtual void newCommand();

    // The fields as read: Text1 and Text2 as numbers in the user's format, Combo1's selected
    // item and text; what the window lacks stays empty.
    [[nodiscard]] FieldInputs readFields() const;
    // Shows the coefficient of `derivation` in Text3 and keeps the derivation for the copy
    // command; without one, shows `otherwise` and keeps none.
    void showResult(const std::optional<Derivation> &derivation, const QString &otherwise = {});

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
    [[nodiscard]] QLineEdit *text2() const { return m_text2; } // none where there is no Text2
    [[nodiscard]] QLineEdit *text3() const { return m_text3; }

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The one sequence of a calculation; runs on a click of Command1 and on Enter in any field.
    void runCalculation();
    // Shows the one warning box of `failure`, moves the focus to its field and, once the running
    // handler has returned, selects the field's whole text.
    void reportFailure(const InputFailure &failure);
    // Empties Text3 and forgets its derivation, leaving the clipboard as it is.
    void withdrawResult();
    // The control of `field`, which a failed check sends the focus to.
    [[nodiscard]] QWidget *fieldControl(InputField field) const;
    void addReportMenu();
    void setDerivation(const std::optional<Derivation> &derivation);
    void copyDerivation();

    QHash<QString, QWidget *> m_controls; // by objectName
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QComboBox *m_combo1 = nullptr; // the list, where there is one
    QAction *m_copyDerivation = nullptr; // mnuReportCopy
    std::optional<Derivation> m_derivation; // of the result Text3 shows
};

} // namespace vornel
