// SPDX-License-Identifier: MIT
// The journal of the run: what a row holds, the two copy forms of the selected rows (through the
// real clipboard, by Ctrl+A and Ctrl+C as by the context menu), and the table a screen reader
// meets.
#include "expectedtexts.h"
#include "platform/filesave.h"
#include "platform/messagebox.h"
#include "platform/windowgeometry.h"
#include "windows/journalmodel.h"
#include "windows/journalwindow.h"
#include "windowtestkit.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStyle>
#include <QStyleFactory>
#include <QSysInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <functional>
#include <memory>

using namespace vornel;
using namespace vornel::test;

namespace {

QDateTime onJan3(int hours, int minutes, int seconds)
{
    return {QDate(2027, 1, 3), QTime(hours, minutes, seconds)};
}

// Three calculations in two tables for two members, one unnamed, as an engineer's session might
// hold them.
void fillThreeRows(JournalModel &model)
{
    model.append(*derive(Table::Table72, 84.6, 315, UnitsCode::Mpa), onJan3(9, 5, 7),
                 QStringLiteral(" К-1 "));
    model.append(*derive(Table::Table72, 50, 3875.4, UnitsCode::KgfPerCm2), onJan3(9, 6, 0));
    model.append(*derive(Table::Table74, 2.75, 0.25), onJan3(10, 0, 30), QStringLiteral("Б-2"));
}

// The lines of the three calculations, as the worked examples give them (read when asked: the
// examples are a resource, not there before main() runs).
QString lineOf(const char *example)
{
    return test::example(QString::fromUtf8(example), QStringLiteral("ru_RU")).text;
}
QString lineOf72()
{
    return lineOf("72: lambda 84.6 is looked up as 85");
}
QString lineOfKgf()
{
    return lineOf("72: kgf/cm2, along Ry, Ry 3875.4 is looked up as 3875");
}
QString lineOf74()
{
    return lineOf("74: along lambda-bar, m_ef on its node");
}
// The header row that every form begins with, as core writes it (tst_journaltext checks its
// words).
const QStringList headerCells = [] {
    QStringList cells;
    for (int column = 0; column < journalColumnCount; ++column)
        cells << QString::fromStdString(journalHeader(JournalColumn(column)));
    return cells;
}();

QStringList row72()
{
    return {QStringLiteral("03.01.2027 09:05:07"),
            QStringLiteral("К-1"),
            QStringLiteral("72"),
            QStringLiteral("84,6"),
            QStringLiteral("315"),
            QStringLiteral("МПа"),
            QStringLiteral("0,567"),
            lineOf72()};
}
QStringList rowKgf()
{
    return {QStringLiteral("03.01.2027 09:06:00"),
            QString(),
            QStringLiteral("72"),
            QStringLiteral("50"),
            QStringLiteral("3875,4"),
            QStringLiteral("кгс/см²"),
            QStringLiteral("0,802"),
            lineOfKgf()};
}
QStringList row74()
{
    return {QStringLiteral("03.01.2027 10:00:30"),
            QStringLiteral("Б-2"),
            QStringLiteral("74"),
            QStringLiteral("2,75"),
            QStringLiteral("0,25"),
            QString(),
            QStringLiteral("0,634"),
            lineOf74()};
}

QString plainOf(const QList<QStringList> &rows)
{
    QStringList lines {headerCells.join(u'\t')};
    for (const QStringList &row : rows)
        lines << row.join(u'\t');
    return lines.join(u'\n');
}

// The cells of the first table in `html`, row by row, as a word processor's HTML reader finds
// them.
QList<QStringList> htmlTableCells(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QList<QStringList> rows;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows << cells;
        }
        return rows;
    }
    return {};
}

// The records of a CSV file as a spreadsheet imports it: after the byte-order mark, records end
// with CRLF, fields are split at `separator` outside quotes, and "" in quotes is one quote.
QList<QStringList> csvRecords(const QByteArray &bytes, QChar separator)
{
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {};
    const QString text = QString::fromUtf8(bytes.mid(3));
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        if (quoted && c == u'"' && text.mid(k + 1, 1) == u"\"") {
            field += c;
            ++k;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && (c == separator || text.mid(k, 2) == u"\r\n")) {
            record << field;
            field.clear();
            if (c == u'\r') {
                records << record;
                record.clear();
                ++k;
            }
        } else {
            field += c;
        }
    }
    return record.isEmpty() && field.isEmpty() ? records : QList<QStringList> {};
}

// The cells the model shows, row by row.
QList<QStringList> shownCells(const JournalModel &model)
{
    QList<QStringList> rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
        rows << cells;
    }
    return rows;
}

// A folder where no file can be made: made read-only here, or, where the test runs with the
// privilege to ignore that (root), the system's own folder that refuses even them.
QString unwritableFolder(const QString &parent)
{
    const QString folder = parent + QStringLiteral("/только для чтения");
    QDir().mkpath(folder);
    QFile::setPermissions(folder,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                              QFile::ReadOther | QFile::ExeOther);
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return folder;
    probe.remove();
    return QStringLiteral("/sys");
}

const QString saveFailedCaption = QStringLiteral("Журнал не сохранён");

// Stands in for the save dialog: answers with `answer` and notes what it was asked.
struct DialogStandIn
{
    struct Asked
    {
        QWidget *owner;
        QString caption;
        QString suggested;
        QStringList filters;
    };
    explicit DialogStandIn(std::optional<platform::DialogAnswer> answer)
    {
        platform::setSaveDialogHandler([this, answer](QWidget *owner, const QString &caption,
                                                      const QString &suggested,
                                                      const QStringList &filters) {
            asked << Asked {owner, caption, suggested, filters};
            return answer;
        });
    }
    ~DialogStandIn() { platform::setSaveDialogHandler({}); }
    DialogStandIn(const DialogStandIn &) = delete;
    DialogStandIn &operator=(const DialogStandIn &) = delete;
    QList<Asked> asked;
};

const QString xlsxFilter = QStringLiteral("Книга Excel (*.xlsx)");
const QString htmlFilter = QStringLiteral("Таблица HTML (*.html)");
const QString csvFilter = QStringLiteral("Таблица CSV (*.csv)");

} // namespace

class JournalTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir scratch; // for the failing saves' paths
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
        view = window->findChild<QTableView *>(QStringLiteral("journalTable"));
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
        QCOMPARE(model->columnCount(), 8);
        const QList<QStringList> expected {row72(), rowKgf(), row74()};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 8; ++column) {
                QCOMPARE(model->index(row, column).data().toString(), expected[row][column]);
            }
        }
        // The line is long: its cell's tool tip gives it whole.
        QCOMPARE(model->index(0, int(JournalColumn::Line)).data(Qt::ToolTipRole).toString(),
                 lineOf72());
    }

    // In the user's format: a decimal point in English.
    void numbersInTheUsersFormat()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(model->index(0, int(JournalColumn::First)).data().toString(),
                 QStringLiteral("84.6"));
        QCOMPARE(model->index(2, int(JournalColumn::Second)).data().toString(),
                 QStringLiteral("0.25"));
        QCOMPARE(model->index(1, int(JournalColumn::Result)).data().toString(),
                 QStringLiteral("0.802"));
        QVERIFY(model->index(1, int(JournalColumn::Line))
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
        QCOMPARE(data->text(), plainOf({row72(), rowKgf(), row74()}));
        QCOMPARE(htmlTableCells(data->html()),
                 (QList<QStringList> {headerCells, row72(), rowKgf(), row74()}));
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
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), plainOf({row72(), row74()}));
        QCOMPARE(htmlTableCells(QGuiApplication::clipboard()->mimeData()->html()),
                 (QList<QStringList> {headerCells, row72(), row74()}));
    }

    // A click selects the whole row; with nothing selected, Ctrl+C leaves the clipboard alone.
    void clickSelectsTheRowAndNothingSelectedCopiesNothing()
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(model->index(1, 2)).center());
        QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(view->selectionModel()->selectedRows().first().row(), 1);
        QCOMPARE(view->selectionModel()->selectedIndexes().size(), 8);

        view->clearSelection();
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), QStringLiteral("kept"));
    }

    // Del removes the selected rows, whichever were picked; Ctrl+Z brings the last removal
    // back to its places, selected, the one before it next, even around a row made in between;
    // with nothing to bring back, «Отменить удаление» is disabled.
    void removeAndUndo_data()
    {
        QTest::addColumn<QList<int>>("picked"); // rows selected before Del
        QTest::addColumn<QList<int>>("second"); // selected before a second Del; none: no second
        QTest::addColumn<bool>("rowBetween"); // a new row is made before the undoing
        QTest::newRow("the middle row") << QList<int> {1} << QList<int> {} << false;
        QTest::newRow("the first and the last") << QList<int> {2, 0} << QList<int> {} << false;
        QTest::newRow("all three") << QList<int> {0, 1, 2} << QList<int> {} << false;
        QTest::newRow("two removals, undone last first")
            << QList<int> {0} << QList<int> {1} << false;
        QTest::newRow("a row made between the removal and its undoing")
            << QList<int> {0, 1} << QList<int> {} << true;
    }
    void removeAndUndo()
    {
        QFETCH(QList<int>, picked);
        QFETCH(QList<int>, second);
        QFETCH(bool, rowBetween);
        QAction *undo = window->findChild<QAction *>(QStringLiteral("journalUndo"));
        QVERIFY(undo);
        QVERIFY(!undo->isEnabled());
        const QList<QStringList> all = shownCells(*model);
        const auto select = [this](const QList<int> &rows) {
            view->clearSelection();
            for (const int row : rows) {
                view->selectionModel()->select(
                    model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        };
        const auto without = [](QList<QStringList> rows, QList<int> gone) {
            std::sort(gone.begin(), gone.end(), std::greater<>());
            for (const int row : gone)
                rows.removeAt(row);
            return rows;
        };
        select(picked);
        QTest::keyClick(view, Qt::Key_Delete);
        const QList<QStringList> afterFirst = without(all, picked);
        QCOMPARE(shownCells(*model), afterFirst);
        QVERIFY(undo->isEnabled());
        if (!second.isEmpty()) {
            select(second);
            QTest::keyClick(view, Qt::Key_Delete);
            QCOMPARE(shownCells(*model), without(afterFirst, second));
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(shownCells(*model), afterFirst);
        }
        QList<QStringList> expected = all;
        if (rowBetween) {
            model->append(*derive(Table::Table75, 0.6, 0.3), onJan3(12, 0, 0));
            expected << shownCells(*model).constLast();
        }
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownCells(*model), expected);
        QList<int> selected;
        for (const QModelIndex &index : view->selectionModel()->selectedRows())
            selected << index.row();
        std::sort(selected.begin(), selected.end());
        std::sort(picked.begin(), picked.end());
        QCOMPARE(selected, picked);
        QVERIFY(!undo->isEnabled());
        // nothing more to bring back
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownCells(*model), expected);
    }

    // Del without a selection removes nothing and leaves nothing to undo.
    void deleteWithoutASelection()
    {
        view->clearSelection();
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(model->rowCount(), 3);
        QVERIFY(!window->findChild<QAction *>(QStringLiteral("journalUndo"))->isEnabled());
    }

    // «Правка» → «Очистить журнал…» asks once, over the journal, how many rows go; only a yes
    // empties it, and Ctrl+Z brings every row back. An empty journal asks nothing.
    void clearAsksOnce_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void clearAsksOnce()
    {
        QFETCH(bool, yes);
        QList<QPair<QWidget *, QString>> asked;
        platform::setQuestionHandler([&](QWidget *owner, const QString &text, const QString &) {
            asked << qMakePair(owner, text);
            return yes;
        });
        const QList<QStringList> all = shownCells(*model);
        QAction *clear = window->findChild<QAction *>(QStringLiteral("journalClear"));
        QVERIFY(clear);
        QVERIFY(window->findChild<QMenu *>(QStringLiteral("journalEditMenu"))
                    ->actions()
                    .contains(clear));
        clear->trigger();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].first, window.get());
        QVERIFY2(asked[0].second.contains(QStringLiteral("(3)")), qPrintable(asked[0].second));
        QCOMPARE(model->rowCount(), yes ? 0 : 3);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shownCells(*model), all);
        if (yes) {
            model->removeRowList(model->allRows());
            clear->trigger();
            QCOMPARE(asked.size(), 1);
        }
        platform::setQuestionHandler({});
    }

    // The journal's menus: «Файл» with «Сохранить…»; «Правка» with the undoing, the copy, the
    // member's mark and the removals, each with its key.
    void menusAndTheirKeys()
    {
        QCOMPARE(menuTitles(window.get()),
                 (QStringList {QStringLiteral("Файл"), QStringLiteral("Правка")}));
        QStringList items;
        for (const QAction *item :
             window->findChild<QMenu *>(QStringLiteral("journalEditMenu"))->actions())
            items << (item->isSeparator() ? QStringLiteral("--")
                                          : item->text() + u' ' + item->shortcut().toString());
        QCOMPARE(items,
                 (QStringList {QStringLiteral("Отменить удаление Ctrl+Z"), QStringLiteral("--"),
                               QStringLiteral("Копировать Ctrl+C"),
                               QStringLiteral("Выделить всё Ctrl+A"), QStringLiteral("--"),
                               QStringLiteral("Изменить элемент F2"), QStringLiteral("--"),
                               QStringLiteral("Удалить строки Del"),
                               QStringLiteral("Очистить журнал… ")}));
    }

    // The member's mark is typed in its cell: F2 opens the current row's wherever its current
    // cell is, a double click opens it and no other cell; the mark is kept trimmed and goes with
    // the row into the copies. Del and Ctrl+Z in the mark edit the mark, not the rows.
    void memberMarkTypedInItsCell()
    {
        const QModelIndex result = model->index(1, int(JournalColumn::Result));
        const QModelIndex member = model->index(1, int(JournalColumn::Member));
        view->setCurrentIndex(result);
        QTest::keyClick(view, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QVERIFY(view->visualRect(member).contains(editor->geometry().center()));
        QTest::keyClicks(editor, QStringLiteral(" F-12x"));
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClick(editor, Qt::Key_Delete); // the blank, not the row
        QTest::keyClick(editor, Qt::Key_Return);
        // the view commits the edit once the key's handling has returned
        QTRY_COMPARE(member.data().toString(), QStringLiteral("F-12"));
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->plainText({1}).split(u'\n').value(1).split(u'\t').value(1),
                 QStringLiteral("F-12"));

        // a double click on another cell opens nothing, on the mark's cell its editor
        const auto doubleClick = [this](const QModelIndex &index) {
            const QPoint at = view->visualRect(index).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        };
        doubleClick(result);
        QVERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        doubleClick(model->index(0, int(JournalColumn::Member)));
        editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("К-1"));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("  "));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(model->index(0, int(JournalColumn::Member)).data().toString(), QString());
        QVERIFY(!window->findChild<QAction *>(QStringLiteral("journalUndo"))->isEnabled());
    }

    // The header shows every line of its texts, each quantity of a column on its own, in every
    // style: some size a header for one line.
    void headerShowsEveryLine_data()
    {
        QTest::addColumn<QString>("style");
        // and the look the system gives Qt programs: on Windows its Vista style, elsewhere
        // Adwaita (adwaita-qt6)
        const char *system =
            QSysInfo::kernelType() == QLatin1String("winnt") ? "windowsvista" : "Adwaita";
        for (const char *style : {"Fusion", "Windows", system})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void headerShowsEveryLine()
    {
        QFETCH(QString, style);
        QStyle *chosen = QStyleFactory::create(style);
        if (!chosen) {
            const QString missing = style +
                QStringLiteral(" style not installed (scripts/test "
                               "installs adwaita-qt6)");
            if (qEnvironmentVariableIntValue("VORNEL_REQUIRE_TOOLS") == 1)
                QFAIL(qPrintable(missing));
            QSKIP(qPrintable(missing));
        }
        const QString before = QApplication::style()->name();
        QApplication::setStyle(chosen);
        JournalWindow styled(model.get());
        QVERIFY(showActive(&styled));
        QHeaderView *header =
            styled.findChild<QTableView *>(QStringLiteral("journalTable"))->horizontalHeader();
        const int second = int(JournalColumn::Second);
        const QString text = model->headerData(second, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(text.count(u'\n'), 3); // four quantities, four lines
        const int needed = QFontMetrics(header->font()).lineSpacing() * 4;
        const int height = header->height();
        styled.close();
        QApplication::setStyle(QStyleFactory::create(before));
        QVERIFY2(height >= needed, qPrintable(QStringLiteral("%1 < %2").arg(height).arg(needed)));
    }

    // A screen reader meets a window holding a table with the journal's headers, whose cells
    // carry their texts.
    void aTableToAScreenReader()
    {
        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
        QVERIFY(frame);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), texts::journalTitle);
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 3);
        QCOMPARE(cells->columnCount(), 8);
        // each quantity of the column on a line of its own, as the header shows them
        QCOMPARE(cells->columnDescription(int(JournalColumn::Result)),
                 QStringLiteral("φ (72, Д.1)\nφe (74, 75)\nk (проверка)"));
        QAccessibleInterface *cell = cells->cellAt(1, int(JournalColumn::Second));
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("3875,4"));
        QCOMPARE(cells->cellAt(2, int(JournalColumn::Line))->text(QAccessible::Name), lineOf74());
    }

    // Ctrl+S: the dialog proposes an HTML file in the two kinds; the kind saved is the one the
    // name's suffix names, else the filter's. Every row is
    // written, selected or not, after the header row, and reads back as the window shows it; a
    // file of that name is replaced.
    void saveEveryRow_data()
    {
        QTest::addColumn<QString>("typed"); // the name the user gives
        QTest::addColumn<QString>("filter"); // the filter chosen
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("saved"); // the file then written
        QTest::addColumn<QString>("kind"); // "csv" with its separator, or "html"
        QTest::addColumn<bool>("existing"); // a file of that name is there already

        const QString ru = QStringLiteral("ru_RU");
        const QString en = QStringLiteral("en_US");
        QTest::newRow("XLSX by its filter") << "журнал" << xlsxFilter << ru << "журнал"
                                            << "xlsx" << false;
        QTest::newRow("XLSX by its suffix, whatever the filter")
            << "итоги.XLSX" << csvFilter << en << "итоги.XLSX"
            << "xlsx" << false;
        QTest::newRow("CSV by its filter") << "журнал" << csvFilter << ru << "журнал"
                                           << "csv;" << false;
        QTest::newRow("CSV by its suffix, whatever the filter")
            << "итоги.CSV" << htmlFilter << ru << "итоги.CSV"
            << "csv;" << false;
        QTest::newRow("CSV with a decimal point: fields split at commas")
            << "journal.csv" << csvFilter << en << "journal.csv"
            << "csv," << false;
        QTest::newRow("HTML by its filter") << "journal" << htmlFilter << ru << "journal"
                                            << "html" << false;
        QTest::newRow("HTML by its suffix, whatever the filter")
            << "journal.html" << csvFilter << en << "journal.html"
            << "html" << false;
        QTest::newRow("another suffix kept, the kind of the filter")
            << "отчёт.txt" << csvFilter << ru << "отчёт.txt"
            << "csv;" << false;
        QTest::newRow("a file there is replaced")
            << "journal.csv" << csvFilter << ru << "journal.csv"
            << "csv;" << true;
        QTest::newRow("a workbook there is replaced")
            << "journal.xlsx" << xlsxFilter << ru << "journal.xlsx"
            << "xlsx" << true;
    }
    void saveEveryRow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, locale);
        QFETCH(QString, saved);
        QFETCH(QString, kind);
        QFETCH(bool, existing);
        QLocale::setDefault(QLocale(locale));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(saved);
        if (existing) {
            QFile before(path);
            QVERIFY(before.open(QIODevice::WriteOnly));
            before.write(QByteArray(100000, 'x'));
        }
        view->selectionModel()->select(model->index(1, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        DialogStandIn dialog(platform::DialogAnswer {folder.filePath(typed), filter});
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(dialog.asked.size(), 1);
        QCOMPARE(dialog.asked[0].owner, window.get());
        QCOMPARE(dialog.asked[0].filters, (QStringList {xlsxFilter, htmlFilter, csvFilter}));
        QCOMPARE(QFileInfo(dialog.asked[0].suggested).fileName(),
                 QStringLiteral("Журнал расчётов.xlsx"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {saved});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QList<QStringList> expected = QList<QStringList> {headerCells} + shownCells(*model);
        QCOMPARE(expected.size(), 4);
        if (kind == QStringLiteral("xlsx")) {
            // a ZIP archive, whose cells tst_journalxlsx reads back with a spreadsheet's reader
            QVERIFY(bytes.startsWith("PK\x03\x04"));
            QVERIFY(bytes.contains("xl/worksheets/sheet1.xml"));
        } else if (kind == QStringLiteral("html")) {
            QCOMPARE(htmlTableCells(QString::fromUtf8(bytes)), expected);
            QVERIFY(bytes.contains("<meta charset=\"utf-8\">"));
        } else {
            QCOMPARE(csvRecords(bytes, kind.back()), expected);
        }
        QCOMPARE(model->rowCount(), 3);
    }

    // A cancelled dialog writes nothing and says nothing.
    void cancelledSaveWritesNothing()
    {
        BoxRecorder boxes;
        DialogStandIn dialog(std::nullopt);
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialog.asked.size(), 1);
        // not even the file the dialog proposed
        const QString proposed = dialog.asked[0].suggested;
        QVERIFY2(!QFileInfo::exists(proposed), qPrintable(proposed));
        QVERIFY(boxes.boxes.isEmpty());
    }

    // A write that fails is told in one warning box over the journal, with the file and the
    // reason; the journal keeps its rows, which the next save writes whole. The context menu's
    // «Сохранить…» saves as Ctrl+S does.
    void aFailedSaveIsToldAndLosesNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        // Each reason as the system's error tells it, never beside words that contradict it.
        QTest::newRow("a folder without the rights to write in it")
            << unwritableFolder(scratch.path()) + QStringLiteral("/журнал.csv")
            << QStringLiteral("нет прав на запись в эту папку (");
        QTest::newRow("no such folder") << scratch.filePath(QStringLiteral("нет такой/журнал.html"))
                                        << QStringLiteral("такой папки нет (");
        QTest::newRow("no such folder for a workbook")
            << scratch.filePath(QStringLiteral("нет такой/журнал.xlsx"))
            << QStringLiteral("такой папки нет (");
        // A folder of the system's own kind that is there but makes no file (Linux's /proc),
        // which the system tells as no such file.
        if (QSysInfo::kernelType() == QStringLiteral("linux")) {
            QTest::newRow("a folder that makes no file")
                << QStringLiteral("/proc/журнал.csv")
                << QStringLiteral("в этой папке файл создать нельзя (");
        }
        const QString folder = scratch.filePath(QStringLiteral("папка.csv"));
        QDir().mkpath(folder);
        QTest::newRow("the name of a folder") << folder << QStringLiteral("так названа папка");
        // The device of a full disk, where the system has one.
        const QFileInfo full(QStringLiteral("/dev/full"));
        if (full.exists() && !full.isFile() && !full.isDir())
            QTest::newRow("a full disk") << full.filePath() << QStringLiteral("на диске нет места");
    }
    void aFailedSaveIsToldAndLosesNothing()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        BoxRecorder boxes;
        {
            DialogStandIn dialog(platform::DialogAnswer {path, csvFilter});
            QAction *save = window->findChild<QAction *>(QStringLiteral("journalSave"));
            QVERIFY(save);
            QVERIFY(view->actions().contains(save));
            save->trigger();
            QCOMPARE(dialog.asked.size(), 1);
        }
        QCOMPARE(boxes.boxes.size(), 1);
        const RecordedBox &box = boxes.boxes[0];
        QCOMPARE(box.owner, window.get());
        QCOMPARE(box.caption, saveFailedCaption);
        QVERIFY2(box.text.startsWith(QStringLiteral("Журнал не сохранён в файл «") +
                                     QDir::toNativeSeparators(path) + QStringLiteral("»: ") +
                                     reason),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("Строки журнала остались в окне")),
                 qPrintable(box.text));
        QCOMPARE(model->rowCount(), 3);
        QVERIFY(window->isVisible());

        QTemporaryDir folder;
        const QString good = folder.filePath(QStringLiteral("журнал.csv"));
        DialogStandIn dialog(platform::DialogAnswer {good, csvFilter});
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
        QFile file(good);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(csvRecords(file.readAll(), u';'),
                 QList<QStringList> {headerCells} + shownCells(*model));
        QCOMPARE(boxes.boxes.size(), 1);
    }

    // Beside the window that asked for it, inside the screen: to its right, else its left, else
    // below or above; narrowed to the room there is, but not below its least size; over the
    // other only where no side has room even for that, then against the screen's edge.
    void placedBeside_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QRect>("expected");
        // On a screen of 1920 × 1040, the journal wants 900 × 500 and needs at least 400 × 250.
        const auto wide = [](const char *name, QRect owner, QRect expected) {
            QTest::newRow(name) << QRect(0, 0, 1920, 1040) << QSize(900, 500) << QSize(400, 250)
                                << owner << expected;
        };
        wide("to the right", QRect(100, 200, 400, 300), QRect(500, 200, 900, 500));
        wide("to the right where both sides have room", QRect(900, 100, 100, 300),
             QRect(1000, 100, 900, 500));
        wide("to the right, pushed up from the bottom", QRect(100, 700, 400, 300),
             QRect(500, 540, 900, 500));
        wide("to the left", QRect(1100, 100, 400, 300), QRect(200, 100, 900, 500));
        wide("below, where neither side has room", QRect(500, 0, 900, 300),
             QRect(500, 300, 900, 500));
        wide("above", QRect(500, 600, 900, 440), QRect(500, 100, 900, 500));
        wide("narrowed to the wider side", QRect(760, 200, 400, 840), QRect(1160, 200, 760, 500));
        wide("overlapping at the edge, no side has room", QRect(300, 0, 1320, 1040),
             QRect(1020, 0, 900, 500));
        // The main window centred on a screen of 1024 × 768, with the frames openbox draws: the
        // journal of 782 × 272 needs its whole width for its columns, and ten rows (195 px). It
        // never becomes a strip beside the main window that cuts off «Результат» and «Вывод».
        const auto small = [](const char *name, QRect owner, QRect expected) {
            QTest::newRow(name) << QRect(0, 0, 1024, 768) << QSize(782, 272) << QSize(782, 195)
                                << owner << expected;
        };
        small("below the main window, lowered, every column shown", QRect(298, 221, 427, 326),
              QRect(242, 547, 782, 221));
        small("over a taller main window at the bottom edge, hiding the least of it",
              QRect(298, 150, 427, 468), QRect(242, 496, 782, 272));
    }
    void placedBeside()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, wanted);
        QFETCH(QSize, minimum);
        QFETCH(QRect, owner);
        QFETCH(QRect, expected);
        const QRect placed = platform::besideRect(owner, wanted, minimum, screen);
        QCOMPARE(placed, expected);
        QVERIFY(screen.contains(placed));
    }

    // Made as small as it may be to open beside another window, the journal still shows every
    // column: the short ones whole, and the start of the line.
    void leastSizeShowsEveryColumn()
    {
        window->resize(window->smallestUsefulSize());
        QTRY_COMPARE(window->size(), window->smallestUsefulSize());
        const QHeaderView *header = view->horizontalHeader();
        const int shown = view->viewport()->width();
        for (int column = 0; column < int(JournalColumn::Line); ++column) {
            const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
            QVERIFY2(right <= shown,
                     qPrintable(QStringLiteral("column %1 ends at %2 of %3")
                                    .arg(column)
                                    .arg(right)
                                    .arg(shown)));
        }
        const int line = header->sectionViewportPosition(int(JournalColumn::Line));
        QVERIFY2(shown - line >= view->fontMetrics().averageCharWidth() * 20,
                 qPrintable(QStringLiteral("the line starts at %1 of %2").arg(line).arg(shown)));
    }

    // A new row comes into sight at the bottom.
    void newRowsComeIntoSight()
    {
        for (int k = 0; k < 60; ++k)
            model->append(*derive(Table::Table72, 20 + k, 300, UnitsCode::Mpa),
                          onJan3(11, 0, k % 60));
        settle();
        const QRect last = view->visualRect(model->index(model->rowCount() - 1, 0));
        QVERIFY(view->viewport()->rect().contains(last));
    }
};

QTEST_MAIN(JournalTest)
#include "tst_journal.moc"
