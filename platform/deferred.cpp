// SPDX-License-Identifier: MIT
#include "platform/deferred.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace vornel::platform {

namespace {
QLineEdit *lineEditOf(QWidget *widget)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->lineEdit();
    return nullptr;
}

// Selects the field's text once a left click into it has been handled: the line edit's own
// release handling would otherwise place the caret again.
class ClickSelector : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            selectWholeTextLater(static_cast<QWidget *>(watched));
        return false;
    }
};
} // namespace

void selectWholeText(QWidget *field)
{
    if (QLineEdit *edit = lineEditOf(field)) {
        // End, then Shift+Home: the selection runs back to the start, where the caret ends.
        edit->end(false);
        edit->home(true);
    }
}

void selectWholeTextLater(QWidget *field)
{
    QTimer::singleShot(0, field, [field] { selectWholeText(field); });
}

void selectWholeTextOnClick(QLineEdit *field)
{
    field->installEventFilter(new ClickSelector(field));
}

void closeWindowLater(QWidget *window)
{
    QTimer::singleShot(0, window, [target = QPointer<QWidget>(window)] {
        if (target)
            target->close();
    });
}

} // namespace vornel::platform
