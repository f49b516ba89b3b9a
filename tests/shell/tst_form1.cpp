// SPDX-License-Identifier: MIT
// The main window on its own: its menus, focus, tab order, buttons and description labels.
#include "expectedtexts.h"
#include "platform/formbuilder.h"
#include "shell/form1.h"
#include "windowtestkit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using vornel::Form1;
using vornel::Table;

// Drives a Form1 by itself, finding its parts by object name and watching its signals with spies,
// so a button is judged by what it announces and no other window has to open. Every test builds
// its own form; those that send keys first show and activate it and wait, because keyboard focus
// exists only in an active window. Table is registered as a meta-type so that it can be a data
// column and be read back from a spied signal's arguments.
Q_DECLARE_METATYPE(vornel::Table)

class Form1Test : public QObject
{
    Q_OBJECT
private:
    // Searches the whole tree below the form and gives null when no push button has that name.
    static QPushButton *button(Form1 &form, const char *name)
    {
        return form.findChild<QPushButton *>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    // Runs before every data row, with cleanup() as its counterpart after it, so each form lives
    // between the kit's begin and end calls.
    void init() { vornel::test::beginGuiTest(); }
    void cleanup() { vornel::test::endGuiTest(); }

    void frameAndMenus()
    {
        Form1 form;
        QCOMPARE(form.windowTitle(), vornel::test::texts::mainTitle);
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        // Sizable, but never smaller than its design.
        form.show();
        // The sizes below are read only once the window is up, when its layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The central widget is measured rather than the window, whose height also includes the
        // menu bar.
        const QSize client = form.centralWidget()->size();
        // Twips are 1/1440 inch, so at 96 dots per inch 6375 of them make 425 pixels and the 5070
        // below make 338.
        QVERIFY(client.width() >= vornel::platform::twipsToPixels(6375, &form));
        // Four rows of tables and the member check: the design's 3390 twips and 840 for each of
        // the rows of table D.1 and of the check.
        QVERIFY(client.height() >= vornel::platform::twipsToPixels(5070, &form));
        // Asks for half the size, which Qt raises to the window's minimum. That the client area
        // stays equal shows both that the minimum holds and that the window opens at it.
        form.resize(form.width() / 2, form.height() / 2);
        QCOMPARE(form.centralWidget()->size(), client);

        // «Файл», «Отчёт», «?»: "Файл" holds only "Выход"; "Отчёт" the journal and its saving;
        // "?" holds "Помощь", a separator and "О программе".
        QCOMPARE(
            vornel::test::menuTitles(&form),
            (QStringList {QStringLiteral("Файл"), QStringLiteral("Отчёт"), QStringLiteral("?")}));
        const auto *journal = form.findChild<QAction *>(QStringLiteral("mnuReportJournal"));
        const auto *save = form.findChild<QAction *>(QStringLiteral("mnuReportSave"));
        // Ends the test when a lookup gave null, before the pointers are used below; the check of
        // exit and help does the same.
        QVERIFY(journal && save);
        QCOMPARE(journal->text(), QStringLiteral("Журнал расчётов"));
        QCOMPARE(journal->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QCOMPARE(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QVERIFY(!form.findChild<QAction *>(QStringLiteral("mnuFileNew")));
        const auto *exit = form.findChild<QAction *>(QStringLiteral("mnuFileExit"));
        const auto *help = form.findChild<QAction *>(QStringLiteral("mnuHelpText"));
        QVERIFY(exit && help && form.findChild<QAction *>(QStringLiteral("mnuHelpAbout")));
        QCOMPARE(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void focusStartsOnCommand1AndTabsInOrder()
    {
        Form1 form;
        form.show();
        form.activateWindow();
        // Until the window is active, focusWidget() may still be null and the comparison below
        // would fail for a reason unrelated to tab order.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), button(form, "Command1"));
        // Command1 comes last to show that the order wraps round: seven Tabs visit seven buttons
        // and return to the start, so nothing else in the window is a tab stop.
        for (const char *next :
             {"Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command1"}) {
            // The key goes to whatever has the focus now, so each step starts where the one before
            // it ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), button(form, next));
        }
    }

    // Command7 «Список», below the calculators, asks for the member list, as Ctrl+L does.
    void command7AsksForTheList()
    {
        Form1 form;
        // A spy records only what is emitted after it is made, so it comes before the click. Its
        // count adds up: 1 after the button, 2 after the menu action.
        QSignalSpy asked(&form, &Form1::listRequested);
        QCOMPARE(button(form, "Command7")->text(), QStringLiteral("Список"));
        button(form, "Command7")->click();
        QCOMPARE(asked.size(), 1);
        form.findChild<QAction *>(QStringLiteral("mnuReportList"))->trigger();
        QCOMPARE(asked.size(), 2);
        // trigger() runs the action without any key, so the shortcut is compared separately.
        QCOMPARE(form.findChild<QAction *>(QStringLiteral("mnuReportList"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_L));
    }

    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Table>("table");
        QTest::newRow("Таблица 72") << "Command1" << Table::Table72;
        QTest::newRow("Таблица 74") << "Command2" << Table::Table74;
        QTest::newRow("Таблица 75") << "Command3" << Table::Table75;
        QTest::newRow("Таблица Д.1") << "Command4" << Table::TableD1;
    }

    void keysPressTheFocusedButton()
    {
        // This local hides the helper button(), which is why the lookup below calls findChild
        // directly.
        QFETCH(QString, button);
        QFETCH(Table, table);
        Form1 form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *pressed = form.findChild<QPushButton *>(button);
        pressed->setFocus();
        QSignalSpy chosen(&form, &Form1::tableChosen);

        // Return, the keypad's Enter and Space each press the focused button, and only it: none
        // of the others acts as the window's default.
        QTest::keyClick(pressed, Qt::Key_Return);
        // The keypad's Enter is a key code of its own, apart from Return, and arrives with the
        // keypad modifier.
        QTest::keyClick(pressed, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(pressed, Qt::Key_Space);
        // One signal for each of the three keys; a key that pressed a second table button as well
        // would push the count above 3.
        QCOMPARE(chosen.count(), 3);
        for (const QList<QVariant> &signal : chosen)
            QCOMPARE(signal.at(0).value<Table>(), table);
        // The pressed button is exempt, since it may be the default while it has the focus; a
        // default anywhere else could take Enter away from the focused button.
        for (const QPushButton *each : form.findChildren<QPushButton *>())
            QVERIFY2(each == pressed || !each->isDefault(), qPrintable(each->objectName()));
    }

    // The fifth row opens the member check, the sixth the eccentric check, by the same keys, and
    // neither chooses a table or the other check.
    void checkRowsAnnounceTheirChecks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        // Chooses which of the two check signals must be counted; the other must stay at zero.
        QTest::addColumn<bool>("eccentric");
        QTest::newRow("Проверка") << "Command5"
                                  << "Проверка" << false;
        QTest::newRow("Внецентренное") << "Command6"
                                       << "Внецентренное" << true;
    }
    void checkRowsAnnounceTheirChecks()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(bool, eccentric);
        Form1 form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *pressed = form.findChild<QPushButton *>(button);
        QVERIFY(pressed);
        QCOMPARE(pressed->text(), caption);
        pressed->setFocus();
        // All three signals are watched, so a wrong announcement fails as surely as a missing one.
        // Two keys on Command5 must give 2, 0 and 0, and on Command6 0, 2 and 0.
        QSignalSpy member(&form, &Form1::memberCheckChosen);
        QSignalSpy eccentricCheck(&form, &Form1::eccentricCheckChosen);
        QSignalSpy tables(&form, &Form1::tableChosen);
        QTest::keyClick(pressed, Qt::Key_Return);
        QTest::keyClick(pressed, Qt::Key_Space);
        QCOMPARE(member.count(), eccentric ? 0 : 2);
        QCOMPARE(eccentricCheck.count(), eccentric ? 2 : 0);
        QCOMPARE(tables.count(), 0);
    }

    // These rows also serve buttonCarriesItsDescription(), which pairs each label with its button;
    // descriptionShowsWhole() fetches the label alone. A new description needs its button named
    // here too.
    void descriptionShowsWhole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("button");
        QTest::newRow("Label5, beside Таблица 72") << "Label5"
                                                   << "Command1";
        QTest::newRow("Label4, beside Таблица 74") << "Label4"
                                                   << "Command2";
        QTest::newRow("Label6, beside Таблица 75") << "Label6"
                                                   << "Command3";
        QTest::newRow("Label7, beside Таблица Д.1") << "Label7"
                                                    << "Command4";
        QTest::newRow("Label8, beside Проверка") << "Label8"
                                                 << "Command5";
        QTest::newRow("Label9, beside Внецентренное") << "Label9"
                                                      << "Command6";
    }

    // A screen reader gives each button's description along with its caption: the label beside it.
    void buttonCarriesItsDescription_data() { descriptionShowsWhole_data(); }
    void buttonCarriesItsDescription()
    {
        QFETCH(QString, label);
        QFETCH(QString, button);
        Form1 form;
        const auto *description = form.findChild<QLabel *>(label);
        auto *pressed = form.findChild<QPushButton *>(button);
        QVERIFY(description && pressed);
        // The expected text is taken from the label, so rewording a description needs no change
        // here, while a button left with the old words fails.
        QCOMPARE(pressed->accessibleDescription(), description->text());
        // Asks the way a screen reader does, beyond the widget's own property. Qt keeps ownership
        // of the interface, so it is not deleted here.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(pressed);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Description), description->text());
        // The description must come in addition to the caption, not replace it as the button's
        // name.
        QCOMPARE(accessible->text(QAccessible::Name), pressed->text());
    }

    // Each description wraps within its box, its last line is not cut off, and its text does not
    // run into another description's.
    void descriptionShowsWhole()
    {
        QFETCH(QString, label);
        Form1 form;
        const auto *description = form.findChild<QLabel *>(label);
        QVERIFY(description);
        // textRect() measures with word wrap on, so its result describes the label only if the
        // label wraps too.
        QVERIFY(description->wordWrap());
        QVERIFY(description->text().startsWith(u'(') && description->text().endsWith(u')'));
        const QRect text = textRect(description);
        QVERIFY2(text.height() <= description->height(),
                 qPrintable(QStringLiteral("needs %1 px, has %2")
                                .arg(text.height())
                                .arg(description->height())));
        // Only labels with the same parent are compared, because textRect() gives parent
        // coordinates and rectangles from different parents would not be comparable.
        for (const QLabel *other : form.findChildren<QLabel *>()) {
            if (other != description && other->parentWidget() == description->parentWidget())
                QVERIFY2(!text.intersects(textRect(other)), qPrintable(other->objectName()));
        }
    }

private:
    // Where a label's wrapped text is drawn, in its parent's coordinates.
    static QRect textRect(const QLabel *label)
    {
        // Wrapping depends on the width, so the label's own contents width is used.
        const QRect box = label->contentsRect();
        // The height of 10000 is merely ample room; what counts is the height the wrapped lines
        // turn out to need, which may exceed the label's own.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, box.width(), 10000),
                                                               Qt::TextWordWrap, label->text());
        // Takes the needed height but the full box width, so text that spills downwards meets the
        // label below it. Text 50 pixels high at y 100 covers rows 100 to 149: a label in the same
        // column at 145 is hit, one at 150 is not.
        return {label->pos(), QSize(box.width(), needed.height())};
    }
};

// Creates a QApplication before the tests run, which widgets cannot do without.
QTEST_MAIN(Form1Test)
#include "tst_form1.moc"
