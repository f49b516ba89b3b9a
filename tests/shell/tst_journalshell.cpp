// SPDX-License-Identifier: MIT
// The journal in the running program: none at start, one window for the whole run that either
// calculator fills and shows with Ctrl+H, brought to the front when already shown, kept while
// calculators open and close, never keeping the program alive; the main window's menus are as
// they were.
#include "expectedtexts.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "windows/journalwindow.h"
#include "windowtestkit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using vornel::CalculatorWindow;
using vornel::JournalWindow;
using vornel::Shell;
using namespace vornel::test;

namespace {

template<class Window>
Window *topLevel()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(window))
            return found;
    }
    return nullptr;
}

// Opens a calculator from the main window by its button, as a user would.
CalculatorWindow *open(const char *button)
{
    auto *form1 = topLevel<vornel::Form1>();
    form1->activateWindow();
    if (!QTest::qWaitForWindowActive(form1))
        return nullptr;
    auto *command = form1->findChild<QPushButton *>(QString::fromLatin1(button));
    command->setFocus();
    QTest::keyClick(command, Qt::Key_Space);
    auto *calculator = topLevel<CalculatorWindow>();
    if (!calculator || !QTest::qWaitForWindowActive(calculator))
        return nullptr;
    return calculator;
}

void calculate(QWidget *calculator, const QString &first, const QString &second)
{
    auto *text1 = calculator->findChild<QLineEdit *>(QStringLiteral("Text1"));
    text1->setText(first);
    calculator->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(second);
    QTest::keyClick(text1, Qt::Key_Return);
    settle();
}

void closeCalculator(QWidget *calculator)
{
    calculator->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

QStringList tablesIn(const JournalWindow *journal)
{
    QStringList tables;
    const QAbstractItemModel *model = journal->view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        tables << model->index(row, 1).data().toString();
    return tables;
}

} // namespace

class JournalShellTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { beginGuiTest(); }
    void cleanup() { endGuiTest(); }

    void noJournalAtStartAndTheMainWindowsMenusAsTheyWere()
    {
        Shell shell;
        shell.start();
        auto *form1 = topLevel<vornel::Form1>();
        QVERIFY(form1);
        QVERIFY(!topLevel<JournalWindow>());
        QStringList menus;
        for (const QAction *menu : form1->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList {QStringLiteral("Файл"), QStringLiteral("?")}));
        QVERIFY(!form1->findChild<QAction *>(QStringLiteral("mnuReportJournal")));
        QTest::keyClick(form1, Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!topLevel<JournalWindow>());
    }

    // Three calculations in two tables, a refused one between them: one window, three rows.
    void oneJournalForTheWholeRun()
    {
        BoxRecorder boxes; // the warning and the notes
        Shell shell;
        shell.start();
        CalculatorWindow *table72 = open("Command1");
        QVERIFY(table72);
        calculate(table72, QStringLiteral("85"), QStringLiteral("315"));
        calculate(table72, QStringLiteral("5"), QStringLiteral("315"));
        QVERIFY(!topLevel<JournalWindow>()); // created on first use
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        JournalWindow *journal = topLevel<JournalWindow>();
        QVERIFY(journal);
        QVERIFY(journal->isVisible());
        QCOMPARE(journal->windowTitle(), texts::journalTitle);
        QCOMPARE(tablesIn(journal), QStringList {QStringLiteral("72")});

        // It stays while the calculator goes and another comes, and fills on.
        closeCalculator(table72);
        QVERIFY(journal->isVisible());
        CalculatorWindow *table74 = open("Command2");
        QVERIFY(table74);
        // Whole numbers read the same in every locale.
        calculate(table74, QStringLiteral("2"), QStringLiteral("1"));
        calculate(table74, QStringLiteral("3"), QStringLiteral("4"));
        QCOMPARE(tablesIn(journal),
                 (QStringList {QStringLiteral("72"), QStringLiteral("74"), QStringLiteral("74")}));

        // Ctrl+H from the other calculator brings the same window to the front.
        QVERIFY(QTest::qWaitForWindowActive(table74));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(topLevel<JournalWindow>(), journal);
        QVERIFY(QTest::qWaitForWindowActive(journal));

        // Closed, it is only hidden, and shows its rows again.
        journal->close();
        QVERIFY(!journal->isVisible());
        table74->findChild<QAction *>(QStringLiteral("mnuReportJournal"))->trigger();
        QCOMPARE(topLevel<JournalWindow>(), journal);
        QVERIFY(journal->isVisible());
        QCOMPARE(journal->view()->model()->rowCount(), 3);
        QCOMPARE(boxes.boxes.size(), 3);
    }

    // The journal goes with the program: left open, it does not keep the program running.
    void theProgramEndsWithTheJournalOpen()
    {
        Shell shell;
        QSignalSpy ended(&shell, &Shell::noWindowOpen);
        shell.start();
        CalculatorWindow *table72 = open("Command1");
        QVERIFY(table72);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(topLevel<JournalWindow>());
        closeCalculator(table72);
        topLevel<vornel::Form1>()->close();
        QTRY_COMPARE(ended.size(), 1);
    }
};

QTEST_MAIN(JournalShellTest)
#include "tst_journalshell.moc"
