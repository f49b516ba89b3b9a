// SPDX-License-Identifier: MIT
#pragma once

// What the two calculator windows share. Each is built from its control table and names its
// controls alike: Text1 and Text2 take the inputs, Text3 shows the result, Command1 ("Расчет")
// runs the calculation, as Enter does in every field. Both have the same menus (New, Exit, Help,
// About), the same client area and frame, open centred on the screen, are destroyed when closed
// and announce it with unloaded(). A refused calculation ends in one warning box and the focus on
// the field to correct, the rule for which comes from core (inputcheck.h).
//
// A third menu, "Отчёт", after the shared ones: "Копировать с выводом" (Ctrl+Shift+C) puts the
// derivation line of the shown result on the clipboard, and is disabled while no result is shown;
// "Журнал расчётов" (Ctrl+H) asks for the journal of the run. Every accepted calculation is
// announced with its derivation (calculated()), for the journal.
//
// A subclass supplies its control table, its calculation and its lookup fi.

#include "core/derivation.h"
#include "core/inputcheck.h"
#include "platform/formbuilder.h"

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <optional>
#include <span>

class QAction;
class QCloseEvent;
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

    // Builds the window from `controls`, which must hold Text1, Text2, Text3 and Command1, runs
    // `prepare` on them, when given, and makes room for every text in the font it is shown in.
    CalculatorWindow(std::span<const platform::ControlEntry> controls, QWidget *parent,
                     PrepareControls prepare = nullptr);

    // Runs on a click of Command1 and on Enter in any field.
    virtual void calculate() = 0;
    // New: empties the three fields and puts the focus in Text1.
    virtual void newCommand();
    // The control of `field` that a failed check sends the focus to.
    [[nodiscard]] virtual QWidget *fieldControl(InputField field) const;

    // The start of every calculation: the result field and the clipboard are emptied, and there is
    // no derivation to copy.
    void clearResult();
    // Shows the coefficient of `derivation` in Text3 and keeps the derivation for the copy
    // command; without one, shows `otherwise` and keeps none.
    void showResult(const std::optional<Derivation> &derivation, const QString &otherwise = {});
    // The end of an accepted calculation: puts exactly the shown text on the clipboard and
    // announces the derivation.
    void finishCalculation();
    // Shows the one warning box of `failure`, moves the focus to its field and, once the running
    // handler has returned, selects the field's whole text.
    void reportFailure(const InputFailure &failure);

    template<class Control>
    [[nodiscard]] Control *control(const char *name) const
    {
        return platform::controlNamed<Control>(m_controls, name);
    }
    [[nodiscard]] QLineEdit *text1() const { return m_text1; }
    [[nodiscard]] QLineEdit *text2() const { return m_text2; }
    [[nodiscard]] QLineEdit *text3() const { return m_text3; }

    void closeEvent(QCloseEvent *event) override;

private:
    void addReportMenu();
    void setDerivation(const std::optional<Derivation> &derivation);
    void copyDerivation();

    QHash<QString, QWidget *> m_controls; // by objectName
    QLineEdit *m_text1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QAction *m_copyDerivation = nullptr; // mnuReportCopy
    std::optional<Derivation> m_derivation; // of the result Text3 shows
};

} // namespace vornel
