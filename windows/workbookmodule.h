// SPDX-License-Identifier: MIT
#pragma once

// The workbook module: the journal written as an XLSX workbook (core/journalxlsx.h), with
// libxlsxwriter and what it pulls in (libminizip, OpenSSL's libcrypto for its MD5), loaded at
// the first save of a workbook instead of at start-up (platform/module.h).

#include "core/journalxlsx.h"

namespace vornel {

struct WorkbookModule
{
    static constexpr const char *name = "workbook";
    decltype(&writeJournalXlsx) writeJournal;
};

} // namespace vornel
