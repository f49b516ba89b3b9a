// SPDX-License-Identifier: MIT
#pragma once

// The system clipboard: plain text, or plain text with an HTML form of the same content, which
// word processors and spreadsheets paste as a table (text/html on X11, "HTML Format" on Windows).

#include <QString>
#include <QStringList>

namespace vornel::platform {

void clearClipboard();
// Empties the clipboard if its text is one of `texts`, which this program put there; a clipboard
// that holds anything else, copied since from this program or another, is left alone.
void clearClipboardIfItHolds(const QStringList &texts);
void setClipboardText(const QString &text);
void setClipboardTextAndHtml(const QString &text, const QString &html);
// The plain text the clipboard holds (a spreadsheet's cells as tab-separated text); empty where
// it holds none.
[[nodiscard]] QString clipboardText();

} // namespace vornel::platform
