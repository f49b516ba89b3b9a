// SPDX-License-Identifier: MIT
#include "windows/journalwindow.h"

#include "platform/clipboard.h"
#include "windows/journalmodel.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace vornel {

namespace {

QAction *addViewAction(QTableView *view, const char *name, const QString &text,
                       QKeySequence::StandardKey key)
{
    auto *action = new QAction(text, view);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    view->addAction(action);
    return action;
}

} // namespace

JournalWindow::JournalWindow(JournalModel *model, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(model)
    , m_view(new QTableView(this))
{
    setObjectName(QStringLiteral("JournalWindow"));
    setWindowTitle(QStringLiteral("Журнал расчётов"));

    m_view->setObjectName(QStringLiteral("journalTable"));
    m_view->setAccessibleName(QStringLiteral("Журнал расчётов"));
    m_view->setModel(model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    m_view->verticalHeader()->hide();
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(JournalModel::Line, QHeaderView::Stretch);
    header->setHighlightSections(false);

    QAction *copy =
        addViewAction(m_view, "journalCopy", QStringLiteral("Копировать"), QKeySequence::Copy);
    QAction *selectAll = addViewAction(m_view, "journalSelectAll", QStringLiteral("Выделить всё"),
                                       QKeySequence::SelectAll);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &JournalWindow::copySelection);
    connect(selectAll, &QAction::triggered, m_view, &QTableView::selectAll);
    // Stays enabled without a selection: the table's own Ctrl+C, which would copy the current
    // cell alone, must never take over.
    // The newest row comes into sight.
    connect(model, &QAbstractItemModel::rowsInserted, m_view, [this] { m_view->scrollToBottom(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // Room for a dozen rows and the short columns with most of a line beside them.
    const QFontMetrics metrics(m_view->font());
    resize(metrics.averageCharWidth() * 130, metrics.height() * 18);
}

void JournalWindow::copySelection()
{
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    platform::setClipboardTextAndHtml(m_model->plainText(rows), m_model->html(rows));
}

} // namespace vornel
