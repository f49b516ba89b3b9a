// SPDX-License-Identifier: MIT
#include "shell/programicon.h"

namespace vornel {

QIcon programIcon()
{
    // Window managers draw the icon at most a few dozen pixels wide, and every size given here is
    // decoded and sent to the display when the first window opens: the larger renderings are
    // only for the desktop's icon theme.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/vornel-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace vornel
