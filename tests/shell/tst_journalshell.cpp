// SPDX-License-Identifier: MIT
// The journal in the running program: none at start, one window for the whole run that either
// calculator fills and shows with Ctrl+H, as the main window does, beside the window that asked
// for it; brought to the front when already shown, kept while calculators open and close, never
// keeping the program alive; the main window's menus are as they were.
#include "expectedtexts.h"
#include "platform/filesave.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "windows/form5.h"
#include "windows/journalwindow.h"
#include "windowtestkit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using vornel::CalculatorWindow;
using vornel::JournalWindow;
using vornel::Shell;
using namespace vornel::test;

namespace {

template<class Window>
Window *topLevel()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(window))
            return found;
    }
    return nullptr;
}

// Opens a calculator from the main window by its button, as a user would.
CalculatorWindow *open(const char *button)
{
    auto *form1 = topLevel<vornel::Form1>();
    form1->activateWindow();
    if (!QTest::qWaitForWindowActive(form1))
        return nullptr;
    auto *command = form1->findChild<QPushButton *>(QString::fromLatin1(button));
    command->setFocus();
    QTest::keyClick(command, Qt::Key_Space);
    auto *calculator = topLevel<CalculatorWindow>();
    if (!calculator || !QTest::qWaitForWindowActive(calculator))
        return nullptr;
    return calculator;
}

void calculate(QWidget *calculator, const QString &first, const QString &second)
{
    auto *text1 = calculator->findChild<QLineEdit *>(QStringLiteral("Text1"));
    text1->setText(first);
    calculator->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(second);
    QTest::keyClick(text1, Qt::Key_Return);
    settle();
}

void closeCalculator(QWidget *calculator)
{
    calculator->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

QString describe(const QWidget *journal, const QWidget *asker)
{
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("journal %1 beside %2 on %3")
        .arg(text(journal->frameGeometry()), text(asker->frameGeometry()),
             text(asker->screen()->availableGeometry()));
}

QStringList tablesIn(const JournalWindow *journal)
{
    QStringList tables;
    const QAbstractItemModel *model =
        journal->findChild<QTableView *>(QStringLiteral("journalTable"))->model();
    for (int row = 0; row < model->rowCount(); ++row)
        tables << model->index(row, int(vornel::JournalColumn::Table)).data().toString();
    return tables;
}

} // namespace

class JournalShellTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { beginGuiTest(); }
    void cleanup() { endGuiTest(); }

    // None at start; Ctrl+H in the main window opens it, empty, beside the main window.
    void noJournalAtStartAndCtrlHInTheMainWindow()
    {
        Shell shell;
        shell.start();
        auto *form1 = topLevel<vornel::Form1>();
        QVERIFY(form1);
        QVERIFY(QTest::qWaitForWindowActive(form1));
        QVERIFY(!topLevel<JournalWindow>());
        form1->move(form1->screen()->availableGeometry().topLeft());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        JournalWindow *journal = topLevel<JournalWindow>();
        QVERIFY(journal);
        QVERIFY(QTest::qWaitForWindowActive(journal));
        QCOMPARE(
            journal->findChild<QTableView *>(QStringLiteral("journalTable"))->model()->rowCount(),
            0);
        QVERIFY2(!journal->frameGeometry().intersects(form1->frameGeometry()),
                 qPrintable(describe(journal, form1)));
        QVERIFY(form1->isVisible());
    }

    // The journal opens beside the calculator that asked for it, on its screen and inside it, not
    // over it, next to one of its edges; shown again after it was closed, it opens beside the
    // calculator again, wherever the user had moved it.
    void theJournalOpensBesideItsCalculator_data()
    {
        QTest::addColumn<QPoint>("corner"); // where the calculator is: -1 left or top, 1 right or
                                            // bottom, 0 centred
        QTest::newRow("top left") << QPoint(-1, -1);
        QTest::newRow("top right") << QPoint(1, -1);
        QTest::newRow("bottom right") << QPoint(1, 1);
        QTest::newRow("bottom left") << QPoint(-1, 1);
    }
    void theJournalOpensBesideItsCalculator()
    {
        QFETCH(QPoint, corner);
        Shell shell;
        shell.start();
        CalculatorWindow *calculator = open("Command1");
        QVERIFY(calculator);
        const QRect screen = calculator->screen()->availableGeometry();
        const QSize size = calculator->frameGeometry().size();
        const auto at = [](int side, int low, int high, int length) {
            return side < 0 ? low : side > 0 ? high + 1 - length : (low + high - length) / 2;
        };
        calculator->move(at(corner.x(), screen.left(), screen.right(), size.width()),
                         at(corner.y(), screen.top(), screen.bottom(), size.height()));
        settle();
        for (int round = 0; round < 2; ++round) {
            calculator->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(calculator));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
            JournalWindow *journal = topLevel<JournalWindow>();
            QVERIFY(journal);
            QVERIFY(QTest::qWaitForWindowActive(journal));
            const QRect placed = journal->frameGeometry();
            const QRect asker = calculator->frameGeometry();
            const QString where = describe(journal, calculator);
            QCOMPARE(journal->screen(), calculator->screen());
            QVERIFY2(screen.contains(placed), qPrintable(where));
            QVERIFY2(!placed.intersects(asker), qPrintable(where));
            // next to an edge: the window manager may keep a few pixels between frames
            const int gap =
                std::max({placed.left() - asker.right(), asker.left() - placed.right(),
                          placed.top() - asker.bottom(), asker.top() - placed.bottom()});
            QVERIFY2(gap >= 1 && gap <= 16, qPrintable(where));
            QVERIFY2(journal->width() >= journal->smallestUsefulSize().width(), qPrintable(where));
            journal->close();
            // moved by the user in between
            journal->move(asker.topLeft());
        }
    }

    // Three calculations in two tables, a refused one between them: one window, three rows.
    void oneJournalForTheWholeRun()
    {
        BoxRecorder boxes; // the warning and the notes
        Shell shell;
        shell.start();
        CalculatorWindow *table72 = open("Command1");
        QVERIFY(table72);
        calculate(table72, QStringLiteral("85"), QStringLiteral("315"));
        calculate(table72, QStringLiteral("5"), QStringLiteral("315"));
        QVERIFY(!topLevel<JournalWindow>()); // created on first use
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        JournalWindow *journal = topLevel<JournalWindow>();
        QVERIFY(journal);
        QVERIFY(journal->isVisible());
        QCOMPARE(journal->windowTitle(), texts::journalTitle);
        QCOMPARE(tablesIn(journal), QStringList {QStringLiteral("72")});

        // It stays while the calculator goes and another comes, and fills on.
        closeCalculator(table72);
        QVERIFY(journal->isVisible());
        CalculatorWindow *table74 = open("Command2");
        QVERIFY(table74);
        // Whole numbers read the same in every locale.
        calculate(table74, QStringLiteral("2"), QStringLiteral("1"));
        calculate(table74, QStringLiteral("3"), QStringLiteral("4"));
        QCOMPARE(tablesIn(journal),
                 (QStringList {QStringLiteral("72"), QStringLiteral("74"), QStringLiteral("74")}));

        // Ctrl+H from the other calculator brings the same window to the front.
        QVERIFY(QTest::qWaitForWindowActive(table74));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(topLevel<JournalWindow>(), journal);
        QVERIFY(QTest::qWaitForWindowActive(journal));

        // Closed, it is only hidden, and shows its rows again.
        journal->close();
        QVERIFY(!journal->isVisible());
        table74->findChild<QAction *>(QStringLiteral("mnuReportJournal"))->trigger();
        QCOMPARE(topLevel<JournalWindow>(), journal);
        QVERIFY(journal->isVisible());
        QCOMPARE(
            journal->findChild<QTableView *>(QStringLiteral("journalTable"))->model()->rowCount(),
            3);
        QCOMPARE(boxes.boxes.size(), 3);
    }

    // Ctrl+S in a calculator saves the journal through the same dialog, owned by the
    // calculator, without the journal's window ever shown; the row carries the date and time it
    // was made at and the table.
    void ctrlSInACalculatorSavesTheJournal()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        BoxRecorder boxes;
        Shell shell;
        shell.start();
        CalculatorWindow *table72 = open("Command1");
        QVERIFY(table72);
        const QDateTime before = QDateTime::currentDateTime();
        calculate(table72, QStringLiteral("85"), QStringLiteral("315"));
        const QDateTime after = QDateTime::currentDateTime();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("журнал.csv"));
        QList<QWidget *> owners;
        QStringList offered;
        vornel::platform::setSaveDialogHandler(
            [&](QWidget *owner, const QString &, const QString &, const QStringList &filters) {
                owners << owner;
                offered = filters;
                return vornel::platform::DialogAnswer {path, filters.constLast()};
            });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        vornel::platform::setSaveDialogHandler({});
        QLocale::setDefault(QLocale::c());

        QCOMPARE(owners, QList<QWidget *> {table72});
        QCOMPARE(offered.size(), 3);
        QCOMPARE(offered.constFirst(), QStringLiteral("Книга Excel (*.xlsx)"));
        QVERIFY(!topLevel<JournalWindow>());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3); // the header, the row, and the end of the last line
        const QStringList cells = lines[1].split(u';');
        const auto timeText = [](const QDateTime &time) {
            const vornel::JournalFormat format {",", "dd.MM.yyyy"};
            return QString::fromStdString(vornel::journalDateTimeText(
                {time.date().year(), time.date().month(), time.date().day(), time.time().hour(),
                 time.time().minute(), time.time().second()},
                format));
        };
        const QString made = cells.value(int(vornel::JournalColumn::DateTime));
        QVERIFY2(made >= timeText(before) && made <= timeText(after) &&
                     made.size() == timeText(before).size(),
                 qPrintable(made));
        QCOMPARE(cells.value(int(vornel::JournalColumn::Table)), QStringLiteral("72"));
        QCOMPARE(cells.value(int(vornel::JournalColumn::Result)), QStringLiteral("0,567"));
    }

    // The journal goes with the program: left open, it does not keep the program running.
    void theProgramEndsWithTheJournalOpen()
    {
        Shell shell;
        QSignalSpy ended(&shell, &Shell::noWindowOpen);
        shell.start();
        CalculatorWindow *table72 = open("Command1");
        QVERIFY(table72);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(topLevel<JournalWindow>());
        closeCalculator(table72);
        topLevel<vornel::Form1>()->close();
        QTRY_COMPARE(ended.size(), 1);
    }

    // The main window's fifth row opens the member check in place of the main window; its
    // accepted check goes to the journal as a row of its own, with the mark as its member's, a
    // table cell that names the check, its norms and its result's quantity, k and the line; closing
    // it brings the main window back.
    void theMemberCheckOpensFromTheFifthRowAndFillsTheJournal()
    {
        Shell shell;
        shell.start();
        auto *form1 = topLevel<vornel::Form1>();
        QVERIFY(form1 && QTest::qWaitForWindowActive(form1));
        auto *command = form1->findChild<QPushButton *>(QStringLiteral("Command5"));
        command->setFocus();
        QTest::keyClick(command, Qt::Key_Return);
        auto *form5 = topLevel<vornel::Form5>();
        QVERIFY(form5 && QTest::qWaitForWindowActive(form5));
        QVERIFY(!form1->isVisible());
        const MemberExample &e = memberExamples().first();
        QLocale::setDefault(QLocale(e.locale));
        form5->findChild<QLineEdit *>(QStringLiteral("markEdit"))->setText(e.mark);
        for (std::size_t k = 0; k < vornel::memberNumberFields.size(); ++k) {
            const std::string_view name = vornel::memberFieldControl(vornel::memberNumberFields[k]);
            form5->findChild<QLineEdit *>(QString::fromLatin1(name.data(), qsizetype(name.size())))
                ->setText(e.numbers[qsizetype(k)]);
        }
        for (const char *name : {"typeXCombo", "typeYCombo"})
            form5->findChild<QComboBox *>(QString::fromLatin1(name))->setCurrentIndex(1);
        QLineEdit *n = form5->findChild<QLineEdit *>(QStringLiteral("forceEdit"));
        QTest::keyClick(n, Qt::Key_Return);
        settle();
        QTest::keyClick(n, Qt::Key_H, Qt::ControlModifier);
        JournalWindow *journal = topLevel<JournalWindow>();
        QVERIFY(journal);
        QCOMPARE(tablesIn(journal),
                 QStringList {QStringLiteral("проверка СП 16.13330.2011, результат k")});
        const QAbstractItemModel *model =
            journal->findChild<QTableView *>(QStringLiteral("journalTable"))->model();
        const auto cell = [model](vornel::JournalColumn column) {
            return model->index(0, int(column)).data().toString();
        };
        QCOMPARE(cell(vornel::JournalColumn::Member), e.mark);
        QCOMPARE(cell(vornel::JournalColumn::Result), e.result);
        // the mark in its own column only
        QCOMPARE(cell(vornel::JournalColumn::Line), e.text.mid(e.mark.size() + 2));
        journal->close();
        closeCalculator(form5);
        QTRY_VERIFY(form1->isVisible());
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(JournalShellTest)
#include "tst_journalshell.moc"
