// SPDX-License-Identifier: MIT
// The worked examples (tests/data/examples.tsv) typed into the calculators in each row's locale,
// as a user would: Enter in Text1 runs the calculation. A result is shown in Text3 and put alone on
// the clipboard, and Ctrl+Shift+C and its menu item then put the row's derivation line there; a
// refusal shows the row's warning once and puts the focus on the row's control.
#include "examples.h"
#include "platform/clipboard.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windowtestkit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <memory>

using namespace vornel;
using namespace vornel::test;

namespace {

// The calculator of a table as the main window opens it: Form2, or Form3 for table 74 or 75.
std::unique_ptr<CalculatorWindow> openCalculator(int table)
{
    if (table == 72)
        return std::make_unique<Form2>();
    auto form = std::make_unique<Form3>();
    form->setTable(table == 74 ? Table::Table74 : Table::Table75);
    return form;
}

QLineEdit *field(QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Types the example's inputs (and the units of table 72) and presses Enter in Text1.
void typeAndEnter(QWidget *window, const Example &example)
{
    field(window, "Text1")->setText(example.first);
    field(window, "Text2")->setText(example.second);
    if (example.table == 72)
        window->findChild<QComboBox *>(QStringLiteral("Combo1"))->setEditText(example.list);
    field(window, "Text1")->setFocus();
    QTest::keyClick(field(window, "Text1"), Qt::Key_Return);
    settle();
}

} // namespace

class ExamplesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { beginGuiTest(); }
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    void showsTheResultAndCopiesTheLine_data()
    {
        addExampleRows([](const Example &example) { return !example.refused(); });
    }
    void showsTheResultAndCopiesTheLine()
    {
        QFETCH(int, example);
        const Example &row = examples().at(example);
        QLocale::setDefault(QLocale(row.locale));
        BoxRecorder boxes; // the note of tables 74 and 75
        const auto window = openCalculator(row.table);
        QVERIFY(showActive(window.get()));
        auto *copy = window->findChild<QAction *>(QStringLiteral("mnuReportCopy"));
        QVERIFY(copy);
        QVERIFY(!copy->isEnabled());

        typeAndEnter(window.get(), row);
        QCOMPARE(field(window.get(), "Text3")->text(), row.result);
        QCOMPARE(clipboardText(), row.result);
        QVERIFY(copy->isEnabled());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        settle();
        QCOMPARE(clipboardText(), row.text);
        QCOMPARE(field(window.get(), "Text3")->text(), row.result);

        QGuiApplication::clipboard()->clear();
        copy->trigger();
        QCOMPARE(clipboardText(), row.text);
        // Nothing of the calculation ran again: no second note, and no warning.
        QCOMPARE(boxes.boxes.size(), row.table == 72 ? 0 : 1);
    }

    void refusesWithTheWarning_data()
    {
        addExampleRows([](const Example &example) { return example.refused(); });
    }
    void refusesWithTheWarning()
    {
        QFETCH(int, example);
        const Example &row = examples().at(example);
        QLocale::setDefault(QLocale(row.locale));
        BoxRecorder recorder;
        const auto window = openCalculator(row.table);
        QVERIFY(showActive(window.get()));
        platform::setClipboardText(QStringLiteral("0,5"));

        typeAndEnter(window.get(), row);
        QWidget *focus = window->findChild<QWidget *>(row.focus);
        QVERIFY(focus);
        const QString focusText = row.focus == QLatin1String("Text1") ? row.first
            : row.focus == QLatin1String("Text2")                     ? row.second
                                                                      : row.list;
        verifyRefused(recorder, window.get(), row.text, focus, focusText);
    }
};

QTEST_MAIN(ExamplesTest)
#include "tst_examples.moc"
