// SPDX-License-Identifier: MIT
#pragma once

// Saving the journal, the same from the journal window and from every other window's Ctrl+S: the
// save dialog offers «Книга Excel (*.xlsx)» first, then an HTML table and CSV; every row is
// written, in the kind the name's suffix names, else the filter's. A failed write is told in a
// warning box over the window that asked, and the journal keeps its rows.

class QWidget;

namespace vornel {

class JournalModel;

// Asks for a file in the dialog owned by `owner` and writes every row of `journal` to it.
void saveJournalAs(QWidget *owner, const JournalModel &journal);

} // namespace vornel
