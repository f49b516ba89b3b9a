// SPDX-License-Identifier: MIT
#include "windows/journalsave.h"

#include "platform/filesave.h"
#include "platform/messagebox.h"
#include "platform/module.h"
#include "platform/numbers.h"
#include "windows/journalmodel.h"
#include "windows/workbookmodule.h"

#include <QDir>

namespace vornel {

namespace {

// Asks where and in what form to save the journal, writes it and reports a failure. The dialog's
// answer picks one branch of the switch: a workbook written by a separately loaded module, CSV
// text or an HTML table, each made from the journal's full row list. Each branch leaves its result
// in one optional, reason, which stays empty on success and otherwise holds the text for the
// single warning box at the end.
const QString title = QStringLiteral("Журнал расчётов");

// The kinds of file the journal is saved as, in the order the dialog offers them: the workbook,
// whose numbers and dates no locale can misread, first.
enum SavedKind { Xlsx, Html, Csv };
// saveJournalAs compares choice->kind with SavedKind, so these entries and the enum have to keep
// the same order.
const QList<platform::FileKind> savedKinds {
    {QStringLiteral("Книга Excel"), QStringLiteral("xlsx")},
    {QStringLiteral("Таблица HTML"), QStringLiteral("html")},
    {QStringLiteral("Таблица CSV"), QStringLiteral("csv")},
};

} // namespace

void saveJournalAs(QWidget *owner, const JournalModel &journal)
{
    const std::optional<platform::SaveChoice> choice =
        platform::askSaveFile(owner, QStringLiteral("Сохранить журнал"), title, savedKinds);
    if (!choice)
        return;
    const QList<int> rows = journal.allRows();
    std::optional<QString> reason;
    switch (choice->kind) {
    case Xlsx: {
        QString notLoaded;
        const auto *workbook = platform::module<WorkbookModule>(notLoaded);
        // Without the module no write is tried: the text in notLoaded goes into reason, and the
        // break leads to the same box as a failed write.
        if (!workbook) {
            reason = QStringLiteral("не загружена библиотека книг Excel (%1)").arg(notLoaded);
            break;
        }
        const std::vector<JournalCells> cells = journal.cellsOf(rows);
        const std::string format(workbookDateTimeFormat);
        // The lambda borrows cells and format, which live only to the end of this case, so it must
        // not be kept for later.
        reason = platform::writeWholeFileFrom(
            choice->path,
            [workbook, &cells, &format](const std::string &file, const std::string &folder) {
                return workbook->writeJournal(file, folder, cells, format);
            });
        break;
    }
    case Csv:
        reason = platform::writeWholeFile(choice->path, journal.csv(rows));
        break;
    default:
        reason = platform::writeWholeFile(choice->path, journal.html(rows).toUtf8());
    }
    if (reason) {
        platform::showWarningBox(owner,
                                 QStringLiteral("Журнал не сохранён в файл «%1»: %2.\n\nСтроки "
                                                "журнала остались в окне; сохраните их в другой "
                                                "файл или папку.")
                                     .arg(QDir::toNativeSeparators(choice->path), *reason),
                                 QStringLiteral("Журнал не сохранён"));
    }
}

} // namespace vornel
