// SPDX-License-Identifier: MIT
#include "windows/formlist.h"

#include "core/linewriter.h"
#include "core/listreading.h"
#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "windows/listfiles.h"
#include "windows/memberlistmodel.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace vornel {

namespace {

// Runs the window in which a list of members is typed, pasted, opened, saved and copied. The table
// shows the model through a sorting and filtering proxy, so a row taken from the view goes through
// mapToSource before it reaches the model, and an appended row goes through mapFromSource before
// the view can select it. Pasted text and opened files meet in addReading, which either refuses
// the whole reading or appends its rows in one call. Undo and redo go straight to the model's undo
// stack, and the counts are rewritten on the model's signal.
const QString title = QStringLiteral("Список элементов");

QString utf8(std::string_view text)
{
    // A string_view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The table: Enter after typing a cell moves down, as in a spreadsheet; Tab after the last input
// goes on to the first of the next row.
class ListView : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    // Qt's delegate commits the typed value before this call, so the model may already have
    // re-sorted when it runs. Enter arrives as SubmitModelCache and Tab as EditNextItem; other
    // hints, and Tab in the other columns, are left to the base.
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        const QModelIndex current = currentIndex();
        if (hint == QAbstractItemDelegate::SubmitModelCache) {
            QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
            moveDown(current);
            return;
        }
        if (hint == QAbstractItemDelegate::EditNextItem &&
            current.column() == static_cast<int>(ListColumn::TypeY)) {
            // NoHint makes the base close the editor without choosing a next cell itself, so the
            // move below is the only one.
            QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
            // The row may have moved (a new member sorts into its place): the next one is found
            // after the edit, under the row the edit left current.
            const QModelIndex next = model()->index(currentIndex().row() + 1, 0);
            // Below the last row index() gives an invalid index, and the current cell then stays
            // where it is.
            if (next.isValid()) {
                setCurrentIndex(next);
                edit(next);
            }
            return;
        }
        QTableView::closeEditor(editor, hint);
    }

private:
    void moveDown(const QModelIndex &from)
    {
        // The row is read after the edit and only the column comes from the cell that was edited.
        // If the edit sorts row 4 up to row 1, the cursor goes to row 2 and not to row 5. The old
        // place serves when the edit left no current cell.
        const QModelIndex current = currentIndex().isValid() ? currentIndex() : from;
        const QModelIndex below = model()->index(current.row() + 1, from.column());
        if (below.isValid())
            setCurrentIndex(below);
    }
};

// The action is added to the owner as well as to the menu, so the window itself holds its
// shortcuts. An empty key list gives an action without a shortcut.
QAction *menuItem(QMenu *menu, QWidget *owner, const char *name, const QString &text,
                  const QList<QKeySequence> &keys)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    owner->addAction(action);
    return action;
}

// Starting widths of the columns, in characters: the inputs as a member's numbers are typed, the
// verdict for its words; the user widens a column by its header.
constexpr int columnChars[] = {8, 16, 9, 8, 8, 8, 7, 7, 8, 5, 6, 6, 7, 7, 7, 7, 6, 8, 7, 30};
// The array takes its length from its initialisers, so a column added without a width stops the
// build instead of sending the constructor's loop past the end.
static_assert(std::size(columnChars) == listColumnCount);

} // namespace

// The widgets and the proxy are created with the window as parent and are deleted with it. The
// model is the caller's and is only pointed to.
FormList::FormList(MemberListModel *model, QWidget *parent)
    : QMainWindow(parent)
    , m_model(model)
    , m_proxy(new MemberListProxy(this))
    , m_view(new ListView(this))
    , m_counts(new QLabel(this))
    , m_notes(new QLabel(this))
    , m_filter(new QCheckBox(QStringLiteral("Только не обеспеченные и отказы"), this))
{
    setObjectName(QStringLiteral("FormList"));
    setWindowTitle(title);

    m_proxy->setSourceModel(model);
    m_view->setObjectName(QStringLiteral("listTable"));
    m_view->setAccessibleName(title);
    m_view->setModel(m_proxy);
    // Cells are selected, not whole rows, so one row can appear in the selection several times;
    // removeSelection works from these cells.
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_view->setSortingEnabled(true);
    // Enabling sorting makes Qt sort at once by the header's current section, so this has to come
    // after it: column -1 gives the source order back.
    m_view->sortByColumn(-1, Qt::AscendingOrder); // in the order the rows came in
    m_view->setWordWrap(false);
    // Only the table's own key presses pass through eventFilter, since an open editor is a
    // separate widget.
    m_view->installEventFilter(this);
    const QFontMetrics metrics(m_view->font());
    for (std::size_t k = 0; k < listColumnCount; ++k) {
        const int header = metrics.horizontalAdvance(utf8(listHeader(ListColumn(k)))) + 24;
        // The wider of header and content wins. With an average character of 7 pixels, a column of
        // 16 characters needs 7 * 16 + 12 = 124, which beats a header of 90 + 24 = 114. The widths
        // are set after setModel, because the header has no sections before that.
        m_view->setColumnWidth(int(k),
                               std::max(header, metrics.averageCharWidth() * columnChars[k] + 12));
    }
    m_view->horizontalHeader()->setStretchLastSection(true);

    m_counts->setObjectName(QStringLiteral("countsLabel"));
    m_notes->setObjectName(QStringLiteral("notesLabel"));
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notes->hide();
    m_filter->setObjectName(QStringLiteral("filterCheck"));

    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    auto *top = new QHBoxLayout;
    top->addWidget(m_counts, 1);
    top->addWidget(m_filter);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_notes);
    setCentralWidget(client);

    QMenu *file = menuBar()->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("listFileMenu"));
    connect(menuItem(file, this, "listOpen", QStringLiteral("Открыть…"), {QKeySequence::Open}),
            &QAction::triggered, this, &FormList::open);
    connect(menuItem(file, this, "listSave", QStringLiteral("Сохранить…"), {QKeySequence::Save}),
            &QAction::triggered, this, &FormList::save);
    file->addSeparator();
    connect(menuItem(file, this, "listClose", QStringLiteral("Закрыть"),
                     {QKeySequence(Qt::CTRL | Qt::Key_Q)}),
            &QAction::triggered, this, &QWidget::close);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("Правка"));
    edit->setObjectName(QStringLiteral("listEditMenu"));
    QUndoStack *undo = model->undoStack();
    QAction *undoAction =
        menuItem(edit, this, "listUndo", QStringLiteral("Отменить"), {QKeySequence::Undo});
    QAction *redoAction = menuItem(
        edit, this, "listRedo", QStringLiteral("Вернуть"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    // From here the two actions follow the stack, whose signals come only when its state changes.
    connect(undoAction, &QAction::triggered, undo, &QUndoStack::undo);
    connect(redoAction, &QAction::triggered, undo, &QUndoStack::redo);
    connect(undo, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(undo, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    edit->addSeparator();
    connect(
        menuItem(edit, this, "listPaste", QStringLiteral("Вставить строки"), {QKeySequence::Paste}),
        &QAction::triggered, this, &FormList::paste);
    connect(menuItem(edit, this, "listRemove", QStringLiteral("Удалить строки"),
                     {QKeySequence(Qt::Key_Delete)}),
            &QAction::triggered, this, &FormList::removeSelection);
    edit->addSeparator();
    connect(menuItem(edit, this, "listCopyLine", QStringLiteral("Копировать с выводом"),
                     {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}),
            &QAction::triggered, this, &FormList::copyLine);
    // With no current row this passes -1, which requestMember ignores.
    connect(menuItem(edit, this, "listOpenMember", QStringLiteral("Открыть в проверке"), {}),
            &QAction::triggered, this, [this] { requestMember(currentSourceRow()); });

    QMenu *help = menuBar()->addMenu(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("listHelpMenu"));
    connect(menuItem(help, this, "listHelp", QStringLiteral("Помощь"), {QKeySequence(Qt::Key_F1)}),
            &QAction::triggered, this, &FormList::helpRequested);
    connect(menuItem(help, this, "listAbout", QStringLiteral("О программе"), {}),
            &QAction::triggered, this, &FormList::aboutRequested);

    connect(m_filter, &QCheckBox::toggled, m_proxy, &MemberListProxy::setOnlyFailing);
    connect(model, &MemberListModel::countsChanged, this, &FormList::updateCounts);
    // A double click on an input already opens its editor through the edit triggers, so only
    // result columns ask for the member.
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!isListInput(static_cast<ListColumn>(index.column())))
            requestMember(m_proxy->mapToSource(index).row());
    });
    // The signal connected above has not fired yet, so the label and the window title get their
    // first text here.
    updateCounts();

    resize(metrics.averageCharWidth() * 190, metrics.lineSpacing() * 30);
}

// Returning true keeps a handled Enter from the view; other events go on to the base.
bool FormList::eventFilter(QObject *watched, QEvent *event)
{
    // The view's own keys; an open editor takes its keys itself.
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QModelIndex current = m_view->currentIndex();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier && current.isValid()) {
            // On a result Enter opens the member in Form5; on an input it moves down.
            if (!isListInput(static_cast<ListColumn>(current.column()))) {
                requestMember(m_proxy->mapToSource(current).row());
            } else {
                // The step is made in the proxy's rows, so it follows the order on the screen,
                // sorted or filtered. On the last row the key is still taken, but nothing moves.
                const QModelIndex below = m_proxy->index(current.row() + 1, current.column());
                if (below.isValid())
                    m_view->setCurrentIndex(below);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The base decides first, and a close that was not accepted emits nothing.
void FormList::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

void FormList::updateCounts()
{
    const QString counts = utf8(listCountsText(m_model->list().counts()));
    m_counts->setText(counts);
    // The title is built anew from the constant each time, so counts do not pile up in it.
    setWindowTitle(title + QStringLiteral(" — ") + counts);
}

// Each call replaces the notes shown before, and an empty list hides the label so that it takes no
// room.
void FormList::showNotes(const QStringList &notes)
{
    m_notes->setText(notes.join(u'\n'));
    m_notes->setVisible(!notes.isEmpty());
}

void FormList::addReading(const ListReading &reading, const QString &what)
{
    if (!reading.refusal.empty()) {
        // Notes of an earlier reading are cleared, or they would stand under the table as if they
        // belonged to the refused one.
        showNotes({});
        platform::showWarningBox(this,
                                 utf8(reading.refusal) + QStringLiteral("\n\nСписок не изменён."),
                                 QStringLiteral("Строки не добавлены"));
        return;
    }
    QStringList notes;
    const int added = static_cast<int>(reading.rows.size());
    notes << (QStringLiteral("Добавлено: ") +
              utf8(russianCount(reading.rows.size(), "строка", "строки", "строк")) +
              QStringLiteral(" (") + what + QStringLiteral("; Ctrl+Z отменяет)"));
    for (const std::string &note : reading.notes)
        notes << utf8(note);
    // Read before the append, when the size is still the source row that the first new member will
    // get: with 12 members in the list, that is row 12, counted from zero.
    const int first = static_cast<int>(m_model->list().size());
    m_model->appendRows(reading.rows, what);
    showNotes(notes);
    // A reading without rows still shows its notes, but the current cell is left alone.
    if (added > 0) {
        const QModelIndex start = m_proxy->mapFromSource(m_model->index(first, 0));
        // The index is invalid when the filter hides the first added row; the rows are in the list
        // all the same.
        if (start.isValid()) {
            m_view->setCurrentIndex(start);
            m_view->scrollTo(start);
        }
    }
}

void FormList::paste()
{
    const QString text = platform::clipboardText();
    if (text.isEmpty()) {
        showNotes({QStringLiteral("В буфере обмена нет текста: скопируйте ячейки таблицы")});
        return;
    }
    addReading(readListPaste(text.toStdString(), m_model->list().decimalSeparator(),
                             m_model->list().size()),
               QStringLiteral("вставка"));
}

void FormList::open()
{
    // Without a reading, both the list and the notes stay as they were.
    if (const std::optional<ListReading> reading = openListFile(this, m_model->list()))
        addReading(*reading, QStringLiteral("открытие файла"));
}

void FormList::save()
{
    saveListAs(this, *m_model);
}

void FormList::addMember(const ListEntry &entry)
{
    // As in addReading, the row number is taken before the append, and a member hidden by the
    // filter is added but not made current.
    const int row = static_cast<int>(m_model->list().size());
    m_model->appendRows({entry}, QStringLiteral("из проверки"));
    const QModelIndex index = m_proxy->mapFromSource(m_model->index(row, 0));
    if (index.isValid()) {
        m_view->setCurrentIndex(index);
        m_view->scrollTo(index);
    }
}

// Gives a row of the model, not of the view, or -1 when no cell is current. Callers must test for
// -1 before turning it into a list index.
int FormList::currentSourceRow() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_proxy->mapToSource(current).row() : -1;
}

void FormList::removeSelection()
{
    // All rows are mapped to the model before anything is removed, because a removal would shift
    // the view's rows. Three selected cells of one row put its number in the list three times.
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes())
        rows << m_proxy->mapToSource(index).row();
    // With nothing selected, the current row is taken instead.
    if (rows.isEmpty() && currentSourceRow() >= 0)
        rows << currentSourceRow();
    m_model->removeRowList(rows);
}

void FormList::copyLine()
{
    const int row = currentSourceRow();
    // The empty row for typing is no member yet, so this test comes before its outcome is asked
    // for.
    if (row < 0 || m_model->isNewRow(row))
        return;
    const MemberList &list = m_model->list();
    const ListOutcome &outcome = list.outcome(static_cast<std::size_t>(row));
    // get_if gives null when the outcome is not a finished check, and then the clipboard keeps
    // what it had.
    const auto *check = std::get_if<MemberCheck>(&outcome);
    if (!check) {
        // The number counts from 1 in the model's order, so under sorting it can differ from the
        // position on the screen.
        showNotes({QStringLiteral("Строка %1 не проверена: копировать нечего").arg(row + 1)});
        return;
    }
    const std::string_view separator = list.decimalSeparator();
    // Both forms are written from the same check with the same separator, so they carry the same
    // numbers.
    platform::setClipboardTextAndHtml(
        utf8(memberCheckLine(*check, separator)),
        utf8(htmlClipboardDocument(memberCheckLine(*check, separator, LineMarkup::Html))));
}

// Enter, a double click and the menu item all end here, so the tests for no row and for the empty
// last row stand in one place.
void FormList::requestMember(int sourceRow)
{
    if (sourceRow < 0 || m_model->isNewRow(sourceRow))
        return;
    Q_EMIT memberRequested(m_model->list().entry(static_cast<std::size_t>(sourceRow)));
}

} // namespace vornel
