// SPDX-License-Identifier: MIT
#include "platform/messagebox.h"

#include <QMessageBox>

namespace vornel::platform {

namespace {
// Built on the first call, so it is ready whichever file's static initialiser asks first; it
// starts empty, which selects the real box.
WarningBoxHandler &handler()
{
    static WarningBoxHandler current;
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
    // Without an owner there is no window to block, so the whole application is.
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

void setWarningBoxHandler(WarningBoxHandler newHandler)
{
    handler() = std::move(newHandler);
}

} // namespace vornel::platform
