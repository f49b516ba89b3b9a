// SPDX-License-Identifier: MIT
#pragma once

// The program's message boxes, modal to their owner: the warning, with its icon and one OK
// button, which every input warning, the note a table's description gives (tables 74 and 75
// have one) and a failed save go through; and
// the one question, before a command that takes away what the user cannot bring back otherwise,
// whose default answer keeps everything.

#include <QString>
#include <functional>

class QWidget;

namespace vornel::platform {

// Shows the box owned by `owner` and returns when the user has closed it.
void showWarningBox(QWidget *owner, const QString &text, const QString &caption);

// Tests replace the real box with a recorder; an empty handler restores the real box.
using WarningBoxHandler =
    std::function<void(QWidget *owner, const QString &text, const QString &caption)>;
void setWarningBoxHandler(WarningBoxHandler handler);

// Asks `text` in the box owned by `owner`, with the button `yes` for going ahead and «Отмена»,
// the default and Escape's, for keeping things as they are; true for going ahead.
[[nodiscard]] bool askToGoAhead(QWidget *owner, const QString &text, const QString &caption,
                                const QString &yes);

// Tests answer the question instead of the user; an empty handler restores the real box.
using QuestionHandler =
    std::function<bool(QWidget *owner, const QString &text, const QString &caption)>;
void setQuestionHandler(QuestionHandler handler);

} // namespace vornel::platform
