// SPDX-License-Identifier: MIT
// The stability check of a centrally compressed member: the worked examples of examples.tsv
// (recomputed by hand from the tables' nodes) from the numbers as typed to the outputs, k and the
// line, or to the refusal with its field and text; which refusal wins when several fields are
// wrong; the tables' edges, taken and never passed; and the digits of k, which never hide the
// verdict.
#include "core/journaltext.h"
#include "core/membercheck.h"
#include "core/numberformat.h"
#include "examples.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>

using namespace vornel;
using namespace vornel::test;

Q_DECLARE_METATYPE(vornel::MemberField)

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The inputs of an example as the window reads them: each number in the example's format, or
// none; the norms by their name; a type by its letter, none for an empty choice.
MemberInputs inputsOf(const MemberExample &example)
{
    const std::string separator = example.separator().toStdString();
    MemberInputs inputs;
    inputs.code = example.sp16() ? MemberCode::Sp16 : MemberCode::Snip;
    inputs.mark = example.mark.toStdString();
    for (std::size_t k = 0; k < memberNumberFields.size(); ++k)
        inputs.setNumber(memberNumberFields[k],
                         parseGeneral(example.numbers[qsizetype(k)].toStdString(), separator));
    for (std::size_t axis = 0; axis < 2; ++axis)
        inputs.types[axis] =
            int(QStringList {"a", "b", "c"}.indexOf(example.types[qsizetype(axis)]));
    return inputs;
}

// A check under SP 16 that passes, type b on both axes: the member of 5,52 m.
MemberInputs passing()
{
    MemberInputs inputs;
    const double numbers[] = {1849.31, 100.56, 5.52, 5.52, 8.84, 8.84, 240, 1};
    for (std::size_t k = 0; k < memberNumberFields.size(); ++k)
        inputs.setNumber(memberNumberFields[k], numbers[k]);
    inputs.types = {1, 1};
    return inputs;
}

} // namespace

class TestMemberCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void examples_data() { addMemberExampleRows(); }
    void examples()
    {
        QFETCH(int, example);
        const MemberExample &e = memberExamples().at(example);
        const std::string separator = e.separator().toStdString();
        const MemberResult result = checkMember(inputsOf(e));
        if (e.refused()) {
            const auto *refusal = std::get_if<MemberRefusal>(&result);
            QVERIFY2(refusal, "the check was not refused");
            QCOMPARE(utf8(memberFieldControl(refusal->field)), e.focus);
            QCOMPARE(utf8(memberRefusalText(*refusal, separator)), e.text);
            return;
        }
        const auto *check = std::get_if<MemberCheck>(&result);
        QVERIFY2(check,
                 check ? ""
                       : qPrintable(
                             utf8(memberRefusalText(std::get<MemberRefusal>(result), separator))));
        constexpr MemberOutput shown[] = {MemberOutput::SlendernessX, MemberOutput::SlendernessY,
                                          MemberOutput::ConditionalSlendernessX,
                                          MemberOutput::ConditionalSlendernessY, MemberOutput::Phi};
        for (qsizetype k = 0; k < 5; ++k)
            QCOMPARE(utf8(memberOutputText(*check, shown[k], separator)), e.outputs[k]);
        QCOMPARE(utf8(memberOutputText(*check, MemberOutput::K, separator)), e.result);
        QCOMPARE(utf8(memberCheckLine(*check, separator)), e.text);
        // The verdict the line states is the one the window shows.
        QVERIFY(e.text.contains(utf8(memberOutputText(*check, MemberOutput::Verdict, separator))));
        // k is the ratio of the line's own numbers: phi as shown, three decimals.
        QCOMPARE(check->phi, roundToThousandths(check->phi));
        const double product =
            check->k * check->phi * check->area * check->ry * check->workConditions;
        QVERIFY(std::fabs(product - 10 * check->force) <= 1e-12 * 10 * check->force);
    }

    // When several fields are wrong, the first in tab order is named (Ry and gamma_c by their
    // ranges among them), then the types (SP 16 only), then the tables: an axis above its table
    // before a member whose axes are both below it.
    void precedence_data()
    {
        QTest::addColumn<int>("code"); // 0 SP 16, 1 SNiP
        QTest::addColumn<QList<int>>("fields"); // memberNumberFields indices set to none
        QTest::addColumn<double>("gammaC");
        QTest::addColumn<int>("typeX");
        QTest::addColumn<double>("lengthX");
        QTest::addColumn<double>("lengthY");
        QTest::addColumn<double>("ry");
        QTest::addColumn<MemberField>("expected");
        QTest::newRow("A empty before gamma_c 9")
            << 0 << QList<int> {1} << 9.0 << 1 << 5.52 << 5.52 << 240.0 << MemberField::Area;
        QTest::newRow("i_y empty before Ry empty")
            << 0 << QList<int> {5, 6} << 1.0 << 1 << 5.52 << 5.52 << 240.0 << MemberField::RadiusY;
        QTest::newRow("Ry 2450 before gamma_c empty")
            << 0 << QList<int> {7} << 1.0 << 1 << 5.52 << 5.52 << 2450.0 << MemberField::Ry;
        QTest::newRow("gamma_c 9 before no type") << 0 << QList<int> {} << 9.0 << -1 << 5.52 << 5.52
                                                  << 240.0 << MemberField::WorkConditions;
        QTest::newRow("SP 16: Ry 700 before no type")
            << 0 << QList<int> {} << 1.0 << -1 << 5.52 << 5.52 << 700.0 << MemberField::Ry;
        QTest::newRow("no type before lambda-bar out of table")
            << 0 << QList<int> {} << 1.0 << -1 << 500.0 << 5.52 << 240.0 << MemberField::TypeX;
        QTest::newRow("SNiP asks for no type")
            << 1 << QList<int> {} << 1.0 << -1 << 5.52 << 5.52 << 240.0 << MemberField::Code;
        QTest::newRow("SNiP: Ry out of table before lambda")
            << 1 << QList<int> {} << 1.0 << -1 << 500.0 << 5.52 << 700.0 << MemberField::Ry;
        QTest::newRow("SNiP: lambda of axis x out of table")
            << 1 << QList<int> {} << 1.0 << -1 << 500.0 << 5.52 << 240.0 << MemberField::LengthX;
        QTest::newRow("SP 16: x above the table, y below it: x")
            << 0 << QList<int> {} << 1.0 << 1 << 500.0 << 0.1 << 240.0 << MemberField::LengthX;
        QTest::newRow("SP 16: x below the table, y above it: y")
            << 0 << QList<int> {} << 1.0 << 1 << 0.1 << 500.0 << 240.0 << MemberField::LengthY;
        QTest::newRow("SP 16: x below the table, y in it: a check")
            << 0 << QList<int> {} << 1.0 << 1 << 0.1 << 5.52 << 240.0 << MemberField::Code;
        QTest::newRow("SNiP: x below 10, y in the table: a check")
            << 1 << QList<int> {} << 1.0 << -1 << 0.1 << 5.52 << 240.0 << MemberField::Code;
    }
    void precedence()
    {
        QFETCH(int, code);
        QFETCH(QList<int>, fields);
        QFETCH(double, gammaC);
        QFETCH(int, typeX);
        QFETCH(double, lengthX);
        QFETCH(double, lengthY);
        QFETCH(double, ry);
        QFETCH(MemberField, expected);
        MemberInputs inputs = passing();
        inputs.code = code == 0 ? MemberCode::Sp16 : MemberCode::Snip;
        inputs.setNumber(MemberField::WorkConditions, gammaC);
        inputs.setNumber(MemberField::LengthX, lengthX);
        inputs.setNumber(MemberField::LengthY, lengthY);
        inputs.setNumber(MemberField::Ry, ry);
        inputs.types[0] = typeX;
        for (const int k : fields)
            inputs.setNumber(memberNumberFields[std::size_t(k)], std::nullopt);
        const MemberResult result = checkMember(inputs);
        // Code stands for "no refusal".
        const auto *refusal = std::get_if<MemberRefusal>(&result);
        QCOMPARE(refusal ? refusal->field : MemberField::Code, expected);
    }

    // The edges of the tables and of gamma_c are taken; a hair beyond them is refused, and a
    // number that is not a positive finite one never reaches a table.
    void edges_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<MemberField>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        constexpr double inf = std::numeric_limits<double>::infinity();
        // Under SNiP, l_ef,x / i_x = 11 / 5 gives lambda 220 exactly; i_x = 5 throughout.
        QTest::newRow("SNiP lambda 220") << 1 << MemberField::LengthX << 11.0 << true;
        QTest::newRow("SNiP lambda 220.002") << 1 << MemberField::LengthX << 11.0001 << false;
        QTest::newRow("SNiP Ry 640") << 1 << MemberField::Ry << 640.0 << true;
        QTest::newRow("SNiP Ry 640.001") << 1 << MemberField::Ry << 640.001 << false;
        QTest::newRow("SNiP Ry 200") << 1 << MemberField::Ry << 200.0 << true;
        QTest::newRow("SNiP Ry 199.999") << 1 << MemberField::Ry << 199.999 << false;
        QTest::newRow("SP 16 Ry 640") << 0 << MemberField::Ry << 640.0 << true;
        QTest::newRow("SP 16 Ry 640.001") << 0 << MemberField::Ry << 640.001 << false;
        QTest::newRow("SP 16 Ry 199.999") << 0 << MemberField::Ry << 199.999 << false;
        QTest::newRow("SP 16 Ry infinite") << 0 << MemberField::Ry << inf << false;
        QTest::newRow("gamma_c 0") << 0 << MemberField::WorkConditions << 0.0 << false;
        QTest::newRow("gamma_c 0.5") << 0 << MemberField::WorkConditions << 0.5 << true;
        QTest::newRow("gamma_c 0.49") << 0 << MemberField::WorkConditions << 0.49 << false;
        QTest::newRow("gamma_c 1.2") << 0 << MemberField::WorkConditions << 1.2 << true;
        QTest::newRow("gamma_c 1.21") << 0 << MemberField::WorkConditions << 1.21 << false;
        QTest::newRow("N infinite") << 0 << MemberField::Force << inf << false;
        QTest::newRow("N NaN") << 0 << MemberField::Force << std::nan("") << false;
        QTest::newRow("N 1e308 makes k no number") << 0 << MemberField::Force << 1e308 << false;
        QTest::newRow("N 1e-305 makes k no full-precision number")
            << 0 << MemberField::Force << 1e-305 << false;
        QTest::newRow("i_x tiny makes lambda infinite")
            << 0 << MemberField::RadiusX << 1e-308 << false;
        QTest::newRow("A negative") << 0 << MemberField::Area << -1.0 << false;
        QTest::newRow("A 2e-317, below full precision")
            << 0 << MemberField::Area << 2.1e-317 << false;
    }
    void edges()
    {
        QFETCH(int, code);
        QFETCH(MemberField, field);
        QFETCH(double, value);
        QFETCH(bool, accepted);
        MemberInputs inputs = passing();
        inputs.code = code == 0 ? MemberCode::Sp16 : MemberCode::Snip;
        inputs.setNumber(MemberField::LengthX, 5.0);
        inputs.setNumber(MemberField::RadiusX, 5.0);
        inputs.setNumber(field, value);
        const MemberResult result = checkMember(inputs);
        QCOMPARE(std::holds_alternative<MemberCheck>(result), accepted);
        if (const auto *refusal = std::get_if<MemberRefusal>(&result)) {
            const QString text = utf8(memberRefusalText(*refusal, ","));
            QVERIFY2(!text.isEmpty() && !text.contains(u"inf") && !text.contains(u"nan"),
                     qPrintable(text));
        }
    }

    // k in three decimals, and in as many more as it takes where three would round a failing k
    // down onto 1; the verdict is always the unrounded k's.
    void kDigits_data()
    {
        QTest::addColumn<double>("k");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("stable");
        QTest::newRow("0.95 keeps its zero") << 0.95 << "0,950" << true;
        QTest::newRow("exactly 1 holds") << 1.0 << "1,000" << true;
        QTest::newRow("0.99996 rounds up to 1.000 and holds") << 0.99996 << "1,000" << true;
        QTest::newRow("1.0004 is not 1.000") << 1.0004 << "1,0004" << false;
        QTest::newRow("1.00049 shows 1.0005") << 1.00049 << "1,0005" << false;
        QTest::newRow("1.0005 rounds to 1.000 at three, so four") << 1.0005 << "1,0005" << false;
        QTest::newRow("the double after 1")
            << std::nextafter(1.0, 2.0) << "1,0000000000000002" << false;
        QTest::newRow("1.0015 half to even at three") << 1.0015 << "1,002" << false;
        QTest::newRow("big k") << 123.4567 << "123,457" << false;
    }
    void kDigits()
    {
        QFETCH(double, k);
        QFETCH(QString, shown);
        QFETCH(bool, stable);
        MemberCheck check;
        check.k = k;
        QCOMPARE(utf8(memberOutputText(check, MemberOutput::K, ",")), shown);
        QCOMPARE(check.stable(), stable);
        QCOMPARE(utf8(memberOutputText(check, MemberOutput::Verdict, ",")),
                 stable ? QStringLiteral("устойчивость обеспечена")
                        : QStringLiteral("устойчивость не обеспечена"));
    }

    // Under SNiP the line states the check as stresses, N/(phi A) against Ry gamma_c, and the
    // inequality it writes holds for the numbers it writes: an Ry typed in seven digits is
    // written whole, not rounded onto the other side of the stress.
    void snipLineWritesRyGammaCWhole()
    {
        MemberInputs inputs = passing();
        inputs.code = MemberCode::Snip;
        inputs.setNumber(MemberField::Ry, 245.1236);
        inputs.setNumber(MemberField::Force, 1144.2374316);
        inputs.setNumber(MemberField::Area, 60);
        inputs.setNumber(MemberField::LengthX, 3.3);
        inputs.setNumber(MemberField::LengthY, 3.3);
        inputs.setNumber(MemberField::RadiusX, 9);
        inputs.setNumber(MemberField::RadiusY, 5.1);
        const MemberResult result = checkMember(inputs);
        const auto *check = std::get_if<MemberCheck>(&result);
        QVERIFY(check);
        const QString line = utf8(memberCheckLine(*check, ","));
        QVERIFY2(line.contains(QStringLiteral(" = 245,1236·1 = 245,1236 МПа")), qPrintable(line));
        // "N/(φ·A) = N·10/(φ·A) = σ МПа > Ry·γc = ..."
        const QRegularExpressionMatch stress =
            QRegularExpression(QStringLiteral("\\) = ([0-9,]+) МПа [≤>] Ry")).match(line);
        QVERIFY2(stress.hasMatch(), qPrintable(line));
        QCOMPARE(stress.captured(1).replace(u',', u'.').toDouble() > 245.1236, !check->stable());
    }

    // A check's journal row: the mark in the member's column, the table cell saying it is a check,
    // by which norms, and that its result is k; the result cell is k as shown, a number for
    // spreadsheets; the line is the check's.
    void journalRow_data()
    {
        QTest::addColumn<int>("example");
        const QList<MemberExample> &all = memberExamples();
        for (qsizetype k = 0; k < all.size(); ++k) {
            if (!all[k].refused())
                QTest::addRow("%s, %s", qPrintable(all[k].name), qPrintable(all[k].locale))
                    << int(k);
        }
    }
    void journalRow()
    {
        QFETCH(int, example);
        const MemberExample &e = memberExamples().at(example);
        const std::string separator = e.separator().toStdString();
        JournalRow row;
        row.member = e.mark.toStdString();
        const MemberCheck check = std::get<MemberCheck>(checkMember(inputsOf(e)));
        row.cells = memberJournalCells(check);
        JournalFormat format;
        format.decimalSeparator = separator;
        const JournalCells cells = journalCells(row, format);
        const auto cell = [&cells](JournalColumn column) {
            return cells[static_cast<std::size_t>(column)];
        };
        QCOMPARE(utf8(cell(JournalColumn::Member).text), e.mark);
        QCOMPARE(utf8(cell(JournalColumn::Table).text),
                 QStringLiteral("проверка ") + e.norms + QStringLiteral(", результат k"));
        // k as shown, its full value shown in as many decimals
        QCOMPARE(utf8(cell(JournalColumn::Result).text), e.result);
        QCOMPARE(cell(JournalColumn::Result).value, check.k);
        QCOMPARE(cell(JournalColumn::Result).decimals,
                 int(e.result.size() - e.result.indexOf(e.separator()) - 1));
        QCOMPARE(cell(JournalColumn::Result).kind, CellKind::Number);
        // The line without the mark, which the row's «Элемент» holds and the user may change.
        const QString markPrefix = e.mark.isEmpty() ? QString() : e.mark + QStringLiteral(": ");
        QVERIFY(e.text.startsWith(markPrefix));
        QCOMPARE(utf8(cell(JournalColumn::Line).text), e.text.mid(markPrefix.size()));
        // The governing slenderness, as the outputs show it: lambda-bar by SP 16, lambda by SNiP.
        const int governing = check.governing;
        QCOMPARE(utf8(cell(JournalColumn::First).text), e.outputs[(e.sp16() ? 2 : 0) + governing]);
        QCOMPARE(cell(JournalColumn::Second).value, check.ry);
    }

    // An axis below table D.1 beside one inside it is not read, and its lambda-bar is written
    // below the table's first row, in as many decimals as that takes: 0,39996, never «0,4 < 0,4».
    void stockyAxisStaysBelowTheTable()
    {
        MemberInputs inputs = passing();
        // sqrt(515 / 206000) is 0.05: lambda-bar x = 7.9992 * 0.05
        inputs.setNumber(MemberField::Ry, 515);
        inputs.setNumber(MemberField::LengthX, 0.079992);
        inputs.setNumber(MemberField::RadiusX, 1);
        const MemberResult result = checkMember(inputs);
        const auto *check = std::get_if<MemberCheck>(&result);
        QVERIFY(check);
        QVERIFY(check->axes[0].belowTable);
        QCOMPARE(check->governing, 1);
        QCOMPARE(check->phi, check->axes[1].phi);
        QCOMPARE(utf8(memberOutputText(*check, MemberOutput::ConditionalSlendernessX, ",")),
                 QStringLiteral("0,39996"));
        const QString line = utf8(memberCheckLine(*check, ","));
        QVERIFY2(line.contains(QStringLiteral("= 0,39996 < 0,4: ось x не определяет φ; λy")),
                 qPrintable(line));
        QVERIFY2(line.contains(QStringLiteral("; φ = φy = ")), qPrintable(line));
    }

    // The mark goes into the line as one run of text: no tab or line break that would split a
    // journal row, no blanks around it.
    void markIsCleaned()
    {
        MemberInputs inputs = passing();
        inputs.mark = "  К-1\tряд А\n";
        const auto check = std::get<MemberCheck>(checkMember(inputs));
        QCOMPARE(utf8(check.mark), QStringLiteral("К-1 ряд А"));
        QVERIFY(utf8(memberCheckLine(check, ",")).startsWith(QStringLiteral("К-1 ряд А: N/(")));
    }
};

QTEST_APPLESS_MAIN(TestMemberCheck)
#include "tst_membercheck.moc"
