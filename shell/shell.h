// SPDX-License-Identifier: MIT
#pragma once

// The application shell: it shows the main window at start, opens the calculator the user picks
// and brings the main window back when that calculator closes, answers every window's Help and
// About, and decides when the program ends.
//
// Windows: Form1 lives as long as the shell and is only hidden while a calculator is open (the
// member check's Form5 and the eccentric check's Form6 are calculators too); at most one
// calculator, one help window and one about box exist, each created when it is shown and destroyed
// when it is closed. The help window and the about box have no parent, so closing the window that
// opened them leaves them open.
//
// The journal of the run: one model and one window for the whole run, both created on first use
// (the model with the first accepted calculation or the first request, the window with the first
// request), so start-up pays for neither. Every calculator adds its accepted calculations to it
// and shows it on Ctrl+H, as Form1 does on the same key; Ctrl+S in any of them saves it, even
// before the window is made. Closing the journal hides it; it goes with
// the shell, and never keeps the program running on its own.
//
// The member list: one model and one window for the whole run, both created on first use, as the
// journal's are. Any window shows it on Ctrl+L; Form5 adds its member to it («В список»), and a
// row of the list opens in Form5, which takes the place of any other calculator open. Unlike the
// journal, the list is a window the user works in: while it is shown, the program runs on.
//
// The end: the program ends when no window is open any more. Qt's own rule (quit when the last
// primary window closes) would end it when a calculator closes while Form1 is hidden, and would
// not count the help window and about box, which are tool windows; the shell turns it off and
// emits noWindowOpen() itself.

#include "shell/form1.h"
#include "shell/formtext.h"
#include "shell/frmabout.h"
#include "windows/calculatorwindow.h"
#include "windows/form5.h"
#include "windows/form6.h"
#include "windows/formlist.h"
#include "windows/journalmodel.h"
#include "windows/journalwindow.h"
#include "windows/memberlistmodel.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace vornel {

class Shell : public QObject
{
    Q_OBJECT
public:
    explicit Shell(QObject *parent = nullptr);
    ~Shell() override;

    // Shows Form1 centred on the screen.
    void start();

Q_SIGNALS:
    // The last window has closed: the program ends.
    void noWindowOpen();

private:
    void openTable(Table table);
    void openMemberCheck();
    void openEccentricCheck();
    // Shows the help window or the about box centred over `asker`, or brings the open one to the
    // front.
    void showHelp(QWidget *asker);
    void showAbout(QWidget *asker);
    // Shows the journal beside `asker`, or brings it to the front where it is.
    void showJournal(QWidget *asker);
    // Saves the journal through the save dialog, owned by `asker`.
    void saveJournal(QWidget *asker);
    // Shows the member list beside `asker`, or brings it to the front where it is.
    FormList &showList(QWidget *asker);
    // Shows the member of a list's row in Form5, opening it in the place of any other calculator.
    void showListMember(const ListEntry &entry);
    JournalModel &journal();
    void adoptCalculator(CalculatorWindow *calculator);
    // Connects the requests every calculator makes (help, about, the journal, its closing).
    void adoptWindow(CalculatorBase *window);
    // Brings the open calculator to the front and says so; else hides Form1 for the new one.
    [[nodiscard]] bool calculatorAlreadyOpen();
    void calculatorUnloaded();
    void endIfNoWindowOpenLater();

    std::unique_ptr<Form1> m_form1;
    QPointer<CalculatorBase> m_calculator; // a CalculatorWindow, Form5 or Form6
    QPointer<FormText> m_help;
    QPointer<frmAbout> m_about;
    std::unique_ptr<JournalModel> m_journal;
    std::unique_ptr<JournalWindow> m_journalWindow; // goes before the model it shows
    std::unique_ptr<MemberListModel> m_list;
    std::unique_ptr<FormList> m_listWindow; // goes before the model it shows
};

} // namespace vornel
