// SPDX-License-Identifier: MIT
#pragma once

// The program's one kind of message box: a warning icon, one OK button, modal to its owner.
// Every input warning and the note a table's description gives (tables 74 and 75 have one) go
// through showWarningBox.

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

} // namespace vornel::platform
