// SPDX-License-Identifier: MIT
#pragma once

// The journal of the run: one row for each accepted calculation, in the order they were made,
// with the time, the table, the two inputs as read (and the units of Ry for table 72), the shown
// result and the derivation line. A row keeps the derivation itself, not its texts; the texts,
// and the forms in which rows are copied and saved, are written in core (core/journaltext.h)
// with the user's decimal separator, and this model only hands them to the view by role. The
// journal lives in memory only.

#include "core/journaltext.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>
#include <QTime>
#include <vector>

namespace vornel {

class JournalModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Adds the row of a calculation made at `time`.
    void append(const Derivation &derivation, QTime time);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    // `rows` (indices, in the order given) in the copy and save forms, each after the header row,
    // numbers with the user's decimal separator.
    [[nodiscard]] QString plainText(const QList<int> &rows) const;
    [[nodiscard]] QString html(const QList<int> &rows) const;
    [[nodiscard]] QByteArray csv(const QList<int> &rows) const;
    // Every row, in order.
    [[nodiscard]] QList<int> allRows() const;

private:
    [[nodiscard]] std::vector<JournalCells> cellsOf(const QList<int> &rows) const;

    std::vector<JournalRow> m_rows;
};

} // namespace vornel
