// SPDX-License-Identifier: MIT
// Copy with the derivation, in both calculators: there is nothing to copy before a result, after
// New or after a refused input (what a result copies is checked on the worked examples, in
// tst_examples). The new menu comes after
// the ones the windows always had, which keep their items. Each accepted calculation, and only
// one, is announced with its derivation for the journal.
#include "examples.h"
#include "expectedtexts.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windowtestkit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace vornel;
using namespace vornel::test;

namespace {

// A calculator as the main window opens it: 72, or Form3 for table 74 or 75.
std::unique_ptr<CalculatorWindow> openCalculator(int table)
{
    if (table == 72)
        return std::make_unique<Form2>();
    return std::make_unique<Form3>(*tableOfNumber(std::to_string(table)));
}

QLineEdit *field(QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// Types the inputs (and the units of table 72) and presses Enter in the first field.
void calculate(QWidget *window, const QString &first, const QString &second,
               const QString &units = QString())
{
    field(window, "Text1")->setText(first);
    field(window, "Text2")->setText(second);
    if (!units.isEmpty())
        window->findChild<QComboBox *>(QStringLiteral("Combo1"))->setEditText(units);
    field(window, "Text1")->setFocus();
    QTest::keyClick(field(window, "Text1"), Qt::Key_Return);
    settle();
}

void pressCopyWithDerivation()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    settle();
}

QStringList itemTexts(const QList<QAction *> &actions)
{
    QStringList list;
    for (const QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("--") : action->text());
    return list;
}

QAction *copyAction(QWidget *window)
{
    return window->findChild<QAction *>(QStringLiteral("mnuReportCopy"));
}

} // namespace

class DerivationCopyTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { beginGuiTest(); }
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    void nothingToCopy_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("step"); // after a result: "" none, "new", "refused"
        for (const int table : {72, 74}) {
            const QByteArray name = QByteArray::number(table);
            QTest::newRow(name + ": before the first result") << table << QString();
            QTest::newRow(name + ": after New") << table << QStringLiteral("new");
            QTest::newRow(name + ": after a refused input") << table << QStringLiteral("refused");
            QTest::newRow(name + ": after a text that is no number")
                << table << QStringLiteral("no number");
        }
    }

    // The command is disabled, and its shortcut leaves the clipboard as it was: never a stale
    // line.
    void nothingToCopy()
    {
        QFETCH(int, table);
        QFETCH(QString, step);
        BoxRecorder boxes;
        const auto window = openCalculator(table);
        QVERIFY(showActive(window.get()));
        // Inputs both tables accept, and then a first input out of both ranges.
        const QString second = table == 72 ? QStringLiteral("315") : QStringLiteral("1");
        if (!step.isEmpty()) {
            calculate(window.get(), QStringLiteral("12"), second);
            QVERIFY(copyAction(window.get())->isEnabled());
        }
        if (step == QLatin1String("new")) {
            window->findChild<QAction *>(QStringLiteral("mnuFileNew"))->trigger();
        } else if (step == QLatin1String("refused")) {
            calculate(window.get(), QStringLiteral("300"), second);
        } else if (step == QLatin1String("no number")) {
            calculate(window.get(), QStringLiteral("два"), second);
        }
        settle();
        QVERIFY(!copyAction(window.get())->isEnabled());

        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        pressCopyWithDerivation();
        QCOMPARE(clipboardText(), QStringLiteral("kept"));
    }

    // The menus keep their items, texts and shortcuts, in the order «Файл», «Отчёт», «?».
    void menusKeepTheirItemsAndTheReportMenuFollows_data()
    {
        QTest::addColumn<int>("table");
        QTest::newRow("Form2") << 72;
        QTest::newRow("Form3") << 75;
    }
    void menusKeepTheirItemsAndTheReportMenuFollows()
    {
        QFETCH(int, table);
        const auto window = openCalculator(table);
        QCOMPARE(
            menuTitles(window.get()),
            (QStringList {QStringLiteral("Файл"), QStringLiteral("Отчёт"), QStringLiteral("?")}));
        const auto menu = [&window](const char *name) {
            return window->findChild<QMenu *>(QString::fromLatin1(name));
        };
        QCOMPARE(
            itemTexts(menu("mnuFile")->actions()),
            (QStringList {QStringLiteral("Новый"), QStringLiteral("--"), QStringLiteral("Выход")}));
        QCOMPARE(itemTexts(menu("mnuHelp")->actions()),
                 (QStringList {QStringLiteral("Помощь"), QStringLiteral("--"),
                               QStringLiteral("О программе")}));
        QCOMPARE(itemTexts(menu("mnuReport")->actions()),
                 (QStringList {texts::copyWithDerivation, QStringLiteral("--"), texts::journalItem,
                               texts::journalSaveItem, texts::listItem}));
        const auto shortcut = [&window](const char *name) {
            return window->findChild<QAction *>(QString::fromLatin1(name))->shortcut();
        };
        QCOMPARE(shortcut("mnuFileNew"), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(shortcut("mnuFileExit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(shortcut("mnuHelpText"), QKeySequence(Qt::Key_F1));
        QCOMPARE(shortcut("mnuHelpAbout"), QKeySequence());
        QCOMPARE(shortcut("mnuReportCopy"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QCOMPARE(shortcut("mnuReportJournal"), QKeySequence(Qt::CTRL | Qt::Key_H));
        QCOMPARE(shortcut("mnuReportSave"), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(shortcut("mnuReportList"), QKeySequence(Qt::CTRL | Qt::Key_L));
    }

    // Ctrl+H asks for the journal, from any field and with or without a result.
    void ctrlHAsksForTheJournal()
    {
        const auto window = openCalculator(74);
        QVERIFY(showActive(window.get()));
        QSignalSpy asked(window.get(), &CalculatorWindow::journalRequested);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        field(window.get(), "Text2")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(asked.size(), 2);
    }

    // Ctrl+S asks for the journal's saving, from any field, and for nothing else.
    void ctrlSAsksToSaveTheJournal()
    {
        const auto window = openCalculator(72);
        QVERIFY(showActive(window.get()));
        QSignalSpy save(window.get(), &CalculatorWindow::journalSaveRequested);
        QSignalSpy shown(window.get(), &CalculatorWindow::journalRequested);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        field(window.get(), "Text2")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(save.size(), 2);
        QCOMPARE(shown.size(), 0);
    }

    // One announcement for each accepted calculation, with the derivation the copy gives, once
    // the clipboard holds the shown text; none for a refused one.
    void announcesEachAcceptedCalculation()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        BoxRecorder boxes;
        const auto window = openCalculator(72);
        QVERIFY(showActive(window.get()));
        QStringList clipboardWhenAnnounced;
        QList<Derivation> announced;
        connect(window.get(), &CalculatorWindow::calculated, this,
                [&](const Derivation &derivation) {
                    announced << derivation;
                    clipboardWhenAnnounced << clipboardText();
                });
        calculate(window.get(), QStringLiteral("85"), QStringLiteral("315"));
        calculate(window.get(), QStringLiteral("5"), QStringLiteral("315"));
        calculate(window.get(), QStringLiteral("160"), QStringLiteral("200"));
        QCOMPARE(announced.size(), 2);
        QCOMPARE(clipboardWhenAnnounced,
                 (QStringList {QStringLiteral("0,567"), QStringLiteral("0,29")}));
        QCOMPARE(announced.at(0), *derive(Table::Table72, 85, 315, UnitsCode::Mpa));
        QCOMPARE(announced.at(1), *derive(Table::Table72, 160, 200, UnitsCode::Mpa));
    }
};

QTEST_MAIN(DerivationCopyTest)
#include "tst_derivationcopy.moc"
