// SPDX-License-Identifier: MIT
// The workbook module's entry: the one source of the module besides core/journalxlsx.cpp.
#include "windows/workbookmodule.h"

#include "platform/module.h"

extern "C" VORNEL_MODULE_ENTRY const void *vornel_module_workbook()
{
    static constexpr vornel::WorkbookModule functions {&vornel::writeJournalXlsx};
    return &functions;
}
