// SPDX-License-Identifier: MIT
#include "shell/commandline.h"

#include "core/listreading.h"
#include "core/memberlist.h"
#include "core/version.h"
#include "platform/fileopen.h"
#include "platform/filesave.h"
#include "platform/numbers.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace vornel {

namespace {

// The largest list file read, as the window reads them.
constexpr qint64 fileLimit = 64 * 1024 * 1024;

// The process's exit statuses, whose numbers the usage text below and the header promise to
// callers, so they change together. Refused covers a bad argument and an unreadable or unwritable
// file as well as a refused member.
enum Status { AllHold = 0, SomeFail = 1, Refused = 2 };

// Encodes the text as UTF-8 whatever the locale and adds the line break itself, so callers pass
// text without a final one.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
}

// Passes the length explicitly, since a string_view need not end in a null byte. The result owns
// its characters and may outlive `text`.
QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString usage = QStringLiteral(
    "Использование:\n"
    "  vornel                 открыть окна программы\n"
    "  vornel --check СПИСОК [--output РЕЗУЛЬТАТ]\n"
    "                         проверить без окон каждый элемент списка (CSV или TSV, как его\n"
    "                         открывает окно «Список элементов»), напечатать итог, записать\n"
    "                         проверенный список в РЕЗУЛЬТАТ (.csv или .html)\n"
    "  vornel --help          эта справка\n"
    "\n"
    "Код завершения --check: 0 — устойчивость всех элементов обеспечена, 1 — не обеспечена\n"
    "хотя бы одного, 2 — хотя бы один элемент не проверен (отказ) или файл не прочитан или\n"
    "не записан; причины — в стандартном потоке ошибок.");

// Returns the status along with printing the reason, so that a caller can end the run with `return
// fail(...)`.
int fail(const QString &reason)
{
    print(stderr, QStringLiteral("vornel: ") + reason);
    return Refused;
}

// Writes the checked list to `path`, its kind by the suffix; the reason where it fails.
std::optional<QString> writeResult(const QString &path, const MemberList &list)
{
    // Only what follows the last dot counts, in any case: "a.b.CSV" gives "csv", and a name
    // without a dot gives an empty suffix, which falls through to the refusal at the end.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"csv")
        return platform::writeWholeFile(
            path,
            QByteArray::fromStdString(
                listCsv(list.entries(), list.outcomes(), list.decimalSeparator())));
    if (suffix == u"html" || suffix == u"htm") {
        const std::string caption =
            listCaption(list, QDate::currentDate().toString(Qt::ISODate).toStdString());
        return platform::writeWholeFile(
            path,
            QByteArray::fromStdString(
                listHtml(list.entries(), list.outcomes(), list.decimalSeparator(), caption)));
    }
    // Nothing has been written at this point; the caller turns this reason into status 2.
    return QStringLiteral("неизвестный вид файла «.%1»: записываются .csv и .html").arg(suffix);
}

} // namespace

// Compares whole arguments, so "--check=list.csv" does not match, and "--output" alone does not
// count as a command line.
bool wantsCommandLine(int argc, const char *const *argv)
{
    for (int k = 1; k < argc; ++k) {
        for (const char *option : {"--check", "--help", "-h"}) {
            if (std::strcmp(argv[k], option) == 0)
                return true;
        }
    }
    return false;
}

int runCommandLine(const QStringList &arguments)
{
    QString input;
    QString output;
    // An option's value is consumed together with it, and a repeated option keeps its last value.
    // With "--check a.csv" the size is 3: at k = 1 the value is taken from index 2, and the loop
    // goes on to 3 and ends.
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString &argument = arguments[k];
        if (argument == u"--help" || argument == u"-h") {
            print(stdout, QStringLiteral("Ворнел " VORNEL_VERSION_FULL "\n\n") + usage);
            return 0;
        }
        const bool takesValue = argument == u"--check" || argument == u"--output";
        if (!takesValue)
            return fail(QStringLiteral("неизвестный аргумент «%1»\n\n").arg(argument) + usage);
        // Must come before `++k` below, which would otherwise index past the end of the list.
        if (k + 1 >= arguments.size())
            return fail(QStringLiteral("после %1 нужно имя файла").arg(argument));
        (argument == u"--check" ? input : output) = arguments[++k];
    }
    // Catches "--output" given without "--check" and also an empty file name.
    if (input.isEmpty())
        return fail(QStringLiteral("нет --check СПИСОК\n\n") + usage);

    const std::variant<QByteArray, QString> read = platform::readWholeFile(input, fileLimit);
    if (const auto *reason = std::get_if<QString>(&read))
        return fail(QStringLiteral("файл «%1» не прочитан: %2")
                        .arg(QDir::toNativeSeparators(input), *reason));
    const QByteArray &bytes = std::get<QByteArray>(read);
    // One separator serves the whole run: it reads the numbers here, then goes into the list, from
    // which writeResult takes it back.
    const std::string separator = platform::decimalSeparator().toStdString();
    const ListReading reading = readListText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), separator);
    if (!reading.refusal.empty())
        return fail(QStringLiteral("файл «%1» не прочитан: %2")
                        .arg(QDir::toNativeSeparators(input), utf8(reading.refusal)));
    // Notes go to the error stream only and leave the exit status as it is.
    for (const std::string &note : reading.notes)
        print(stderr, QStringLiteral("vornel: ") + utf8(note));

    MemberList list(separator);
    list.insert(0, reading.rows);
    for (std::size_t row = 0; row < list.size(); ++row) {
        if (const auto *refusal = std::get_if<ListRefusal>(&list.outcome(row))) {
            // The row number is filled in by an arg call of its own, then mark and reason together
            // in one pass, so a "%3" inside a mark is not taken for a place to fill.
            const QString mark = utf8(list.cellText(row, ListColumn::Mark));
            print(stderr,
                  QStringLiteral("vornel: элемент %1%2: отказ: %3")
                      .arg(row + 1)
                      .arg(mark.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(mark),
                           utf8(refusal->text)));
        }
    }
    const ListCounts counts = list.counts();
    // Printed before the result is written, so the counts are there even when the writing fails
    // and the run ends with 2.
    print(stdout, utf8(listCountsText(counts)));
    if (!output.isEmpty()) {
        if (const std::optional<QString> reason = writeResult(output, list))
            return fail(QStringLiteral("файл «%1» не записан: %2")
                            .arg(QDir::toNativeSeparators(output), *reason));
    }
    // Refusals outrank failures: with one member refused and three unstable the status is 2, not
    // 1.
    if (counts.refused > 0)
        return Refused;
    return counts.unstable > 0 ? SomeFail : AllHold;
}

} // namespace vornel
