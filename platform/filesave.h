// SPDX-License-Identifier: MIT
#pragma once

// Saving a file the user names, on the user's request only: the platform's save dialog, and
// writing the file whole. The program reads no file; nothing is written but what the user asked
// for, where the user said.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace vornel::platform {

// A kind of file the dialog offers: its name for the user and its suffix, "xlsx", "html" or
// "csv".
struct FileKind
{
    QString name;
    QString suffix;
};

// What the user chose: the path, and which of the kinds offered it is saved as.
struct SaveChoice
{
    QString path;
    qsizetype kind = 0;
};

// Asks the user, in the save dialog owned by `owner`, for a file to save as one of `kinds` (the
// first is proposed), suggesting `baseName` in the folder used last in this run (the documents
// folder at first, or the home folder where there is none). The dialog gives a name typed
// without a suffix the chosen filter's, and asks before replacing a file. The kind is the one
// the name's suffix names, else the filter's. None when the user cancels.
[[nodiscard]] std::optional<SaveChoice> askSaveFile(QWidget *owner, const QString &caption,
                                                    const QString &baseName,
                                                    const QList<FileKind> &kinds);

// Writes `contents` to `path` whole. An existing file is replaced only once the new one is
// written in full: a failed write leaves it as it was. On failure, the reason in Russian for the
// user, taken from the kind of the system's error ("такой папки нет", "нет прав на запись в эту
// папку", "на диске нет места"), with the system's own words after it.
[[nodiscard]] std::optional<QString> writeWholeFile(const QString &path,
                                                    const QByteArray &contents);

// Writes to `path`, whole as writeWholeFile() does, the file `produce` makes: `produce` writes a
// new file of the name it is given in the folder it is given, both plain ASCII and relative to
// the current folder while it runs (a library that takes paths in the system's narrow code page
// reads them right), and returns its own reason when it fails. The file is made in a folder of
// its own among the temporary files and removed with it.
using FileProducer = std::function<std::optional<std::string>(const std::string &fileName,
                                                              const std::string &folder)>;
[[nodiscard]] std::optional<QString> writeWholeFileFrom(const QString &path,
                                                        const FileProducer &produce);

// The save dialog, as tests replace it: given the owner, the caption, the suggested path and the
// filters, it returns the file name and the filter chosen, or none when cancelled. An empty
// handler restores the platform's dialog.
struct DialogAnswer
{
    QString fileName;
    QString filter;
};
using SaveDialogHandler = std::function<std::optional<DialogAnswer>(
    QWidget *owner, const QString &caption, const QString &suggested, const QStringList &filters)>;
void setSaveDialogHandler(SaveDialogHandler handler);

} // namespace vornel::platform
