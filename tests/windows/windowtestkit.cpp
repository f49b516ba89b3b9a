// SPDX-License-Identifier: MIT
#include "windowtestkit.h"

#include "platform/clipboard.h"
#include "platform/messagebox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

namespace vornel::test {

namespace {
QLineEdit *lineEditOf(QWidget *field)
{
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(field);
}
} // namespace

BoxRecorder::BoxRecorder()
{
    platform::setWarningBoxHandler(
        [this](QWidget *owner, const QString &text, const QString &caption) {
            const auto *result =
                owner ? owner->findChild<QLineEdit *>(QStringLiteral("Text3")) : nullptr;
            boxes.append({owner, text, caption, result ? result->text() : QString(),
                          platform::clipboardText()});
        });
}

BoxRecorder::~BoxRecorder()
{
    platform::setWarningBoxHandler({});
}

bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

QString selectedText(QWidget *field)
{
    const QLineEdit *edit = lineEditOf(field);
    return edit ? edit->selectedText() : QStringLiteral("<no text field>");
}

int caretPosition(QWidget *field)
{
    const QLineEdit *edit = lineEditOf(field);
    return edit ? edit->cursorPosition() : -1;
}

QString fieldText(QWidget *field)
{
    const QLineEdit *edit = lineEditOf(field);
    return edit ? edit->text() : QStringLiteral("<no text field>");
}

namespace {
// Where, from the left edge of `field`, a click starts to land after the first character.
int firstCharacterMiddle(QLineEdit *field)
{
    const int y = field->height() / 2;
    for (int x = 0; x < field->width(); ++x) {
        if (field->cursorPositionAt(QPoint(x, y)) >= 1)
            return x;
    }
    return -1;
}
} // namespace

bool showsWholeText(QLineEdit *field, const QString &text)
{
    field->setText(text.left(1));
    const int unscrolled = firstCharacterMiddle(field);
    field->setText(text);
    if (field->cursorPosition() != text.size() || firstCharacterMiddle(field) != unscrolled)
        return false; // scrolled to the tail
    const QFontMetricsF metrics(field->font());
    const qreal textStart = unscrolled - metrics.horizontalAdvance(text.left(1)) / 2;
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    return textStart + metrics.horizontalAdvance(text) <= field->width() - frame;
}

bool labelsFitTheirText(QWidget *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->width() < label->sizeHint().width())
            return false;
    }
    return true;
}

void typeText(QWidget *field, const QString &text)
{
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

QString withNumberHint(const QString &message, const QString &separator)
{
    return message + QStringLiteral("\nВведите число; десятичный разделитель — «") + separator +
        QStringLiteral("»");
}

} // namespace vornel::test
