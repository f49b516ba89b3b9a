// SPDX-License-Identifier: MIT
#pragma once

// Modules: code that start-up does without, with the libraries it pulls in, loaded when it is
// first used. A module is a table of functions, an `Interface` struct such as WorkbookModule,
// with a static member `name`, which the module's entry returns:
//
//     extern "C" VORNEL_MODULE_ENTRY const void *vornel_module_workbook()
//     {
//         static constexpr WorkbookModule functions {&writeJournalXlsx};
//         return &functions;
//     }
//
// and callers take it with platform::module<WorkbookModule>(). cmake/modules.cmake builds the
// module as a loadable library (libvornel-workbook.so) where VORNEL_MODULES is on, and links it
// into the program where it is off (the Windows build, whose libraries are static): the callers
// and the module's sources are the same in both.
//
// A loadable module is looked for in the folder the installed program keeps them in, beside the
// executable's folder (../lib/<architecture>/vornel from /usr/bin), then in each folder of
// QCoreApplication::libraryPaths(), which holds the executable's own folder (the build tree's
// program) and the folders QT_PLUGIN_PATH names (the build tree's tests). Loaded, it stays loaded
// for the run.

#include <QString>
#include <QtGlobal>

// The linkage of a module's entry: exported from a loadable module.
#define VORNEL_MODULE_ENTRY Q_DECL_EXPORT

namespace vornel::platform {

// The table the entry vornel_module_<name> returns, the module loaded on the first call; null
// where it cannot be loaded, with the reason in `why`.
[[nodiscard]] const void *moduleEntry(const char *name, QString &why);

template<class Interface>
[[nodiscard]] const Interface *module(QString &why)
{
    return static_cast<const Interface *>(moduleEntry(Interface::name, why));
}

} // namespace vornel::platform
