// SPDX-License-Identifier: MIT
// The member list's rows: every worked example of the member check, entered as a row, shows what
// Form5 shows, text for text, or the same refusal on the same input; the numbers, norms and types
// a row reads beyond a window's fields, and those it refuses because they read two ways; the
// order of a row's refusals; the counts in Russian; and the list's CSV read back cell for cell.
#include "core/listreading.h"
#include "core/memberlist.h"
#include "examples.h"

#include <QTest>
#include <bit>
#include <cmath>

using namespace vornel;
using namespace vornel::test;

Q_DECLARE_METATYPE(vornel::ListColumn)

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr ListColumn numberColumns[] = {
    ListColumn::Force,   ListColumn::Area,    ListColumn::LengthX, ListColumn::LengthY,
    ListColumn::RadiusX, ListColumn::RadiusY, ListColumn::Ry,      ListColumn::WorkConditions};

// The example's member as a row typed into the list: its texts in the list's columns.
ListEntry entryOf(const MemberExample &example)
{
    ListEntry entry;
    const auto set = [&](ListColumn column, const QString &text) {
        entry.cells[std::size_t(column)] = text.toStdString();
    };
    set(ListColumn::Mark, example.mark);
    set(ListColumn::Norms, example.norms);
    for (std::size_t k = 0; k < std::size(numberColumns); ++k)
        set(numberColumns[k], example.numbers[qsizetype(k)]);
    set(ListColumn::TypeX, example.types.value(0));
    set(ListColumn::TypeY, example.types.value(1));
    return entry;
}

// A passing member under SP 16, with the user's comma.
ListEntry passing()
{
    ListEntry entry;
    const char *cells[] = {"К-1",  "СП 16", "1849,31", "100,56", "5,52", "5,52",
                           "8,84", "8,84",  "240",     "1",      "b",    "b"};
    for (std::size_t k = 0; k < listInputCount; ++k)
        entry.cells[k] = cells[k];
    return entry;
}

} // namespace

class TestMemberList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A row and the same member in Form5 give the same text for every value.
    void examples_data() { addMemberExampleRows(); }
    void examples()
    {
        QFETCH(int, example);
        const MemberExample &e = memberExamples().at(example);
        const std::string separator = e.separator().toStdString();
        const ListEntry entry = entryOf(e);
        const ListOutcome outcome = checkListEntry(entry, separator);
        const auto text = [&](ListColumn column) {
            return utf8(listCellText(entry, outcome, column, separator));
        };
        if (e.refused()) {
            const auto *refusal = std::get_if<ListRefusal>(&outcome);
            QVERIFY2(refusal, "the row was not refused");
            QCOMPARE(utf8(memberFieldControl(listField(refusal->column))), e.focus);
            QCOMPARE(utf8(refusal->text), e.text);
            QCOMPARE(text(ListColumn::Verdict), "отказ: " + e.text);
            QCOMPARE(text(ListColumn::K), QString());
            return;
        }
        const auto *check = std::get_if<MemberCheck>(&outcome);
        QVERIFY2(check, qPrintable(text(ListColumn::Verdict)));
        const ListColumn shown[] = {ListColumn::SlendernessX, ListColumn::SlendernessY,
                                    ListColumn::ConditionalSlendernessX,
                                    ListColumn::ConditionalSlendernessY, ListColumn::Phi};
        for (qsizetype k = 0; k < 5; ++k)
            QCOMPARE(text(shown[k]), e.outputs[k]);
        QCOMPARE(text(ListColumn::K), e.result);
        QCOMPARE(utf8(memberCheckLine(*check, separator)), e.text);
        QVERIFY(e.text.contains(text(ListColumn::Verdict)));
        // The governing axis is the one the line names.
        const QString axis = text(ListColumn::Governing);
        QVERIFY2(axis == "x и y" ? e.text.contains("обе оси равнозначны")
                                 : e.text.contains("расчётная ось " + axis),
                 qPrintable(axis));
        // Every input cell stays as typed: the examples type the list's own forms.
        for (std::size_t k = 0; k < listInputCount; ++k)
            QCOMPARE(utf8(enteredListText(ListColumn(k), entry.cells[k], separator)),
                     utf8(entry.cells[k]));
    }

    // A number in the user's separator reads as the window's field reads it; the other separator
    // is taken where it cannot be a thousands' one, and the cell then shows the user's.
    void numbers_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value"); // NaN: none
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("twoWays"); // refused with a message of its own
        const double none = std::nan("");
        QTest::newRow("ru: 1,85") << ","
                                  << "1,85" << 1.85 << "1,85" << false;
        QTest::newRow("ru: 1.85 in the other separator") << ","
                                                         << "1.85" << 1.85 << "1,85" << false;
        QTest::newRow("ru: 1.850 may be 1850") << ","
                                               << "1.850" << none << "1.850" << true;
        QTest::newRow("en: 1,850 is never 1850") << "."
                                                 << "1,850" << none << "1,850" << true;
        QTest::newRow("en: 1,850 under a comma is 1.85") << ","
                                                         << "1,850" << 1.85 << "1,850" << false;
        QTest::newRow("en: 0,850 groups nothing") << "."
                                                  << "0,850" << 0.85 << "0.850" << false;
        QTest::newRow("en: 1234,567 groups nothing")
            << "."
            << "1234,567" << 1234.567 << "1234.567" << false;
        QTest::newRow("en: 1,8500") << "."
                                    << "1,8500" << 1.85 << "1.8500" << false;
        QTest::newRow("en: 1,850,000 is no number") << "."
                                                    << "1,850,000" << none << "1,850,000" << false;
        QTest::newRow("ru: blanks and a no-break space around")
            << ","
            << "\u00A0 240 " << 240.0 << "240" << false;
        QTest::newRow("ru: a blank inside groups") << ","
                                                   << "1 849,31" << none << "1 849,31" << false;
        QTest::newRow("ru: minus sign") << ","
                                        << "\u22125,5" << -5.5 << "\u22125,5" << false;
        QTest::newRow("ru: exponent") << ","
                                      << "1,5e3" << 1500.0 << "1,5e3" << false;
        QTest::newRow("ru: 1e308") << ","
                                   << "1e308" << 1e308 << "1e308" << false;
        QTest::newRow("ru: 1e309 overflows") << ","
                                             << "1e309" << none << "1e309" << false;
        QTest::newRow("ru: 1e-400 underflows") << ","
                                               << "1e-400" << none << "1e-400" << false;
        QTest::newRow("ru: -0") << ","
                                << "-0" << -0.0 << "-0" << false;
        QTest::newRow("ru: inf") << ","
                                 << "inf" << none << "inf" << false;
        QTest::newRow("ru: empty") << ","
                                   << "" << none << "" << false;
        QTest::newRow("ru: text") << ","
                                  << "сто" << none << "сто" << false;
    }
    void numbers()
    {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(bool, twoWays);
        const ListNumber number = readListNumber(text.toStdString(), separator.toStdString());
        QCOMPARE(number.value.has_value(), !std::isnan(value));
        if (number.value) {
            // Exactly, the sign of a zero included.
            QCOMPARE(std::bit_cast<quint64>(*number.value), std::bit_cast<quint64>(value));
        }
        QCOMPARE(utf8(number.text), shown);
        QCOMPARE(!number.problem.empty(), twoWays);
    }

    void norms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code"); // -1 none, 0 SP 16, 1 SNiP
        QTest::newRow("СП 16") << "СП 16" << 0;
        QTest::newRow("full name") << "СП 16.13330.2011" << 0;
        QTest::newRow("Latin SP16") << "SP16" << 0;
        QTest::newRow("Latin C in Cyrillic СП") << "Cп 16" << 0;
        QTest::newRow("lower case") << "сп16" << 0;
        QTest::newRow("another edition") << "СП 16.13330.2017" << -1;
        QTest::newRow("СНиП") << "СНиП" << 1;
        QTest::newRow("SNiP full name") << "СНиП II-23-81*" << 1;
        QTest::newRow("Latin SNiP") << "snip" << 1;
        QTest::newRow("another SNiP") << "СНиП 2.01.07-85" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void norms()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        const std::optional<MemberCode> read = readListNorms(text.toStdString());
        QCOMPARE(read ? int(*read) : -1, code);
    }

    void types_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type"); // -1 none chosen, -2 refused
        QTest::newRow("Latin a") << "a" << 0;
        QTest::newRow("Cyrillic а") << "а" << 0;
        QTest::newRow("Latin B") << "B" << 1;
        QTest::newRow("Cyrillic б") << "б" << 1;
        QTest::newRow("Cyrillic с") << " с " << 2;
        QTest::newRow("Cyrillic в reads two ways") << "в" << -2;
        QTest::newRow("d") << "d" << -2;
        QTest::newRow("empty") << "" << -1;
    }
    void types()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QCOMPARE(readListType(text.toStdString()).value_or(-2), type);
    }

    // A row refuses what it cannot read before the check does, each naming its cell.
    void refusals_data()
    {
        QTest::addColumn<ListColumn>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ListColumn>("expected");
        QTest::addColumn<QString>("message"); // empty: the member check's
        QTest::newRow("norms empty")
            << ListColumn::Norms << "" << ListColumn::Norms << "Нормы: укажите СП 16 или СНиП";
        QTest::newRow("norms unknown")
            << ListColumn::Norms << "EN 1993" << ListColumn::Norms
            << "Нормы: «EN 1993» не узнаны; укажите СП 16.13330.2011 или СНиП II-23-81*";
        QTest::newRow("mark too long") << ListColumn::Mark << QString(41, 'K') << ListColumn::Mark
                                       << "Марка элемента: не более 40 знаков";
        QTest::newRow("a number read two ways")
            << ListColumn::Area << "100.560" << ListColumn::Area
            << "Площадь сечения A, см²: «100.560»: «.» здесь может разделять тысячи; введите "
               "число с десятичным разделителем «,»";
        QTest::newRow("type в") << ListColumn::TypeY << "в" << ListColumn::TypeY
                                << "Тип сечения оси y: «в» может значить и b, и c; введите a, b "
                                   "или c";
        // Those the member check refuses it words itself, as Form5 shows them.
        QTest::newRow("text in a number cell") << ListColumn::Ry << "С245" << ListColumn::Ry << "";
        QTest::newRow("-0 is no force") << ListColumn::Force << "-0" << ListColumn::Force << "";
        QTest::newRow("a force of 1e308 gives no k")
            << ListColumn::Force << "1e308" << ListColumn::Force << "";
    }
    void refusals()
    {
        QFETCH(ListColumn, column);
        QFETCH(QString, text);
        QFETCH(ListColumn, expected);
        QFETCH(QString, message);
        ListEntry entry = passing();
        entry.cells[std::size_t(column)] = text.toStdString();
        const ListOutcome outcome = checkListEntry(entry, ",");
        const auto *refusal = std::get_if<ListRefusal>(&outcome);
        QVERIFY(refusal);
        QCOMPARE(refusal->column, expected);
        if (message.isEmpty()) {
            const MemberResult result = checkMember(listMemberInputs(entry, ","));
            QVERIFY(std::holds_alternative<MemberRefusal>(result));
            message = utf8(memberRefusalText(std::get<MemberRefusal>(result), ","));
        }
        QCOMPARE(utf8(refusal->text), message);
    }

    // A problem the reader left on a cell refuses the row until that cell is typed again; a
    // typed cell is kept in the list's form and checks its row again.
    void typing()
    {
        MemberList list(",");
        ListEntry entry = passing();
        entry.problems[std::size_t(ListColumn::Area)] = "формула без значения";
        list.insert(0, std::span(&entry, 1));
        list.insert(1, std::span(&entry, 1));
        QVERIFY(std::holds_alternative<ListRefusal>(list.outcome(0)));
        list.setCell(0, ListColumn::RadiusX, "8.84");
        QCOMPARE(utf8(std::get<ListRefusal>(list.outcome(0)).text),
                 "Площадь сечения A, см²: формула без значения");
        list.setCell(0, ListColumn::Area, " 100.56 ");
        QCOMPARE(utf8(list.cellText(0, ListColumn::Area)), "100,56");
        QCOMPARE(utf8(list.cellText(0, ListColumn::RadiusX)), "8,84");
        QCOMPARE(utf8(list.cellText(0, ListColumn::K)), "0,952");
        // The other row is not checked again: its problem stands.
        QVERIFY(std::holds_alternative<ListRefusal>(list.outcome(1)));
        list.setCell(1, ListColumn::Norms, "снип");
        list.setCell(1, ListColumn::TypeX, "с");
        QCOMPARE(utf8(list.cellText(1, ListColumn::Norms)), "СНиП II-23-81*");
        QCOMPARE(utf8(list.cellText(1, ListColumn::TypeX)), "c");
        list.insert(2, std::vector<ListEntry>(2));
        list.setCell(0, ListColumn::Force, "1943,6");
        QCOMPARE(list.counts(), (ListCounts {2, 0, 1, 1}));
        list.remove(0, 1);
        QCOMPARE(list.counts(), (ListCounts {1, 0, 0, 1}));
    }

    void counts_data()
    {
        QTest::addColumn<ListCounts>("counts");
        QTest::addColumn<QString>("text");
        QTest::newRow("the issue's")
            << ListCounts {78, 74, 3, 1} << "78 элементов: 74 обеспечена, 3 не обеспечена, 1 отказ";
        QTest::newRow("one") << ListCounts {1, 1, 0, 0}
                             << "1 элемент: 1 обеспечена, 0 не обеспечена, 0 отказов";
        QTest::newRow("few") << ListCounts {23, 20, 0, 3}
                             << "23 элемента: 20 обеспечена, 0 не обеспечена, 3 отказа";
        QTest::newRow("eleven to fourteen") << ListCounts {112, 100, 0, 12}
                                            << "112 элементов: 100 обеспечена, 0 не обеспечена, "
                                               "12 отказов";
        QTest::newRow("twenty-one") << ListCounts {121, 100, 0, 21}
                                    << "121 элемент: 100 обеспечена, 0 не обеспечена, 21 отказ";
        QTest::newRow("none") << ListCounts {} << "0 элементов";
    }
    void counts()
    {
        QFETCH(ListCounts, counts);
        QFETCH(QString, text);
        QCOMPARE(utf8(listCountsText(counts)), text);
    }

    // Every example saved as CSV and opened again gives the same rows, cell for cell, under the
    // locale it was saved in; under the other one the numbers are read with the file's separator.
    void csvReopens_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("reader");
        QTest::newRow("ru, reopened in ru") << ","
                                            << ",";
        QTest::newRow("en, reopened in en") << "."
                                            << ".";
        QTest::newRow("ru, opened in en") << ","
                                          << ".";
        QTest::newRow("en, opened in ru") << "."
                                          << ",";
    }
    void csvReopens()
    {
        QFETCH(QString, separator);
        QFETCH(QString, reader);
        const std::string written = separator.toStdString();
        const std::string read = reader.toStdString();
        MemberList list(written);
        for (const MemberExample &e : memberExamples()) {
            if (e.separator() == separator) {
                const ListEntry entry = entryOf(e);
                list.insert(list.size(), std::span(&entry, 1));
            }
        }
        list.insert(list.size(), std::vector<ListEntry>(1)); // a blank row is not written
        const std::string csv = listCsv(list.entries(), list.outcomes(), written);
        const ListReading reading = readListText(csv, read);
        QCOMPARE(utf8(reading.refusal), QString());
        QCOMPARE(reading.rows.size(), list.size() - 1);
        const bool sameLocale = separator == reader;
        QVERIFY2(reading.notes.size() == (sameLocale ? 0 : 1),
                 reading.notes.empty() ? "" : reading.notes.front().c_str());
        MemberList reopened(read);
        reopened.insert(0, reading.rows);
        for (std::size_t r = 0; r < reopened.size(); ++r) {
            for (std::size_t k = 0; k < listColumnCount; ++k) {
                const auto column = ListColumn(k);
                QString expected = utf8(list.cellText(r, column));
                const QString actual = utf8(reopened.cellText(r, column));
                // Under the other locale a number is written with its separator, the verdict's
                // numbers too; the texts are compared where they hold none.
                const bool number = column >= ListColumn::Force && column <= ListColumn::K &&
                    column != ListColumn::TypeX && column != ListColumn::TypeY &&
                    column != ListColumn::Governing;
                if (!sameLocale && column == ListColumn::Verdict)
                    continue;
                if (!sameLocale && number)
                    expected.replace(separator, reader);
                QCOMPARE(actual, expected);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestMemberList)
#include "tst_memberlist.moc"
