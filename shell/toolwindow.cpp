// SPDX-License-Identifier: MIT
#include "shell/toolwindow.h"

#include <QWidget>

namespace vornel {

void makeFixedToolWindow(QWidget *window, QSize clientSize)
{
    // Replaces all earlier flags, a dialog's own included, and hides a window already shown, so
    // call this before show().
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(clientSize);
}

} // namespace vornel
