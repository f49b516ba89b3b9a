// SPDX-License-Identifier: MIT
#include "windows/listfiles.h"

#include "core/listreading.h"
#include "platform/fileopen.h"
#include "platform/filesave.h"
#include "platform/messagebox.h"
#include "windows/memberlistmodel.h"

#include <QDate>
#include <QDir>

namespace vornel {

namespace {

// Reads member rows from a file the user picks, and saves the list as CSV or HTML. Opening goes
// from the dialog through a size-limited read to the list parser, and the parsed rows go back to
// the caller; the list itself is const here and supplies its decimal separator and size. Saving
// takes finished text from the model and writes it in one call. Cancelling a dialog ends either
// path silently, while a failed read or write gives one warning box.
QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The largest file the list opens, as core reads them.
constexpr qint64 fileLimit = 64 * 1024 * 1024;

enum SavedKind { Csv, Html };
// Csv is 0 and Html is 1, as the entries stand here; saveListAs tests choice->kind against the
// enum, so a change of order has to be made in both.
const QList<platform::FileKind> savedKinds {
    {QStringLiteral("Таблица CSV"), QStringLiteral("csv")},
    {QStringLiteral("Таблица HTML"), QStringLiteral("html")},
};

} // namespace

std::optional<ListReading> openListFile(QWidget *owner, const MemberList &list)
{
    const std::optional<QString> path = platform::askOpenFile(
        owner, QStringLiteral("Открыть список"),
        {QStringLiteral("Таблицы CSV и TSV (*.csv *.tsv *.txt)"), QStringLiteral("Все файлы (*)")});
    if (!path)
        return std::nullopt;
    const std::variant<QByteArray, QString> read = platform::readWholeFile(*path, fileLimit);
    // The variant holds the bytes or, on failure, the reason. Returning on the reason first means
    // the std::get below finds bytes; it would throw otherwise.
    if (const auto *reason = std::get_if<QString>(&read)) {
        platform::showWarningBox(owner,
                                 QStringLiteral("Файл «%1» не прочитан: %2.\n\nСписок не изменён.")
                                     .arg(QDir::toNativeSeparators(*path), *reason),
                                 QStringLiteral("Файл не открыт"));
        return std::nullopt;
    }
    const QByteArray &bytes = std::get<QByteArray>(read);
    return readListText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        list.decimalSeparator(), list.size());
}

void saveListAs(QWidget *owner, const MemberListModel &model)
{
    const std::optional<platform::SaveChoice> choice = platform::askSaveFile(
        owner, QStringLiteral("Сохранить список"), QStringLiteral("Список элементов"), savedKinds);
    if (!choice)
        return;
    std::optional<QString> reason;
    if (choice->kind == Csv) {
        reason = platform::writeWholeFile(choice->path, model.csv());
    } else {
        // The ISO form, year-month-day, keeps the caption's date the same in any locale.
        const std::string date = QDate::currentDate().toString(Qt::ISODate).toStdString();
        reason = platform::writeWholeFile(
            choice->path, model.html(utf8(listCaption(model.list(), date))).toUtf8());
    }
    if (reason) {
        platform::showWarningBox(owner,
                                 QStringLiteral("Список не сохранён в файл «%1»: %2.\n\nСтроки "
                                                "списка остались в окне; сохраните их в другой "
                                                "файл или папку.")
                                     .arg(QDir::toNativeSeparators(choice->path), *reason),
                                 QStringLiteral("Список не сохранён"));
    }
}

} // namespace vornel
