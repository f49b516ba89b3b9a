// SPDX-License-Identifier: MIT
#pragma once

// The system clipboard: plain text, or plain text with an HTML form of the same content, which
// word processors and spreadsheets paste as a table (text/html on X11, "HTML Format" on Windows).

#include <QString>

namespace vornel::platform {

void clearClipboard();
void setClipboardText(const QString &text);
void setClipboardTextAndHtml(const QString &text, const QString &html);

} // namespace vornel::platform
