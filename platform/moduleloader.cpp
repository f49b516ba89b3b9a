// SPDX-License-Identifier: MIT
// Modules as loadable libraries (VORNEL_MODULES on).
#include "platform/module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <map>
#include <string>

namespace vornel::platform {

namespace {

// Finds a module's function table by name: the folders are tried in order, the first library that
// loads supplies the entry, and the table it returns is kept, so later calls for that name skip
// the search.
QStringList moduleFolders()
{
    QStringList folders {QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                         QStringLiteral("/" VORNEL_MODULE_FOLDER_FROM_PROGRAM))};
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        if (!folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

} // namespace

const void *moduleEntry(const char *name, QString &why)
{
    // the entries of the modules loaded so far; a module that failed is tried again next time
    static std::map<std::string, const void *> loaded;
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;
    const QString file = QStringLiteral("vornel-") + QLatin1StringView(name);
    const QByteArray entryName = QByteArrayLiteral("vornel_module_") + name;
    QStringList tried;
    for (const QString &folder : moduleFolders()) {
        // Destroying a QLibrary does not unload its library, so the table kept in `loaded` stays
        // valid after this object is gone.
        QLibrary library(folder + QLatin1Char('/') + file);
        if (!library.load()) {
            tried.append(library.errorString());
            continue;
        }
        const auto entry = reinterpret_cast<const void *(*)()>(library.resolve(entryName));
        // A library that loads but lacks the entry ends the search: later folders are not tried,
        // and `why` holds this error alone.
        if (!entry) {
            why = library.errorString();
            return nullptr;
        }
        return loaded[name] = entry();
    }
    why = tried.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace vornel::platform
