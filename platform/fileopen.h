// SPDX-License-Identifier: MIT
#pragma once

// Opening a file the user names, on the user's request only: the platform's open dialog, and
// reading the file whole, up to a size.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <variant>

class QWidget;

namespace vornel::platform {

// Asks the user, in the open dialog owned by `owner`, for an existing file matching one of
// `filters` ("Таблицы (*.csv *.tsv *.xlsx)"), in the folder used last in this run (the documents
// folder at first). None when the user cancels.
[[nodiscard]] std::optional<QString> askOpenFile(QWidget *owner, const QString &caption,
                                                 const QStringList &filters);

// The bytes of the file at `path`, or the reason in Russian why it cannot be read: it is not
// there, it is a folder, it may not be read, or it holds more than `limit` bytes.
[[nodiscard]] std::variant<QByteArray, QString> readWholeFile(const QString &path, qint64 limit);

// The open dialog, as tests replace it: given the owner, the caption and the filters, it returns
// the file chosen, or none when cancelled. An empty handler restores the platform's dialog.
using OpenDialogHandler = std::function<std::optional<QString>(
    QWidget *owner, const QString &caption, const QStringList &filters)>;
void setOpenDialogHandler(OpenDialogHandler handler);

} // namespace vornel::platform
