// SPDX-License-Identifier: MIT
#pragma once

// The journal of the run: one row for each accepted calculation, in the order they were made,
// with the time, the table, the two inputs as read (and the units of Ry for table 72), the shown
// result and the derivation line. A row keeps the derivation itself, not its texts: every text
// is written from it when it is shown or copied, by the same functions the calculators use, so a
// row reads exactly as the result and the copied line did. The journal lives in memory only.
//
// The copy forms are built here: text/plain with tab-separated cells, one row a line, and an
// HTML table with a header row, which word processors and spreadsheets paste as a table.

#include "core/derivation.h"

#include <QAbstractTableModel>
#include <QList>
#include <QTime>
#include <optional>
#include <vector>

namespace vornel {

class JournalModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Time, Table, First, Second, Units, Result, Line, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Adds the row of a calculation made at `time`.
    void append(const Derivation &derivation, QTime time);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    // The text of a cell, numbers with the user's decimal separator.
    [[nodiscard]] QString cellText(int row, int column) const;
    // `rows` (indices, in the order given) in the two copy forms.
    [[nodiscard]] QString plainText(const QList<int> &rows) const;
    [[nodiscard]] QString html(const QList<int> &rows) const;

private:
    // The number a cell shows, for the cells of the inputs and the result; none for the others.
    [[nodiscard]] std::optional<double> cellValue(int row, int column) const;

    struct Row
    {
        QTime time;
        Derivation derivation;
    };
    std::vector<Row> m_rows;
};

} // namespace vornel
