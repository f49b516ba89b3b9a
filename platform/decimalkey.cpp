// SPDX-License-Identifier: MIT
#include "platform/decimalkey.h"

#include "platform/numbers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vornel::platform {

namespace {

class DecimalKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // The layout decides which of the two keys arrives, so both count; the keypad flag keeps
        // the main keyboard's out.
        const bool decimalKey = (key->modifiers() & Qt::KeypadModifier) &&
            (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma);
        auto *field = qobject_cast<QLineEdit *>(watched);
        if (!decimalKey || !field || field->isReadOnly())
            return false;
        // Replaces any selected text, as typing would; returning true then keeps the field from
        // also inserting the key's own character.
        field->insert(decimalSeparator());
        return true;
    }
};

} // namespace

void keypadTypesDecimalSeparator(QLineEdit *field)
{
    // The field is the filter's parent, so the filter is deleted with it.
    field->installEventFilter(new DecimalKeyFilter(field));
}

} // namespace vornel::platform
