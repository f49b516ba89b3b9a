// SPDX-License-Identifier: MIT
#include "deferred.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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
} // namespace

void selectWholeText(QWidget *field)
{
    if (QLineEdit *edit = lineEditOf(field)) {
        // End, then Shift+Home: the selection runs back to the start, where the caret ends.
        edit->end(false);
        edit->home(true);
    }
}

void selectFocusedTextLater()
{
    QTimer::singleShot(0, qApp, [] { selectWholeText(QApplication::focusWidget()); });
}

void closeWindowLater(QWidget *window)
{
    QTimer::singleShot(0, window, [target = QPointer<QWidget>(window)] {
        if (target)
            target->close();
    });
}

} // namespace vornel::platform
