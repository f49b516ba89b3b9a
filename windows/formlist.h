// SPDX-License-Identifier: MIT
#pragma once

// «Список элементов»: a structure's members, one a row, each checked as Form5 checks it
// (memberlistmodel.h). A cell is typed in place: Tab moves right, Enter down, and a member typed
// into the last, empty row is added. Ctrl+V adds the rows of a spreadsheet's cells on the
// clipboard, «Файл» → «Открыть…» (Ctrl+O) those of a file, «Сохранить…» (Ctrl+S) writes the list
// (listfiles.h); what a paste or a file could not give is said once, below the table, and a
// refused paste or file in one box. Del removes the selected rows; Ctrl+Z takes back the last
// edit, removal, paste or opening, Ctrl+Shift+Z brings it again. Ctrl+Shift+C copies the current
// row's line, as Form5's copy does; Enter or a double click on a result asks for the member in
// Form5 (memberRequested). The counts stand above the table; the filter shows only the members
// that do not hold and the refused. One window serves the whole run: the shell creates it on
// first use, and closing it only hides it.

#include <QMainWindow>

class QAction;
class QCheckBox;
class QLabel;
class QTableView;

namespace vornel {

struct ListEntry;
struct ListReading;
class MemberListModel;
class MemberListProxy;

class FormList : public QMainWindow
{
    Q_OBJECT
public:
    // Shows `model`, which must outlive the window.
    explicit FormList(MemberListModel *model, QWidget *parent = nullptr);

    // Adds the rows of the clipboard's text.
    void paste();
    // Asks for a file and adds its rows.
    void open();
    // Asks for a file and writes the list to it.
    void save();
    // Removes the selected rows.
    void removeSelection();
    // Puts the current row's line on the clipboard, as text and as HTML.
    void copyLine();
    // Adds `entry` as the last member and makes it current (Form5's «В список»).
    void addMember(const ListEntry &entry);

Q_SIGNALS:
    void helpRequested();
    void aboutRequested();
    // The member of a row is to be shown in Form5.
    void memberRequested(const vornel::ListEntry &entry);
    // The window has been closed (hidden).
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void updateCounts();
    // Says `notes` below the table; nothing where there are none.
    void showNotes(const QStringList &notes);
    void addReading(const ListReading &reading, const QString &what);
    void requestMember(int sourceRow);
    [[nodiscard]] int currentSourceRow() const;

    MemberListModel *m_model;
    MemberListProxy *m_proxy;
    QTableView *m_view;
    QLabel *m_counts;
    QLabel *m_notes;
    QCheckBox *m_filter;
};

} // namespace vornel
