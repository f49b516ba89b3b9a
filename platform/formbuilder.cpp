// SPDX-License-Identifier: MIT
#include "platform/formbuilder.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
        return new QPushButton(text, parent);
    case ControlKind::Line: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        return line;
    }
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
