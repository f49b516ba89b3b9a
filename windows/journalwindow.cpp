// SPDX-License-Identifier: MIT
#include "windows/journalwindow.h"

#include "platform/clipboard.h"
#include "platform/filesave.h"
#include "platform/messagebox.h"
#include "windows/journalmodel.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QTableView>
#include <algorithm>

namespace vornel {

namespace {

const QString title = QStringLiteral("Журнал расчётов");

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

// The kinds of file the journal is saved as, in the order the dialog offers them.
enum SavedKind { Html, Csv };
const QList<platform::FileKind> savedKinds {
    {QStringLiteral("Таблица HTML"), QStringLiteral("html")},
    {QStringLiteral("Таблица CSV"), QStringLiteral("csv")},
};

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
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    m_view->verticalHeader()->hide();
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(static_cast<int>(JournalColumn::Line), QHeaderView::Stretch);
    header->setHighlightSections(false);

    // Copy stays enabled without a selection: the table's own Ctrl+C, which would copy the
    // current cell alone, must never take over.
    QAction *copy =
        addViewAction(m_view, "journalCopy", QStringLiteral("Копировать"), QKeySequence::Copy);
    QAction *selectAll = addViewAction(m_view, "journalSelectAll", QStringLiteral("Выделить всё"),
                                       QKeySequence::SelectAll);
    auto *separator = new QAction(m_view);
    separator->setSeparator(true);
    m_view->addAction(separator);
    auto *saveAction = new QAction(QStringLiteral("Сохранить…"), this);
    saveAction->setObjectName(QStringLiteral("journalSave"));
    saveAction->setShortcut(QKeySequence::Save);
    m_view->addAction(saveAction);
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &JournalWindow::copySelection);
    connect(selectAll, &QAction::triggered, m_view, &QTableView::selectAll);
    connect(saveAction, &QAction::triggered, this, &JournalWindow::save);
    // The newest row comes into sight.
    connect(model, &QAbstractItemModel::rowsInserted, m_view, [this] { m_view->scrollToBottom(); });

    QMenu *file = menuBar()->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("journalFileMenu"));
    file->addAction(saveAction);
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
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    platform::setClipboardTextAndHtml(m_model->plainText(rows), m_model->html(rows));
}

void JournalWindow::save()
{
    const std::optional<platform::SaveChoice> choice =
        platform::askSaveFile(this, QStringLiteral("Сохранить журнал"), title, savedKinds);
    if (!choice)
        return;
    const QList<int> rows = m_model->allRows();
    const QByteArray contents =
        choice->kind == Csv ? m_model->csv(rows) : m_model->html(rows).toUtf8();
    if (const std::optional<QString> reason = platform::writeWholeFile(choice->path, contents)) {
        platform::showWarningBox(this,
                                 QStringLiteral("Журнал не сохранён в файл «%1»: %2.\n\nСтроки "
                                                "журнала остались в окне; сохраните их в другой "
                                                "файл или папку.")
                                     .arg(QDir::toNativeSeparators(choice->path), *reason),
                                 QStringLiteral("Журнал не сохранён"));
    }
}

} // namespace vornel
