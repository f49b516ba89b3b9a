// SPDX-License-Identifier: MIT
// The worked examples (tests/data/examples.tsv) typed into the calculators in each row's locale,
// as a user would (table D.1's type picked in its list): Enter in Text1 runs the calculation. A
// result is shown in Text3 and put alone on the clipboard, and Ctrl+Shift+C and its menu item then
// put the row's derivation line there; a refusal shows the row's warning once and puts the focus on
// the row's control.
#include "examples.h"
#include "platform/clipboard.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form4.h"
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

// The calculator of a table as the main window opens it: Form2, Form3 for table 74 or 75, or
// Form4 for table D.1.
std::unique_ptr<CalculatorWindow> openCalculator(const QString &table)
{
    if (table == QStringLiteral("72"))
        return std::make_unique<Form2>();
    if (table == QStringLiteral("Д.1"))
        return std::make_unique<Form4>();
    auto form = std::make_unique<Form3>();
    form->setTable(table == QStringLiteral("74") ? Table::Table74 : Table::Table75);
    return form;
}

QLineEdit *field(QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Types the example's inputs (and the units of table 72, or picks the type of table D.1) and
// presses Enter in Text1.
void typeAndEnter(QWidget *window, const Example &example)
{
    field(window, "Text1")->setText(example.first);
    if (QLineEdit *text2 = field(window, "Text2"))
        text2->setText(example.second);
    auto *list = window->findChild<QComboBox *>(QStringLiteral("Combo1"));
    if (example.table == QStringLiteral("72"))
        list->setEditText(example.list);
    if (example.table == QStringLiteral("Д.1"))
        list->setCurrentIndex(list->findText(example.list));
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
        const bool noted = row.table == QStringLiteral("74") || row.table == QStringLiteral("75");
        QCOMPARE(boxes.boxes.size(), noted ? 1 : 0);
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
