// SPDX-License-Identifier: MIT
// What the calculators do alike, run over each of them (Form3 in both of its looks): how they
// open, the tab order, Enter from every field, New, the click selection, the focus and the
// clipboard after a refusal, and the menus. What only one of them does is in its own suite.
#include "expectedtexts.h"
#include "platform/clipboard.h"
#include "platform/formbuilder.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windowtestkit.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace vornel;
using namespace vornel::test;

namespace {

// One calculator as the tests drive it.
struct Calculator
{
    const char *name;
    CalculatorWindow *(*create)(); // unshown, with its table given as the main window does
    QStringList tabOrder; // from Text1 on
    QStringList enterFields; // every control Enter runs the calculation from
    // A calculation that runs, in the suite's Russian locale, and what it shows. The second input
    // is Text2's text or, where the window has no Text2 (Form4), the item chosen in Combo1.
    QString first, second, shown;
    bool showsNote; // the note box follows every result
    bool resultSelectsOnClick; // a click into Text3 selects its text, or only places the caret
    QString outOfRangeFirst; // a refused first input
    QString (*firstMessage)(); // its warning
    QString outOfRangeSecond; // a refused second input
    QString (*secondMessage)(); // its warning
};

const Calculator calculators[] = {
    {
        .name = "Form2",
        .create = newForm2,
        .tabOrder = {"Text2", "Combo1", "Command1", "Text3", "Text1"},
        .enterFields = {"Text1", "Text2", "Text3", "Combo1", "Command1"},
        .first = "15",
        .second = "200",
        .shown = "0,978",
        .showsNote = false,
        .resultSelectsOnClick = true,
        .outOfRangeFirst = "300",
        .firstMessage = texts::lambdaMessage,
        .outOfRangeSecond = "700",
        .secondMessage = texts::ryMpaMessage,
    },
    {
        .name = "Form3, table 74",
        .create = newForm3<Table::Table74>,
        .tabOrder = {"Text2", "Command1", "Text3", "Text1"},
        .enterFields = {"Text1", "Text2", "Text3", "Command1"},
        .first = "0,5",
        .second = "0,25",
        .shown = "0,922",
        .showsNote = true,
        .resultSelectsOnClick = false,
        .outOfRangeFirst = "15",
        .firstMessage = texts::lambdaBarMessageComma,
        .outOfRangeSecond = "21",
        .secondMessage = texts::mefMessageComma,
    },
    {
        .name = "Form3, table 75",
        .create = newForm3<Table::Table75>,
        .tabOrder = {"Text2", "Command1", "Text3", "Text1"},
        .enterFields = {"Text1", "Text2", "Text3", "Command1"},
        .first = "0,5",
        .second = "0,25",
        .shown = "0,8",
        .showsNote = true,
        .resultSelectsOnClick = false,
        .outOfRangeFirst = "15",
        .firstMessage = texts::lambdaBarMessageComma,
        .outOfRangeSecond = "21",
        .secondMessage = texts::mefMessageComma,
    },
    {
        .name = "Form4",
        .create = newForm4,
        .tabOrder = {"Combo1", "Command1", "Text3", "Text1"},
        .enterFields = {"Text1", "Combo1", "Text3", "Command1"},
        .first = "2,3",
        .second = "b",
        .shown = "0,777",
        .showsNote = false,
        .resultSelectsOnClick = true,
        .outOfRangeFirst = "0,3",
        .firstMessage = texts::lambdaBarD1MessageComma,
        .outOfRangeSecond = "", // no type chosen
        .secondMessage = texts::sectionTypeMessage,
    },
};

const Calculator &calculatorNamed(const QString &name)
{
    for (const Calculator &calculator : calculators)
        if (name == QLatin1String(calculator.name))
            return calculator;
    qFatal("no calculator %s", qPrintable(name));
}

} // namespace

class CalculatorsTest : public QObject
{
    Q_OBJECT
private:
    QPointer<CalculatorWindow> window;
    const Calculator *calculator = nullptr;
    QLineEdit *text1 = nullptr;
    QLineEdit *text2 = nullptr;
    QLineEdit *text3 = nullptr;
    QComboBox *types = nullptr; // Combo1, where there is one
    QPushButton *command1 = nullptr;

    // A row for each calculator, its name first in the row's name; `more` adds the rest of it.
    template<class More>
    static void addCalculatorRows(const char *what, More more)
    {
        for (const Calculator &each : calculators)
            more(QTest::addRow("%s%s%s", each.name, *what ? ": " : "", what)
                 << QString::fromLatin1(each.name));
    }

    static void addCalculators()
    {
        QTest::addColumn<QString>("calculator");
        addCalculatorRows("", [](QTestData &) {});
    }

    QWidget *control(const QString &name) const { return window->findChild<QWidget *>(name); }

    // Shows the row's calculator, active, and finds its controls.
    bool open()
    {
        QFETCH(QString, calculator);
        this->calculator = &calculatorNamed(calculator);
        window = this->calculator->create();
        if (!showActive(window))
            return false;
        text1 = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        text2 = window->findChild<QLineEdit *>(QStringLiteral("Text2"));
        text3 = window->findChild<QLineEdit *>(QStringLiteral("Text3"));
        types = window->findChild<QComboBox *>(QStringLiteral("Combo1"));
        command1 = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        return text1 && (text2 || types) && text3 && command1;
    }

    // The second input: Text2's text, or the item of that name chosen in the list of a window
    // without Text2 (none for an empty name).
    void setSecond(const QString &value)
    {
        if (text2)
            text2->setText(value);
        else
            types->setCurrentIndex(types->findText(value));
    }
    QWidget *secondField() const { return text2 ? static_cast<QWidget *>(text2) : types; }

    void clickCalculate()
    {
        QTest::mouseClick(command1, Qt::LeftButton);
        settle();
    }

    // The row's calculation that runs, by a click on "Расчет".
    void calculateTheExample()
    {
        text1->setText(calculator->first);
        setSecond(calculator->second);
        clickCalculate();
    }

    // The note box a result brings, when the calculator shows one.
    qsizetype notes() const { return calculator->showsNote ? 1 : 0; }

private Q_SLOTS:
    void init()
    {
        beginGuiTest();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void cleanup()
    {
        delete window;
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    void opensEmptyWithFocusInText1_data() { addCalculators(); }
    void opensEmptyWithFocusInText1()
    {
        QVERIFY(open());
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(window->centralWidget()->size(), platform::twipsToSize(5310, 2940, window));
        // Sizable, but never smaller than its design.
        window->resize(window->width() / 2, window->height() / 2);
        QCOMPARE(window->centralWidget()->size(), platform::twipsToSize(5310, 2940, window));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(QApplication::focusWidget(), text1);
        for (QLineEdit *field : {text1, text2, text3}) {
            if (!field)
                continue; // no Text2
            QVERIFY(field->text().isEmpty());
            QVERIFY(!field->validator());
            QVERIFY(field->inputMask().isEmpty());
        }
    }

    void opensCentredOnItsScreen_data() { addCalculators(); }
    void opensCentredOnItsScreen()
    {
        QVERIFY(open());
        verifyCentredOnScreen(window);
    }

    void labelsAndResultShowTheirWholeText_data() { addCalculators(); }
    void labelsAndResultShowTheirWholeText()
    {
        QVERIFY(open());
        QVERIFY(labelsFitTheirText(window));
        QVERIFY(showsWholeText(text3, calculator->shown));
    }

    // Tab reaches the result last, after the inputs and "Расчет", and goes on to Text1.
    void tabOrderEndsWithTheResult_data() { addCalculators(); }
    void tabOrderEndsWithTheResult()
    {
        QVERIFY(open());
        for (const QString &next : calculator->tabOrder) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), control(next));
        }
    }

    // Reached with the keyboard, the result can be selected and copied, but no key replaces it;
    // it is drawn flat, the inputs with their frame.
    void resultIsReadOnlyAndCopyable_data() { addCalculators(); }
    void resultIsReadOnlyAndCopyable()
    {
        QVERIFY(open());
        BoxRecorder recorder;
        calculateTheExample();
        QCOMPARE(text3->text(), calculator->shown);
        platform::setClipboardText(QStringLiteral("elsewhere"));

        text3->setFocus();
        QCOMPARE(QApplication::focusWidget(), text3);
        QTest::keyClicks(text3, QStringLiteral("7"));
        QTest::keyClick(text3, Qt::Key_Backspace);
        QTest::keyClick(text3, Qt::Key_Delete);
        QCOMPARE(text3->text(), calculator->shown);
        QTest::keyClick(text3, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(text3->selectedText(), calculator->shown);
        QTest::keyClick(text3, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), calculator->shown);

        QVERIFY(text3->isReadOnly());
        QVERIFY(!text3->hasFrame());
        QVERIFY(text1->hasFrame() && (!text2 || text2->hasFrame()));
    }

    void enterCalculatesFromEveryField_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        for (const Calculator &each : calculators)
            for (const QString &field : each.enterFields) {
                QTest::addRow("%s: Return in %s", each.name, qPrintable(field))
                    << QString::fromLatin1(each.name) << field << int(Qt::Key_Return);
                QTest::addRow("%s: keypad Enter in %s", each.name, qPrintable(field))
                    << QString::fromLatin1(each.name) << field << int(Qt::Key_Enter);
            }
    }

    void enterCalculatesFromEveryField()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QVERIFY(open());

        BoxRecorder recorder;
        text1->setText(calculator->first);
        setSecond(calculator->second);
        QWidget *target = control(field);
        QVERIFY(target);
        QList<int> listSizes;
        for (const QComboBox *list : window->findChildren<QComboBox *>())
            listSizes << list->count();
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        settle();

        QCOMPARE(recorder.boxes.size(), notes());
        if (calculator->showsNote)
            QCOMPARE(recorder.boxes.first().caption, texts::noteCaption);
        QCOMPARE(text3->text(), calculator->shown);
        QCOMPARE(clipboardText(), calculator->shown);
        QCOMPARE(QApplication::focusWidget(), target);
        // Enter in a list adds no item to it.
        QList<int> listSizesAfter;
        for (const QComboBox *list : window->findChildren<QComboBox *>())
            listSizesAfter << list->count();
        QCOMPARE(listSizesAfter, listSizes);
    }

    // After a result, a change of an input or of the units list takes the result away, from the
    // clipboard too, and disables the copy with its derivation; nothing is announced (the journal
    // keeps its row). Moving through the fields changes nothing.
    void editingAfterAResultWithdrawsIt_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("withdraws");
        const QList<int> typeADigit {Qt::Key_End, Qt::Key_5};
        const QList<int> eraseOne {Qt::Key_End, Qt::Key_Backspace};
        const QList<int> moveOnly {Qt::Key_Home, Qt::Key_End, Qt::Key_Tab};
        for (const Calculator &each : calculators) {
            const QString name = QString::fromLatin1(each.name);
            QTest::addRow("%s: a digit typed into Text1", each.name)
                << name << "Text1" << typeADigit << true;
            if (!each.tabOrder.contains(QStringLiteral("Text2")))
                continue;
            QTest::addRow("%s: a digit erased in Text2", each.name)
                << name << "Text2" << eraseOne << true;
            QTest::addRow("%s: Text2 passed through", each.name)
                << name << "Text2" << moveOnly << false;
        }
        QTest::newRow("Form4: another type picked")
            << "Form4"
            << "Combo1" << QList<int> {Qt::Key_Down} << true;
        QTest::newRow("Form4: the list passed through")
            << "Form4"
            << "Combo1" << QList<int> {Qt::Key_Tab} << false;
        QTest::newRow("Form2: the other unit picked")
            << "Form2"
            << "Combo1" << QList<int> {Qt::Key_Down} << true;
        QTest::newRow("Form2: the unit's text edited")
            << "Form2"
            << "Combo1" << QList<int> {Qt::Key_End, Qt::Key_Backspace} << true;
    }
    void editingAfterAResultWithdrawsIt()
    {
        QFETCH(QString, control);
        QFETCH(QList<int>, keys);
        QFETCH(bool, withdraws);
        QVERIFY(open());
        BoxRecorder recorder;
        calculateTheExample();
        auto *copy = window->findChild<QAction *>(QStringLiteral("mnuReportCopy"));
        QVERIFY(copy && copy->isEnabled());
        QCOMPARE(text3->text(), calculator->shown);
        QSignalSpy announced(window.data(), &CalculatorWindow::calculated);

        QWidget *target = this->control(control);
        QVERIFY(target);
        target->setFocus();
        for (const int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        settle();

        QCOMPARE(text3->text(), withdraws ? QString() : calculator->shown);
        QCOMPARE(copy->isEnabled(), !withdraws);
        const QString left = withdraws ? QString() : calculator->shown;
        QCOMPARE(clipboardText(), left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        settle();
        if (withdraws)
            QCOMPARE(clipboardText(), left); // no line of a withdrawn result
        QCOMPARE(announced.size(), 0);
        QCOMPARE(recorder.boxes.size(), notes());
    }

    // The first edit after a result empties the clipboard only if it still holds what the window
    // put there, the result or its line (text and HTML); what was copied since, here or in
    // another program, stays. A later edit finds no result and leaves the clipboard alone.
    void anEditTakesOnlyTheResultOffTheClipboard_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("copiedSince"); // empty: nothing, "line": Ctrl+Shift+C
        QTest::addColumn<bool>("emptied");
        addCalculatorRows("the result", [](QTestData &row) { row << QString() << true; });
        addCalculatorRows("its line",
                          [](QTestData &row) { row << QStringLiteral("line") << true; });
        addCalculatorRows("another text", [](QTestData &row) {
            row << QStringLiteral("из другой программы") << false;
        });
    }
    void anEditTakesOnlyTheResultOffTheClipboard()
    {
        QFETCH(QString, copiedSince);
        QFETCH(bool, emptied);
        QVERIFY(open());
        BoxRecorder recorder;
        calculateTheExample();
        QCOMPARE(clipboardText(), calculator->shown);
        if (copiedSince == QLatin1String("line")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                            Qt::ControlModifier | Qt::ShiftModifier);
            settle();
            QVERIFY(QGuiApplication::clipboard()->mimeData()->hasHtml());
            QVERIFY(clipboardText().size() > calculator->shown.size());
        } else if (!copiedSince.isEmpty()) {
            QGuiApplication::clipboard()->setText(copiedSince);
        }
        const QString held = clipboardText();

        text1->setFocus();
        QTest::keyClick(text1, Qt::Key_End);
        QTest::keyClick(text1, Qt::Key_5);
        settle();
        QCOMPARE(text3->text(), QString());
        QCOMPARE(clipboardText(), emptied ? QString() : held);
        if (emptied) {
            const QMimeData *left = QGuiApplication::clipboard()->mimeData();
            QVERIFY(!left || !left->hasHtml());
        }

        // Copied after the result has gone, a text stays through every later edit.
        QGuiApplication::clipboard()->setText(calculator->shown);
        QTest::keyClick(text1, Qt::Key_Backspace);
        settle();
        QCOMPARE(clipboardText(), calculator->shown);
    }

    void newEmptiesTheFieldsAndKeepsTheClipboard_data() { addCalculators(); }
    void newEmptiesTheFieldsAndKeepsTheClipboard()
    {
        QVERIFY(open());
        BoxRecorder recorder;
        calculateTheExample();
        QCOMPARE(clipboardText(), calculator->shown);
        secondField()->setFocus();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        settle();

        QVERIFY(text1->text().isEmpty());
        QVERIFY(!text2 || text2->text().isEmpty());
        QVERIFY(text3->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), text1);
        QCOMPARE(clipboardText(), calculator->shown);
    }

    // A click into an input field that holds text selects all of it, caret at the start, so that
    // typing replaces it.
    void clickSelectsTheWholeInput_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<QString>("field");
        for (const Calculator &each : calculators) {
            for (const char *field : {"Text1", "Text2"}) {
                if (QLatin1String(field) == QLatin1String("Text1") || each.tabOrder.contains(field))
                    QTest::addRow("%s: %s", each.name, field)
                        << QString::fromLatin1(each.name) << QString::fromLatin1(field);
            }
        }
    }

    void clickSelectsTheWholeInput()
    {
        QFETCH(QString, field);
        QVERIFY(open());
        auto *edit = window->findChild<QLineEdit *>(field);
        clickIntoTheMiddle(edit, QStringLiteral("1234"), text1);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), QStringLiteral("1234"));
        QCOMPARE(edit->cursorPosition(), 0);
    }

    // A click into the result selects all of it, caret at the start, so that a copy takes the
    // whole coefficient; Form3, as it was designed, only places the caret there.
    void clickIntoTheResult_data() { addCalculators(); }
    void clickIntoTheResult()
    {
        QVERIFY(open());
        clickIntoTheMiddle(text3, QStringLiteral("1234"), text1);
        QCOMPARE(QApplication::focusWidget(), text3);
        QCOMPARE(text3->selectedText(),
                 calculator->resultSelectsOnClick ? QStringLiteral("1234") : QString());
        if (calculator->resultSelectsOnClick)
            QCOMPARE(text3->cursorPosition(), 0);
    }

    // The real box: warning icon, the one OK button, owned by the window and modal to it alone,
    // and the focus and selection still land on the field afterwards.
    void refusalThroughTheRealBoxSelectsTheField_data() { addCalculators(); }
    void refusalThroughTheRealBoxSelectsTheField()
    {
        QVERIFY(open());
        BoxCloser closer;
        text1->setText(calculator->outOfRangeFirst);
        setSecond(calculator->second);
        clickCalculate();
        // A desktop's window manager gives the window its activation back when the box is gone;
        // the offscreen platform leaves that to us.
        QCOMPARE(window->focusWidget(), text1);
        QVERIFY(showActive(window));
        QCOMPARE(QApplication::focusWidget(), text1);

        verifyOneProgramBox(closer, window, calculator->firstMessage(), texts::inputErrorCaption);
        QTRY_COMPARE(text1->selectedText(), calculator->outOfRangeFirst);
        QCOMPARE(text1->cursorPosition(), 0);
    }

    // After a refusal the result field and the clipboard are empty, whatever an earlier
    // calculation left in them.
    void refusalEmptiesAnEarlierResult_data() { addCalculators(); }
    void refusalEmptiesAnEarlierResult()
    {
        QVERIFY(open());
        BoxRecorder recorder;
        calculateTheExample();
        QCOMPARE(clipboardText(), calculator->shown);
        setSecond(calculator->outOfRangeSecond);
        clickCalculate();
        QCOMPARE(recorder.boxes.size(), notes() + 1);
        QCOMPARE(recorder.boxes.last().text, calculator->secondMessage());
        QCOMPARE(text3->text(), QString());
        QCOMPARE(clipboardText(), QString());
    }

    void menusAskForHelpAndAbout_data() { addCalculators(); }
    void menusAskForHelpAndAbout()
    {
        QVERIFY(open());
        QSignalSpy help(window.data(), &CalculatorWindow::helpRequested);
        QSignalSpy about(window.data(), &CalculatorWindow::aboutRequested);
        window->findChild<QAction *>(QStringLiteral("mnuHelpAbout"))->trigger();
        QCOMPARE(about.size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(help.size(), 1);
        window->findChild<QAction *>(QStringLiteral("mnuHelpText"))->trigger();
        QCOMPARE(help.size(), 2);
        QCOMPARE(about.size(), 1);
    }

    // However the calculator closes, it announces it once and is destroyed.
    void closingUnloads_data()
    {
        QTest::addColumn<QString>("calculator");
        QTest::addColumn<bool>("byExit");
        addCalculatorRows("Ctrl+Q", [](QTestData &row) { row << true; });
        addCalculatorRows("the close box", [](QTestData &row) { row << false; });
    }

    void closingUnloads()
    {
        QFETCH(bool, byExit);
        QVERIFY(open());
        QSignalSpy unloaded(window.data(), &CalculatorWindow::unloaded);
        if (byExit)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        else
            window->close();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(unloaded.size(), 1);
        QVERIFY(window.isNull());
    }
};

QTEST_MAIN(CalculatorsTest)
#include "tst_calculators.moc"
