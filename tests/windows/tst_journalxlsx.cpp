// SPDX-License-Identifier: MIT
// The journal saved as an XLSX workbook and read back by a spreadsheet's reader of its own
// (openpyxl), in a locale with a decimal comma and in one with a point: a number is a number
// cell, the date and time a date-time cell in ISO's order, a text the text; the header
// row is bold and frozen, the columns have their widths and the line wraps. Then LibreOffice Calc
// opens the workbook saved in one locale under the other, as a colleague's spreadsheet would,
// and keeps every number a number and the date a date.
#include "core/membercheck.h"
#include "platform/filesave.h"
#include "platform/numbers.h"
#include "windows/journalmodel.h"
#include "windows/journalsave.h"
#include "windowtestkit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>

using namespace vornel;
using namespace vornel::test;

namespace {

// Skips the test for a tool or locale the machine lacks; where the suite must run whole
// (VORNEL_REQUIRE_TOOLS=1, as scripts/test runs it), fails it.
#define SKIP_OR_FAIL(reason) \
    do { \
        if (qEnvironmentVariableIntValue("VORNEL_REQUIRE_TOOLS") == 1) \
            QFAIL(qPrintable(reason)); \
        QSKIP(qPrintable(reason)); \
    } while (false)

// What the reader found in the workbook at `path`, or a null document with `failure` set.
QJsonDocument readWorkbook(const QString &path, QString &failure)
{
    QProcess reader;
    reader.start(QStringLiteral(VORNEL_PYTHON),
                 {QStringLiteral(VORNEL_READ_WORKBOOK), QDir::toNativeSeparators(path)});
    if (!reader.waitForFinished(60000)) {
        failure = QStringLiteral("the reader did not finish: ") + reader.errorString();
        return {};
    }
    if (reader.exitCode() != 0) {
        failure = QStringLiteral("the reader failed: ") +
            QString::fromUtf8(reader.readAllStandardError()).trimmed();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput());
}

QJsonObject text(const QString &value)
{
    return {{"kind", "s"}, {"value", value}};
}
QJsonObject number(double value)
{
    return {{"kind", "n"}, {"value", value}};
}
QJsonObject dateTime(const QString &iso)
{
    return {{"kind", "d"}, {"value", iso}};
}
QJsonObject empty()
{
    return {{"kind", QJsonValue::Null}, {"value", QJsonValue::Null}};
}

const Derivation of72 = *derive(Table::Table72, 84.6, 315, UnitsCode::Mpa);
const Derivation ofKgf = *derive(Table::Table72, 50, 3875.4, UnitsCode::KgfPerCm2);
const Derivation ofD1 = *derive(Table::TableD1, 2.3, 1);

// The journal of three calculations for two members, one unnamed, saved as a workbook through
// the save dialog in `locale`, the C library's numbers in that locale too, as the program runs
// (its printf then writes the user's decimal separator).
struct SavedJournal
{
    QTemporaryDir folder;
    QString path;
    JournalModel model;
    QString failure; // why it was not saved
};

void saveJournal(SavedJournal &saved, const QString &locale)
{
    QLocale::setDefault(QLocale(locale));
    const QByteArray cLocale = (locale + QStringLiteral(".UTF-8")).toLatin1();
    if (!std::setlocale(LC_NUMERIC, cLocale.constData())) {
        saved.failure = QStringLiteral("not installed: the locale ") +
            QString::fromLatin1(cLocale) + QStringLiteral(" (scripts/test makes it)");
        return;
    }
    const QDate day(2027, 1, 3);
    saved.model.append(of72, {day, QTime(9, 5, 7)}, QStringLiteral("К-1"));
    saved.model.append(ofKgf, {day, QTime(9, 6, 0)});
    saved.model.append(ofD1, {day, QTime(23, 59, 59)}, QStringLiteral("Б-2; \"ось А\""));
    saved.path = saved.folder.filePath(QStringLiteral("журнал.xlsx"));
    platform::setSaveDialogHandler(
        [&saved](QWidget *, const QString &, const QString &, const QStringList &filters) {
            return platform::DialogAnswer {saved.path, filters.constFirst()};
        });
    BoxRecorder boxes;
    saveJournalAs(nullptr, saved.model);
    platform::setSaveDialogHandler({});
    if (!boxes.boxes.isEmpty())
        saved.failure = boxes.boxes[0].text;
}

// The rows the reader must find after the header row, the line in the locale it was saved in.
QList<QList<QJsonObject>> expectedRows()
{
    const auto line = [](const Derivation &derivation) {
        return text(platform::formatDerivationLine(derivation));
    };
    return {
        {dateTime("2027-01-03T09:05:07"), text("К-1"), text("72"), number(84.6), number(315),
         text("МПа"), number(0.567), line(of72)},
        {dateTime("2027-01-03T09:06:00"), empty(), text("72"), number(50), number(3875.4),
         text("кгс/см²"), number(0.802), line(ofKgf)},
        {dateTime("2027-01-03T23:59:59"), text("Б-2; \"ось А\""), text("Д.1"), number(2.3),
         text("b"), empty(), number(0.777), line(ofD1)},
    };
}

// Checks that `rows` hold the header row, then expectedRows() cell by cell: kind and value.
void verifyCells(const QJsonArray &rows)
{
    QCOMPARE(rows.size(), 4);
    const QJsonArray header = rows[0].toArray();
    QCOMPARE(header.size(), journalColumnCount);
    for (int c = 0; c < journalColumnCount; ++c) {
        QCOMPARE(header[c].toObject()["value"].toString(),
                 QString::fromStdString(journalHeader(JournalColumn(c))));
    }
    const QList<QList<QJsonObject>> expected = expectedRows();
    for (int r = 0; r < expected.size(); ++r) {
        const QJsonArray cells = rows[r + 1].toArray();
        QCOMPARE(cells.size(), journalColumnCount);
        for (int c = 0; c < journalColumnCount; ++c) {
            const QJsonObject cell = cells[c].toObject();
            const QString where = QStringLiteral("row %1, column %2: %3")
                                      .arg(r + 1)
                                      .arg(c + 1)
                                      .arg(cell["value"].toVariant().toString());
            QVERIFY2(cell["kind"] == expected[r][c]["kind"], qPrintable(where));
            QVERIFY2(cell["value"] == expected[r][c]["value"], qPrintable(where));
        }
    }
}

// Runs LibreOffice headless in `locale` on `file`, converting it to `kind` into `folder`, with
// the import filter `filter` where one is given; the failure, or empty.
QString convertInOffice(const QString &file, const QString &kind, const QString &folder,
                        const QString &locale, const QString &filter = {})
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QProcess office;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale + QStringLiteral(".UTF-8"));
    environment.insert(QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8"));
    office.setProcessEnvironment(environment);
    QStringList arguments {QStringLiteral("-env:UserInstallation=file://") + folder +
                               QStringLiteral("/profile"),
                           QStringLiteral("--headless")};
    if (!filter.isEmpty())
        arguments << QStringLiteral("--infilter=") + filter;
    arguments << QStringLiteral("--convert-to") << kind << QStringLiteral("--outdir") << folder
              << file;
    office.start(soffice, arguments);
    if (!office.waitForFinished(180000))
        return QStringLiteral("soffice did not finish: ") + office.errorString();
    if (office.exitCode() != 0)
        return QStringLiteral("soffice failed: ") +
            QString::fromUtf8(office.readAllStandardError());
    return {};
}

// A word of a page of a PDF, with its box in points from the page's top left corner.
struct PdfWord
{
    QString text;
    double left, top, right, bottom;
};
struct PdfPage
{
    double width = 0, height = 0;
    QList<PdfWord> words;
};

// The pages of the PDF `path` as pdftotext -bbox reads them; none, with `failure` set, where it
// cannot.
QList<PdfPage> pdfWords(const QString &path, QString &failure)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        failure = QStringLiteral("pdftotext failed: ") + reader.errorString();
        return {};
    }
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    QList<PdfPage> pages;
    static const QRegularExpression tag(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" )re"
                       R"re(yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QRegularExpressionMatch &m : tag.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            pages.append({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!pages.isEmpty()) {
            QString text = m.captured(7);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            pages.last().words.append({text, m.captured(3).toDouble(), m.captured(4).toDouble(),
                                       m.captured(5).toDouble(), m.captured(6).toDouble()});
        }
    }
    return pages;
}

// `text` without blanks and the bar of λ̄, which a PDF's text may keep apart from its letter.
QString squeezed(QString text)
{
    text.remove(QChar(0x0304));
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

class JournalXlsxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { beginGuiTest(); }
    void cleanup()
    {
        std::setlocale(LC_NUMERIC, "C");
        platform::setSaveDialogHandler({});
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    void readBackByASpreadsheetsReader_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateFormat"); // the date-time cells' number format
        // ISO's order in every locale: 1/4/27 would be April the first to a Russian reader
        QTest::newRow("Russian") << "ru_RU"
                                 << "yyyy-mm-dd hh:mm";
        QTest::newRow("American") << "en_US"
                                  << "yyyy-mm-dd hh:mm";
    }
    void readBackByASpreadsheetsReader()
    {
        QFETCH(QString, locale);
        QFETCH(QString, dateFormat);
        const QString currentBefore = QDir::currentPath();
        SavedJournal saved;
        saveJournal(saved, locale);
        if (saved.failure.startsWith(QStringLiteral("not installed")))
            SKIP_OR_FAIL(saved.failure);
        QVERIFY2(saved.failure.isEmpty(), qPrintable(saved.failure));
        // the program's own state as it was: its folder, the C library's locale
        QCOMPARE(QDir::currentPath(), currentBefore);
        QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)),
                 (locale + QStringLiteral(".UTF-8")).toLatin1());
        QCOMPARE(QDir(saved.folder.path()).entryList(QDir::Files), QStringList {"журнал.xlsx"});

        QString failure;
        const QJsonDocument found = readWorkbook(saved.path, failure);
        if (found.isNull() && failure.contains(QStringLiteral("not installed")))
            SKIP_OR_FAIL(failure);
        QVERIFY2(!found.isNull(), qPrintable(failure));
        const QJsonArray sheets = found.array();
        QCOMPARE(sheets.size(), 1);
        const QJsonObject sheet = sheets[0].toObject();
        QCOMPARE(sheet["title"].toString(), QStringLiteral("Журнал"));
        QCOMPARE(sheet["frozen"].toString(), QStringLiteral("A2"));
        const QJsonArray rows = sheet["rows"].toArray();
        verifyCells(rows);

        // Each number in the decimals the journal shows it in, its full value in the cell.
        const QList<QStringList> numberFormats {
            {"0.0", "0", "0.000"}, {"0", "0.0", "0.000"}, {"0.0", "", "0.000"}};
        for (int r = 0; r < numberFormats.size(); ++r) {
            const QJsonArray cells = rows[r + 1].toArray();
            for (int k = 0; k < 3; ++k) {
                const int c = std::array {3, 4, 6}[k];
                if (!numberFormats[r][k].isEmpty())
                    QCOMPARE(cells[c].toObject()["format"].toString(), numberFormats[r][k]);
            }
        }

        // Bold only the header; the date in ISO's order; of the rows only the line wraps.
        for (int r = 0; r < rows.size(); ++r) {
            const QJsonArray cells = rows[r].toArray();
            for (int c = 0; c < cells.size(); ++c) {
                const QJsonObject cell = cells[c].toObject();
                const QString where = QStringLiteral("row %1, column %2").arg(r + 1).arg(c + 1);
                QVERIFY2(cell["bold"].toBool() == (r == 0), qPrintable(where));
                if (r > 0 && c == int(JournalColumn::DateTime))
                    QCOMPARE(cell["format"].toString(), dateFormat);
                if (r > 0)
                    QVERIFY2(cell["wrap"].toBool() == (c == int(JournalColumn::Line)),
                             qPrintable(where));
            }
        }

        // Every column has its width: the date's holds its text, the line's is the widest.
        const QJsonObject widths = sheet["widths"].toObject();
        const QString shownDate =
            saved.model.index(0, int(JournalColumn::DateTime)).data().toString();
        QVERIFY2(widths["A"].toDouble() >= shownDate.size(), qPrintable(shownDate));
        for (const char *column : {"B", "C", "D", "E", "F", "G"})
            QVERIFY2(widths[column].toDouble() < widths["H"].toDouble(), column);
    }

    // Saved in one locale, opened by LibreOffice Calc under the other and saved again as it
    // reads it: every number is still a number of the same value, the date a date-time, the
    // texts the texts.
    void openedInCalcOfTheOtherLocale_data()
    {
        QTest::addColumn<QString>("saving");
        QTest::addColumn<QString>("opening");
        QTest::newRow("saved in Russian, opened in English") << "ru_RU"
                                                             << "en_US";
        QTest::newRow("saved in English, opened in Russian") << "en_US"
                                                             << "ru_RU";
    }
    void openedInCalcOfTheOtherLocale()
    {
        QFETCH(QString, saving);
        QFETCH(QString, opening);
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            SKIP_OR_FAIL(QStringLiteral("not installed: soffice (libreoffice-calc-nogui; "
                                        "scripts/test installs it)"));
        SavedJournal saved;
        saveJournal(saved, saving);
        if (saved.failure.startsWith(QStringLiteral("not installed")))
            SKIP_OR_FAIL(saved.failure);
        QVERIFY2(saved.failure.isEmpty(), qPrintable(saved.failure));

        QTemporaryDir calc;
        QVERIFY(calc.isValid());
        QProcess office;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), opening + QStringLiteral(".UTF-8"));
        environment.insert(QStringLiteral("LANG"), opening + QStringLiteral(".UTF-8"));
        office.setProcessEnvironment(environment);
        office.start(soffice,
                     {QStringLiteral("-env:UserInstallation=file://") +
                          calc.filePath(QStringLiteral("profile")),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                      QStringLiteral("xlsx"), QStringLiteral("--outdir"),
                      calc.filePath(QStringLiteral("out")), saved.path});
        QVERIFY2(office.waitForFinished(180000), qPrintable(office.errorString()));
        QCOMPARE(office.exitCode(), 0);
        QString failure;
        const QJsonDocument found =
            readWorkbook(calc.filePath(QStringLiteral("out/журнал.xlsx")), failure);
        if (found.isNull() && failure.contains(QStringLiteral("not installed")))
            SKIP_OR_FAIL(failure);
        QVERIFY2(!found.isNull(), qPrintable(failure));
        // the line as written in the locale it was saved in
        QLocale::setDefault(QLocale(saving));
        verifyCells(found.array()[0].toObject()["rows"].toArray());
    }

    // The workbook printed, as Calc converts it to PDF: A4 landscape pages, every column on each
    // page with the header row at its top, and each row's line read whole inside its own row, as
    // the text of the words between its date and the next row's: a row too low for its wrapped
    // line would print the line's end over the rows below. The date and time in ISO's order.
    void printsAsAnAppendix()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            SKIP_OR_FAIL(QStringLiteral("not installed: soffice or pdftotext "
                                        "(libreoffice-calc-nogui, poppler-utils; scripts/test "
                                        "installs them)"));
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        MemberInputs inputs;
        inputs.code = MemberCode::Sp16;
        const double numbers[] = {1849.31, 100.56, 5.52, 5.52, 8.84, 8.84, 240, 1};
        for (std::size_t k = 0; k < std::size(numbers); ++k)
            inputs.numbers[k] = numbers[k];
        inputs.types = {1, 1};
        const MemberCheck check = std::get<MemberCheck>(checkMember(inputs));
        JournalModel model;
        constexpr int rowCount = 36;
        for (int r = 0; r < rowCount; ++r) {
            const QDateTime time(QDate(2027, 1, 3), QTime(9, r, 0));
            if (r % 3 == 2)
                model.append(of72, time);
            else
                model.append(memberJournalCells(check), time, QStringLiteral("К-%1").arg(r));
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("journal.xlsx"));
        platform::setSaveDialogHandler(
            [&path](QWidget *, const QString &, const QString &, const QStringList &filters) {
                return platform::DialogAnswer {path, filters.constFirst()};
            });
        BoxRecorder boxes;
        saveJournalAs(nullptr, model);
        QVERIFY(boxes.boxes.isEmpty());
        QString failure =
            convertInOffice(path, QStringLiteral("pdf"), folder.path(), QStringLiteral("ru_RU"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QList<PdfPage> pages =
            pdfWords(folder.filePath(QStringLiteral("journal.pdf")), failure);
        QVERIFY2(!pages.isEmpty(), qPrintable(failure));

        QStringList lines; // each row's line, as the journal shows it
        for (int r = 0; r < rowCount; ++r)
            lines.append(model.index(r, int(JournalColumn::Line)).data().toString());
        int row = 0;
        for (int p = 0; p < pages.size(); ++p) {
            const PdfPage &page = pages[p];
            const QString where = QStringLiteral("page %1").arg(p + 1);
            // A4 landscape, within half a point
            QVERIFY2(std::abs(page.width - 841.89) < 0.5 && std::abs(page.height - 595.28) < 0.5,
                     qPrintable(where));
            // the header row's words at the page's top, every column's
            QString pageText;
            for (const PdfWord &word : page.words)
                pageText += word.text + QLatin1Char(' ');
            for (const char *heading :
                 {"Дата", "Элемент", "Таблица", "λ", "Ry", "Единицы", "φ", "Вывод"})
                QVERIFY2(pageText.contains(QString::fromUtf8(heading)),
                         qPrintable(where + QStringLiteral(": no column ") + heading));
            // the rows on this page, by their dates' words: "2027-01-03" then the time
            QList<double> tops;
            double lineLeft = 0;
            for (const PdfWord &word : page.words) {
                if (word.text == QStringLiteral("Вывод"))
                    lineLeft = word.left - 2;
                if (word.text == QStringLiteral("2027-01-03"))
                    tops.append(word.top);
            }
            QVERIFY2(!tops.isEmpty() && lineLeft > 0, qPrintable(where));
            // fit to the page's width: the lines reach its right side
            const double right = std::max_element(page.words.begin(), page.words.end(),
                                                  [](const PdfWord &a, const PdfWord &b) {
                                                      return a.right < b.right;
                                                  })
                                     ->right;
            QVERIFY2(right > 0.8 * page.width,
                     qPrintable(where + QStringLiteral(": the text ends at %1 pt").arg(right)));
            for (int k = 0; k < tops.size(); ++k, ++row) {
                const double bottom = k + 1 < tops.size() ? tops[k + 1] - 1 : page.height;
                QString text;
                for (const PdfWord &word : page.words) {
                    if (word.left >= lineLeft && word.top >= tops[k] - 1 && word.top < bottom)
                        text += word.text;
                }
                QVERIFY2(row < rowCount, qPrintable(where));
                QVERIFY2(
                    squeezed(text) == squeezed(lines[row]),
                    qPrintable(
                        QStringLiteral("%1, row %2 reads «%3»").arg(where).arg(row + 1).arg(text)));
            }
        }
        QCOMPARE(row, rowCount);
        QVERIFY2(pages.size() > 1, "the journal of 36 rows fits one page: no header repeated");
        // the first row's date and time as the workbook writes them
        QVERIFY(std::any_of(pages[0].words.begin(), pages[0].words.end(), [](const PdfWord &word) {
            return word.text == QStringLiteral("09:00");
        }));
    }

    // The journal saved as HTML and opened by LibreOffice in Russian, converted to text as each
    // shows it: Writer shows every cell exactly as the journal does (k 1,00004, not «1»; 0,980
    // with its zero). Calc keeps each number a number of the journal's value, 1,00004 whole, but
    // its HTML import applies no display format: 0,980 shows as 0,98 there.
    void htmlOpenedInWriterAndCalc()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            SKIP_OR_FAIL(QStringLiteral("not installed: soffice (libreoffice-writer-nogui, "
                                        "libreoffice-calc-nogui; scripts/test installs them)"));
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        JournalModel model;
        const QDate day(2027, 1, 3);
        model.append(of72, {day, QTime(9, 5, 7)}, QStringLiteral("К-1"));
        model.append(*derive(Table::Table72, 14.5, 200, UnitsCode::Mpa), {day, QTime(9, 6, 0)});
        // a check's k just above 1, in the decimals that show it above
        const auto justAbove = [](JournalColumn column, const JournalFormat &format) {
            const std::string &separator = format.decimalSeparator;
            switch (column) {
            case JournalColumn::First:
                return journalNumber("2" + separator + "131", 2.13136987630108, separator);
            case JournalColumn::Second:
                return journalNumber("240", 240, separator);
            case JournalColumn::Result:
                return journalNumber("1" + separator + "00004", 1.00004, separator);
            default:
                return JournalCell {"проверка", std::nullopt};
            }
        };
        model.append(justAbove, {day, QTime(9, 7, 0)}, QStringLiteral("К-2"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("journal.html"));
        platform::setSaveDialogHandler(
            [&path](QWidget *, const QString &, const QString &, const QStringList &filters) {
                return platform::DialogAnswer {path, filters.at(1)};
            });
        BoxRecorder boxes;
        saveJournalAs(nullptr, model);
        QVERIFY(boxes.boxes.isEmpty());

        // Writer writes each cell of the table as a paragraph of its own.
        QString failure =
            convertInOffice(path, QStringLiteral("txt:Text (encoded):UTF8"), folder.path(),
                            QStringLiteral("ru_RU"), QStringLiteral("HTML (StarWriter)"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QFile writer(folder.filePath(QStringLiteral("journal.txt")));
        QVERIFY(writer.open(QIODevice::ReadOnly));
        QStringList paragraphs = QString::fromUtf8(writer.readAll()).split(QLatin1Char('\n'));
        for (QString &paragraph : paragraphs)
            paragraph = paragraph.remove(QChar(0xFEFF)).trimmed();
        paragraphs.removeAll(QString());
        QStringList shown;
        for (int c = 0; c < journalColumnCount; ++c)
            shown.append(QString::fromStdString(journalHeader(JournalColumn(c))));
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < journalColumnCount; ++c) {
                const QString text = model.index(r, c).data().toString();
                if (!text.isEmpty())
                    shown.append(text);
            }
        }
        QCOMPARE(paragraphs, shown);

        // Calc's text as shown, a row a line, the cells between semicolons.
        failure = convertInOffice(
            path, QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,true"),
            folder.path(), QStringLiteral("ru_RU"), QStringLiteral("HTML (StarCalc)"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QFile calc(folder.filePath(QStringLiteral("journal.csv")));
        QVERIFY(calc.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(calc.readAll()).split(QLatin1Char('\n'));
        QVERIFY(lines.size() > model.rowCount());
        for (int r = 0; r < model.rowCount(); ++r) {
            const QStringList cells = lines[r + 1].split(QLatin1Char(';'));
            for (const int c : {int(JournalColumn::First), int(JournalColumn::Second),
                                int(JournalColumn::Result)}) {
                const QString journal = model.index(r, c).data().toString();
                const QString calcText = cells.value(c);
                const QString where =
                    QStringLiteral("row %1: %2 as %3").arg(r + 1).arg(journal, calcText);
                // the journal's text, or the same less its trailing zeros
                QVERIFY2(!calcText.isEmpty() && journal.startsWith(calcText), qPrintable(where));
                QVERIFY2(journal.mid(calcText.size()).count(QLatin1Char('0')) ==
                             journal.size() - calcText.size(),
                         qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(JournalXlsxTest)
#include "tst_journalxlsx.moc"
