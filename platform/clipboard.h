// SPDX-License-Identifier: MIT
#pragma once

// The system clipboard, plain text only.

#include <QString>

namespace vornel::platform {

void clearClipboard();
void setClipboardText(const QString &text);

} // namespace vornel::platform
