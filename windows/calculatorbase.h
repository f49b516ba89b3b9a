// SPDX-License-Identifier: MIT
#pragma once

// What every calculator window shares, whatever it calculates: a table's lookup (CalculatorWindow)
// or a check of its own. The window is built from its control table in twips and has the shared
// menus (standardmenus.h), the same frame, opens centred on the screen, is destroyed when closed
// and announces it with unloaded(). Command1 ("Расчет") runs the calculation, as Enter does in
// every field and in every list that takes no typing.
//
// The shared "Отчёт" menu begins with "Копировать с выводом" (Ctrl+Shift+C), which puts the report
// line of the shown result on the clipboard, as text and as HTML, and is disabled while no result
// is shown; its "Журнал расчётов" (Ctrl+H) asks for the journal of the run, "Сохранить журнал…"
// (Ctrl+S) for its saving.
//
// A calculation runs in one sequence, runCalculation(), the same for every window: it withdraws
// the shown result and empties the clipboard; asks the subclass to calculate on its fields as
// they stand; on a refusal shows the one warning box, moves the focus to the control to correct
// and selects its text; on a result, which the subclass has shown, runs the subclass's step after
// the result (a note box), puts the result's text on the clipboard and lets the subclass announce
// it. The inputs the subclass names (watchInputs) take the result away on every edit, from the
// window and from the clipboard if it still holds it: a result never stands beside inputs it was
// not computed from. New keeps the clipboard. A subclass supplies its control table,
// its calculation, what New does, and how it announces a result.

#include "platform/formbuilder.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

class QAction;
class QCloseEvent;
class QLineEdit;
class QMenu;

namespace vornel {

class CalculatorBase : public QMainWindow
{
    Q_OBJECT
Q_SIGNALS:
    void helpRequested();
    void aboutRequested();
    void journalRequested();
    // "Сохранить журнал…" (Ctrl+S): the journal is to be saved, through its own dialog.
    void journalSaveRequested();
    // "Список элементов" (Ctrl+L): the member list is to be shown.
    void listRequested();
    // Emitted while the window closes, however it is closed.
    void unloaded();

public:
    // The mark of the member the shown result was calculated for, which its journal row takes;
    // empty where the window has no mark or none was typed. Read when the result is announced.
    [[nodiscard]] virtual QString memberMark() const { return {}; }

protected:
    // Sets up the built controls before the window sizes itself: fills a list, or widens a
    // control for its contents.
    using PrepareControls = std::function<void(const QHash<QString, QWidget *> &controls)>;

    // Builds the window from `controls`, which must hold Command1, in a client area of
    // `clientTwips`, runs `prepare` on them, when given, and makes room for every text in the
    // font it is shown in.
    CalculatorBase(std::span<const platform::ControlEntry> controls, QSize clientTwips,
                   QWidget *parent, const PrepareControls &prepare);

    // A refused calculation: the control to correct and the warning's text.
    struct Refusal
    {
        QWidget *control = nullptr;
        QString text;
    };
    // A shown result as it leaves the window: the text that goes to the clipboard, and the
    // report line that the copy command gives, as text and as HTML.
    struct Report
    {
        QString clipboard;
        QString line;
        QString lineHtml;
    };
    // The subclass's calculation on its fields as they stand: the refusal, or the report of the
    // result it has shown.
    [[nodiscard]] virtual std::variant<Refusal, Report> calculateFields() = 0;
    // Empties what the window shows of a result.
    virtual void clearResult() = 0;
    // Runs after a result is shown and before it goes to the clipboard.
    virtual void afterResult() { }
    // Announces the result once the clipboard holds it.
    virtual void announceResult() = 0;
    // New.
    virtual void newCommand() = 0;

    // Makes `inputs` (text fields and lists) the window's inputs: an edit of any of them takes
    // the result away; a click into a text field selects its whole text and the keypad's
    // decimal key types the user's separator there; a list that takes no typing answers Enter.
    void watchInputs(const QList<QWidget *> &inputs);
    // Takes the result away, and the copy command with it, and empties the clipboard if it still
    // holds that result or its line.
    void withdrawResult();
    // Keeps `report` for the copy command, which is enabled exactly while there is one.
    void setReport(const std::optional<Report> &report);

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
    [[nodiscard]] const QHash<QString, QWidget *> &builtControls() const { return m_controls; }
    // The "Отчёт" menu, to which a window adds a command of its own.
    [[nodiscard]] QMenu *reportMenu() const { return m_reportMenu; }

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The one sequence of a calculation; runs on a click of Command1 and on Enter in any field.
    void runCalculation();
    // Shows the one warning box of `refusal`, moves the focus to its control and, once the
    // running handler has returned, selects the control's whole text.
    void refuse(const Refusal &refusal);
    void addReportCommands(QMenu *report);
    void copyReportLine();

    QHash<QString, QWidget *> m_controls; // by objectName
    QAction *m_copyReport = nullptr; // mnuReportCopy
    QMenu *m_reportMenu = nullptr; // mnuReport
    std::optional<Report> m_report; // of the result shown
};

} // namespace vornel
