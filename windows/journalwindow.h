// SPDX-License-Identifier: MIT
#pragma once

// «Журнал расчётов»: the journal of the run in a table. Rows are selected whole; Ctrl+A selects
// them all, and Ctrl+C or the context menu's «Копировать» puts the selected rows on the clipboard
// as tab-separated text and as an HTML table (JournalModel). The member's mark is typed in its
// cell, opened by a double click or by F2 for the current row. Del removes the selected rows,
// «Правка» → «Очистить журнал…» all of them after one question, and Ctrl+Z brings back the last
// removal not yet brought back. «Сохранить…» (Ctrl+S, in «Файл» and the context menu) writes
// every row to a file the user names (journalsave.h). One window serves the whole run: the shell
// creates it on first use, and closing it only hides it.

#include <QMainWindow>

class QAction;
#include <QSize>

class QTableView;

namespace vornel {

class JournalModel;

class JournalWindow : public QMainWindow
{
    Q_OBJECT
public:
    // Shows `model`, which must outlive the window.
    explicit JournalWindow(JournalModel *model, QWidget *parent = nullptr);

    // The least size in which the journal is of use: every column shows, and ten rows. The window
    // may be made this small to open beside another; where no side has room for it, it opens
    // over the other window, where it hides the least of it.
    [[nodiscard]] QSize smallestUsefulSize() const;

    // Puts the selected rows on the clipboard in both forms; nothing without a selection.
    void copySelection();

    // Asks for a file and writes every row to it, in the kind the user chose.
    void save();
    // Removes the selected rows; nothing without a selection.
    void removeSelection();
    // Brings back the rows of the last removal, selected.
    void undoRemoval();
    // Asks once, then removes every row.
    void clear();

private:
    JournalModel *m_model;
    QTableView *m_view;
    QAction *m_undo = nullptr; // journalUndo, enabled while a removal can be undone
};

} // namespace vornel
