// SPDX-License-Identifier: MIT
#include "windows/journalmodel.h"

#include "platform/numbers.h"

namespace vornel {

namespace {

// Feeds a table view from a vector of stored derivations and turns chosen rows into text for
// copying and saving. Rows are only ever added at the end; data writes a cell's text anew at each
// request, and the three export methods all pass through cellsOf.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string separator()
{
    return platform::decimalSeparator().toStdString();
}

} // namespace

void JournalModel::append(const Derivation &derivation, QTime time)
{
    // The count before the insertion is the new row's index: with 3 rows held it is 3. The vector
    // must change between the begin and end calls, or attached views keep a wrong row count.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_rows.push_back({{time.hour(), time.minute(), time.second()}, derivation});
    endInsertRows();
}

int JournalModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children; only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int JournalModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : journalColumnCount;
}

QVariant JournalModel::data(const QModelIndex &index, int role) const
{
    // Turns away indexes of another model or out of range, which the column cast and the row
    // lookup below rely on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto column = static_cast<JournalColumn>(index.column());
    // A lambda, so that roles which need no text don't pay for writing it.
    const auto text = [&] {
        const JournalRow &row = m_rows.at(static_cast<std::size_t>(index.row()));
        return fromUtf8(journalCell(row, column, separator()).text);
    };
    switch (role) {
    case Qt::DisplayRole:
        return text();
    case Qt::ToolTipRole:
        // The line seldom fits its column.
        if (column == JournalColumn::Line)
            return text();
        return {};
    case Qt::TextAlignmentRole:
        if (column == JournalColumn::Line || column == JournalColumn::Units)
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range check comes before the cast to JournalColumn below; other sections, roles and the
    // vertical header get the base's answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= journalColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return fromUtf8(journalHeader(static_cast<JournalColumn>(section)));
}

std::vector<JournalCells> JournalModel::cellsOf(const QList<int> &rows) const
{
    // Read once, so that all rows of one export share the same separator.
    const std::string sep = separator();
    std::vector<JournalCells> cells;
    cells.reserve(static_cast<std::size_t>(rows.size()));
    for (const int row : rows)
        cells.push_back(journalCells(m_rows.at(static_cast<std::size_t>(row)), sep));
    return cells;
}

QString JournalModel::plainText(const QList<int> &rows) const
{
    return QString::fromStdString(journalTsv(cellsOf(rows)));
}

QString JournalModel::html(const QList<int> &rows) const
{
    return QString::fromStdString(journalHtml(cellsOf(rows)));
}

QByteArray JournalModel::csv(const QList<int> &rows) const
{
    return QByteArray::fromStdString(journalCsv(cellsOf(rows), separator()));
}

QList<int> JournalModel::allRows() const
{
    QList<int> rows;
    rows.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        rows << row;
    return rows;
}

} // namespace vornel
