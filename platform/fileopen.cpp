// SPDX-License-Identifier: MIT
#include "platform/fileopen.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace vornel::platform {

namespace {

// Shared by setOpenDialogHandler, which writes it, and askOpenFile, which reads it; it starts
// empty.
OpenDialogHandler &dialogHandler()
{
    static OpenDialogHandler handler;
    return handler;
}

// The folder of the last file opened in this run; nothing is kept between runs.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

} // namespace

std::optional<QString> askOpenFile(QWidget *owner, const QString &caption,
                                   const QStringList &filters)
{
    std::optional<QString> chosen;
    if (dialogHandler()) {
        chosen = dialogHandler()(owner, caption, filters);
    } else {
        QString folder = lastFolder();
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The remembered folder may have gone since, and the documents location may be empty or
        // not exist; the home folder then stands in.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
        QFileDialog dialog(owner, caption, folder);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    // Cancelling leaves the remembered folder as it was; a replaced dialog's answer updates it
    // too.
    if (chosen)
        lastFolder() = QFileInfo(*chosen).absolutePath();
    return chosen;
}

std::variant<QByteArray, QString> readWholeFile(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("такого файла нет");
    if (info.isDir())
        return QStringLiteral("так названа папка");
    if (info.size() > limit)
        return QStringLiteral("файл больше %1 МБ").arg(limit / (1024 * 1024));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return info.isReadable()
            ? QStringLiteral("файл не удалось открыть: %1").arg(file.errorString())
            : QStringLiteral("нет прав на чтение файла");
    // Asks for one byte past the limit, so that a file that grew after the size check, or reports
    // too small a size, is still caught: with a limit of 1048576, getting 1048577 bytes is
    // refused, while exactly 1048576 passes.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return QStringLiteral("файл больше %1 МБ").arg(limit / (1024 * 1024));
    // A failed read may still give some bytes or none, so only the error state tells it from a
    // short or empty file.
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("файл не удалось прочитать: %1").arg(file.errorString());
    return bytes;
}

void setOpenDialogHandler(OpenDialogHandler handler)
{
    dialogHandler() = std::move(handler);
}

} // namespace vornel::platform
