// SPDX-License-Identifier: MIT
// Delimited text as the spreadsheets' clipboard and files carry it: fields split at their
// delimiter and line ends, quoted ones kept whole; the delimiter a file's first line shows; and a
// file's bytes as text in the encodings spreadsheets save, or refused as no text.
#include "core/celltable.h"

#include <QTest>

using namespace vornel;

using Rows = QList<QStringList>;

namespace {

// Turns the splitter's UTF-8 strings into the type of the expected column, keeping empty fields
// and empty rows, so that QCOMPARE can compare the two whole.
Rows rowsOf(const std::vector<std::vector<std::string>> &split)
{
    Rows rows;
    for (const auto &fields : split) {
        QStringList row;
        for (const std::string &field : fields)
            row << QString::fromStdString(field);
        rows << row;
    }
    return rows;
}

} // namespace

// Qt Test runs split(), delimiter() and decode() once for each row of the matching _data()
// function. A new case is therefore a new row there, with its values in the order of the
// addColumn() calls.
class TestCellTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<Rows>("rows");
        // CR and LF together are one line end; taken apart they would add a blank row between the
        // two.
        QTest::newRow("tabs, CRLF, no end after the last") << "a\tb\r\nc\td"
                                                           << "\t" << Rows {{"a", "b"}, {"c", "d"}};
        QTest::newRow("a final line end adds no row") << "a\tb\n"
                                                      << "\t" << Rows {{"a", "b"}};
        // Three tabs separate four fields, so the one after the last tab counts although nothing
        // follows it.
        QTest::newRow("empty fields kept") << "\t\ta\t"
                                           << "\t" << Rows {{"", "", "a", ""}};
        QTest::newRow("a blank line is a row of one empty field")
            << "a\n\nb"
            << "\t" << Rows {{"a"}, {""}, {"b"}};
        QTest::newRow("old Mac line ends") << "a\rb"
                                           << "\t" << Rows {{"a"}, {"b"}};
        // The outer quotes go, the semicolon and CRLF between them stay in the field, and each
        // doubled quote becomes one.
        QTest::newRow("quoted: delimiter, line end and doubled quote inside")
            << "\"x;y\r\nz \"\"q\"\"\";2\n"
            << ";" << Rows {{"x;y\r\nz \"q\"", "2"}};
        QTest::newRow("a quote inside an unquoted field is text") << "5\"\t6"
                                                                  << "\t" << Rows {{"5\"", "6"}};
        // The tab after the open quote no longer separates, so one field comes out, without its
        // quote.
        QTest::newRow("an unclosed quote runs to the end") << "\"a\tb"
                                                           << "\t" << Rows {{"a\tb"}};
        // Empty text gives no row at all, unlike a blank line between others, which gives one.
        QTest::newRow("nothing") << ""
                                 << "\t" << Rows {};
    }
    void split()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QFETCH(Rows, rows);
        // The splitter takes its delimiter as a single char, hence the first Latin-1 byte of the
        // column.
        QCOMPARE(rowsOf(splitDelimited(text.toStdString(), delimiter.toLatin1().at(0))), rows);
    }

    void delimiter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        // The tab wins although the semicolon comes first in the line.
        QTest::newRow("tab") << "a;b\tc\n"
                             << "\t";
        // Two commas stand against one semicolon here, so the choice does not go by the count.
        QTest::newRow("semicolon over commas") << "N, кН;A, см²"
                                               << ";";
        QTest::newRow("commas: the fallback") << "a,b"
                                              << ",";
        QTest::newRow("a quoted semicolon is no delimiter") << "\"a;b\",c"
                                                            << ",";
        QTest::newRow("the first line that is not blank") << "\n\r\na;b"
                                                          << ";";
    }
    void delimiter()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QCOMPARE(QString(QChar(delimiterOf(text.toStdString(), ','))), delimiter);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text"); // none: no text
        QTest::addColumn<int>("encoding");
        // The three bytes of the mark are not part of the text: D0 9A is the first letter.
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBF\xD0\x9A-1") << "К-1" << int(TextEncoding::Utf8);
        // The length is given because the last byte is zero, where a QByteArray made from a plain
        // C string would stop.
        QTest::newRow("UTF-16 LE")
            << QByteArray("\xFF\xFE\x1A\x04-\x00", 6) << "К-" << int(TextEncoding::Utf16);
        // D83D and DE00 join as 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
        QTest::newRow("UTF-16 BE, a pair of surrogates")
            << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00", 6) << "\U0001F600"
            << int(TextEncoding::Utf16);
        QTest::newRow("Windows-1251: Ё, №, the upper half")
            << QByteArray("\xA8\xB9\xC0\xFF") << "Ё№Ая" << int(TextEncoding::Windows1251);
        // Decoded loosely, C0 AF would be a slash. Since strict UTF-8 refuses it, the bytes are
        // read as two Windows-1251 letters.
        QTest::newRow("an overlong UTF-8 form is no UTF-8")
            << QByteArray("\xC0\xAF") << "АЇ" << int(TextEncoding::Windows1251);
        // In the refused rows the encoding 0 is a filler: decode() returns before comparing it.
        QTest::newRow("a NUL byte") << QByteArray("a\0b", 3) << QString() << 0;
        QTest::newRow("UTF-16 with an odd byte") << QByteArray("\xFF\xFE\x41", 3) << QString() << 0;
        QTest::newRow("a control character") << QByteArray("a\x01") << QString() << 0;
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, encoding);
        const std::optional<DecodedText> decoded =
            decodeText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        // A null QString, unlike an empty one, marks a row whose bytes must be refused.
        QCOMPARE(decoded.has_value(), !text.isNull());
        if (!decoded)
            return;
        QCOMPARE(QString::fromStdString(decoded->text), text);
        QCOMPARE(int(decoded->encoding), encoding);
    }
};

// No application object is created, as these functions work on plain strings and need no event
// loop.
QTEST_APPLESS_MAIN(TestCellTable)
#include "tst_celltable.moc"
