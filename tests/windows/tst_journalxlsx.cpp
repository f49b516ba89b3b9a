// SPDX-License-Identifier: MIT
// The journal saved as an XLSX workbook and read back by a spreadsheet's reader of its own
// (openpyxl), in a locale with a decimal comma and in one with a point: a number is a number
// cell, the date and time a date-time cell in the user's date form, a text the text; the header
// row is bold and frozen, the columns have their widths and the line wraps.
#include "platform/filesave.h"
#include "platform/numbers.h"
#include "windows/journalmodel.h"
#include "windows/journalsave.h"
#include "windowtestkit.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

using namespace vornel;
using namespace vornel::test;

namespace {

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
    if (reader.exitCode() == 77) {
        failure = QString::fromUtf8(reader.readAllStandardError()).trimmed();
        return {};
    }
    if (reader.exitCode() != 0) {
        failure = QStringLiteral("the reader failed: ") +
            QString::fromUtf8(reader.readAllStandardError());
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
        QTest::newRow("Russian") << "ru_RU"
                                 << R"(dd\.mm\.yyyy hh:mm:ss)";
        QTest::newRow("American") << "en_US"
                                  << R"(m\/d\/yy hh:mm:ss)";
    }
    void readBackByASpreadsheetsReader()
    {
        QFETCH(QString, locale);
        QFETCH(QString, dateFormat);
        QLocale::setDefault(QLocale(locale));
        // The C library in the user's locale too, as the program runs: its printf then writes
        // numbers with the user's decimal separator.
        const QByteArray cLocale = (locale + QStringLiteral(".UTF-8")).toLatin1();
        if (!std::setlocale(LC_NUMERIC, cLocale.constData())) {
            const QString missing = QStringLiteral("the locale ") + QString::fromLatin1(cLocale) +
                QStringLiteral(" is not installed (scripts/test makes it)");
            if (qEnvironmentVariableIntValue("VORNEL_REQUIRE_TOOLS") == 1)
                QFAIL(qPrintable(missing));
            QSKIP(qPrintable(missing));
        }
        JournalModel model;
        const QDate day(2027, 1, 3);
        const Derivation of72 = *derive(Table::Table72, 84.6, 315, UnitsCode::Mpa);
        const Derivation ofKgf = *derive(Table::Table72, 50, 3875.4, UnitsCode::KgfPerCm2);
        const Derivation ofD1 = *derive(Table::TableD1, 2.3, 1);
        model.append(of72, {day, QTime(9, 5, 7)}, QStringLiteral("К-1"));
        model.append(ofKgf, {day, QTime(9, 6, 0)});
        model.append(ofD1, {day, QTime(23, 59, 59)}, QStringLiteral("Б-2; \"ось А\""));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("журнал.xlsx"));
        platform::setSaveDialogHandler(
            [&path](QWidget *, const QString &, const QString &, const QStringList &filters) {
                return platform::DialogAnswer {path, filters.constFirst()};
            });
        const QString currentBefore = QDir::currentPath();
        BoxRecorder boxes;
        saveJournalAs(nullptr, model);
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.boxes.value(0).text));
        QCOMPARE(QDir::currentPath(), currentBefore);
        QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), cLocale);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList {"журнал.xlsx"});

        QString failure;
        const QJsonDocument found = readWorkbook(path, failure);
        if (found.isNull()) {
            if (failure.contains(QStringLiteral("not installed")) &&
                qEnvironmentVariableIntValue("VORNEL_REQUIRE_TOOLS") != 1)
                QSKIP(qPrintable(failure));
            QFAIL(qPrintable(failure));
        }
        const QJsonArray sheets = found.array();
        QCOMPARE(sheets.size(), 1);
        const QJsonObject sheet = sheets[0].toObject();
        QCOMPARE(sheet["title"].toString(), QStringLiteral("Журнал"));
        QCOMPARE(sheet["frozen"].toString(), QStringLiteral("A2"));
        const QJsonArray rows = sheet["rows"].toArray();
        QCOMPARE(rows.size(), 4);

        // The header row: bold, and the journal's headers.
        const QJsonArray header = rows[0].toArray();
        QCOMPARE(header.size(), journalColumnCount);
        for (int c = 0; c < journalColumnCount; ++c) {
            const QJsonObject cell = header[c].toObject();
            QCOMPARE(cell["value"].toString(),
                     QString::fromStdString(journalHeader(JournalColumn(c))));
            QVERIFY(cell["bold"].toBool());
        }

        const auto line = [](const Derivation &derivation) {
            return text(platform::formatDerivationLine(derivation));
        };
        const QList<QList<QJsonObject>> expected {
            {dateTime("2027-01-03T09:05:07"), text("К-1"), text("72"), number(84.6), number(315),
             text("МПа"), number(0.567), line(of72)},
            {dateTime("2027-01-03T09:06:00"), empty(), text("72"), number(50), number(3875.4),
             text("кгс/см²"), number(0.802), line(ofKgf)},
            {dateTime("2027-01-03T23:59:59"), text("Б-2; \"ось А\""), text("Д.1"), number(2.3),
             text("b"), empty(), number(0.777), line(ofD1)},
        };
        for (int r = 0; r < expected.size(); ++r) {
            const QJsonArray cells = rows[r + 1].toArray();
            QCOMPARE(cells.size(), journalColumnCount);
            for (int c = 0; c < journalColumnCount; ++c) {
                const QJsonObject cell = cells[c].toObject();
                const QString where = QStringLiteral("row %1, column %2").arg(r + 1).arg(c + 1);
                QVERIFY2(cell["kind"] == expected[r][c]["kind"], qPrintable(where));
                QVERIFY2(cell["value"] == expected[r][c]["value"],
                         qPrintable(where + QStringLiteral(": ") +
                                    cell["value"].toVariant().toString()));
                QVERIFY2(!cell["bold"].toBool(), qPrintable(where));
                if (c == int(JournalColumn::DateTime))
                    QCOMPARE(cell["format"].toString(), dateFormat);
                QCOMPARE(cell["wrap"].toBool(), c == int(JournalColumn::Line));
            }
        }

        // Every column has its width: the date's holds its text, the line's is the widest.
        const QJsonObject widths = sheet["widths"].toObject();
        const QString shownDate = model.index(0, int(JournalColumn::DateTime)).data().toString();
        QVERIFY2(widths["A"].toDouble() >= shownDate.size(), qPrintable(shownDate));
        for (const char *column : {"B", "C", "D", "E", "F", "G"})
            QVERIFY2(widths[column].toDouble() < widths["H"].toDouble(), column);
    }
};

QTEST_MAIN(JournalXlsxTest)
#include "tst_journalxlsx.moc"
