// SPDX-License-Identifier: MIT
#include "platform/messagebox.h"

#include <QMessageBox>
#include <QPushButton>

namespace vornel::platform {

namespace {
// Each box has one replaceable function that decides whether a call opens a real modal QMessageBox
// or goes to the handler set for it. The function sits in a function-local static, empty until its
// setter fills it, and setter and box reach the same object through the accessor.
WarningBoxHandler &handler()
{
    static WarningBoxHandler current;
    return current;
}
QuestionHandler &questionHandler()
{
    static QuestionHandler current;
    return current;
}
} // namespace

void showWarningBox(QWidget *owner, const QString &text, const QString &caption)
{
    if (handler()) {
        handler()(owner, text, caption);
        return;
    }
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, owner);
    // With no owner there is no window to block, so the box blocks the whole application.
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

void setWarningBoxHandler(WarningBoxHandler newHandler)
{
    handler() = std::move(newHandler);
}

bool askToGoAhead(QWidget *owner, const QString &text, const QString &caption, const QString &yes)
{
    if (questionHandler())
        return questionHandler()(owner, text, caption);
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner);
    QPushButton *goAhead = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
    // Escape and closing the box count as `cancel`, so only pressing `goAhead` gives true.
    return box.clickedButton() == goAhead;
}

void setQuestionHandler(QuestionHandler newHandler)
{
    questionHandler() = std::move(newHandler);
}

} // namespace vornel::platform
