// SPDX-License-Identifier: MIT
// What only the Tables 74/75 calculator does: its two looks, its calculations with the note box
// and its warnings, its lookup fi, the table kept over New, and the click into its result field.
// What it shares with the Table 72 calculator is tested over both in tst_calculators.
#include "examples.h"
#include "expectedtexts.h"
#include "platform/clipboard.h"
#include "platform/formbuilder.h"
#include "windows/form3.h"
#include "windowtestkit.h"

#include <QAccessible>
#include <QAction>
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

// Plays a user at Form3 windows made for table 74 or 75 and compares the result, the note box, the
// clipboard, the focus and the accessible names. init() opens table 74; a test that needs another
// table or locale calls openFor() again, which replaces the window and looks up the child pointers
// anew. Inputs then go straight into Text1 and Text2, and clickCalculate() runs the lookup. An
// accepted calculation shows a note box, so a BoxRecorder or a BoxCloser has to exist before the
// click. Tests that set no locale write their numbers with a decimal point.
class Form3Test : public QObject
{
    Q_OBJECT
private:
    // Empty before the first openFor() and null again once the window is destroyed, so the deletes
    // in openFor() and cleanup() need no check.
    QPointer<Form3> window;
    // These belong to the current window. openFor() leaves the old ones dangling until it has
    // looked them up again, so no test may keep a copy of one across that call.
    QLineEdit *text1 = nullptr;
    QLineEdit *text2 = nullptr;
    QLineEdit *text3 = nullptr;
    QLineEdit *text4 = nullptr;
    // The subscripts of the two symbols, of which one is visible at a time: Label5 for table 74,
    // Label9 for table 75.
    QLabel *label5 = nullptr;
    QLabel *label9 = nullptr;
    QPushButton *command1 = nullptr;

    // The calculator for table 74 or 75, as the main window makes and shows it; it replaces the
    // one open before.
    bool openFor(int table)
    {
        delete window;
        // The result of tableOfNumber() is dereferenced unchecked, so the number has to be that of
        // a known table; the callers here pass 74 or 75.
        window = new Form3(*tableOfNumber(std::to_string(table)));
        // Failure is returned to the caller, because QVERIFY leaves its function with a bare
        // return and cannot be used in one that returns bool. Callers wrap the whole call in
        // QVERIFY.
        if (!showActive(window))
            return false;
        text1 = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        text2 = window->findChild<QLineEdit *>(QStringLiteral("Text2"));
        text3 = window->findChild<QLineEdit *>(QStringLiteral("Text3"));
        text4 = window->findChild<QLineEdit *>(QStringLiteral("Text4"));
        label5 = window->findChild<QLabel *>(QStringLiteral("Label5"));
        label9 = window->findChild<QLabel *>(QStringLiteral("Label9"));
        command1 = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        // False as soon as one name is not found, so a test does not go on with a null pointer.
        return text1 && text2 && text3 && text4 && label5 && label9 && command1;
    }

    // A real click on the button, which also takes the focus; the accepted calculations expect to
    // find it there even after the note has come and gone.
    void clickCalculate()
    {
        QTest::mouseClick(command1, Qt::LeftButton);
        settle();
    }

private Q_SLOTS:
    void init()
    {
        beginGuiTest();
        // The window of the tests that open none themselves, such as fi() and
        // subscriptsStandBelowRightOfTheirLetters().
        QVERIFY(openFor(74));
    }

    void cleanup()
    {
        // Goes before endGuiTest(), as the guard reports a window that is still open.
        delete window;
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    // Made for its table, the window opens in its look: the caption, the subscript of the symbol
    // that has one, and the selector in the hidden Text4.
    void opensInTheLookOfItsTable_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("mHasSubscript"); // Label5, else lambda-bar's Label9
        QTest::addColumn<QString>("selector");
        // The selectors are those fi() takes as its first argument: "1" looks up table 74, "2"
        // table 75.
        QTest::newRow("table 74") << 74 << table74Title << true << QStringLiteral("1");
        QTest::newRow("table 75") << 75 << table75Title << false << QStringLiteral("2");
    }
    void opensInTheLookOfItsTable()
    {
        QFETCH(int, table);
        QFETCH(QString, title);
        QFETCH(bool, mHasSubscript);
        QFETCH(QString, selector);
        QVERIFY(openFor(table));
        QCOMPARE(window->windowTitle(), title);
        // isVisible() is true only while the window itself is shown, so these checks depend on
        // openFor() having shown it; in a hidden window the negated ones would pass for nothing.
        QCOMPARE(label5->isVisible(), mHasSubscript);
        QCOMPARE(label9->isVisible(), !mHasSubscript);
        QVERIFY(!text4->isVisible());
        QCOMPARE(text4->text(), selector);
    }

    void subscriptsStandBelowRightOfTheirLetters()
    {
        // geometry() is relative to the parent widget, so the places can be compared as long as
        // the labels share a parent.
        const auto place = [this](const char *name) {
            return window->findChild<QWidget *>(QString::fromLatin1(name))->geometry();
        };
        // lambda-bar: the bar runs along the top edge of the letter.
        QCOMPARE(place("Line1").top(), place("Label1").top());
        QCOMPARE(place("Line1").left(), place("Label1").left());
        QCOMPARE(place("Line1").height(), 1);
        // Letter and subscript pairs for λ, m and φ. Label9 is hidden in this table 74 window, but
        // a hidden widget still has its geometry, so its place is checked as well.
        for (const auto &[letter, subscript] :
             {std::pair {"Label1", "Label9"}, {"Label3", "Label5"}, {"Label6", "Label8"}}) {
            QVERIFY(place(subscript).left() > place(letter).left());
            QVERIFY(place(subscript).top() > place(letter).top());
            const auto *label = window->findChild<QLabel *>(QString::fromLatin1(subscript));
            // At exactly its size hint a subscript is neither cut off nor wider than its text
            // needs.
            QCOMPARE(label->size(), label->sizeHint());
        }
    }

    // A screen reader reads each symbol as one name, bar and subscript included, and does not
    // announce the bar and the subscripts on their own.
    void symbolsAreAnnouncedWhole_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // U+0304 is the combining macron, which makes the bar part of the letter's name. The "ef"
        // goes with m in table 74 and with λ in table 75, as the visible subscript does.
        QTest::newRow("table 74") << 74 << QStringLiteral("λ\u0304") << QStringLiteral("mef");
        QTest::newRow("table 75") << 75 << QStringLiteral("λ\u0304ef") << QStringLiteral("m");
    }
    void symbolsAreAnnouncedWhole()
    {
        QFETCH(int, table);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(openFor(table));
        const auto name = [this](const char *label) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(
                window->findChild<QWidget *>(QString::fromLatin1(label)));
            // A missing interface becomes a text that matches no symbol, so the comparison fails
            // with a readable message and nothing dereferences null.
            return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
        };
        QCOMPARE(name("Label1"), first);
        QCOMPARE(name("Label3"), second);
        QCOMPARE(name("Label6"), QStringLiteral("φe"));
        // Two of these are on screen in either window, Line1 and Label8, and so is Label5 or
        // Label9. The invisible state asked for here is therefore what assistive tools are told,
        // not whether the widget is shown.
        for (const char *mark : {"Line1", "Label5", "Label9", "Label8"}) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(
                window->findChild<QWidget *>(QString::fromLatin1(mark)));
            QVERIFY(accessible);
            QVERIFY2(accessible->state().invisible, mark);
        }
    }

    void calculates_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("lambdaBar");
        QTest::addColumn<QString>("mef");
        QTest::addColumn<QString>("shown");

        // The same inputs as the next row, which expects 0.8 from table 75: a lookup in the wrong
        // table cannot pass both.
        QTest::newRow("74: both on nodes") << 74 << "0.5"
                                           << "0.25"
                                           << "0.922";
        QTest::newRow("75: both on nodes") << 75 << "0.5"
                                           << "0.25"
                                           << "0.8";
        QTest::newRow("74: lowest bounds") << 74 << "0.5"
                                           << "0.1"
                                           << "0.967";
        QTest::newRow("75: lowest bounds") << 75 << "0.5"
                                           << "0.1"
                                           << "0.908";
        QTest::newRow("74: highest bounds") << 74 << "14"
                                            << "20"
                                            << "0.026";
        QTest::newRow("74: neither on a node") << 74 << "0.6"
                                               << "0.3"
                                               << "0.894";
        // The lookup gives 634.5 thousandths, as "selector 1" in fi_data() shows. The half goes to
        // the even 634, where rounding halves up would show 0.635.
        QTest::newRow("74: half rounds to even 4") << 74 << "2.75"
                                                   << "0.25"
                                                   << "0.634";
        QTest::newRow("74: half rounds to even 8") << 74 << "13.5"
                                                   << "19"
                                                   << "0.028";
        // A result of 0.100 is shown without its trailing zeros.
        QTest::newRow("74: node 6.5") << 74 << "6"
                                      << "6.5"
                                      << "0.1";
        QTest::newRow("74: node 8") << 74 << "0.5"
                                    << "8"
                                    << "0.183";
        QTest::newRow("75: node 6.5") << 75 << "6"
                                      << "6.5"
                                      << "0.085";
    }

    void calculates()
    {
        QFETCH(int, table);
        QFETCH(QString, lambdaBar);
        QFETCH(QString, mef);
        QFETCH(QString, shown);

        QVERIFY(openFor(table));
        BoxRecorder recorder;
        // Present before the click so that the note's record can show it gone: see the empty
        // clipboard compared below.
        platform::setClipboardText(QStringLiteral("old"));
        text1->setText(lambdaBar);
        text2->setText(mef);
        clickCalculate();

        // The note is up with the value already shown and nothing on the clipboard yet.
        QCOMPARE(recorder.boxes.size(), 1);
        // A reference into the recorder's list, which holds as long as no further box is added to
        // it.
        const RecordedBox &note = recorder.boxes.first();
        QCOMPARE(note.owner, window.data());
        QCOMPARE(note.caption, noteCaption);
        QCOMPARE(note.text, noteText);
        // What Text3 showed at the moment the box came up, as opposed to the later check of Text3
        // itself.
        QCOMPARE(note.resultShown, shown);
        // Empty and not "old": the clipboard is cleared before the note is shown and gets the
        // result after it.
        QCOMPARE(note.clipboard, QString());

        QCOMPARE(text3->text(), shown);
        QCOMPARE(clipboardText(), shown);
        QCOMPARE(QApplication::focusWidget(), command1);
    }

    void showsTheUserSeparator()
    {
        // Set before openFor(), so that the window under test is built under the Russian locale;
        // the one from init() is replaced.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QVERIFY(openFor(74));
        BoxRecorder recorder;
        text1->setText(QStringLiteral("2,75"));
        text2->setText(QStringLiteral("0,25"));
        clickCalculate();
        // The 2.75 and 0.25 case of calculates_data() once more, with a comma both in the inputs
        // and in the result.
        QCOMPARE(text3->text(), QStringLiteral("0,634"));
        QCOMPARE(clipboardText(), QStringLiteral("0,634"));
    }

    void fi_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("lambdaBar");
        QTest::addColumn<QString>("mef");
        QTest::addColumn<QString>("shown");
        // A looked-up value is not below zero, so a negative number can stand for an empty
        // optional in a plain double column.
        QTest::addColumn<double>("returned"); // negative: no value

        QTest::newRow("selector 1") << "1"
                                    << "2.75"
                                    << "0.25"
                                    << "0.634" << 634.5;
        // The window is still the table 74 one from init(), yet 800 is the value of table 75: the
        // selector passed in decides, not the table the window was made for.
        QTest::newRow("selector 2") << "2"
                                    << "0.5"
                                    << "0.25"
                                    << "0.8" << 800.0;
        // Without a usable selector there is no value to return, but Text3 reads "0" and the note
        // is still expected.
        QTest::newRow("selector 3") << "3"
                                    << "0.5"
                                    << "0.25"
                                    << "0" << -1.0;
        QTest::newRow("no selector") << ""
                                     << "0.5"
                                     << "0.25"
                                     << "0" << -1.0;
        QTest::newRow("selector not a number") << "a"
                                               << "0.5"
                                               << "0.25"
                                               << "0" << -1.0;
        // A valid selector, with λ at 0.4 just below the table's lowest value 0.5. The outcome is
        // the same as for a bad selector.
        QTest::newRow("input outside the table") << "1"
                                                 << "0.4"
                                                 << "0.25"
                                                 << "0" << -1.0;
    }

    void fi()
    {
        QFETCH(QString, selector);
        QFETCH(QString, lambdaBar);
        QFETCH(QString, mef);
        QFETCH(QString, shown);
        QFETCH(double, returned);

        BoxRecorder recorder;
        const std::optional<double> result = window->fi(selector, lambdaBar, mef);
        // Compared first, so that the value is read only when there is one.
        QCOMPARE(result.has_value(), returned >= 0);
        if (result)
            QCOMPARE(*result, returned);
        QCOMPARE(text3->text(), shown);
        // The note is expected once in every row, including those that return nothing, so its
        // appearance does not mean that a value was found.
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().caption, noteCaption);
        QCOMPARE(recorder.boxes.first().resultShown, shown);
    }

    // Every refused input: numbers outside their range, and texts that are no number, which also
    // get a hint with an example in the user's format. Both tables check alike.
    void refuses_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("lambdaBar");
        QTest::addColumn<QString>("mef");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("example"); // in the hint; none: the message alone
        QTest::addColumn<QString>("focus");

        // Null makes refuses() expect the bare message. It goes with inputs that are proper
        // numbers but out of range.
        const QString noHint;
        // Fills the locale and table columns, so each of these rows goes on with lambdaBar. They
        // run on table 75 and the rows of the loop on table 74, which covers both.
        const auto c = [](const char *what) -> QTestData & {
            return QTest::newRow(what) << QStringLiteral("C") << 75;
        };
        // 0.5 and 14 are accepted as bounds in calculates_data(); this row and the next lie just
        // outside them.
        c("lambda-bar 0.4") << "0.4"
                            << "1" << lambdaBarMessagePoint() << noHint << "Text1";
        c("lambda-bar 14.5") << "14.5"
                             << "1" << lambdaBarMessagePoint() << noHint << "Text1";
        c("m_ef 0.05") << "1"
                       << "0.05" << mefMessagePoint() << noHint << "Text2";
        c("m_ef 21") << "1"
                     << "21" << mefMessagePoint() << noHint << "Text2";
        // Both inputs are out of range and one warning is expected, for λ, which is checked first.
        c("lambda-bar before m_ef") << "0.4"
                                    << "21" << lambdaBarMessagePoint() << noHint << "Text1";

        // The example is the field's lower bound, written as the user would type it.
        for (const char *locale : {"ru_RU", "en_US"}) {
            const bool comma = QByteArray(locale) == "ru_RU";
            const QString lambdaBarExample = comma ? QStringLiteral("0,5") : QStringLiteral("0.5");
            const QString mefExample = comma ? QStringLiteral("0,1") : QStringLiteral("0.1");
            // The bounds in the warning are written as the user would type them too.
            const QString lambdaBarMessage =
                comma ? lambdaBarMessageComma() : lambdaBarMessagePoint();
            const QString mefMessage = comma ? mefMessageComma() : mefMessagePoint();
            // Adds the locale to the name, since the loop uses each name twice, and fills the
            // first two columns.
            const auto row = [locale](const char *what) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(locale, what)))
                    << QString::fromLatin1(locale) << 74;
            };
            row("lambda-bar above its range")
                << (comma ? "14,5" : "14.5") << "1" << lambdaBarMessage << noHint << "Text1";
            row("m_ef below its range")
                << "1" << (comma ? "0,05" : "0.05") << mefMessage << noHint << "Text2";
            row("empty lambda-bar") << ""
                                    << "1" << lambdaBarMessage << lambdaBarExample << "Text1";
            row("empty m_ef") << "1"
                              << "" << mefMessage << mefExample << "Text2";
            row("both empty") << ""
                              << "" << lambdaBarMessage << lambdaBarExample << "Text1";
            row("letters") << "1"
                           << "e" << mefMessage << mefExample << "Text2";
            // 2.75 is inside the range, so reading the foreign separator as a decimal sign would
            // accept it.
            row("the other separator") << (comma ? "2.75" : "2,75") << "1" << lambdaBarMessage
                                       << lambdaBarExample << "Text1";
            // Read as one thousand this would be refused too, being above 20, but without a hint.
            // The example expected here shows that it counts as no number at all.
            row("a group separator")
                << "1" << (comma ? "1\u00a0000" : "1,000") << mefMessage << mefExample << "Text2";
            // Parsed as a number, NaN would compare false with both bounds and slip past a plain
            // range check.
            row("nan") << "nan"
                       << "1" << lambdaBarMessage << lambdaBarExample << "Text1";
            row("inf") << "1"
                       << "inf" << mefMessage << mefExample << "Text2";
        }
    }

    void refuses()
    {
        QFETCH(QString, locale);
        QFETCH(int, table);
        QFETCH(QString, lambdaBar);
        QFETCH(QString, mef);
        QFETCH(QString, message);
        QFETCH(QString, example);
        QFETCH(QString, focus);

        // Comes before openFor(), so the window is built and used under the row's own locale.
        QLocale::setDefault(QLocale(locale));
        const QString separator =
            locale == QLatin1String("ru_RU") ? QStringLiteral(",") : QStringLiteral(".");
        QVERIFY(openFor(table));
        BoxRecorder recorder;
        // Stands for the result of an earlier calculation, in the window and on the clipboard,
        // before the refused one is tried.
        text3->setText(QStringLiteral("0.8"));
        platform::setClipboardText(QStringLiteral("0.8"));
        text1->setText(lambdaBar);
        text2->setText(mef);
        QWidget *field = window->findChild<QWidget *>(focus);
        // Taken before the click, so that verifyRefused() is given the text as it was entered.
        const QString fieldBefore = fieldText(field);
        clickCalculate();

        verifyRefused(recorder, window,
                      example.isNull() ? message : withNumberHint(message, example, separator),
                      field, fieldBefore);
    }

    // New keeps what the main window set: the caption, the subscript and the table.
    void newKeepsTheTable()
    {
        // Table 75, because init() opens 74: a New that fell back to the first table would go
        // unnoticed in a table 74 window.
        QVERIFY(openFor(75));
        text1->setText(QStringLiteral("0.5"));
        text2->setText(QStringLiteral("0.25"));
        text2->setFocus();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        settle();

        // The hidden selector has to survive although New is there to start over; without it the
        // next lookup would have no table.
        QCOMPARE(text4->text(), QStringLiteral("2"));
        QCOMPARE(window->windowTitle(), table75Title);
        QVERIFY(label9->isVisible());
        QVERIFY(!label5->isVisible());

        // The next calculation still works on table 75.
        BoxRecorder recorder;
        text1->setText(QStringLiteral("0.5"));
        text2->setText(QStringLiteral("0.25"));
        clickCalculate();
        // Table 74 gives 0.922 for the same inputs, so the number itself tells which table was
        // used.
        QCOMPARE(text3->text(), QStringLiteral("0.8"));
    }

    // A click into the result field only places the caret; the inputs select their whole text.
    void clickIntoTheResultPlacesTheCaret()
    {
        QLineEdit *edit = text3;
        clickIntoTheMiddle(edit, QStringLiteral("1234"), text1);
        QCOMPARE(QApplication::focusWidget(), edit);
        // Nothing is selected, unlike in the Table 72 calculator, where the same click selects the
        // whole "1234".
        QCOMPARE(edit->selectedText(), QString());
    }

    // The real note box: owned by the window and modal to it alone, up while Text3 already shows
    // the value; the clipboard is filled only after it is gone.
    void realNoteBox()
    {
        QVERIFY(openFor(74));
        // In place before the click, since the real box is modal and clickCalculate() would not
        // return until something closed it. A BoxRecorder would take the box's place and leave
        // nothing real to test.
        BoxCloser closer;
        text1->setText(QStringLiteral("0.5"));
        text2->setText(QStringLiteral("0.25"));
        clickCalculate();

        verifyOneProgramBox(closer, window, noteText, noteCaption);
        // A failed check inside verifyOneProgramBox() leaves that function only, so the test has
        // to stop by itself before it calls first() on a list that may be empty.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(closer.boxes.first().recorded.resultShown, QStringLiteral("0.922"));
        // Empty while the box was up; the next line finds the result there once the box is closed.
        QCOMPARE(closer.boxes.first().recorded.clipboard, QString());
        QCOMPARE(clipboardText(), QStringLiteral("0.922"));
    }
};

QTEST_MAIN(Form3Test)
#include "tst_form3.moc"
