// SPDX-License-Identifier: MIT
#pragma once

// The journal of the run: one row for each accepted calculation, in the order they were made,
// with the date and time, the member's mark, the table, the two inputs as read (and the units of
// Ry for table 72), the shown result and the derivation line. A row keeps the derivation itself,
// not its texts; the texts, and the forms in which rows are copied and saved, are written in core
// (core/journaltext.h) in the user's regional format, and this model only hands them to the view
// by role. The member's mark is the one cell the user edits. Rows are removed only on the user's
// command, and each removal can be undone, the last first, for the whole run. The journal lives
// in memory only.

#include "core/journaltext.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <cstdint>
#include <vector>

namespace vornel {

class JournalModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Adds the row of a calculation made at `time` for the member marked `member` (the mark
    // the calculator was given, trimmed; empty for none).
    void append(const Derivation &derivation, const QDateTime &time, const QString &member = {});
    // Adds the row of a calculation that is no table's lookup, made at `time` for `member`,
    // whose cells `cells` writes.
    void append(CalculationCells cells, const QDateTime &time, const QString &member = {});

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    // The member's mark, trimmed, is the one cell that takes an edit.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    // Removes `rows` (indices, in any order; each once), as one removal that undoRemoval()
    // brings back. Nothing for an empty list.
    void removeRowList(const QList<int> &rows);
    // Whether a removal can be undone, and the undoing of the last one not yet undone: its rows
    // go back to their places among the others, by the order they were made in. The indices
    // they are back at, in order; none when there was nothing to undo.
    [[nodiscard]] bool canUndoRemoval() const { return !m_removals.empty(); }
    QList<int> undoRemoval();

    // `rows` (indices, in the order given) in the copy and save forms, each after the header row,
    // in the user's regional format.
    [[nodiscard]] QString plainText(const QList<int> &rows) const;
    [[nodiscard]] QString html(const QList<int> &rows) const;
    [[nodiscard]] QByteArray csv(const QList<int> &rows) const;
    // Their cells, as the XLSX form takes them.
    [[nodiscard]] std::vector<JournalCells> cellsOf(const QList<int> &rows) const;
    // Every row, in order.
    [[nodiscard]] QList<int> allRows() const;

Q_SIGNALS:
    // A removal was made or undone: canUndoRemoval() may have changed.
    void removalsChanged();

private:
    struct Entry
    {
        JournalRow row;
        std::uint64_t order; // of its making, which places a row brought back
    };
    void appendRow(JournalRow row);

    std::vector<Entry> m_rows;
    std::vector<std::vector<Entry>> m_removals; // the last removal last
    std::uint64_t m_made = 0;
};

} // namespace vornel
