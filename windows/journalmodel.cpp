// SPDX-License-Identifier: MIT
#include "windows/journalmodel.h"

#include "platform/numbers.h"

#include <algorithm>

namespace vornel {

namespace {

// Keeps the rows of a run's journal and serves them to a table view, to the copy and save forms
// and to the undoing of removals. Each appended row takes the next number of a counter that never
// goes back, so the rows stay sorted by it and a removed row finds its place again by binary
// search. Removed entries go whole onto a stack, from which the last removal is taken first. Cell
// texts are not stored but written on each request in the regional format of that moment.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Takes the date and clock as the QDateTime states them, without converting the time zone;
// fractions of a second are dropped.
JournalDateTime journalTime(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return {date.year(), date.month(), date.day(), clock.hour(), clock.minute(), clock.second()};
}

} // namespace

void JournalModel::append(const Derivation &derivation, const QDateTime &time,
                          const QString &member)
{
    appendRow({journalTime(time), member.trimmed().toStdString(), derivation});
}

void JournalModel::append(CalculationCells cells, const QDateTime &time, const QString &member)
{
    // The derivation stays empty here, and the cells supplied stand in its place.
    appendRow({journalTime(time), member.trimmed().toStdString(), {}, std::move(cells)});
}

void JournalModel::appendRow(JournalRow row)
{
    // The new row goes to the end, which keeps m_rows sorted by order. Qt needs beginInsertRows
    // before the vector changes and endInsertRows after it.
    const int at = rowCount();
    beginInsertRows({}, at, at);
    m_rows.push_back({std::move(row), m_made++});
    endInsertRows();
}

int JournalModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int JournalModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : journalColumnCount;
}

QVariant JournalModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto column = static_cast<JournalColumn>(index.column());
    // The text is made only when a role asks for it, so alignment queries format nothing.
    const auto text = [&] {
        const JournalRow &row = m_rows.at(static_cast<std::size_t>(index.row())).row;
        return fromUtf8(journalCell(row, column, platform::journalFormat()).text);
    };
    switch (role) {
    case Qt::DisplayRole:
        return text();
    case Qt::EditRole:
        if (column == JournalColumn::Member)
            return text();
        return {};
    case Qt::ToolTipRole:
        // The line seldom fits its column.
        if (column == JournalColumn::Line)
            return text();
        return {};
    case Qt::TextAlignmentRole:
        if (column == JournalColumn::Line || column == JournalColumn::Units ||
            column == JournalColumn::Member || column == JournalColumn::DateTime)
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool JournalModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags() also turns down an invalid index, so the row lookup below is within range.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    std::string &member = m_rows.at(static_cast<std::size_t>(index.row())).row.member;
    const std::string typed = value.toString().trimmed().toStdString();
    // An unchanged mark is accepted with true but sends no dataChanged.
    if (typed != member) {
        member = typed;
        Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    }
    return true;
}

Qt::ItemFlags JournalModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) &&
        static_cast<JournalColumn>(index.column()) == JournalColumn::Member)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= journalColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString header =
        QString::fromStdString(journalHeader(static_cast<JournalColumn>(section)));
    switch (role) {
    case Qt::DisplayRole:
        // On the screen each quantity of a column has a line of its own, so that the column
        // stays as narrow as its numbers.
        return QString(header).replace(QStringLiteral("; "), QStringLiteral("\n"));
    case Qt::ToolTipRole:
        return header;
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

void JournalModel::removeRowList(const QList<int> &rows)
{
    // Sorting and dropping repeats turns 5, 2, 3, 2 into 2, 3, 5, the ascending order that the
    // loop below and undoRemoval rely on.
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.isEmpty())
        return;
    // The entries are copied out before any row is erased; at() throws on a bad index while the
    // model is still untouched.
    std::vector<Entry> removed;
    for (const int row : sorted)
        removed.push_back(m_rows.at(static_cast<std::size_t>(row)));
    // From the last run of neighbours to the first, so the indices still to remove stand.
    for (qsizetype end = sorted.size(); end > 0;) {
        qsizetype first = end - 1;
        // Steps back while the rows are neighbours. For 2, 3, 5 the first pass removes row 5 alone
        // and the second removes 2 to 3 in one go.
        while (first > 0 && sorted[first - 1] == sorted[first] - 1)
            --first;
        beginRemoveRows({}, sorted[first], sorted[end - 1]);
        // beginRemoveRows takes the last row inclusively, while erase stops before its end, hence
        // the + 1.
        m_rows.erase(m_rows.begin() + sorted[first], m_rows.begin() + sorted[end - 1] + 1);
        endRemoveRows();
        end = first;
    }
    // One call makes one entry on the stack however many runs it had, so a single undo brings them
    // all back.
    m_removals.push_back(std::move(removed));
    Q_EMIT removalsChanged();
}

QList<int> JournalModel::undoRemoval()
{
    if (m_removals.empty())
        return {};
    const std::vector<Entry> removal = std::move(m_removals.back());
    m_removals.pop_back();
    QList<int> restored;
    for (const Entry &entry : removal) {
        // Finds the first row made later than the entry. With orders 0, 1, 4 left and 2, 3
        // removed, the entries go back to rows 2 and 3. As they come in ascending order, a later
        // insert never shifts a row already noted in restored. The search is repeated for each
        // entry because an insert can invalidate iterators.
        const auto place = std::lower_bound(
            m_rows.begin(), m_rows.end(), entry.order,
            [](const Entry &row, std::uint64_t order) { return row.order < order; });
        const int row = static_cast<int>(place - m_rows.begin());
        beginInsertRows({}, row, row);
        m_rows.insert(place, entry);
        endInsertRows();
        restored << row;
    }
    Q_EMIT removalsChanged();
    return restored;
}

std::vector<JournalCells> JournalModel::cellsOf(const QList<int> &rows) const
{
    // The format is read once, so all rows of one copy are written alike.
    const JournalFormat format = platform::journalFormat();
    std::vector<JournalCells> cells;
    cells.reserve(static_cast<std::size_t>(rows.size()));
    for (const int row : rows)
        cells.push_back(journalCells(m_rows.at(static_cast<std::size_t>(row)).row, format));
    return cells;
}

QString JournalModel::plainText(const QList<int> &rows) const
{
    return QString::fromStdString(journalTsv(cellsOf(rows)));
}

QString JournalModel::html(const QList<int> &rows) const
{
    return QString::fromStdString(
        journalHtml(cellsOf(rows), spreadsheetDateTimeFormat(platform::journalFormat())));
}

QByteArray JournalModel::csv(const QList<int> &rows) const
{
    return QByteArray::fromStdString(
        journalCsv(cellsOf(rows), platform::journalFormat().decimalSeparator));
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
