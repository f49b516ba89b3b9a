// SPDX-License-Identifier: MIT
// Rows of the member list from a paste or a file: the columns a header names in either language,
// or the list's order without one; the separator the numbers of a paste show; and every bad input
// the list meets (columns that match nothing, a header in the middle, blank rows, wrong units,
// too many rows, a file that is no table), each with its note or refusal and nothing lost.
#include "core/listreading.h"

#include <QTest>

using namespace vornel;

Q_DECLARE_METATYPE(vornel::ListColumn)

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

ListReading paste(const QString &text, const QString &separator = QStringLiteral(","))
{
    return readListPaste(text.toStdString(), separator.toStdString());
}

QString cell(const ListReading &reading, std::size_t row, ListColumn column)
{
    return utf8(reading.rows.at(row).cells.at(std::size_t(column)));
}

QString notes(const ListReading &reading)
{
    QStringList all;
    for (const std::string &note : reading.notes)
        all << utf8(note);
    return all.join('\n');
}

// The member of the examples in the list's order, with the user's comma.
const QString member =
    QStringLiteral("К-1\tСП 16\t1849,31\t100,56\t5,52\t5,52\t8,84\t8,84\t240\t1\tb\tb");

} // namespace

class TestListReading : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A header cell names its column in the usual spellings of either language, with its unit or
    // without; a unit that is not the list's keeps the column from being read.
    void headers_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("column"); // ListColumn, or -1 for none
        const auto row = [](const char *header, int column, const char *name = nullptr) {
            QTest::newRow(name ? name : header) << QString::fromUtf8(header) << column;
        };
        row("N, кН", int(ListColumn::Force));
        row("N (kN)", int(ListColumn::Force));
        row("Усилие N", int(ListColumn::Force));
        row("A, см2", int(ListColumn::Area));
        row("Площадь сечения", int(ListColumn::Area));
        row("l_ef,x", int(ListColumn::LengthX));
        row("lef,y, м", int(ListColumn::LengthY));
        row("Lx", int(ListColumn::LengthX));
        row("l0y (m)", int(ListColumn::LengthY));
        row("i_x", int(ListColumn::RadiusX));
        row("iy, см", int(ListColumn::RadiusY));
        row("iх", int(ListColumn::RadiusX), "ix with a Cyrillic х");
        row("Ry, Н/мм²", int(ListColumn::Ry));
        row("R_y [MPa]", int(ListColumn::Ry));
        row("gamma_c", int(ListColumn::WorkConditions));
        row("γс", int(ListColumn::WorkConditions), "γc with a Cyrillic с");
        row("тип сечения, ось x", int(ListColumn::TypeX));
        row("Type y", int(ListColumn::TypeY));
        row("Элемент", int(ListColumn::Mark));
        row("Норматив", int(ListColumn::Norms));
        row("A, мм²", -1);
        row("N, тс", -1);
        row("Ry, кгс/см²", -1);
        row("fy", -1);
        row("Масса, кг", -1);
    }
    void headers()
    {
        QFETCH(QString, header);
        QFETCH(int, column);
        const ListReading reading = paste("Марка\t" + header + "\nК-1\t7");
        QCOMPARE(utf8(reading.refusal), QString());
        QCOMPARE(reading.rows.size(), std::size_t(1));
        for (std::size_t k = 1; k < listInputCount; ++k)
            QCOMPARE(cell(reading, 0, ListColumn(k)), int(k) == column ? "7" : "");
        if (column < 0 && header.contains(','))
            QVERIFY2(notes(reading).contains("единицы") || notes(reading).contains("не узнаны"),
                     qPrintable(notes(reading)));
    }

    // What a paste or a file gives: how many rows, a cell of them, the notes said once, or the
    // refusal of the whole.
    void readings_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row"); // of the cell checked
        QTest::addColumn<ListColumn>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("note"); // that a note says, or the refusal
        const QString header = "Марка\tНормы\tN, кН\tA, см²\tlef,x, м\tlef,y, м\tix, см\tiy, "
                               "см\tRy, МПа\tγc\tТип x\tТип y";
        QTest::newRow("a header, as a spreadsheet copies it")
            << "," << header + "\r\n" + member + "\r\n" + member + "\r\n"
            << 2 << 1 << ListColumn::Ry << "240"
            << "";
        QTest::newRow("no header: the list's order")
            << "," << member + "\n" + member << 2 << 0 << ListColumn::Area << "100,56"
            << "Заголовка нет";
        QTest::newRow("a header in another order")
            << ","
            << "Ry\tN\tМарка\n240\t1849,31\tК-7" << 1 << 0 << ListColumn::Mark << "К-7"
            << "Нет столбцов «Нормы», «A, см²»";
        QTest::newRow("a header in the middle takes the rows below it")
            << "," << member + "\nRy\tN\tМарка\n240\t1849,31\tК-7" << 2 << 1 << ListColumn::Force
            << "1849,31"
            << "Заголовок посреди данных (строка 2)";
        QTest::newRow("blank rows are passed over")
            << "," << header + "\n" + member + "\n\t\t\n\n" + member << 2 << 1 << ListColumn::Mark
            << "К-1"
            << "Пропущены пустые строки: строки 3, 4";
        QTest::newRow("a title above the header")
            << ","
            << "Колонны корпуса 2\n" + header + "\n" + member << 1 << 0 << ListColumn::Mark << "К-1"
            << "Пропущены строки над таблицей: строка 1";
        QTest::newRow("columns that match nothing")
            << ","
            << "Масса\tДлина\tПримечание\n12\t3\tнет" << 0 << 0 << ListColumn::Mark << ""
            << "Столбцы не узнаны: «Масса», «Длина», «Примечание»";
        QTest::newRow("a header of results only")
            << ","
            << "λx\tk\tВывод\n62,44\t0,952\tобеспечена" << 0 << 0 << ListColumn::Mark << ""
            << "в заголовке нет ни одного столбца исходных данных";
        QTest::newRow("numbers nowhere a number stands")
            << ","
            << "К-1\n5" << 0 << 0 << ListColumn::Mark << ""
            << "нет ни заголовка, ни чисел";
        QTest::newRow("unknown columns are said and left")
            << "," << header + "\tПримечание\n" + member + "\tпроверить" << 1 << 0
            << ListColumn::TypeY << "b"
            << "не узнаны и не прочитаны: «Примечание»";
        QTest::newRow("A in mm² is not read as cm²")
            << ","
            << "Марка\tA, мм²\nК-1\t10056" << 1 << 0 << ListColumn::Area << ""
            << "«A, мм²»: единицы «мм²», а список принимает A, см²";
        QTest::newRow("results after the inputs without a header")
            << "," << member + "\t62,44\t62,44" << 1 << 0 << ListColumn::TypeY << "b"
            << "Столбцы после «Тип y» не прочитаны";
        QTest::newRow("a quoted mark with a tab and a line break, which become blanks")
            << ","
            << "\"К\t1\nверх\"\tСП 16\t1849,31" << 1 << 0 << ListColumn::Mark << "К 1 верх"
            << "";
        QTest::newRow("norms and types in any letters, kept in the list's form")
            << ","
            << "Марка\tНормы\tТип x\nК-1\tsp 16\tС" << 1 << 0 << ListColumn::TypeX << "c"
            << "";
        QTest::newRow("norms by name")
            << ","
            << "Марка\tНормы\tN\nК-1\tснип\t5" << 1 << 0 << ListColumn::Norms << "СНиП II-23-81*"
            << "";
        // The decimals: the numbers' own separator where they show one.
        QTest::newRow("en: 1,850 beside 100,56 is 1.85")
            << "."
            << "Марка\tN\tA\nК-1\t1,850\t100,56" << 1 << 0 << ListColumn::Force << "1.850"
            << "десятичным разделителем «,»";
        QTest::newRow("en: 1,850 alone may be 1850 and stays")
            << "."
            << "Марка\tN\nК-1\t1,850" << 1 << 0 << ListColumn::Force << "1,850"
            << "";
        QTest::newRow("ru: 1.850 beside 100,56 groups thousands and stays")
            << ","
            << "Марка\tN\tA\nК-1\t1.850\t100,56" << 1 << 0 << ListColumn::Force << "1.850"
            << "";
        QTest::newRow("ru: both separators, each read where it is plain")
            << ","
            << "Марка\tN\tA\nК-1\t1.5\t100,56" << 1 << 0 << ListColumn::Force << "1,5"
            << "";
        QTest::newRow("a semicolon-separated paste")
            << ","
            << "Марка;N;A\nК-1;1849,31;100,56" << 1 << 0 << ListColumn::Area << "100,56"
            << "";
    }
    void readings()
    {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(ListColumn, column);
        QFETCH(QString, cell);
        QFETCH(QString, note);
        const ListReading reading = paste(text, separator);
        QCOMPARE(int(reading.rows.size()), rows);
        if (rows == 0) {
            QVERIFY2(utf8(reading.refusal).contains(note), reading.refusal.c_str());
            QVERIFY(reading.notes.empty());
            return;
        }
        QCOMPARE(utf8(reading.refusal), QString());
        QCOMPARE(::cell(reading, std::size_t(row), column), cell);
        QVERIFY2(notes(reading).contains(note), qPrintable(notes(reading)));
    }

    // A number a paste reads in two ways refuses its row, and says why, until it is typed again.
    void twoWaysRefuses()
    {
        const ListReading reading = paste("Марка\tN\tA\nК-1\t1.850\t100,56");
        const ListOutcome outcome = checkListEntry(reading.rows.at(0), ",");
        const auto *refusal = std::get_if<ListRefusal>(&outcome);
        QVERIFY(refusal);
        QCOMPARE(refusal->column, ListColumn::Force);
        QCOMPARE(utf8(refusal->text),
                 "Усилие N, кН: «1.850»: в этих данных десятичный разделитель «,», а «.» в числе "
                 "может разделять тысячи");
    }

    // A list holds listRowLimit members: a paste beyond it is refused whole, up to it taken.
    void limit()
    {
        const std::string two = (member + "\n" + member).toStdString();
        QCOMPARE(readListPaste(two, ",", listRowLimit - 2).rows.size(), std::size_t(2));
        const ListReading beyond = readListPaste(two, ",", listRowLimit - 1);
        QVERIFY(beyond.rows.empty());
        QVERIFY(utf8(beyond.refusal).contains("не более 100000 элементов"));
        std::string many;
        const std::string line = member.toStdString() + "\n";
        for (std::size_t k = 0; k < listRowLimit; ++k)
            many += line;
        QCOMPARE(readListPaste(many, ",").rows.size(), listRowLimit);
    }

    // Files by their bytes: CSV in UTF-8, in Windows-1251 or as UTF-16 with its mark; workbooks
    // and what is no text are refused with their reason.
    void files_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mark"); // of the one row read; empty for a refusal
        QTest::addColumn<QString>("said"); // a note, or the refusal
        const QByteArray csv =
            QStringLiteral("Марка;N, кН;A, см²\r\nК-1;1849,31;100,56\r\n").toUtf8();
        QTest::newRow("CSV in UTF-8 with its mark") << "\xEF\xBB\xBF" + csv << "К-1"
                                                    << "";
        QTest::newRow("CSV in Windows-1251")
            << QByteArray("\xCC\xE0\xF0\xEA\xE0;N;A\r\n\xCA-1;5;6\r\n") << "К-1"
            << "Windows-1251";
        QByteArray utf16("\xFF\xFE");
        for (const QChar c : QStringLiteral("Марка\tN\nК-1\t5\n")) {
            utf16.append(char(c.unicode() & 0xFF));
            utf16.append(char(c.unicode() >> 8));
        }
        QTest::newRow("TSV in UTF-16, as spreadsheets save Unicode text") << utf16 << "К-1"
                                                                          << "";
        QTest::newRow("an XLSX workbook is not CSV")
            << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8) << ""
            << "книга XLSX";
        QTest::newRow("an old .xls")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00", 10) << ""
            << ".xls";
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR", 16) << ""
                                   << "Файл не таблица";
        QTest::newRow("text that is no table")
            << QByteArray("Пояснительная записка\nк проекту\n") << ""
            << "нет ни одного элемента";
        QTest::newRow("an empty file") << QByteArray() << ""
                                       << "нет ни одного элемента";
    }
    void files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mark);
        QFETCH(QString, said);
        const ListReading reading =
            readListText(std::string_view(bytes.constData(), std::size_t(bytes.size())), ",");
        if (mark.isEmpty()) {
            QVERIFY(reading.rows.empty());
            QVERIFY2(utf8(reading.refusal).contains(said), reading.refusal.c_str());
            return;
        }
        QCOMPARE(utf8(reading.refusal), QString());
        QCOMPARE(reading.rows.size(), std::size_t(1));
        QCOMPARE(cell(reading, 0, ListColumn::Mark), mark);
        QVERIFY2(notes(reading).contains(said), qPrintable(notes(reading)));
    }
};

QTEST_APPLESS_MAIN(TestListReading)
#include "tst_listreading.moc"
