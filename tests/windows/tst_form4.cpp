// SPDX-License-Identifier: MIT
// What only the Table D.1 calculator does: its caption and its list of types, which opens empty
// and takes no typing, a result of each worked example with the type chosen from the keyboard,
// and New keeping the type. What it shares with the other calculators is tested over all of them
// in tst_calculators; its warnings with the other worked examples, in tst_examples.
#include "core/derivation.h"
#include "examples.h"
#include "expectedtexts.h"
#include "platform/clipboard.h"
#include "platform/numbers.h"
#include "windows/form4.h"
#include "windowtestkit.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace vornel;
using namespace vornel::test;
using namespace vornel::test::texts;

Q_DECLARE_METATYPE(vornel::Derivation)

class Form4Test : public QObject
{
    Q_OBJECT
private:
    QPointer<Form4> window;
    QLineEdit *text1 = nullptr;
    QComboBox *combo1 = nullptr;
    QLineEdit *text3 = nullptr;
    QPushButton *command1 = nullptr;

    static void useLocale(const QString &name) { QLocale::setDefault(QLocale(name)); }

    // Chooses the type as a keyboard user does: the focus in the list, then the type's letter.
    void chooseType(const QString &type)
    {
        combo1->setFocus();
        if (!type.isEmpty())
            QTest::keyClicks(combo1, type);
    }

    QString accessibleText(QWidget *widget, QAccessible::Text kind) const
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(kind) : QStringLiteral("<none>");
    }

private Q_SLOTS:
    void init()
    {
        beginGuiTest();
        window = new Form4;
        QVERIFY(showActive(window));
        text1 = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        combo1 = window->findChild<QComboBox *>(QStringLiteral("Combo1"));
        text3 = window->findChild<QLineEdit *>(QStringLiteral("Text3"));
        command1 = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        QVERIFY(text1 && combo1 && text3 && command1);
    }

    void cleanup()
    {
        delete window;
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    // The caption, the list of the three types with none chosen, no second text field; typed
    // letters only choose a type, they never become one.
    void opensWithNoTypeChosen()
    {
        QCOMPARE(window->windowTitle(), tableD1Title);
        QVERIFY(!window->findChild<QLineEdit *>(QStringLiteral("Text2")));
        QVERIFY(!combo1->isEditable());
        QCOMPARE(combo1->count(), 3);
        QCOMPARE(combo1->itemText(0), QStringLiteral("a"));
        QCOMPARE(combo1->itemText(1), QStringLiteral("b"));
        QCOMPARE(combo1->itemText(2), QStringLiteral("c"));
        QCOMPARE(combo1->currentIndex(), -1);
        QCOMPARE(combo1->currentText(), QString());
        chooseType(QStringLiteral("c"));
        QCOMPARE(combo1->currentText(), QStringLiteral("c"));
        QTest::keyClicks(combo1, QStringLiteral("x"));
        QCOMPARE(combo1->currentText(), QStringLiteral("c"));
        QCOMPARE(combo1->count(), 3);
    }

    // Letters typed into the list in one burst, quicker than a search would take them one by one:
    // each letter that names a type chooses it, the last one wins, in either case.
    void lettersChooseTheirTypeHoweverQuick_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a then c") << QStringLiteral("ac") << QStringLiteral("c");
        QTest::newRow("c then a") << QStringLiteral("ca") << QStringLiteral("a");
        QTest::newRow("b twice") << QStringLiteral("bb") << QStringLiteral("b");
        QTest::newRow("a, b, c") << QStringLiteral("abc") << QStringLiteral("c");
        QTest::newRow("capital B") << QStringLiteral("B") << QStringLiteral("b");
        QTest::newRow("a letter of no type after c") << QStringLiteral("cx") << QStringLiteral("c");
    }
    void lettersChooseTheirTypeHoweverQuick()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        chooseType(typed);
        QCOMPARE(combo1->currentText(), chosen);
        QCOMPARE(combo1->count(), 3);
    }

    // A screen reader reads lambda-bar whole, bar included, without the bar on its own, and the
    // list by what it is for, with the chosen type as its value.
    void symbolAndListAreAnnouncedWhole()
    {
        QCOMPARE(accessibleText(window->findChild<QLabel *>(QStringLiteral("Label1")),
                                QAccessible::Name),
                 QStringLiteral("λ\u0304"));
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(
            window->findChild<QWidget *>(QStringLiteral("Line1")));
        QVERIFY(bar && bar->state().invisible);
        const QString listName = QStringLiteral("Тип сечения");
        QCOMPARE(accessibleText(combo1, QAccessible::Name), listName);
        chooseType(QStringLiteral("b"));
        QCOMPARE(accessibleText(combo1, QAccessible::Name), listName);
        QCOMPARE(accessibleText(combo1, QAccessible::Value), QStringLiteral("b"));
    }

    // The worked examples of table D.1 as a keyboard user makes them: lambda-bar typed, the type
    // chosen by its letter in the list, Enter there. The result is shown and copied with no note
    // box, and the calculation is announced with its derivation, for the journal.
    void calculatesFromTheList_data()
    {
        addExampleRows([](const Example &example) {
            return example.table == QStringLiteral("Д.1") && !example.refused();
        });
    }
    void calculatesFromTheList()
    {
        QFETCH(int, example);
        const Example &row = examples().at(example);
        useLocale(row.locale);
        BoxRecorder recorder;
        QSignalSpy calculated(window.data(), &CalculatorWindow::calculated);

        text1->setText(row.first);
        chooseType(row.list);
        QCOMPARE(combo1->currentText(), row.list);
        QTest::keyClick(combo1, Qt::Key_Return);
        settle();

        QCOMPARE(recorder.boxes.size(), 0);
        QCOMPARE(text3->text(), row.result);
        QCOMPARE(clipboardText(), row.result);
        QCOMPARE(QApplication::focusWidget(), combo1);
        QCOMPARE(calculated.size(), 1);
        const auto derivation = calculated.first().first().value<Derivation>();
        QCOMPARE(derivation.table, Table::TableD1);
        QCOMPARE(platform::formatDerivationLine(derivation), row.text);
    }

    // New empties lambda-bar and the result, keeps the type and the clipboard: the next member
    // of the same type needs only its lambda-bar.
    void newKeepsTheType()
    {
        useLocale(QStringLiteral("ru_RU"));
        BoxRecorder recorder;
        text1->setText(QStringLiteral("1,3"));
        chooseType(QStringLiteral("c"));
        QTest::mouseClick(command1, Qt::LeftButton);
        settle();
        QCOMPARE(text3->text(), QStringLiteral("0,86"));

        QTest::keyClick(combo1, Qt::Key_N, Qt::ControlModifier);
        settle();
        QCOMPARE(text1->text(), QString());
        QCOMPARE(text3->text(), QString());
        QCOMPARE(combo1->currentText(), QStringLiteral("c"));
        QCOMPARE(QApplication::focusWidget(), text1);
        QCOMPARE(clipboardText(), QStringLiteral("0,86"));
        QVERIFY(!window->findChild<QAction *>(QStringLiteral("mnuReportCopy"))->isEnabled());

        QTest::keyClicks(text1, QStringLiteral("1"));
        QTest::keyClick(text1, Qt::Key_Return);
        settle();
        QCOMPARE(recorder.boxes.size(), 0);
        QCOMPARE(text3->text(), QStringLiteral("0,901"));
        QCOMPARE(clipboardText(), QStringLiteral("0,901"));
    }
};

QTEST_MAIN(Form4Test)
#include "tst_form4.moc"
