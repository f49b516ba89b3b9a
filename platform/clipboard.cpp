// SPDX-License-Identifier: MIT
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vornel::platform {

void clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}

void clearClipboardIfItHolds(const QStringList &texts)
{
    // A clipboard without text, an image for instance, reads as an empty string; without the
    // emptiness test below, an empty entry in `texts` would match it and clear it.
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString held = clipboard->text();
    if (!held.isEmpty() && texts.contains(held))
        clipboard->clear();
}

void setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void setClipboardTextAndHtml(const QString &text, const QString &html)
{
    auto *data = new QMimeData; // the clipboard owns it
    data->setText(text);
    data->setHtml(html);
    // Both forms go in one call, since a second set would replace the first.
    QGuiApplication::clipboard()->setMimeData(data);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace vornel::platform
