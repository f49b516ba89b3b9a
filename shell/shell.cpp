// SPDX-License-Identifier: MIT
#include "shell/shell.h"

#include "platform/windowgeometry.h"
#include "shell/programicon.h"
#include "shell/startuptrace.h"
#include "windows/calculators.h"
#include "windows/journalsave.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QTimer>
#include <functional>

namespace vornel {

namespace {

// Shows `window`, or brings it to the front when it is already shown.
void bringToFront(QWidget *window)
{
    // On a window that is already visible show() changes nothing, so raise() is needed to lift it
    // above the others and activateWindow() to ask for the keyboard focus.
    window->show();
    window->raise();
    window->activateWindow();
}

// `slot` goes null by itself when its window is destroyed, so testing it is enough to choose
// between building a window and reusing the open one. A reused window is not centred again and
// stays where the user has put it.
template<class Window>
void showSingle(QPointer<Window> &slot, QWidget *asker, QObject *context,
                const std::function<void()> &onDestroyed)
{
    if (!slot) {
        slot = new Window;
        platform::centreWindow(slot, asker);
        // Qt clears QPointers before it emits destroyed(), so `slot` is already null when
        // `onDestroyed` runs. With `context` as the receiver, the connection also ends with the
        // shell.
        QObject::connect(slot, &QObject::destroyed, context, onDestroyed);
    }
    bringToFront(slot);
}

} // namespace

Shell::Shell(QObject *parent)
    : QObject(parent)
    , m_form1(std::make_unique<Form1>())
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());
    startupStage("icon");

    connect(m_form1.get(), &Form1::tableChosen, this, &Shell::openTable);
    connect(m_form1.get(), &Form1::memberCheckChosen, this, &Shell::openMemberCheck);
    connect(m_form1.get(), &Form1::eccentricCheckChosen, this, &Shell::openEccentricCheck);
    // Form1 goes along as the asker, the window the opened one is placed against. The raw pointer
    // stays valid because Form1 lives as long as the shell.
    connect(m_form1.get(), &Form1::helpRequested, this, [this] { showHelp(m_form1.get()); });
    connect(m_form1.get(), &Form1::aboutRequested, this, [this] { showAbout(m_form1.get()); });
    connect(m_form1.get(), &Form1::closed, this, &Shell::endIfNoWindowOpenLater);
    connect(m_form1.get(), &Form1::journalRequested, this, [this] { showJournal(m_form1.get()); });
    connect(m_form1.get(), &Form1::journalSaveRequested, this,
            [this] { saveJournal(m_form1.get()); });
    connect(m_form1.get(), &Form1::listRequested, this, [this] { showList(m_form1.get()); });
}

Shell::~Shell()
{
    // Windows still open when the program ends go with the shell, without calling back into it.
    for (QWidget *window : {static_cast<QWidget *>(m_calculator), static_cast<QWidget *>(m_help),
                            static_cast<QWidget *>(m_about)}) {
        if (window) {
            // Deleting the help window or the about box emits destroyed(), whose handler would
            // otherwise queue an end-of-program check on a shell that is being torn down.
            window->disconnect(this);
            delete window;
        }
    }
}

void Shell::start()
{
    platform::centreWindow(m_form1.get());
    // The event filter must be in place before show(), or the first paint could pass unseen.
    traceFirstPaint(m_form1.get());
    m_form1->show();
}

// Call this once for a new calculator, before it is shown. The lambdas can hold `window` as a raw
// pointer because they run on that window's own signals.
void Shell::adoptWindow(CalculatorBase *window)
{
    connect(window, &CalculatorBase::helpRequested, this, [this, window] { showHelp(window); });
    connect(window, &CalculatorBase::aboutRequested, this, [this, window] { showAbout(window); });
    connect(window, &CalculatorBase::unloaded, this, &Shell::calculatorUnloaded);
    connect(window, &CalculatorBase::journalRequested, this,
            [this, window] { showJournal(window); });
    connect(window, &CalculatorBase::journalSaveRequested, this,
            [this, window] { saveJournal(window); });
    connect(window, &CalculatorBase::listRequested, this, [this, window] { showList(window); });
    m_calculator = window;
}

// Adds the journal entry to the common connections. The time and the member's mark are read when
// the signal arrives, so they belong to that calculation and not to the opening of the window.
// Form5 and Form6 report through their own checked() signal and go to adoptWindow() directly.
void Shell::adoptCalculator(CalculatorWindow *calculator)
{
    adoptWindow(calculator);
    connect(calculator, &CalculatorWindow::calculated, this,
            [this, calculator](const Derivation &derivation) {
                journal().append(derivation, QDateTime::currentDateTime(),
                                 calculator->memberMark());
            });
}

// When this returns true the caller must stop: the request is dropped, even if it was for another
// kind of calculator. When it returns false Form1 is already hidden, so the caller must go on to
// show a calculator.
bool Shell::calculatorAlreadyOpen()
{
    if (m_calculator) {
        bringToFront(m_calculator);
        return true;
    }
    m_form1->hide();
    return false;
}

void Shell::openTable(Table table)
{
    if (calculatorAlreadyOpen())
        return;
    // The calculator is connected before it is shown, so no request of the user's can come before
    // its handler.
    CalculatorWindow *calculator = newCalculator(table);
    adoptCalculator(calculator);
    calculator->show();
}

void Shell::openMemberCheck()
{
    if (calculatorAlreadyOpen())
        return;
    auto *form5 = new Form5;
    adoptWindow(form5);
    connect(form5, &Form5::checked, this, [this](const MemberCheck &check) {
        journal().append(memberJournalCells(check), QDateTime::currentDateTime(),
                         QString::fromStdString(check.mark));
    });
    // showList() builds the list window if needed and returns it, so the entry has a place to go
    // even when the list was never opened.
    connect(form5, &Form5::addToListRequested, this,
            [this, form5](const ListEntry &entry) { showList(form5).addMember(entry); });
    form5->show();
}

void Shell::openEccentricCheck()
{
    if (calculatorAlreadyOpen())
        return;
    auto *form6 = new Form6;
    adoptWindow(form6);
    connect(form6, &Form6::checked, this, [this](const EccentricCheck &check) {
        journal().append(eccentricJournalCells(check), QDateTime::currentDateTime(),
                         QString::fromStdString(check.mark));
    });
    form6->show();
}

// The model and its window are made together and never replaced, so the returned reference holds
// until the shell goes.
FormList &Shell::showList(QWidget *asker)
{
    if (!m_listWindow) {
        m_list = std::make_unique<MemberListModel>();
        m_listWindow = std::make_unique<FormList>(m_list.get());
        FormList *window = m_listWindow.get();
        connect(window, &FormList::helpRequested, this, [this, window] { showHelp(window); });
        connect(window, &FormList::aboutRequested, this, [this, window] { showAbout(window); });
        connect(window, &FormList::memberRequested, this, &Shell::showListMember);
        connect(window, &FormList::closed, this, &Shell::endIfNoWindowOpenLater);
    }
    // Tested before bringToFront() shows the window: a hidden list is placed beside the asker, a
    // visible one is not moved.
    if (!m_listWindow->isVisible())
        platform::placeBeside(m_listWindow.get(), asker, m_listWindow->minimumSizeHint());
    bringToFront(m_listWindow.get());
    return *m_listWindow;
}

void Shell::showListMember(const ListEntry &entry)
{
    // Another calculator has to close first, because openMemberCheck() would merely bring it to
    // the front. Its unloaded() signal leads to calculatorUnloaded(), which clears m_calculator
    // and shows Form1; openMemberCheck() then hides Form1 again.
    if (m_calculator && !qobject_cast<Form5 *>(m_calculator.data()))
        m_calculator->close();
    if (!m_calculator)
        openMemberCheck();
    // If the other calculator is still registered after close(), the cast gives null and the entry
    // is not shown.
    auto *form5 = qobject_cast<Form5 *>(m_calculator.data());
    if (!form5)
        return;
    bringToFront(form5);
    form5->showListEntry(entry);
}

void Shell::calculatorUnloaded()
{
    // The calculator is on its way out (destroyed once its close completes); forget it now so
    // that a new opening never finds it.
    m_calculator = nullptr;
    // Form1 comes back with the calculator's closing, so the program has an open window again and
    // no end check is needed here.
    m_form1->show();
    m_form1->activateWindow();
}

void Shell::showHelp(QWidget *asker)
{
    showSingle(m_help, asker, this, [this] { endIfNoWindowOpenLater(); });
}

void Shell::showAbout(QWidget *asker)
{
    showSingle(m_about, asker, this, [this] { endIfNoWindowOpenLater(); });
}

JournalModel &Shell::journal()
{
    // The model is never replaced once made, so the pointer the journal window holds stays valid.
    if (!m_journal)
        m_journal = std::make_unique<JournalModel>();
    return *m_journal;
}

void Shell::showJournal(QWidget *asker)
{
    if (!m_journalWindow)
        m_journalWindow = std::make_unique<JournalWindow>(&journal());
    // Beside the window that asked, which it must not hide; where the user has put it while it is
    // shown, it stays.
    if (!m_journalWindow->isVisible())
        platform::placeBeside(m_journalWindow.get(), asker, m_journalWindow->smallestUsefulSize());
    bringToFront(m_journalWindow.get());
}

void Shell::saveJournal(QWidget *asker)
{
    saveJournalAs(asker, journal());
}

void Shell::endIfNoWindowOpenLater()
{
    // Deferred: a window that has just closed may still be on its way out.
    QTimer::singleShot(0, this, [this] {
        // Form1 and the list are only hidden on closing, so their visibility counts; a minimised
        // window is still visible to Qt. The calculator, help window and about box are destroyed,
        // so a non-null pointer means open. The journal window is left out and does not hold the
        // program.
        const bool anyOpen = m_form1->isVisible() || m_calculator || m_help || m_about ||
            (m_listWindow && m_listWindow->isVisible());
        if (!anyOpen)
            Q_EMIT noWindowOpen();
    });
}

} // namespace vornel
