// SPDX-License-Identifier: MIT
#pragma once

// The member list (core/memberlist.h) as a Qt table model: the model only maps the core's texts
// and states to roles. Below the members stands one row more, empty, in which a new member is
// typed; typing there makes it a member.
//
// Every change goes through the model's undo stack, one step for each: an edited cell, the rows
// a paste or an opened file added, the rows removed together. A row is checked again when one of
// its cells changes, and no other row is.
//
// Roles: the display text of every cell; the edit text of the inputs; SortRole (a number where
// the cell holds one, else its text); StateRole (RowState); a background for a row that does not
// hold (k > 1) and for a refused one, and a stronger one with bold type for the cell to correct,
// its reason as the tool tip. The verdict says the same in words, which read in any palette and
// in print.

#include "core/memberlist.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>

class QUndoStack;

namespace vornel {

class MemberListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role { SortRole = Qt::UserRole, StateRole };
    enum class RowState { New, Blank, Stable, Unstable, Refused };

    // A list in the user's decimal separator.
    explicit MemberListModel(QObject *parent = nullptr);
    ~MemberListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Types the text into an input cell, as one step that Ctrl+Z takes back.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    [[nodiscard]] const MemberList &list() const { return m_list; }
    [[nodiscard]] QUndoStack *undoStack() const { return m_undo; }
    [[nodiscard]] RowState rowState(int row) const;
    // The row in which a new member is typed: the last.
    [[nodiscard]] bool isNewRow(int row) const;

    // Adds `rows` after the last member, as one step named `what` («вставка», «открытие»).
    void appendRows(std::vector<ListEntry> rows, const QString &what);
    // Removes the members `rows` (in any order; the new row is not one), as one step.
    void removeRowList(QList<int> rows);

    // The members as the files write them: the list's CSV and HTML.
    [[nodiscard]] QByteArray csv() const;
    [[nodiscard]] QString html(const QString &caption) const;

    // What undo commands do, without a step of their own.
    void insertEntries(int at, const std::vector<ListEntry> &entries);
    void removeEntries(int at, int count);
    void replaceEntry(int row, const ListEntry &entry);

Q_SIGNALS:
    // The counts of the list (core's ListCounts) may have changed.
    void countsChanged();

private:
    MemberList m_list;
    QUndoStack *m_undo;
};

// The list as the window shows it: sorted by any column, the new row always last, and, with the
// filter on, only the members that do not hold or are refused.
class MemberListProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit MemberListProxy(QObject *parent = nullptr);
    void setOnlyFailing(bool only);
    [[nodiscard]] bool onlyFailing() const { return m_onlyFailing; }

protected:
    [[nodiscard]] bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    [[nodiscard]] bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    bool m_onlyFailing = false;
};

} // namespace vornel
