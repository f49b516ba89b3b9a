// SPDX-License-Identifier: MIT
// The member list in the running program: none at start, shown by Ctrl+L from the main window;
// Form5's «В список» (Ctrl+Enter) adds the member as typed; Enter on a row's result shows the
// member in Form5, in the place of another calculator; and the list, while shown, keeps the
// program running.
#include "shell/form1.h"
#include "shell/shell.h"
#include "windows/form5.h"
#include "windows/formlist.h"
#include "windowtestkit.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace vornel;
using namespace vornel::test;

namespace {

template<class Window>
Window *topLevel()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

QWidget *openFromForm1(const char *button)
{
    auto *form1 = topLevel<Form1>();
    auto *command = form1->findChild<QPushButton *>(QString::fromLatin1(button));
    command->setFocus();
    QTest::keyClick(command, Qt::Key_Space);
    settle();
    return QApplication::activeWindow();
}

const MemberExample &firstExample()
{
    for (const MemberExample &e : memberExamples()) {
        if (e.locale == u"ru_RU" && !e.refused() && !e.mark.isEmpty())
            return e;
    }
    qFatal("no example with a mark");
}

} // namespace

class ListShellTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        beginGuiTest();
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    }
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    void form5AddsAndShowsTheMember()
    {
        Shell shell;
        shell.start();
        auto *form1 = topLevel<Form1>();
        QVERIFY(QTest::qWaitForWindowActive(form1));
        QVERIFY(!topLevel<FormList>());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        auto *list = topLevel<FormList>();
        QVERIFY(list);
        auto *table = list->findChild<QTableView *>(QStringLiteral("listTable"));
        QCOMPARE(table->model()->rowCount(), 1); // the new row only

        auto *form5 = qobject_cast<Form5 *>(openFromForm1("Command5"));
        QVERIFY(form5);
        const MemberExample &e = firstExample();
        typeMemberExampleAndEnter(form5, e);
        const QString k = form5->findChild<QLineEdit *>(QStringLiteral("kEdit"))->text();
        QCOMPARE(k, e.result);
        QTest::keyClick(form5->findChild<QLineEdit *>(QStringLiteral("forceEdit")), Qt::Key_Return,
                        Qt::ControlModifier);
        QCOMPARE(table->model()->rowCount(), 2);
        const auto cell = [table](ListColumn column) {
            return table->model()->index(0, int(column)).data().toString();
        };
        QCOMPARE(cell(ListColumn::Mark), e.mark);
        QCOMPARE(cell(ListColumn::K), k);

        // Enter on the row's k shows the member in Form5, whatever Form5 held.
        form5->findChild<QLineEdit *>(QStringLiteral("forceEdit"))->setText(QStringLiteral("1"));
        list->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list));
        table->setCurrentIndex(table->model()->index(0, int(ListColumn::K)));
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(form5->findChild<QLineEdit *>(QStringLiteral("forceEdit"))->text(), e.numbers[0]);
        QCOMPARE(form5->findChild<QLineEdit *>(QStringLiteral("kEdit"))->text(), k);

        // Another calculator makes way for Form5.
        form5->close();
        settle();
        QWidget *form2 = openFromForm1("Command1");
        QVERIFY(form2 && !qobject_cast<Form5 *>(form2));
        QTest::keyClick(table, Qt::Key_Return);
        settle();
        auto *shown = topLevel<Form5>();
        QVERIFY(shown);
        QCOMPARE(shown->findChild<QLineEdit *>(QStringLiteral("kEdit"))->text(), k);
        shown->close();
        settle();
    }

    // While the list is shown the program runs on; it ends once the list is closed too.
    void listKeepsTheProgramRunning()
    {
        Shell shell;
        QSignalSpy ended(&shell, &Shell::noWindowOpen);
        shell.start();
        auto *form1 = topLevel<Form1>();
        QVERIFY(QTest::qWaitForWindowActive(form1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
        auto *list = topLevel<FormList>();
        QVERIFY(list);
        form1->close();
        settle();
        QCOMPARE(ended.size(), 0);
        list->close();
        QTRY_COMPARE(ended.size(), 1);
    }
};

QTEST_MAIN(ListShellTest)
#include "tst_listshell.moc"
