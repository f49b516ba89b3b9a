// SPDX-License-Identifier: MIT
#include "platform/filesave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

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

// The save dialog of the run. Qt's file dialog writes its state (the folder, the history, the
// view) into the user's settings when it is destroyed: the registry on Windows
// (HKCU\Software\QtProject), ~/.config/QtProject.conf elsewhere. A settings format of the
// program's own made the default cannot stop it: the dialog opens its settings with the
// constructor that always takes the native format. The program keeps nothing between runs, so
// the one dialog is made on first use and never destroyed: it goes with the process, and what
// it remembers with it.
QFileDialog &dialogOfTheRun()
{
    static QFileDialog *const dialog = new QFileDialog;
    return *dialog;
}

std::optional<DialogAnswer> runDialog(QWidget *owner, const QString &caption,
                                      const QString &suggested, const QStringList &filters,
                                      const QList<FileKind> &kinds)
{
    QFileDialog &dialog = dialogOfTheRun();
    // Owned by the window that asks while it is shown, and by none after it: a window that
    // closes must not take the dialog with it.
    dialog.setParent(owner, dialog.windowFlags());
    dialog.setWindowTitle(caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    // A name typed without a suffix takes the chosen filter's, before the dialog asks whether
    // to replace an existing file of that name.
    dialog.setDefaultSuffix(kinds.first().suffix);
    const QMetaObject::Connection suffixOfFilter =
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &filters, &kinds](const QString &filter) {
                             const qsizetype kind = filters.indexOf(filter);
                             if (kind >= 0)
                                 dialog.setDefaultSuffix(kinds[kind].suffix);
                         });
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QObject::disconnect(suffixOfFilter);
    dialog.setParent(nullptr, dialog.windowFlags());
    if (!accepted)
        return std::nullopt;
    return DialogAnswer {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

// The kinds of a system's error that a reason for the user tells apart.
enum class ErrorKind { Other, NoSuchEntry, NoPermission, NoSpace, ReadOnly };

// The kind of the system's error whose words are `systemText`, as Qt gives them: for the
// commonest errors its own words, translated where its translation is loaded, else the C
// library's. Other for words that name none of these kinds.
ErrorKind kindOf(const QString &systemText)
{
    struct Known
    {
        int code;
        const char *qtWords; // Qt's own words for the code, where it has them
        ErrorKind kind;
    };
    static constexpr Known known[] = {
        {ENOENT, "No such file or directory", ErrorKind::NoSuchEntry},
        {ENOTDIR, nullptr, ErrorKind::NoSuchEntry},
        {EACCES, "Permission denied", ErrorKind::NoPermission},
        {EPERM, nullptr, ErrorKind::NoPermission},
        {ENOSPC, "No space left on device", ErrorKind::NoSpace},
        {EROFS, nullptr, ErrorKind::ReadOnly},
    };
    const QString text = systemText.trimmed();
    for (const Known &error : known) {
        QStringList words {QString::fromLocal8Bit(std::strerror(error.code)).trimmed()};
        if (error.qtWords) {
            words << QString::fromLatin1(error.qtWords)
                  << QCoreApplication::translate("QIODevice", error.qtWords);
        }
        for (const QString &word : words) {
            if (text.compare(word, Qt::CaseInsensitive) == 0)
                return error.kind;
        }
    }
    return ErrorKind::Other;
}

// Why a write failed, for the user: by the kind of the system's error where its words tell it,
// else by what the file system shows of the file and its folder, so that the reason never
// contradicts the system's own words beside it.
QString reasonOf(QFileDevice::FileError error, const QString &systemText, const QString &path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    const bool noFolder = !folder.isDir();
    const bool protectedFile = info.exists() && !info.isWritable();
    if (info.isDir())
        return QStringLiteral("так названа папка");
    switch (error == QFileDevice::ResourceError ? ErrorKind::NoSpace : kindOf(systemText)) {
    case ErrorKind::NoSpace:
        return QStringLiteral("на диске нет места");
    case ErrorKind::NoSuchEntry:
        // A folder that is there but makes no files (a system's folder of its own kind) says
        // the same as a missing one.
        return noFolder ? QStringLiteral("такой папки нет")
                        : QStringLiteral("в этой папке файл создать нельзя");
    case ErrorKind::NoPermission:
        return protectedFile ? QStringLiteral("файл защищён от записи")
                             : QStringLiteral("нет прав на запись в эту папку");
    case ErrorKind::ReadOnly:
        return QStringLiteral("диск или папка доступны только для чтения");
    case ErrorKind::Other:
        break;
    }
    if (noFolder)
        return QStringLiteral("такой папки нет");
    if (protectedFile)
        return QStringLiteral("файл защищён от записи");
    if (!folder.isWritable())
        return QStringLiteral("нет прав на запись в эту папку");
    if (error == QFileDevice::RenameError)
        return QStringLiteral("прежний файл не удалось заменить");
    return QStringLiteral("файл не удалось записать");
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
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
            !file.commit()) {
            error = file.error();
            systemText = file.errorString();
        }
    }
    if (error == QFileDevice::NoError)
        return std::nullopt;
    return reasonOf(error, systemText, path) + QStringLiteral(" (") + systemText + u')';
}

std::optional<QString> writeWholeFileFrom(const QString &path, const FileProducer &produce)
{
    QTemporaryDir work;
    if (!work.isValid())
        return QStringLiteral("временную папку не удалось создать (") + work.errorString() + u')';
    const QString fileName = QStringLiteral("journal.tmp");
    std::optional<std::string> failed;
    {
        // Relative names, for a library that would read a path of other letters in the
        // system's narrow code page.
        const QString before = QDir::currentPath();
        if (!QDir::setCurrent(work.path()))
            return QStringLiteral("временная папка недоступна");
        failed = produce(fileName.toStdString(), ".");
        QDir::setCurrent(before);
    }
    if (failed) {
        return QStringLiteral("файл не удалось составить (") + QString::fromStdString(*failed) +
            u')';
    }
    QFile made(work.filePath(fileName));
    if (!made.open(QIODevice::ReadOnly)) {
        return QStringLiteral("составленный файл не удалось прочитать (") + made.errorString() +
            u')';
    }
    return writeWholeFile(path, made.readAll());
}

void setSaveDialogHandler(SaveDialogHandler handler)
{
    dialogHandler() = std::move(handler);
}

} // namespace vornel::platform
