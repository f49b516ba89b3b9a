// SPDX-License-Identifier: MIT
#include "platform/filesave.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vornel::platform {

namespace {

// Asks the user where to save a file and writes it there whole, reporting a failure as Russian
// text. askSaveFile builds the filters and a suggested path, takes the answer from the installed
// handler or else from the Qt dialog, and settles the kind. writeWholeFile works apart from it, on
// a path and bytes alone. The handler and the last folder are function-local statics that last as
// long as the program.
SaveDialogHandler &dialogHandler()
{
    static SaveDialogHandler handler;
    return handler;
}

// The folder of the last save in this run; nothing is kept between runs.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

// A kind named "Table" with suffix "csv" gives "Table (*.csv)". The dialog hands this string back
// as the chosen filter, and askSaveFile finds the kind by it.
QString filterOf(const FileKind &kind)
{
    return kind.name + QStringLiteral(" (*.") + kind.suffix + u')';
}

std::optional<DialogAnswer> runDialog(QWidget *owner, const QString &caption,
                                      const QString &suggested, const QStringList &filters,
                                      const QList<FileKind> &kinds)
{
    QFileDialog dialog(owner, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // A name typed without a suffix takes the chosen filter's, before the dialog asks whether
    // to replace an existing file of that name.
    dialog.setDefaultSuffix(kinds.first().suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &filters, &kinds](const QString &filter) {
                         // `filters` and `kinds` run in the same order, so an index in one serves
                         // the other. A filter not in the list gives -1 and leaves the suffix as
                         // it was.
                         const qsizetype kind = filters.indexOf(filter);
                         if (kind >= 0)
                             dialog.setDefaultSuffix(kinds[kind].suffix);
                     });
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return DialogAnswer {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

// Why a write failed, for the user.
QString reasonOf(QFileDevice::FileError error, const QString &path)
{
    const QFileInfo info(path);
    // The order matters: a full disk is told by the error alone, while the checks after it look at
    // the path as it is now and give a more exact reason than the error code can.
    if (error == QFileDevice::ResourceError)
        return QStringLiteral("на диске нет места");
    if (info.isDir())
        return QStringLiteral("так названа папка");
    if (!QFileInfo(info.absolutePath()).isDir())
        return QStringLiteral("такой папки нет");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("файл защищён от записи");
    switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        return QStringLiteral("нет прав на запись в эту папку или в этот файл");
    case QFileDevice::RenameError:
        return QStringLiteral("прежний файл не удалось заменить");
    default:
        return QStringLiteral("файл не удалось записать");
    }
}

} // namespace

// `kinds` must not be empty, as its first entry supplies the suggested suffix.
std::optional<SaveChoice> askSaveFile(QWidget *owner, const QString &caption,
                                      const QString &baseName, const QList<FileKind> &kinds)
{
    QStringList filters;
    for (const FileKind &kind : kinds)
        filters << filterOf(kind);
    QString folder = lastFolder();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Also catches a remembered folder that has been removed since the last save.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(baseName + u'.' + kinds.first().suffix);

    const std::optional<DialogAnswer> answer = dialogHandler()
        ? dialogHandler()(owner, caption, suggested, filters)
        : runDialog(owner, caption, suggested, filters, kinds);
    if (!answer || answer->fileName.isEmpty())
        return std::nullopt;

    // A filter that is not in the list gives -1, which is raised to 0, the first kind.
    SaveChoice choice {answer->fileName, std::max<qsizetype>(0, filters.indexOf(answer->filter))};
    const QString suffix = QFileInfo(choice.path).suffix();
    // With kinds html and csv, "report.CSV" under the html filter starts as kind 0 and becomes 1;
    // "report.txt" matches neither and keeps 0.
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        if (suffix.compare(kinds[k].suffix, Qt::CaseInsensitive) == 0)
            choice.kind = k;
    }
    // Remembered once a file is chosen, before anything is written; a cancelled dialog leaves the
    // folder unchanged.
    lastFolder() = QFileInfo(choice.path).absolutePath();
    return choice;
}

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &contents)
{
    const QFileInfo info(path);
    QFileDevice::FileError error = QFileDevice::NoError;
    QString systemText;
    // A folder goes to the other branch, where opening it fails and reasonOf names the cause.
    if (info.exists() && !info.isFile() && !info.isDir()) {
        // A device or a pipe is written in place: a new file put in its stead would replace it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
            !file.flush()) {
            error = file.error();
            systemText = file.errorString();
        }
    } else {
        QSaveFile file(path);
        // The bytes go to a temporary file that takes the place of `path` only in commit(). If an
        // earlier step fails, commit() is not reached and the destructor discards the temporary
        // file.
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
            !file.commit()) {
            error = file.error();
            systemText = file.errorString();
        }
    }
    if (error == QFileDevice::NoError)
        return std::nullopt;
    return reasonOf(error, path) + QStringLiteral(" (") + systemText + u')';
}

void setSaveDialogHandler(SaveDialogHandler handler)
{
    dialogHandler() = std::move(handler);
}

} // namespace vornel::platform
