// SPDX-License-Identifier: MIT
#include "platform/formbuilder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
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

QWidget *createControl(const ControlEntry &entry, QWidget *parent)
{
    const QString text = entry.text ? QString::fromUtf8(entry.text) : QString();
    switch (entry.kind) {
    case ControlKind::Frame:
        return new QGroupBox(text, parent);
    case ControlKind::Label:
        return new QLabel(text, parent);
    case ControlKind::TextField: {
        auto *edit = new QLineEdit(parent);
        edit->setText(text);
        return edit;
    }
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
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
        if (entry.toolTip) {
            control->setToolTip(QString::fromUtf8(entry.toolTip));
            control->setAccessibleName(control->toolTip());
        }
        built.insert(control->objectName(), control);
    }
    return built;
}

void missingControl(const char *name)
{
    qFatal("the window's control table has no control %s of the kind its code uses", name);
}

} // namespace vornel::platform
