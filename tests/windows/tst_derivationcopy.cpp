// SPDX-License-Identifier: MIT
// Copy with the derivation, in both calculators: Ctrl+Shift+C and its menu item put the shown
// result's derivation line on the clipboard, «Расчет» still puts the shown text alone, and there
// is nothing to copy before a result, after New or after a refused input. The new menu comes after
// the ones the windows always had, which keep their items. Each accepted calculation, and only
// one, is announced with its derivation for the journal.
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
    auto form = std::make_unique<Form3>();
    form->setTable(table == 74 ? Table::Table74 : Table::Table75);
    return form;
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

    void copiesTheDerivationLine_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line");
        const QString ru = QStringLiteral("ru_RU");
        QTest::newRow("72, ru: lambda 84,6 is looked up as 85")
            << ru << 72 << QStringLiteral("84,6") << QStringLiteral("315") << QStringLiteral("МПа")
            << QStringLiteral("0,567")
            << QStringLiteral("φ = 0,567 (СНиП II-23-81*, табл. 72; λ = 84,6, принято 85; "
                              "Ry = 315 МПа; двойная интерполяция между λ = 80 и 90, Ry = 280 и "
                              "320 МПа; φ×1000 в узлах: 641 и 565 при Ry = 280, 602 и 522 при "
                              "Ry = 320; при λ = 85: 603 и 562; без округления 0,567125)");
        QTest::newRow("72, en: kgf/cm2")
            << QStringLiteral("en_US") << 72 << QStringLiteral("50") << QStringLiteral("3875.4")
            << QStringLiteral("кгс/см2") << QStringLiteral("0.802")
            << QStringLiteral("φ = 0.802 (СНиП II-23-81*, табл. 72; λ = 50; Ry = 3875.4 кгс/см², "
                              "принято 3875; интерполяция между Ry = 3650 и 4100 кгс/см² при λ = "
                              "50; φ×1000 в узлах: 809 и 796; без округления 0.8025)");
        QTest::newRow("74, ru") << ru << 74 << QStringLiteral("2,75") << QStringLiteral("0,25")
                                << QString() << QStringLiteral("0,634")
                                << QStringLiteral("φe = 0,634 (СНиП II-23-81*, табл. 74; λ̄ = 2,75; "
                                                  "m_ef = 0,25; интерполяция между λ̄ = 2,5 и 3 "
                                                  "при m_ef = 0,25; φe×1000 в узлах: 672 и 597; "
                                                  "без округления 0,6345)");
        QTest::newRow("75, ru: on nodes")
            << ru << 75 << QStringLiteral("6") << QStringLiteral("6,5") << QString()
            << QStringLiteral("0,085")
            << QStringLiteral("φe = 0,085 (СНиП II-23-81*, табл. 75; λ̄_ef = 6; m = 6,5; узел "
                              "таблицы, φe×1000 = 85)");
    }

    // «Расчет» puts the shown text alone on the clipboard; the shortcut and the menu item then
    // put the line there, and the result field keeps its text.
    void copiesTheDerivationLine()
    {
        QFETCH(QString, locale);
        QFETCH(int, table);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, units);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        QLocale::setDefault(QLocale(locale));
        BoxRecorder boxes; // the note of tables 74 and 75
        const auto window = openCalculator(table);
        QVERIFY(showActive(window.get()));
        QAction *copy = copyAction(window.get());
        QVERIFY(copy);
        QVERIFY(!copy->isEnabled());

        calculate(window.get(), first, second, units);
        QCOMPARE(field(window.get(), "Text3")->text(), shown);
        QCOMPARE(clipboardText(), shown);
        QVERIFY(copy->isEnabled());

        pressCopyWithDerivation();
        QCOMPARE(clipboardText(), line);
        QCOMPARE(field(window.get(), "Text3")->text(), shown);

        QGuiApplication::clipboard()->clear();
        copy->trigger();
        QCOMPARE(clipboardText(), line);
        // Nothing of the calculation ran again: no second note.
        QCOMPARE(boxes.boxes.size(), table == 72 ? 0 : 1);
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

    // The menus the windows had keep their items, texts and shortcuts; "Отчёт" follows them.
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
        QMenuBar *bar = window->menuBar();
        QCOMPARE(
            itemTexts(bar->actions()),
            (QStringList {QStringLiteral("Файл"), QStringLiteral("?"), QStringLiteral("Отчёт")}));
        const auto menu = [&window](const char *name) {
            return window->findChild<QMenu *>(QString::fromLatin1(name));
        };
        QCOMPARE(
            itemTexts(menu("mnuFile")->actions()),
            (QStringList {QStringLiteral("Новый"), QStringLiteral("--"), QStringLiteral("Выход")}));
        QCOMPARE(itemTexts(menu("mnuHelp")->actions()),
                 (QStringList {QStringLiteral("Помощь"), QStringLiteral("--"),
                               QStringLiteral("О программе")}));
        QCOMPARE(
            itemTexts(menu("mnuReport")->actions()),
            (QStringList {texts::copyWithDerivation, QStringLiteral("--"), texts::journalItem}));
        const auto shortcut = [&window](const char *name) {
            return window->findChild<QAction *>(QString::fromLatin1(name))->shortcut();
        };
        QCOMPARE(shortcut("mnuFileNew"), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(shortcut("mnuFileExit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(shortcut("mnuHelpText"), QKeySequence(Qt::Key_F1));
        QCOMPARE(shortcut("mnuHelpAbout"), QKeySequence());
        QCOMPARE(shortcut("mnuReportCopy"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QCOMPARE(shortcut("mnuReportJournal"), QKeySequence(Qt::CTRL | Qt::Key_H));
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
