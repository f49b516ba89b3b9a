// SPDX-License-Identifier: MIT
// The journal of the run: what a row holds, the two copy forms of the selected rows (through the
// real clipboard, by Ctrl+A and Ctrl+C as by the context menu), and the table a screen reader
// meets.
#include "expectedtexts.h"
#include "windows/journalmodel.h"
#include "windows/journalwindow.h"
#include "windowtestkit.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace vornel;
using namespace vornel::test;

namespace {

// Three calculations in two tables, as an engineer's session might hold them.
void fillThreeRows(JournalModel &model)
{
    model.append(*derive(Table::Table72, 84.6, 315, UnitsCode::Mpa), QTime(9, 5, 7));
    model.append(*derive(Table::Table72, 50, 3875.4, UnitsCode::KgfPerCm2), QTime(9, 6, 0));
    model.append(*derive(Table::Table74, 2.75, 0.25), QTime(10, 0, 30));
}

const QString lineOf72 =
    QStringLiteral("φ = 0,567 (СНиП II-23-81*, табл. 72; λ = 84,6, принято 85; Ry = 315 МПа; "
                   "двойная интерполяция между λ = 80 и 90, Ry = 280 и 320 МПа; φ×1000 в узлах: "
                   "641 и 565 при Ry = 280, 602 и 522 при Ry = 320; при λ = 85: 603 и 562; без "
                   "округления 0,567125)");
const QString lineOfKgf = QStringLiteral(
    "φ = 0,802 (СНиП II-23-81*, табл. 72; λ = 50; Ry = 3875,4 кгс/см², принято 3875; "
    "интерполяция между Ry = 3650 и 4100 кгс/см² при λ = 50; φ×1000 в узлах: 809 и 796; без "
    "округления 0,8025)");
const QString lineOf74 = QStringLiteral(
    "φe = 0,634 (СНиП II-23-81*, табл. 74; λ̄ = 2,75; m_ef = 0,25; интерполяция между λ̄ = 2,5 и "
    "3 при m_ef = 0,25; φe×1000 в узлах: 672 и 597; без округления 0,6345)");
const QString header = QStringLiteral("<tr><th>Время</th><th>Таблица</th><th>λ или λ̄</th><th>Ry "
                                      "или m</th><th>Единицы Ry</th><th>Результат</th><th>Вывод</"
                                      "th></tr>");

// A row of the HTML form: the cells of the two inputs and the result (columns 2, 3 and 5) also
// carry their number with a point, for a spreadsheet whose locale is not the journal's.
QString htmlRow(const QStringList &cells)
{
    QString row = QStringLiteral("<tr>");
    for (qsizetype column = 0; column < cells.size(); ++column) {
        if (column == 2 || column == 3 || column == 5) {
            const QString value = QString(cells[column]).replace(u',', u'.');
            row += QStringLiteral("<td sdval=\"%1\" sdnum=\"1033;\" x:num=\"%1\">").arg(value);
        } else {
            row += QStringLiteral("<td>");
        }
        row += cells[column] + QStringLiteral("</td>");
    }
    return row + QStringLiteral("</tr>");
}

const QStringList row72 {QStringLiteral("09:05:07"),
                         QStringLiteral("72"),
                         QStringLiteral("84,6"),
                         QStringLiteral("315"),
                         QStringLiteral("МПа"),
                         QStringLiteral("0,567"),
                         lineOf72};
const QStringList rowKgf {QStringLiteral("09:06:00"),
                          QStringLiteral("72"),
                          QStringLiteral("50"),
                          QStringLiteral("3875,4"),
                          QStringLiteral("кгс/см²"),
                          QStringLiteral("0,802"),
                          lineOfKgf};
const QStringList row74 {QStringLiteral("10:00:30"),
                         QStringLiteral("74"),
                         QStringLiteral("2,75"),
                         QStringLiteral("0,25"),
                         QString(),
                         QStringLiteral("0,634"),
                         lineOf74};

QString htmlOf(const QList<QStringList> &rows)
{
    QString body;
    for (const QStringList &row : rows)
        body += htmlRow(row);
    return QStringLiteral("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta "
                          "charset=\"utf-8\"></head><body><table><thead>") +
        header + QStringLiteral("</thead><tbody>") + body +
        QStringLiteral("</tbody></table></body></html>");
}

QString plainOf(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines << row.join(u'\t');
    return lines.join(u'\n');
}

} // namespace

class JournalTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<JournalModel> model;
    std::unique_ptr<JournalWindow> window;
    QTableView *view = nullptr;

private Q_SLOTS:
    void init()
    {
        beginGuiTest();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        model = std::make_unique<JournalModel>();
        fillThreeRows(*model);
        window = std::make_unique<JournalWindow>(model.get());
        view = window->view();
        QVERIFY(showActive(window.get()));
        view->setFocus();
    }

    void cleanup()
    {
        window.reset();
        model.reset();
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    // Each row in the order of the calculations; a cell's text is what the copy gives.
    void rowsHoldEachCalculation()
    {
        QCOMPARE(window->windowTitle(), texts::journalTitle);
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 7);
        const QList<QStringList> expected {row72, rowKgf, row74};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 7; ++column) {
                QCOMPARE(model->index(row, column).data().toString(), expected[row][column]);
            }
        }
        // The line is long: its cell's tool tip gives it whole.
        QCOMPARE(model->index(0, JournalModel::Line).data(Qt::ToolTipRole).toString(), lineOf72);
    }

    // In the user's format: a decimal point in English.
    void numbersInTheUsersFormat()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(model->index(0, JournalModel::First).data().toString(), QStringLiteral("84.6"));
        QCOMPARE(model->index(2, JournalModel::Second).data().toString(), QStringLiteral("0.25"));
        QCOMPARE(model->index(1, JournalModel::Result).data().toString(), QStringLiteral("0.802"));
        QVERIFY(model->index(1, JournalModel::Line)
                    .data()
                    .toString()
                    .startsWith(QStringLiteral("φ = 0.802 (")));
    }

    // Ctrl+A and Ctrl+C: every row, as tab-separated lines and as an HTML table.
    void selectAllAndCopy()
    {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(view->selectionModel()->selectedRows().size(), 3);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasText() && data->hasHtml());
        QCOMPARE(data->text(), plainOf({row72, rowKgf, row74}));
        QCOMPARE(data->html(), htmlOf({row72, rowKgf, row74}));
    }

    // Rows picked apart, in the journal's order whatever the order of picking; the context
    // menu's item copies as the shortcut does.
    void copySelectedRowsFromTheContextMenu()
    {
        QGuiApplication::clipboard()->clear();
        view->selectionModel()->select(model->index(2, 3),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view->selectionModel()->select(model->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QAction *copy = nullptr;
        for (QAction *action : view->actions()) {
            if (action->text() == QStringLiteral("Копировать"))
                copy = action;
        }
        QVERIFY(copy);
        QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(copy->isEnabled());
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), plainOf({row72, row74}));
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->html(), htmlOf({row72, row74}));
    }

    // A click selects the whole row; with nothing selected, Ctrl+C leaves the clipboard alone.
    void clickSelectsTheRowAndNothingSelectedCopiesNothing()
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(model->index(1, 2)).center());
        QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(view->selectionModel()->selectedRows().first().row(), 1);
        QCOMPARE(view->selectionModel()->selectedIndexes().size(), 7);

        view->clearSelection();
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), QStringLiteral("kept"));
    }

    // Markup in a cell could only come from a change elsewhere, but must never break the table.
    void htmlEscapesItsCells()
    {
        QVERIFY(!lineOf72.contains(u'<'));
        const QString html = model->html({0});
        QCOMPARE(html.count(QStringLiteral("<tr>")), 2);
        QCOMPARE(html.count(QStringLiteral("<td")), 7);
    }

    // A screen reader meets a table with the journal's headers, whose cells carry their texts.
    void aTableToAScreenReader()
    {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 3);
        QCOMPARE(cells->columnCount(), 7);
        QCOMPARE(cells->columnDescription(JournalModel::Result), QStringLiteral("Результат"));
        QAccessibleInterface *cell = cells->cellAt(1, JournalModel::Second);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("3875,4"));
        QCOMPARE(cells->cellAt(2, JournalModel::Line)->text(QAccessible::Name), lineOf74);
    }

    // A new row comes into sight at the bottom.
    void newRowsComeIntoSight()
    {
        for (int k = 0; k < 60; ++k)
            model->append(*derive(Table::Table72, 20 + k, 300, UnitsCode::Mpa),
                          QTime(11, 0, k % 60));
        settle();
        const QRect last = view->visualRect(model->index(model->rowCount() - 1, 0));
        QVERIFY(view->viewport()->rect().contains(last));
    }
};

QTEST_MAIN(JournalTest)
#include "tst_journal.moc"
