// SPDX-License-Identifier: MIT
#include "platform/formbuilder.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolTip>
#include <QWidget>
#include <cmath>

namespace vornel::platform {

int twipsToPixels(int twips, const QWidget *reference)
{
    const int dpi = reference ? reference->logicalDpiY() : 96;
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QSize twipsToSize(int width, int height, const QWidget *reference)
{
    return {twipsToPixels(width, reference), twipsToPixels(height, reference)};
}

QFont designFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(9.75);
    return font;
}

namespace {

// A horizontal rule drawn in the palette's text colour, so it shows as plainly as the letter it
// stands over under a light and a dark palette alike (a plain QFrame line takes whatever colour
// the style gives frames, faint under some dark themes).
class RuleLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, width(), 1), palette().color(foregroundRole()));
    }
};

// A push button whose keyboard focus always shows. Some styles draw the default button's frame
// and the focus frame alike, so "Расчет", the default button of its window, looked the same
// with and without the focus; this one adds the style's own focus frame inside it.
class CommandButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus() || !isDefault())
            return;
        QStyleOptionButton button;
        initStyleOption(&button);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
        focus.backgroundColor = palette().color(QPalette::Button);
        QStylePainter painter(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
};

// A single-line field. Drawn flat, it shows the keyboard focus by the style's focus frame: a flat
// read-only field has no caret to show it by.
class TextField : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLineEdit::paintEvent(event);
        if (hasFrame() || !hasFocus())
            return;
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = palette().color(QPalette::Base);
        QStylePainter painter(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
};

// The drop-down list with an editable text.
class EditableList : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

// A label that is a mark of another label, a subscript. A mark is part of its label's name for a
// screen reader (the window names the whole symbol, "λ̄" or "mef", on the label), so the mark
// itself is not announced.
class MarkLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
};

constexpr char markProperty[] = "vornelMarkOfALabel";

class MarkAccessible : public QAccessibleWidget
{
public:
    explicit MarkAccessible(QWidget *mark)
        : QAccessibleWidget(mark, QAccessible::StaticText)
    { }
    QAccessible::State state() const override
    {
        QAccessible::State hidden = QAccessibleWidget::state();
        hidden.invisible = true;
        return hidden;
    }
};

// An editable list is announced by its name, what it is for, and its text as its value. Qt on
// Linux names a combo box by the item it shows, which says what was chosen but not what the list
// is for; a list without a name of its own still goes by that item.
class EditableListAccessible : public QAccessibleWidget
{
public:
    explicit EditableListAccessible(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    { }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value ||
            (kind == QAccessible::Name && combo()->accessibleName().isEmpty()))
            return combo()->currentText();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }
    void doAction(const QString &action) override
    {
        if (action == showMenuAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

// Shows a control's tip when the pointer rests on it, as a tool tip does, without making it the
// control's tool tip: a screen reader takes a tool tip for the description, and the tip of a
// control without a caption is its name already.
class HoverTip : public QObject
{
public:
    HoverTip(const QString &tip, QWidget *control)
        : QObject(control)
        , m_tip(tip)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_tip,
                           static_cast<QWidget *>(watched));
        return true;
    }

private:
    QString m_tip;
};

// Asked with the most derived class first: Qt's own interfaces answer for Qt's classes, so the
// controls answered for here have classes of their own.
QAccessibleInterface *controlAccessible(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (widget->property(markProperty).toBool())
        return new MarkAccessible(widget);
    if (className == QLatin1String(EditableList::staticMetaObject.className()))
        return new EditableListAccessible(static_cast<QComboBox *>(widget));
    return nullptr;
}

QWidget *createControl(const ControlEntry &entry, QWidget *parent)
{
    const QString text = entry.text ? QString::fromUtf8(entry.text) : QString();
    switch (entry.kind) {
    case ControlKind::Frame:
        return new QGroupBox(text, parent);
    case ControlKind::Label:
        if (entry.belongsTo)
            return new MarkLabel(text, parent);
        return new QLabel(text, parent);
    case ControlKind::TextField: {
        auto *edit = new TextField(parent);
        edit->setText(text);
        return edit;
    }
    case ControlKind::ComboBox: {
        auto *combo = new EditableList(parent);
        combo->setEditable(true);
        return combo;
    }
    case ControlKind::Button:
        return new CommandButton(text, parent);
    case ControlKind::Line:
        return new RuleLine(parent);
    case ControlKind::Picture:
        return new QLabel(parent);
    }
    return nullptr;
}

} // namespace

QHash<QString, QWidget *> buildControls(QWidget *client, std::span<const ControlEntry> controls)
{
    static const bool accessibleControls = [] {
        QAccessible::installFactory(controlAccessible);
        return true;
    }();
    Q_UNUSED(accessibleControls)
    QHash<QString, QWidget *> built;
    for (const ControlEntry &entry : controls) {
        QWidget *parent = entry.parent ? built.value(QString::fromLatin1(entry.parent)) : client;
        Q_ASSERT(parent);
        QWidget *control = createControl(entry, parent);
        control->setObjectName(QString::fromLatin1(entry.name));
        control->setFont(designFont());
        // A line is one pixel thick at its top edge, however tall its entry is.
        const int height =
            entry.kind == ControlKind::Line ? 1 : twipsToPixels(entry.height, client);
        control->setGeometry(twipsToPixels(entry.left, client), twipsToPixels(entry.top, client),
                             twipsToPixels(entry.width, client), height);
        if (entry.belongsTo)
            control->setProperty(markProperty, true);
        // A control is named by the caption it shows, and its tip describes it; one that shows
        // no caption, a field, is named by its tip.
        if (entry.toolTip) {
            const QString tip = QString::fromUtf8(entry.toolTip);
            if (entry.text) {
                control->setToolTip(tip);
                control->setAccessibleDescription(tip);
            } else {
                new HoverTip(tip, control);
                control->setAccessibleName(tip);
            }
        }
        built.insert(control->objectName(), control);
    }
    return built;
}

void missingControl(const char *name)
{
    qFatal("the window's control table has no control %s of the kind its code uses", name);
}

namespace {

class ChoiceByLetter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Space still opens the list, and a shortcut's letter is no choice.
        if (text.size() != 1 || !text.front().isLetterOrNumber() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        auto *list = static_cast<QComboBox *>(watched);
        for (int index = 0; index < list->count(); ++index) {
            if (list->itemText(index).startsWith(text, Qt::CaseInsensitive)) {
                list->setCurrentIndex(index);
                break;
            }
        }
        return true;
    }
};

} // namespace

void makeChoiceList(QComboBox *list)
{
    list->setEditable(false);
    list->installEventFilter(new ChoiceByLetter(list));
}

} // namespace vornel::platform

#include "formbuilder.moc"
