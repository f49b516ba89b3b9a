// SPDX-License-Identifier: MIT
#include "windows/journalwindow.h"

#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "windows/journalmodel.h"
#include "windows/journalsave.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace vornel {

namespace {

// Shows the journal model in a read-only table and lets the user copy selected rows or save all of
// them. The constructor wires everything: the actions lead to copySelection and save, which
// collect row numbers, have the model write them out and pass the result to the platform's
// clipboard or file functions. The window itself holds no journal data.
const QString title = QStringLiteral("Журнал расчётов");

QAction *addViewAction(QTableView *view, const char *name, const QString &text,
                       const QKeySequence &key)
{
    auto *action = new QAction(text, view);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    view->addAction(action);
    return action;
}

QAction *separatorIn(QWidget *parent)
{
    auto *separator = new QAction(parent);
    separator->setSeparator(true);
    return separator;
}

// The journal's size in its font: room for a dozen rows and the short columns with most of a
// line beside them; it is made no narrower to open beside another window, so that every column
// shows, and no lower than ten rows.
constexpr int columnsWidthInChars = 130;
constexpr int openingHeightInLines = 18;
constexpr int leastHeightInLines = 10;

} // namespace

JournalWindow::JournalWindow(JournalModel *model, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_view(new QTableView(this))
{
    setObjectName(QStringLiteral("JournalWindow"));
    setWindowTitle(title);

    m_view->setObjectName(QStringLiteral("journalTable"));
    m_view->setAccessibleName(title);
    m_view->setModel(model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    m_view->verticalHeader()->hide();
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(static_cast<int>(JournalColumn::Line), QHeaderView::Stretch);
    header->setHighlightSections(false);
    // A header gives each quantity of its column a line of its own; some styles (Adwaita) make
    // the header one line high whatever its texts hold.
    qsizetype lines = 1;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString text = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        lines = std::max(lines, text.count(u'\n') + 1);
    }
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    header->setMinimumHeight(QFontMetrics(header->font()).lineSpacing() * static_cast<int>(lines) +
                             2 * margin + 2);

    // The member's mark is typed in its cell: a double click on it opens it, as F2 does the
    // current row's wherever the current cell is.
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked);
    QAction *editMember = addViewAction(
        m_view, "journalEditMember", QStringLiteral("Изменить элемент"), QKeySequence(Qt::Key_F2));

    // Copy stays enabled without a selection: the table's own Ctrl+C, which would copy the
    // current cell alone, must never take over.
    QAction *copy =
        addViewAction(m_view, "journalCopy", QStringLiteral("Копировать"), QKeySequence::Copy);
    QAction *selectAll = addViewAction(m_view, "journalSelectAll", QStringLiteral("Выделить всё"),
                                       QKeySequence::SelectAll);
    QAction *remove = addViewAction(m_view, "journalDelete", QStringLiteral("Удалить строки"),
                                    QKeySequence(Qt::Key_Delete));
    m_view->addAction(separatorIn(m_view));
    auto *saveAction = new QAction(QStringLiteral("Сохранить…"), this);
    saveAction->setObjectName(QStringLiteral("journalSave"));
    saveAction->setShortcut(QKeySequence::Save);
    m_view->addAction(saveAction);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_undo = new QAction(QStringLiteral("Отменить удаление"), this);
    m_undo->setObjectName(QStringLiteral("journalUndo"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_undo->setEnabled(false);
    auto *clear = new QAction(QStringLiteral("Очистить журнал…"), this);
    clear->setObjectName(QStringLiteral("journalClear"));
    connect(copy, &QAction::triggered, this, &JournalWindow::copySelection);
    connect(selectAll, &QAction::triggered, m_view, &QTableView::selectAll);
    connect(remove, &QAction::triggered, this, &JournalWindow::removeSelection);
    connect(editMember, &QAction::triggered, this, [this] {
        const QModelIndex current = m_view->currentIndex();
        if (current.isValid())
            m_view->edit(current.siblingAtColumn(static_cast<int>(JournalColumn::Member)));
    });
    connect(saveAction, &QAction::triggered, this, &JournalWindow::save);
    connect(m_undo, &QAction::triggered, this, &JournalWindow::undoRemoval);
    connect(clear, &QAction::triggered, this, &JournalWindow::clear);
    connect(model, &JournalModel::removalsChanged, m_undo,
            [this] { m_undo->setEnabled(m_model->canUndoRemoval()); });
    // The newest row comes into sight.
    connect(model, &QAbstractItemModel::rowsInserted, m_view, [this] { m_view->scrollToBottom(); });

    QMenu *file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->setObjectName(QStringLiteral("journalFileMenu"));
    file->addAction(saveAction);
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    edit->setObjectName(QStringLiteral("journalEditMenu"));
    edit->addAction(m_undo);
    edit->addSeparator();
    edit->addActions({copy, selectAll});
    edit->addSeparator();
    edit->addAction(editMember);
    edit->addSeparator();
    edit->addActions({remove, clear});
    setCentralWidget(m_view);

    const QFontMetrics metrics(m_view->font());
    resize(metrics.averageCharWidth() * columnsWidthInChars,
           metrics.height() * openingHeightInLines);
}

QSize JournalWindow::smallestUsefulSize() const
{
    const QFontMetrics metrics(m_view->font());
    return {metrics.averageCharWidth() * columnsWidthInChars,
            metrics.height() * leastHeightInLines};
}

void JournalWindow::copySelection()
{
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        rows << index.row();
    // Leaves the clipboard as it was.
    if (rows.isEmpty())
        return;
    // The selection model doesn't promise table order; rows picked as 4, 1, 2 are copied as 1, 2,
    // 4.
    std::sort(rows.begin(), rows.end());
    platform::setClipboardTextAndHtml(m_model->plainText(rows), m_model->html(rows));
}

void JournalWindow::removeSelection()
{
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedRows())
        rows << index.row();
    m_model->removeRowList(rows);
}

void JournalWindow::undoRemoval()
{
    const QList<int> restored = m_model->undoRemoval();
    if (restored.isEmpty())
        return;
    // The rows brought back are the selection, in sight, so a second Del takes them again.
    m_view->clearSelection();
    for (const int row : restored) {
        m_view->selectionModel()->select(m_model->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    m_view->scrollTo(m_model->index(restored.constFirst(), 0));
}

void JournalWindow::clear()
{
    if (m_model->rowCount() == 0)
        return;
    const bool goAhead = platform::askToGoAhead(
        this,
        QStringLiteral("Удалить из журнала все строки (%1)? Вернуть их можно командой «Правка» → "
                       "«Отменить удаление» (Ctrl+Z), пока программа открыта.")
            .arg(m_model->rowCount()),
        QStringLiteral("Очистить журнал"), QStringLiteral("Очистить"));
    if (goAhead)
        m_model->removeRowList(m_model->allRows());
}

void JournalWindow::save()
{
    saveJournalAs(this, *m_model);
}

} // namespace vornel
