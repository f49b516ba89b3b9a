// SPDX-License-Identifier: MIT
// The member list's window, driven by the keyboard: every worked example typed into a row reads
// as the same member does in Form5, value for value, or is refused with the same words on the
// same input; Enter and Tab; a spreadsheet's cells pasted with Ctrl+V, a refused paste, and
// Ctrl+Z after an edit, a paste and a removal; the marks of a row that does not hold or is
// refused; the filter and sorting; the copied line; a result that asks for Form5; and a list
// saved as CSV and opened again, cell for cell.
#include "core/listreading.h"
#include "platform/clipboard.h"
#include "platform/fileopen.h"
#include "platform/filesave.h"
#include "windows/form5.h"
#include "windows/formlist.h"
#include "windows/memberlistmodel.h"
#include "windowtestkit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <memory>

using namespace vornel;
using namespace vornel::test;

Q_DECLARE_METATYPE(vornel::ListEntry)

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A member example's inputs in the list's columns.
QStringList cellsOf(const MemberExample &e)
{
    return QStringList {e.mark, e.norms} + e.numbers + e.types;
}

const QString passing =
    QStringLiteral("К-1\tСП 16\t1849,31\t100,56\t5,52\t5,52\t8,84\t8,84\t240\t1\tb\tb");
const QString unstable = QStringLiteral("С-3\tСНиП\t1200\t60\t3,3\t3,3\t9\t5,1\t245\t1\t\t");
const QString refusedForType = QStringLiteral("Б-1\tСП 16\t600\t40\t4\t4\t5,5\t4,5\t240\t1\tc\tв");

} // namespace

class TestFormList : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemberListModel> model;
    QPointer<FormList> window;
    QTableView *view = nullptr;

    // A list in `locale`, shown and active.
    void open(const QString &locale = QStringLiteral("ru_RU"))
    {
        delete window;
        QLocale::setDefault(QLocale(locale));
        model = std::make_unique<MemberListModel>();
        window = new FormList(model.get());
        view = window->findChild<QTableView *>(QStringLiteral("listTable"));
        QVERIFY(view);
        QVERIFY(showActive(window));
        view->setFocus();
    }

    QString cell(int row, ListColumn column) const
    {
        return view->model()->index(row, int(column)).data().toString();
    }
    QString counts() const
    {
        return window->findChild<QLabel *>(QStringLiteral("countsLabel"))->text();
    }
    QAction *action(const char *name) const
    {
        auto *found = window->findChild<QAction *>(QString::fromLatin1(name));
        if (!found)
            qFatal("FormList has no %s", name);
        return found;
    }

    // Types `cells` into the new row from its first cell, each with F2 and Tab, as a keyboard
    // user does; an empty cell is passed with Tab alone.
    void typeRow(const QStringList &cells)
    {
        const int row = view->model()->rowCount() - 1;
        view->setCurrentIndex(view->model()->index(row, 0));
        for (const QString &text : cells) {
            if (!text.isEmpty()) {
                QTest::keyClick(view, Qt::Key_F2);
                auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                QVERIFY(editor);
                editor->selectAll();
                typeText(editor, text);
                QTest::keyClick(editor, Qt::Key_Tab);
            } else {
                const QModelIndex next = view->model()->index(view->currentIndex().row(),
                                                              view->currentIndex().column() + 1);
                view->setCurrentIndex(next.isValid() ? next : view->model()->index(row + 1, 0));
            }
        }
        // The editor the last Tab opened is left.
        if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            QTest::keyClick(editor, Qt::Key_Escape);
    }

    void pasteText(const QString &text)
    {
        platform::setClipboardText(text);
        QTRY_COMPARE(platform::clipboardText(), text);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    }

private Q_SLOTS:
    void init() { beginGuiTest(); }
    void cleanup()
    {
        delete window;
        model.reset();
        platform::setOpenDialogHandler({});
        platform::setSaveDialogHandler({});
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    // A row and the same member in Form5 give the same text for every value: the example typed
    // into the list, then opened in Form5 from its row.
    void examples_data() { addMemberExampleRows(); }
    void examples()
    {
        QFETCH(int, example);
        const MemberExample &e = memberExamples().at(example);
        open(e.locale);
        typeRow(cellsOf(e));
        QCOMPARE(model->list().size(), std::size_t(1));
        auto form5 = std::make_unique<Form5>();
        BoxRecorder recorder;
        form5->showListEntry(model->list().entry(0));
        const auto field = [&](const char *name) {
            return form5->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
        };
        if (e.refused()) {
            QCOMPARE(cell(0, ListColumn::Verdict), "отказ: " + e.text);
            QCOMPARE(recorder.boxes.size(), 1);
            QCOMPARE(recorder.boxes.first().text, e.text);
            QCOMPARE(counts(), QStringLiteral("1 элемент: 0 обеспечена, 0 не обеспечена, 1 отказ"));
            return;
        }
        QCOMPARE(recorder.boxes.size(), 0);
        const ListColumn results[] = {ListColumn::SlendernessX,
                                      ListColumn::SlendernessY,
                                      ListColumn::ConditionalSlendernessX,
                                      ListColumn::ConditionalSlendernessY,
                                      ListColumn::Phi,
                                      ListColumn::K,
                                      ListColumn::Verdict};
        for (std::size_t k = 0; k < std::size(results); ++k)
            QCOMPARE(cell(0, results[k]), field(memberOutputControls[k].control.data()));
        QCOMPARE(cell(0, ListColumn::K), e.result);
        for (qsizetype k = 0; k < 5; ++k)
            QCOMPARE(cell(0, results[k]), e.outputs[k]);
    }

    // Enter after a cell moves down, Tab after the last input to the next row's first; typing in
    // the new row makes it a member, and the counts follow.
    void keys()
    {
        open();
        typeRow(passing.split('\t'));
        QCOMPARE(view->currentIndex().row(), 1);
        QCOMPARE(view->currentIndex().column(), 0);
        QCOMPARE(counts(), QStringLiteral("1 элемент: 1 обеспечена, 0 не обеспечена, 0 отказов"));
        view->setCurrentIndex(view->model()->index(0, int(ListColumn::Force)));
        QTest::keyClick(view, Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        typeText(editor, QStringLiteral("1943.6"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(view->currentIndex().row(), 1);
        QCOMPARE(view->currentIndex().column(), int(ListColumn::Force));
        // Typed with the other separator, kept with the user's; the row checked again.
        QCOMPARE(cell(0, ListColumn::Force), QStringLiteral("1943,6"));
        QCOMPARE(cell(0, ListColumn::K), QStringLiteral("1,0004"));
        QCOMPARE(counts(), QStringLiteral("1 элемент: 0 обеспечена, 1 не обеспечена, 0 отказов"));
        // Enter on an input, not editing, moves down as well.
        view->setCurrentIndex(view->model()->index(0, int(ListColumn::Area)));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(view->currentIndex().row(), 1);
    }

    // A paste adds its rows, says once what it could not take, and Ctrl+Z takes it back whole;
    // a paste that matches nothing is refused in one box and changes nothing.
    void paste()
    {
        open();
        pasteText(passing);
        QCOMPARE(model->list().size(), std::size_t(1));
        pasteText(QStringLiteral("Марка\tНормы\tN, кН\tA, см²\tlef,x, м\tlef,y, м\tix, см\tiy, "
                                 "см\tRy, МПа\tγc\tТип x\tТип y\r\n") +
                  unstable + "\r\n\r\n" + refusedForType + "\r\n");
        QCOMPARE(model->list().size(), std::size_t(3));
        auto *notes = window->findChild<QLabel *>(QStringLiteral("notesLabel"));
        QVERIFY(notes->isVisible());
        QVERIFY2(notes->text().contains(QStringLiteral("Пропущены пустые строки: строка 3")),
                 qPrintable(notes->text()));
        QCOMPARE(counts(), QStringLiteral("3 элемента: 1 обеспечена, 1 не обеспечена, 1 отказ"));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model->list().size(), std::size_t(1));
        QTest::keyClick(view, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(model->list().size(), std::size_t(3));
        {
            BoxRecorder recorder;
            pasteText(QStringLiteral("Масса\tДлина\n12\t3"));
            QCOMPARE(recorder.boxes.size(), 1);
            QVERIFY(recorder.boxes.first().text.startsWith(QStringLiteral("Столбцы не узнаны")));
            QCOMPARE(recorder.boxes.first().owner, window.data());
        }
        QCOMPARE(model->list().size(), std::size_t(3));
    }

    // A refused row names its reason in «Вывод» and marks the cell to correct; a row that does
    // not hold says so in words too. Del removes the selected rows, Ctrl+Z brings them back in
    // their places, and an edit is taken back the same way.
    void marksRemovalAndUndo()
    {
        open();
        pasteText(passing + "\n" + unstable + "\n" + refusedForType);
        QCOMPARE(cell(1, ListColumn::Verdict), QStringLiteral("устойчивость не обеспечена"));
        QVERIFY(
            cell(2, ListColumn::Verdict).startsWith(QStringLiteral("отказ: Тип сечения оси y")));
        const QModelIndex offending = view->model()->index(2, int(ListColumn::TypeY));
        QCOMPARE(offending.data(Qt::ToolTipRole).toString(),
                 cell(2, ListColumn::Verdict).mid(QStringLiteral("отказ: ").size()));
        QVERIFY(offending.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(offending.data(Qt::BackgroundRole).isValid());
        QVERIFY(
            !view->model()->index(0, int(ListColumn::TypeY)).data(Qt::BackgroundRole).isValid());

        const QStringList before {cell(0, ListColumn::Mark), cell(1, ListColumn::Mark),
                                  cell(2, ListColumn::Mark)};
        view->clearSelection();
        view->selectionModel()->select(view->model()->index(0, 3), QItemSelectionModel::Select);
        view->selectionModel()->select(view->model()->index(2, 5), QItemSelectionModel::Select);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(model->list().size(), std::size_t(1));
        QCOMPARE(cell(0, ListColumn::Mark), QStringLiteral("С-3"));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE((QStringList {cell(0, ListColumn::Mark), cell(1, ListColumn::Mark),
                               cell(2, ListColumn::Mark)}),
                 before);

        QVERIFY(view->model()->setData(view->model()->index(2, int(ListColumn::TypeY)),
                                       QStringLiteral("a")));
        QVERIFY(cell(2, ListColumn::Verdict).startsWith(QStringLiteral("устойчивость")));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell(2, ListColumn::TypeY), QStringLiteral("в"));
        QVERIFY(cell(2, ListColumn::Verdict).startsWith(QStringLiteral("отказ")));
    }

    // The filter shows only the members that do not hold and the refused; sorting by k puts the
    // greatest first and the new row stays last.
    void filterAndSorting()
    {
        open();
        pasteText(passing + "\n" + unstable + "\n" + refusedForType);
        window->findChild<QCheckBox *>(QStringLiteral("filterCheck"))->setChecked(true);
        QCOMPARE(view->model()->rowCount(), 2);
        QCOMPARE(cell(0, ListColumn::Mark), QStringLiteral("С-3"));
        QCOMPARE(cell(1, ListColumn::Mark), QStringLiteral("Б-1"));
        window->findChild<QCheckBox *>(QStringLiteral("filterCheck"))->setChecked(false);
        QCOMPARE(view->model()->rowCount(), 4);
        // The refused row, which has no k, after the others either way; the new row last.
        view->sortByColumn(int(ListColumn::K), Qt::DescendingOrder);
        QCOMPARE(cell(0, ListColumn::Mark), QStringLiteral("С-3"));
        QCOMPARE(cell(1, ListColumn::Mark), QStringLiteral("К-1"));
        QCOMPARE(cell(2, ListColumn::Mark), QStringLiteral("Б-1"));
        QCOMPARE(cell(3, ListColumn::Mark), QString());
        view->sortByColumn(int(ListColumn::K), Qt::AscendingOrder);
        QCOMPARE(cell(0, ListColumn::Mark), QStringLiteral("К-1"));
        QCOMPARE(cell(2, ListColumn::Mark), QStringLiteral("Б-1"));
        QCOMPARE(cell(3, ListColumn::Mark), QString());
    }

    // Ctrl+Shift+C copies the current row's line, as Form5's copy does; Enter on a result asks
    // for the member in Form5, as a double click does.
    void lineAndForm5()
    {
        open();
        pasteText(passing);
        view->setCurrentIndex(view->model()->index(0, int(ListColumn::K)));
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const auto &check = std::get<MemberCheck>(model->list().outcome(0));
        QTRY_COMPARE(platform::clipboardText(), utf8(memberCheckLine(check, ",")));
        QSignalSpy asked(window.data(), &FormList::memberRequested);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().value<ListEntry>(), model->list().entry(0));
    }

    // A list saved as CSV opens again as the same rows, cell for cell; a file that is no table
    // is refused in one box.
    void saveAndOpen()
    {
        open();
        pasteText(passing + "\n" + unstable + "\n" + refusedForType);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("список.csv"));
        platform::setSaveDialogHandler(
            [&](QWidget *, const QString &, const QString &, const QStringList &filters) {
                return std::optional<platform::DialogAnswer>({path, filters.first()});
            });
        action("listSave")->trigger();
        QVERIFY(QFile::exists(path));
        MemberListModel saved;
        saved.appendRows(
            std::vector<ListEntry>(model->list().entries().begin(), model->list().entries().end()),
            QString());
        platform::setOpenDialogHandler(
            [&](QWidget *, const QString &, const QStringList &) { return path; });
        model->undoStack()->undo(); // the list empty again
        QCOMPARE(model->list().size(), std::size_t(0));
        action("listOpen")->trigger();
        QCOMPARE(model->list().size(), std::size_t(3));
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < int(listColumnCount); ++column)
                QCOMPARE(cell(row, ListColumn(column)), saved.index(row, column).data().toString());
        }
        const QString picture = folder.filePath(QStringLiteral("схема.csv"));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR", 16));
        file.close();
        platform::setOpenDialogHandler(
            [&](QWidget *, const QString &, const QStringList &) { return picture; });
        BoxRecorder recorder;
        action("listOpen")->trigger();
        QCOMPARE(recorder.boxes.size(), 1);
        QVERIFY(recorder.boxes.first().text.startsWith(QStringLiteral("Файл не таблица")));
        QCOMPARE(model->list().size(), std::size_t(3));
    }
};

QTEST_MAIN(TestFormList)
#include "tst_formlist.moc"
