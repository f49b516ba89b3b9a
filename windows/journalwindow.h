// SPDX-License-Identifier: MIT
#pragma once

// «Журнал расчётов»: the journal of the run in a table. Rows are selected whole; Ctrl+A selects
// them all, and Ctrl+C or the context menu's «Копировать» puts the selected rows on the clipboard
// as tab-separated text and as an HTML table (JournalModel). One window serves the whole run:
// the shell creates it on first use, and closing it only hides it.

#include <QWidget>

class QTableView;

namespace vornel {

class JournalModel;

class JournalWindow : public QWidget
{
    Q_OBJECT
public:
    // Shows `model`, which must outlive the window.
    explicit JournalWindow(JournalModel *model, QWidget *parent = nullptr);

    [[nodiscard]] QTableView *view() const { return m_view; }

    // Puts the selected rows on the clipboard in both forms; nothing without a selection.
    void copySelection();

private:
    JournalModel *m_model;
    QTableView *m_view;
};

} // namespace vornel
