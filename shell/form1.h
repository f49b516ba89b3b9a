// SPDX-License-Identifier: MIT
#pragma once

// The main window: the choice of table, or of the member check. Its buttons only announce the
// choice; the shell hides this window and opens the calculator. The window is hidden, never
// destroyed, while a calculator is open, so it keeps its state, the focus on the button last used
// included.

#include "core/table.h"

#include <QMainWindow>

namespace vornel {

class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

Q_SIGNALS:
    void tableChosen(vornel::Table table);
    // The fifth row: the stability check of a centrally compressed member.
    void memberCheckChosen();
    // The sixth row: the stability check of an eccentrically compressed member in the plane of its
    // moment.
    void eccentricCheckChosen();
    void helpRequested();
    void aboutRequested();
    // "Отчёт": the journal of the run is to be shown (Ctrl+H), or saved (Ctrl+S).
    void journalRequested();
    void journalSaveRequested();
    // Command7 «Список», or "Отчёт" → "Список элементов" (Ctrl+L): the member list is to be
    // shown.
    void listRequested();
    // Emitted when the window has been closed (its Exit command, the close box, Alt+F4).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace vornel
