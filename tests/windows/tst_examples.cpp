// SPDX-License-Identifier: MIT
// The worked examples (tests/data/examples.tsv) typed into the calculators in each row's locale,
// as a user would (table D.1's type picked in its list): Enter in Text1 runs the calculation. A
// result is shown in Text3 and put alone on the clipboard, and Ctrl+Shift+C and its menu item then
// put the row's derivation line there, as text and as HTML; a refusal shows the row's warning once
// and puts the focus on the row's control.
#include "examples.h"
#include "platform/clipboard.h"
#include "windowtestkit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>

using namespace vornel;
using namespace vornel::test;

namespace {

QLineEdit *field(QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QString::fromLatin1(name));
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
        const auto window = openExampleCalculator(row);
        QVERIFY(showActive(window.get()));
        auto *copy = window->findChild<QAction *>(QStringLiteral("mnuReportCopy"));
        QVERIFY(copy);
        QVERIFY(!copy->isEnabled());

        typeExampleAndEnter(window.get(), row);
        QCOMPARE(field(window.get(), "Text3")->text(), row.result);
        QCOMPARE(clipboardText(), row.result);
        QVERIFY(copy->isEnabled());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        settle();
        QCOMPARE(clipboardText(), row.text);
        QCOMPARE(field(window.get(), "Text3")->text(), row.result);
        // Beside the text, the same line as HTML: its words read alike once its markup is dropped.
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasHtml());
        QTextDocument html;
        html.setHtml(copied->html());
        QCOMPARE(html.toPlainText(), row.text);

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
        const auto window = openExampleCalculator(row);
        QVERIFY(showActive(window.get()));
        platform::setClipboardText(QStringLiteral("0,5"));

        typeExampleAndEnter(window.get(), row);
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
