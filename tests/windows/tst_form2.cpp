// SPDX-License-Identifier: MIT
// What only the Table 72 calculator does: its units list, its calculations and warnings, its lookup
// fi, and the click into its result field. What it shares with the Tables 74/75 calculator is
// tested over both in tst_calculators.
#include "expectedtexts.h"
#include "platform/clipboard.h"
#include "platform/formbuilder.h"
#include "tests/requiretools.h"
#include "windows/form2.h"
#include "windowtestkit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <clocale>

using namespace vornel;
using namespace vornel::test;
using namespace vornel::test::texts;

// Plays a user at an open Form2 window and compares what comes back on screen, on the clipboard,
// in the focus and in the accessible names. init() opens a fresh window under the Russian locale
// and looks its children up by object name, so no input or result carries over from one row to the
// next. The table tests pass their rows to enter(), which fills the inputs, then call
// clickCalculate() and compare the outcome. The BoxRecorder is set up before the click, because it
// has to stand in for a warning box by the time one is due.
class Form2Test : public QObject
{
    Q_OBJECT
private:
    // QPointer turns null once the window is destroyed, so the delete in cleanup() does nothing if
    // the window has already gone.
    QPointer<Form2> window;
    // Found by init() among the window's descendants and destroyed with it: these pointers hold
    // from init() until cleanup() deletes the window.
    QLineEdit *text1 = nullptr;
    QLineEdit *text2 = nullptr;
    QLineEdit *text3 = nullptr;
    QComboBox *combo1 = nullptr;
    QPushButton *command1 = nullptr;

    // Fills the inputs as a user leaves them: the units item picked from the list, and then,
    // when `typedUnits` is given, that text typed over it.
    void enter(const QString &lambda, const QString &ry, int unitsIndex,
               const QString &typedUnits = QString())
    {
        text1->setText(lambda);
        text2->setText(ry);
        // Picked before anything is typed, because a change of index rewrites the text of an
        // editable combo box and would wipe out the typed units.
        combo1->setCurrentIndex(unitsIndex);
        // A null string means nothing was typed. An empty one that is not null would still be put
        // into the box, so isEmpty() would not do here.
        if (!typedUnits.isNull())
            combo1->setEditText(typedUnits);
    }

    // Goes through the button and not through fi(), so reading the inputs, the warnings and the
    // clipboard are covered too. The click also gives the button the focus, which is why an
    // accepted calculation is expected to end with the focus on command1.
    void clickCalculate()
    {
        QTest::mouseClick(command1, Qt::LeftButton);
        settle();
    }

private Q_SLOTS:
    // QTest runs this before each test function and again before each data row.
    void init()
    {
        beginGuiTest();
        // Set before the window is built. The rows of calculates() depend on it: "14,5" has to be
        // read as a number and the results are shown with a decimal comma.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        window = new Form2;
        QVERIFY(showActive(window));
        text1 = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        text2 = window->findChild<QLineEdit *>(QStringLiteral("Text2"));
        text3 = window->findChild<QLineEdit *>(QStringLiteral("Text3"));
        combo1 = window->findChild<QComboBox *>(QStringLiteral("Combo1"));
        command1 = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        // A renamed child stops the function here; without this check the first use of its null
        // pointer would crash the whole run.
        QVERIFY(text1 && text2 && text3 && combo1 && command1);
    }

    void cleanup()
    {
        // Has to come before endGuiTest(): the guard around each test reports a window left behind
        // as a failure, as windowLeftBehind in tst_failfast.cpp provokes.
        delete window;
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    void opensWithItsTitleUnitsAndLetters()
    {
        QCOMPARE(window->windowTitle(), table72Title);
        const QString phi = QStringLiteral("Значение коэффициента продольного изгиба");
        // its tip when the pointer rests on it, and its name for a screen reader
        QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), text3->mapToGlobal(QPoint(2, 2)));
        // sendEvent() delivers the event before it returns, so the tip can be read on the next
        // line without waiting for the hover delay.
        QApplication::sendEvent(text3, &hover);
        QCOMPARE(QToolTip::text(), phi);
        QToolTip::hideText();
        QCOMPARE(text3->accessibleName(), phi);
        // Item 0 is MPa and item 1 is kgf/cm2; the unitsIndex column of the data tables relies on
        // this order.
        QCOMPARE(combo1->currentText(), mpa);
        QCOMPARE(combo1->count(), 2);
        QCOMPARE(combo1->itemText(1), kgf);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("λ"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label6"))->text(),
                 QStringLiteral("φ"));
    }

    // A screen reader announces the units list by what it is, and the unit it shows as its value.
    void unitsListIsNamedForWhatItIs()
    {
        const QString units = QStringLiteral("Единицы измерения расчетного сопротивления стали");
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(combo1);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::ComboBox);
        QCOMPARE(list->text(QAccessible::Name), units);
        QCOMPARE(list->text(QAccessible::Value), mpa);
        // Only the value may follow the selection. A name taken from the current text would change
        // here as well.
        combo1->setCurrentIndex(1);
        QCOMPARE(list->text(QAccessible::Name), units);
        QCOMPARE(list->text(QAccessible::Value), kgf);
        // The line edit inside an editable combo box has an accessible interface of its own, so
        // its name is checked apart from the list's.
        QAccessibleInterface *typed = QAccessible::queryAccessibleInterface(combo1->lineEdit());
        QVERIFY(typed);
        QCOMPARE(typed->text(QAccessible::Name), units);
    }

    void calculates_data()
    {
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QString>("ry");
        QTest::addColumn<int>("unitsIndex");
        QTest::addColumn<QString>("typedUnits");
        QTest::addColumn<QString>("shown");

        // Null and not merely empty, so that enter() leaves the text of the picked item alone.
        const QString picked; // the units as picked from the list
        QTest::newRow("lowest bounds, MPa") << "10"
                                            << "200" << 0 << picked << "0,988";
        QTest::newRow("highest bounds, MPa") << "220"
                                             << "640" << 0 << picked << "0,057";
        QTest::newRow("highest bounds, kgf/cm2") << "220"
                                                 << "6550" << 1 << picked << "0,057";
        QTest::newRow("lowest Ry, kgf/cm2") << "100"
                                            << "2050" << 1 << picked << "0,599";
        // The looked-up value is 977.5 thousandths (see fiReturnsTheUnroundedValue), halfway
        // between 977 and the even 978. Plain rounding up gives 978 too, so this row needs the
        // next one beside it.
        QTest::newRow("half rounds up to even 8") << "15"
                                                  << "200" << 0 << picked << "0,978";
        // This is the row that tells the two roundings apart: 802.5 goes down to the even 802,
        // where rounding halves up would show 0,803.
        QTest::newRow("half rounds down to even 2") << "50"
                                                    << "3875" << 1 << picked << "0,802";
        // On a straight line from 988 at λ 10 to 977.5 at λ 15, 14 gives 979.6, shown as 0,98,
        // while 14.5 would give 978.55, shown as 0,979. The result therefore shows which λ was
        // used.
        QTest::newRow("lambda 14,5 is looked up as 14") << "14,5"
                                                        << "200" << 0 << picked << "0,98";
        QTest::newRow("no trailing zero") << "160"
                                          << "200" << 0 << picked << "0,29";
        QTest::newRow("last step, kgf/cm2") << "75"
                                            << "6325" << 1 << picked << "0,427";
        // Blanks are forgiven around a number but not after the units, where refuses_data() has
        // "МПа " turned down.
        QTest::newRow("blanks around a number") << " 160 "
                                                << "200" << 0 << picked << "0,29";
        // 2050 lies above the MPa range, which ends at 640, so a result proves that the typed text
        // decides the units and not the index of the list.
        QTest::newRow("typed kgf/cm2 over the MPa item") << "100"
                                                         << "2050" << 0 << kgf << "0,599";
        // The reverse case: 200 is the lowest MPa value and far below the 2050 at which the
        // kgf/cm2 range starts.
        QTest::newRow("typed MPa over the kgf/cm2 item") << "10"
                                                         << "200" << 1 << mpa << "0,988";
    }

    void calculates()
    {
        QFETCH(QString, lambda);
        QFETCH(QString, ry);
        QFETCH(int, unitsIndex);
        QFETCH(QString, typedUnits);
        QFETCH(QString, shown);

        BoxRecorder recorder;
        // Some other text goes on the clipboard first, so a calculation that failed to copy its
        // result could not pass on what was there before.
        platform::setClipboardText(QStringLiteral("old"));
        enter(lambda, ry, unitsIndex, typedUnits);
        clickCalculate();

        QVERIFY(recorder.boxes.isEmpty());
        QCOMPARE(text3->text(), shown);
        QCOMPARE(clipboardText(), shown);
        QCOMPARE(QApplication::focusWidget(), command1);
    }

    void fiReturnsTheUnroundedValue()
    {
        // The first argument stands for the units: 2 reads Ry as MPa, 3 as kgf/cm2. The return
        // value is in thousandths and keeps its half, while Text3 gets it rounded and divided by
        // 1000.
        QCOMPARE(window->fi(2, QStringLiteral("15"), QStringLiteral("200")), 977.5);
        QCOMPARE(text3->text(), QStringLiteral("0,978"));
        QCOMPARE(window->fi(3, QStringLiteral("100"), QStringLiteral("2050")), 599.0);
        // Refused inputs leave the shown result as it was.
        QCOMPARE(window->fi(2, QStringLiteral("9"), QStringLiteral("200")), std::nullopt);
        QCOMPARE(window->fi(2, QStringLiteral("abc"), QStringLiteral("200")), std::nullopt);
        // Still the result of the last accepted call, 599 for λ 100 and Ry 2050.
        QCOMPARE(text3->text(), QStringLiteral("0,599"));
    }

    // The C library's own locale follows the user's too once the program runs; the shown digits
    // must not depend on it.
    void showsTheSameDigitsUnderARussianCLocale()
    {
        const char *previous = std::setlocale(LC_NUMERIC, nullptr);
        // Copied at once, because a later setlocale() may overwrite the string its earlier call
        // returned.
        const QByteArray restore(previous ? previous : "C");
        // the C library's name of the Russian locale: glibc's, then the Windows C run-time's
        const char *russian = nullptr;
        // A successful setlocale() has already switched the locale, so the loop stops trying names
        // after the first one that works.
        for (const char *name : {"ru_RU.UTF-8", "Russian_Russia.1251"})
            if (!russian && std::setlocale(LC_NUMERIC, name))
                russian = name;
        // A failed setlocale() changes nothing, so there is no locale to restore on this way out.
        if (!russian)
            VORNEL_SKIP_OR_FAIL(
                "the ru_RU.UTF-8 locale is not installed (scripts/test generates it)");
        enter(QStringLiteral("15"), QStringLiteral("200"), 0);
        clickCalculate();
        // Restored before the comparison: a failing QCOMPARE returns from the function at once and
        // would leave the Russian C locale to the tests that follow.
        std::setlocale(LC_NUMERIC, restore.constData());
        QCOMPARE(text3->text(), QStringLiteral("0,978"));
    }

    // Every refused input: numbers outside their range, units not recognised, and texts that are
    // no number, which also get a hint with an example in the user's format.
    void refuses_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QString>("ry");
        QTest::addColumn<int>("unitsIndex");
        QTest::addColumn<QString>("typedUnits");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("example"); // in the hint; none: the message alone
        QTest::addColumn<QString>("focus");

        const QString picked; // the units as picked from the list
        // Null, as refuses() asks isNull() to choose between the bare message and the message with
        // its hint.
        const QString noHint;
        // Starts a row and fills its locale column, so what follows in each row begins with
        // lambda.
        const auto ru = [](const char *what) -> QTestData & {
            return QTest::newRow(what) << QStringLiteral("ru_RU");
        };
        ru("lambda 9") << "9"
                       << "200" << 0 << picked << lambdaMessage() << noHint << "Text1";
        ru("lambda 221") << "221"
                         << "200" << 0 << picked << lambdaMessage() << noHint << "Text1";
        // Rounded to a whole number this would be 220 and allowed. The refusal shows that the
        // range is checked on the number as typed.
        ru("lambda 220,4") << "220,4"
                           << "200" << 0 << picked << lambdaMessage() << noHint << "Text1";
        ru("Ry 199 MPa") << "10"
                         << "199" << 0 << picked << ryMpaMessage() << noHint << "Text2";
        ru("Ry 641 MPa") << "10"
                         << "641" << 0 << picked << ryMpaMessage() << noHint << "Text2";
        // 640 is the upper bound in MPa, so this row fails if the MPa range is applied to the
        // kgf/cm2 item.
        ru("Ry 640 kgf/cm2") << "10"
                             << "640" << 1 << picked << ryKgfMessage() << noHint << "Text2";
        ru("Ry 2049 kgf/cm2") << "10"
                              << "2049" << 1 << picked << ryKgfMessage() << noHint << "Text2";
        ru("Ry 6551 kgf/cm2") << "10"
                              << "6551" << 1 << picked << ryKgfMessage() << noHint << "Text2";
        ru("typed kgf/cm2 decides the range")
            << "10"
            << "640" << 0 << kgf << ryKgfMessage() << noHint << "Text2";
        ru("typed MPa decides the range")
            << "10"
            << "2050" << 1 << mpa << ryMpaMessage() << noHint << "Text2";
        ru("lambda before Ry") << "9"
                               << "641" << 0 << picked << lambdaMessage() << noHint << "Text1";
        ru("units lower case") << "10"
                               << "200" << 0 << "мпа" << unitsMessage() << noHint << "Combo1";
        ru("units with a trailing blank")
            << "10"
            << "200" << 0 << "МПа " << unitsMessage() << noHint << "Combo1";
        // All three inputs are wrong here and one warning is expected. With the row "lambda before
        // Ry" this fixes the order of the checks: units, λ, Ry.
        ru("units before lambda and Ry")
            << "9"
            << "1" << 0 << "Па" << unitsMessage() << noHint << "Combo1";

        // The example is the field's lower bound, written as the user would type it.
        for (const char *locale : {"ru_RU", "en_US"}) {
            const bool comma = QByteArray(locale) == "ru_RU";
            // The locale goes into the row's name because each name below is used once per locale
            // and would otherwise appear twice.
            const auto row = [locale](const char *what) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(locale, what)))
                    << QString::fromLatin1(locale);
            };
            row("empty lambda") << ""
                                << "200" << 0 << picked << lambdaMessage() << "10"
                                << "Text1";
            row("empty Ry") << "10"
                            << "" << 0 << picked << ryMpaMessage() << "200"
                            << "Text2";
            row("both empty") << ""
                              << "" << 0 << picked << lambdaMessage() << "10"
                              << "Text1";
            row("letters") << "abc"
                           << "200" << 0 << picked << lambdaMessage() << "10"
                           << "Text1";
            // With the right separator this λ would be accepted, so the row fails if a point and a
            // comma are treated alike.
            row("the other separator")
                << (comma ? "100.5" : "100,5") << "200" << 0 << picked << lambdaMessage() << "10"
                << "Text1";
            // Without its separator this is 2050, the lowest value allowed. QLocale accepts group
            // separators unless told to reject them, so the refusal does not come by itself.
            row("a group separator") << "10" << (comma ? "2\u00a0050" : "2,050") << 1 << picked
                                     << ryKgfMessage() << "2050"
                                     << "Text2";
            // Qt's number parsing reads "nan" and "inf" as numbers, and NaN compares false with
            // both bounds, so a check for "too low or too high" alone would let it through.
            row("nan") << "nan"
                       << "200" << 0 << picked << lambdaMessage() << "10"
                       << "Text1";
            row("inf") << "10"
                       << "inf" << 0 << picked << ryMpaMessage() << "200"
                       << "Text2";
            row("units still come first")
                << ""
                << "200" << 0 << "МПа." << unitsMessage() << noHint << "Combo1";
        }
    }

    void refuses()
    {
        QFETCH(QString, locale);
        QFETCH(QString, lambda);
        QFETCH(QString, ry);
        QFETCH(int, unitsIndex);
        QFETCH(QString, typedUnits);
        QFETCH(QString, message);
        QFETCH(QString, example);
        QFETCH(QString, focus);

        // The window has been open since init(), under the Russian locale, so the calculation must
        // go by the default locale of the moment. With the Russian one still in use, the en_US
        // row's "100,5" would be a valid λ.
        QLocale::setDefault(QLocale(locale));
        const QString separator =
            locale == QLatin1String("ru_RU") ? QStringLiteral(",") : QStringLiteral(".");
        BoxRecorder recorder;
        // The state an earlier success leaves: a result in Text3 and the same text on the
        // clipboard.
        text3->setText(QStringLiteral("0,5"));
        platform::setClipboardText(QStringLiteral("0,5"));
        enter(lambda, ry, unitsIndex, typedUnits);
        QWidget *field = window->findChild<QWidget *>(focus);
        // Read after the inputs are filled and before the click, so it is the text as the user
        // left it.
        const QString fieldBefore = fieldText(field);
        clickCalculate();

        verifyRefused(recorder, window,
                      example.isNull() ? message : withNumberHint(message, example, separator),
                      field, fieldBefore);
    }

    // Typed units reach the check as typed: no completion to "МПа", no new list item on Enter.
    void typedUnitsAreTakenAsTyped()
    {
        BoxRecorder recorder;
        // λ and Ry are both valid, which leaves the units as the one thing to refuse.
        text1->setText(QStringLiteral("10"));
        text2->setText(QStringLiteral("200"));
        combo1->setFocus();
        combo1->lineEdit()->selectAll();
        // "мп" begins "МПа" if case is ignored, and the default completer of an editable combo box
        // ignores it and would fill in the rest.
        typeText(combo1, QStringLiteral("мп"));
        QCOMPARE(combo1->currentText(), QStringLiteral("мп"));
        typeText(combo1, QStringLiteral("а"));
        // By default Return adds an unknown text to the list of an editable combo box, hence the
        // count below. It also runs the calculation, which refuses the units.
        QTest::keyClick(combo1, Qt::Key_Return);
        settle();

        QCOMPARE(combo1->currentText(), QStringLiteral("мпа"));
        QCOMPARE(combo1->count(), 2);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().text, unitsMessage());
        QCOMPARE(QApplication::focusWidget(), combo1);
        QCOMPARE(selectedText(combo1), QStringLiteral("мпа"));
    }

    // New also puts the units back to "МПа", the list's first item, over whatever was typed.
    void newResetsTheUnits()
    {
        combo1->setCurrentIndex(1);
        combo1->setEditText(QStringLiteral("мпа")); // typed over the second item
        // Moved away from Text1, so that finding the focus there afterwards is the work of New.
        text2->setFocus();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        settle();

        QCOMPARE(combo1->currentIndex(), 0);
        QCOMPARE(combo1->currentText(), mpa);
        QCOMPARE(QApplication::focusWidget(), text1);
    }

    // The result field selects its whole text on a click, as the inputs do.
    void clickSelectsTheWholeResult()
    {
        QLineEdit *edit = text3;
        clickIntoTheMiddle(edit, QStringLiteral("1234"), text1);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), QStringLiteral("1234"));
        // The caret stands at the start of the selection; QLineEdit::selectAll() would leave it at
        // the end, at 4.
        QCOMPARE(edit->cursorPosition(), 0);
    }
};

QTEST_MAIN(Form2Test)
#include "tst_form2.moc"
