// SPDX-License-Identifier: MIT
#include "windows/memberlistmodel.h"

#include "platform/numbers.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QUndoStack>
#include <algorithm>

namespace vornel {

namespace {

// Presents the member list as an editable table with undo, and sorts and filters it for display.
// An edit, an append or a removal becomes a command pushed on the undo stack; the push runs its
// redo, which calls back into insertEntries, removeEntries or replaceEntry, and these change the
// list and notify the views. Calling those three directly would leave the stack's stored rows and
// positions out of step with the list. The proxy reads the model through SortRole and rowState,
// and keeps the extra empty row at the end of the sorted table.
QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A negative row would turn into a huge index, so callers have to rule it out first.
std::size_t at(int row)
{
    return static_cast<std::size_t>(row);
}

// The cell typed: the row before and after, one step.
class EditCommand : public QUndoCommand
{
public:
    // The constructor changes nothing: QUndoStack::push calls redo at once, and that makes the
    // first replacement. Whole rows are kept, so undo also restores the problems cleared with the
    // edit.
    EditCommand(MemberListModel *model, int row, ListEntry before, ListEntry after)
        : QUndoCommand(QStringLiteral("ввод"))
        , m_model(model)
        , m_row(row)
        , m_before(std::move(before))
        , m_after(std::move(after))
    { }
    void redo() override { m_model->replaceEntry(m_row, m_after); }
    void undo() override { m_model->replaceEntry(m_row, m_before); }

private:
    MemberListModel *m_model;
    int m_row;
    ListEntry m_before;
    ListEntry m_after;
};

// Rows added after the last member.
class AppendCommand : public QUndoCommand
{
public:
    AppendCommand(MemberListModel *model, int at, std::vector<ListEntry> rows, const QString &what)
        : QUndoCommand(what)
        , m_model(model)
        , m_at(at)
        , m_rows(std::move(rows))
    { }
    void redo() override { m_model->insertEntries(m_at, m_rows); }
    // The stack undoes later steps first, so by now the added rows stand at m_at again and the
    // count alone finds them.
    void undo() override { m_model->removeEntries(m_at, static_cast<int>(m_rows.size())); }

private:
    MemberListModel *m_model;
    int m_at;
    std::vector<ListEntry> m_rows;
};

// Rows removed together, each with its place, in ascending order.
class RemoveCommand : public QUndoCommand
{
public:
    RemoveCommand(MemberListModel *model, QList<int> rows)
        : QUndoCommand(QStringLiteral("удаление"))
        , m_model(model)
        , m_rows(std::move(rows))
    {
        // The entries are copied here because the push that follows runs redo, which takes them
        // out of the list.
        for (const int row : m_rows)
            m_entries.push_back(model->list().entry(at(row)));
    }
    void redo() override
    {
        // Goes from the last row up, so that a removal doesn't shift the places still to come. For
        // rows 2 and 5, 5 goes first; taking 2 first would move the other member to 4.
        for (qsizetype k = m_rows.size(); k-- > 0;)
            m_model->removeEntries(m_rows[k], 1);
    }
    void undo() override
    {
        // Goes in ascending order, the reverse of redo: with 2 back in its place, 5 is again the
        // right place for the second entry.
        for (qsizetype k = 0; k < m_rows.size(); ++k)
            m_model->insertEntries(m_rows[k], {m_entries[at(int(k))]});
    }

private:
    MemberListModel *m_model;
    QList<int> m_rows;
    std::vector<ListEntry> m_entries;
};

bool isNumberColumn(ListColumn column)
{
    // The first part is a range over the enum, so it depends on the order of ListColumn: an input
    // column placed between Force and WorkConditions becomes numeric. Of the columns that are not
    // inputs, all but Governing and Verdict count as numbers.
    return (column >= ListColumn::Force && column <= ListColumn::WorkConditions) ||
        (!isListInput(column) && column != ListColumn::Governing && column != ListColumn::Verdict);
}

} // namespace

MemberListModel::MemberListModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(platform::decimalSeparator().toStdString())
    , m_undo(new QUndoStack(this))
{ }

MemberListModel::~MemberListModel() = default;

int MemberListModel::rowCount(const QModelIndex &parent) const
{
    // One more than the members, for the new row: with 3 members there are 4 rows, and row 3 is
    // the new one. A valid parent gives 0 because the cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_list.size()) + 1;
}

int MemberListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(listColumnCount);
}

bool MemberListModel::isNewRow(int row) const
{
    return row == static_cast<int>(m_list.size());
}

MemberListModel::RowState MemberListModel::rowState(int row) const
{
    // Has to come before the outcome is read, as neither a negative row nor the new row has one in
    // the list.
    if (row < 0 || isNewRow(row))
        return RowState::New;
    const ListOutcome &outcome = m_list.outcome(at(row));
    if (std::holds_alternative<ListRefusal>(outcome))
        return RowState::Refused;
    if (const auto *check = std::get_if<MemberCheck>(&outcome))
        return check->stable() ? RowState::Stable : RowState::Unstable;
    return RowState::Blank;
}

QVariant MemberListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const auto column = static_cast<ListColumn>(index.column());
    const int row = index.row();
    // Answered ahead of the new-row case below, so that the new row reports its state too.
    if (role == StateRole)
        return static_cast<int>(rowState(row));
    if (isNewRow(row))
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(QString()) : QVariant();
    const ListOutcome &outcome = m_list.outcome(at(row));
    const auto *refusal = std::get_if<ListRefusal>(&outcome);
    // True for just the one cell the refusal names; the other cells of that row get the weaker
    // marking.
    const bool offending = refusal && refusal->column == column;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return utf8(m_list.cellText(at(row), column));
    case SortRole: {
        const std::string text = m_list.cellText(at(row), column);
        if (isNumberColumn(column)) {
            // An empty or unreadable cell in a number column gives no value and falls through to
            // its text, so one column can yield both doubles and strings;
            // MemberListProxy::lessThan handles the mix.
            const std::optional<double> value =
                readListNumber(text, m_list.decimalSeparator()).value;
            if (value)
                return *value;
        }
        return utf8(text);
    }
    case Qt::ToolTipRole:
        if (offending || (refusal && column == ListColumn::Verdict))
            return utf8(refusal->text);
        return {};
    case Qt::BackgroundRole: {
        // Translucent, so that the colour shows on a light and a dark palette alike.
        const RowState state = rowState(row);
        // The offending cell lies in a refused row as well, so it is tested first; otherwise it
        // would get the fainter row colour, alpha 60 instead of 150.
        if (offending)
            return QBrush(QColor(220, 30, 30, 150));
        if (state == RowState::Refused)
            return QBrush(QColor(220, 30, 30, 60));
        if (state == RowState::Unstable)
            return QBrush(QColor(240, 150, 0, 80));
        return {};
    }
    case Qt::FontRole: {
        const RowState state = rowState(row);
        if (offending ||
            (column == ListColumn::Verdict &&
             (state == RowState::Refused || state == RowState::Unstable))) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    }
    case Qt::TextAlignmentRole:
        return isNumberColumn(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

QVariant MemberListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return isNewRow(section) ? QStringLiteral("*") : QString::number(section + 1);
    if (section < 0 || section >= columnCount())
        return {};
    return utf8(listHeader(static_cast<ListColumn>(section)));
}

Qt::ItemFlags MemberListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (isListInput(static_cast<ListColumn>(index.column())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool MemberListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() ||
        !isListInput(static_cast<ListColumn>(index.column())))
        return false;
    const auto column = static_cast<ListColumn>(index.column());
    const std::string text = value.toString().toStdString();
    if (isNewRow(index.row())) {
        ListEntry entry;
        entry.cells[static_cast<std::size_t>(column)] =
            enteredListText(column, text, m_list.decimalSeparator());
        // Text that leaves the entry blank adds no member and no undo step, so opening the new
        // row's editor and leaving it empty changes nothing.
        if (entry.blank())
            return false;
        appendRows({entry}, QStringLiteral("ввод"));
        return true;
    }
    const ListEntry before = m_list.entry(at(index.row()));
    ListEntry after = before;
    after.cells[static_cast<std::size_t>(column)] =
        enteredListText(column, text, m_list.decimalSeparator());
    // The stored problem belonged to the text just replaced, so it goes with it.
    after.problems[static_cast<std::size_t>(column)].clear();
    // An edit that changes nothing counts as accepted but pushes no command, which keeps empty
    // steps out of the undo history.
    if (after == before)
        return true;
    m_undo->push(new EditCommand(this, index.row(), before, after));
    return true;
}

void MemberListModel::appendRows(std::vector<ListEntry> rows, const QString &what)
{
    if (rows.empty())
        return;
    m_undo->push(new AppendCommand(this, static_cast<int>(m_list.size()), std::move(rows), what));
}

void MemberListModel::removeRowList(QList<int> rows)
{
    // Drops negative rows, the new row and anything past it, then sorts, since std::unique removes
    // only neighbouring duplicates. With 6 members, 5, 2, 2, 9 becomes 2, 5. RemoveCommand relies
    // on the result being ascending and distinct.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [this](int row) { return row < 0 || row >= int(m_list.size()); }),
               rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return;
    m_undo->push(new RemoveCommand(this, std::move(rows)));
}

// The entries must not be empty, or the announced range would end before it begins; appendRows
// turns an empty list away, and RemoveCommand passes one entry at a time.
void MemberListModel::insertEntries(int at, const std::vector<ListEntry> &entries)
{
    const int count = static_cast<int>(entries.size());
    if (isNewRow(at)) {
        // Members after the last: the new row becomes the first of them, and a new row comes
        // after them, so that a cell being typed in the new row stays where it is.
        beginInsertRows({}, at + 1, at + count);
        m_list.insert(static_cast<std::size_t>(at), entries);
        endInsertRows();
        // Row at was not announced as inserted, yet its cells now belong to a member, so views are
        // told to read it again. With 3 members and 2 added, rows 4 and 5 are announced, row 3 is
        // refreshed, and its header changes from the star to 4.
        Q_EMIT dataChanged(index(at, 0), index(at, columnCount() - 1));
        Q_EMIT headerDataChanged(Qt::Vertical, at, at);
    } else {
        beginInsertRows({}, at, at + count - 1);
        m_list.insert(static_cast<std::size_t>(at), entries);
        endInsertRows();
    }
    Q_EMIT countsChanged();
}

void MemberListModel::removeEntries(int at, int count)
{
    // The range has to hold at least one row and stay within the members; the new row is not in
    // the list and moves up by itself.
    beginRemoveRows({}, at, at + count - 1);
    m_list.remove(static_cast<std::size_t>(at), static_cast<std::size_t>(count));
    endRemoveRows();
    Q_EMIT countsChanged();
}

void MemberListModel::replaceEntry(int row, const ListEntry &entry)
{
    m_list.replace(at(row), entry);
    // The whole row is refreshed, not just the edited cell, because its results, colours and
    // verdict follow from the inputs.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    Q_EMIT countsChanged();
}

QByteArray MemberListModel::csv() const
{
    return QByteArray::fromStdString(
        listCsv(m_list.entries(), m_list.outcomes(), m_list.decimalSeparator()));
}

QString MemberListModel::html(const QString &caption) const
{
    return utf8(listHtml(m_list.entries(), m_list.outcomes(), m_list.decimalSeparator(),
                         caption.toStdString()));
}

MemberListProxy::MemberListProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(MemberListModel::SortRole);
}

void MemberListProxy::setOnlyFailing(bool only)
{
    // Set before invalidateFilter, which runs filterAcceptsRow again and reads the flag there.
    m_onlyFailing = only;
    invalidateFilter();
}

bool MemberListProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto *model = static_cast<const MemberListModel *>(sourceModel());
    // The new row stays last whichever way the column is sorted.
    const bool descending = sortOrder() == Qt::DescendingOrder;
    // Qt reverses the comparison for a descending sort, so the new row must then count as the
    // smallest to come out last. Ascending, a member is less than the new row; descending, the new
    // row is less than a member. Comparing the row with itself gives false, as a strict order
    // requires.
    if (model->isNewRow(left.row()) || model->isNewRow(right.row()))
        return model->isNewRow(right.row()) != descending && left.row() != right.row();
    const QVariant a = left.data(MemberListModel::SortRole);
    const QVariant b = right.data(MemberListModel::SortRole);
    // An empty cell (a refused row's results) stays after the others either way, as in a
    // spreadsheet.
    const bool emptyA = a.typeId() != QMetaType::Double && a.toString().isEmpty();
    const bool emptyB = b.typeId() != QMetaType::Double && b.toString().isEmpty();
    // The same reversal as for the new row: an empty cell counts as greater when ascending and as
    // less when descending.
    if (emptyA != emptyB)
        return emptyB != descending;
    const bool numberA = a.typeId() == QMetaType::Double;
    const bool numberB = b.typeId() == QMetaType::Double;
    if (numberA != numberB)
        return numberA; // numbers before texts
    if (numberA)
        return a.toDouble() < b.toDouble();
    const int order = QString::localeAwareCompare(a.toString(), b.toString());
    // Equal texts fall back to the source row, which gives them a definite order.
    return order != 0 ? order < 0 : left.row() < right.row();
}

bool MemberListProxy::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    if (!m_onlyFailing)
        return true;
    const auto *model = static_cast<const MemberListModel *>(sourceModel());
    const MemberListModel::RowState state = model->rowState(row);
    // New and Blank rows match neither state, so the filter hides the typing row as well as
    // unfilled members.
    return state == MemberListModel::RowState::Unstable ||
        state == MemberListModel::RowState::Refused;
}

} // namespace vornel
