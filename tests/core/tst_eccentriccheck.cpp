// SPDX-License-Identifier: MIT
// The stability check of an eccentrically compressed member in the plane of its moment: the
// worked examples of examples.tsv (recomputed by hand from the table's nodes) from the numbers as
// typed to the outputs, k and the line in both markups, or to the refusal with its field and
// text; which refusal wins when several fields are wrong; the table's edges, taken and never
// passed; and the journal's row.
#include "core/eccentriccheck.h"
#include "core/journaltext.h"
#include "core/numberformat.h"
#include "examples.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>

using namespace vornel;
using namespace vornel::test;

Q_DECLARE_METATYPE(vornel::EccentricField)

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

EccentricInputs inputsOf(const EccentricExample &example)
{
    const std::string separator = example.separator().toStdString();
    EccentricInputs inputs;
    inputs.code = example.sp16() ? MemberCode::Sp16 : MemberCode::Snip;
    inputs.mark = example.mark.toStdString();
    for (std::size_t k = 0; k < eccentricCheckInputs.size(); ++k)
        inputs.setNumber(eccentricCheckInputs[k].field,
                         parseGeneral(example.numbers[qsizetype(k)].toStdString(), separator));
    return inputs;
}

// A member that passes under SP 16: lambda-bar 1,707, m_ef 1,8, k 0,936.
EccentricInputs passing()
{
    EccentricInputs inputs;
    const double numbers[] = {600, 60, 60, 400, 6, 12, 240, 1, 1.2};
    for (std::size_t k = 0; k < eccentricCheckInputs.size(); ++k)
        inputs.setNumber(eccentricCheckInputs[k].field, numbers[k]);
    return inputs;
}

// The refused field of `inputs`, or Code for none.
EccentricField refusedField(const EccentricInputs &inputs)
{
    const EccentricResult result = checkEccentric(inputs);
    const auto *refusal = std::get_if<EccentricRefusal>(&result);
    return refusal ? refusal->field : EccentricField::Code;
}

} // namespace

class TestEccentricCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void examples_data()
    {
        addEccentricExampleRows([](const EccentricExample &) { return true; });
    }
    void examples()
    {
        QFETCH(int, example);
        const EccentricExample &e = eccentricExamples().at(example);
        const std::string separator = e.separator().toStdString();
        const EccentricResult result = checkEccentric(inputsOf(e));
        if (e.refused()) {
            const auto *refusal = std::get_if<EccentricRefusal>(&result);
            QVERIFY2(refusal, "the check was not refused");
            QCOMPARE(utf8(eccentricFieldControl(refusal->field)), e.focus);
            QCOMPARE(utf8(eccentricRefusalText(*refusal, separator)), e.text);
            return;
        }
        const auto *check = std::get_if<EccentricCheck>(&result);
        QVERIFY2(check,
                 check ? ""
                       : qPrintable(utf8(
                             eccentricRefusalText(std::get<EccentricRefusal>(result), separator))));
        constexpr EccentricOutput shown[] = {
            EccentricOutput::Slenderness,         EccentricOutput::ConditionalSlenderness,
            EccentricOutput::Eccentricity,        EccentricOutput::RelativeEccentricity,
            EccentricOutput::ReducedEccentricity, EccentricOutput::Phi};
        for (qsizetype k = 0; k < 6; ++k)
            QCOMPARE(utf8(eccentricOutputText(*check, shown[k], separator)), e.outputs[k]);
        QCOMPARE(utf8(eccentricOutputText(*check, EccentricOutput::K, separator)), e.result);
        QCOMPARE(utf8(eccentricCheckLine(*check, separator)), e.text);
        QVERIFY(e.text.contains(
            utf8(eccentricOutputText(*check, EccentricOutput::Verdict, separator))));

        // The HTML line is the plain one with its subscripts set as such.
        const QString html = utf8(eccentricCheckLine(*check, separator, LineMarkup::Html));
        for (const char *subscripted : {"m<sub>ef</sub>", "W<sub>c</sub>", "φ<sub>e</sub>"})
            QVERIFY2(html.contains(QString::fromUtf8(subscripted)), subscripted);
        QCOMPARE(QString(html)
                     .remove(QRegularExpression(QStringLiteral("</?sub>")))
                     .replace(QStringLiteral("&gt;"), QStringLiteral(">")),
                 e.text);

        // k is the ratio of the line's own numbers: phi_e as shown, three decimals; and phi_e
        // lies between the table's values at the corners of its cell.
        QCOMPARE(check->phi(), roundToThousandths(check->phi()));
        const double product =
            check->k * check->phi() * check->area * check->ry * check->workConditions;
        QVERIFY(std::fabs(product - 10 * check->force) <= 1e-12 * 10 * check->force);
        const auto &v = check->lookup.steps.values;
        const double result1000 = check->lookup.steps.result;
        QVERIFY(result1000 >= std::min({v[0][0], v[0][1], v[1][0], v[1][1]}));
        QVERIFY(result1000 <= std::max({v[0][0], v[0][1], v[1][0], v[1][1]}));
    }

    // When several fields are wrong, the first in tab order is named; the numbers come before
    // the table, and lambda-bar before m_ef.
    void precedence_data()
    {
        QTest::addColumn<QList<int>>("empty"); // eccentricCheckInputs indices set to none
        QTest::addColumn<double>("gammaC");
        QTest::addColumn<double>("moment");
        QTest::addColumn<double>("length");
        QTest::addColumn<EccentricField>("expected");
        QTest::newRow("A empty before gamma_c 9")
            << QList<int> {2} << 9.0 << 60.0 << 6.0 << EccentricField::Area;
        QTest::newRow("M negative before W_c empty")
            << QList<int> {3} << 1.0 << -60.0 << 6.0 << EccentricField::Moment;
        QTest::newRow("gamma_c 9 before eta empty")
            << QList<int> {8} << 9.0 << 60.0 << 6.0 << EccentricField::WorkConditions;
        QTest::newRow("eta empty before lambda-bar out of table")
            << QList<int> {8} << 1.0 << 60.0 << 60.0 << EccentricField::Eta;
        QTest::newRow("lambda-bar out of table before m_ef 0")
            << QList<int> {} << 1.0 << 0.0 << 60.0 << EccentricField::Length;
        QTest::newRow("m_ef 0 names M")
            << QList<int> {} << 1.0 << 0.0 << 6.0 << EccentricField::Moment;
        QTest::newRow("none") << QList<int> {} << 1.0 << 60.0 << 6.0 << EccentricField::Code;
    }
    void precedence()
    {
        QFETCH(QList<int>, empty);
        QFETCH(double, gammaC);
        QFETCH(double, moment);
        QFETCH(double, length);
        QFETCH(EccentricField, expected);
        EccentricInputs inputs = passing();
        inputs.setNumber(EccentricField::WorkConditions, gammaC);
        inputs.setNumber(EccentricField::Moment, moment);
        inputs.setNumber(EccentricField::Length, length);
        for (const int k : empty)
            inputs.setNumber(eccentricCheckInputs[std::size_t(k)].field, std::nullopt);
        QCOMPARE(refusedField(inputs), expected);
    }

    // The edges of the table, of Ry and of gamma_c are taken; a hair beyond them is refused, and
    // a number that is not a finite one never reaches the table. The member: N 100 kN, A = W_c,
    // eta 1, so that m_ef = M; i 10 cm and Ry 515 MPa, so that lambda-bar = l_ef / 2.
    void edges_data()
    {
        QTest::addColumn<EccentricField>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("accepted");
        constexpr double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("lambda-bar 0.5") << EccentricField::Length << 1.0 << true;
        QTest::newRow("lambda-bar 0.49995") << EccentricField::Length << 0.9999 << false;
        QTest::newRow("lambda-bar 14") << EccentricField::Length << 28.0 << true;
        QTest::newRow("lambda-bar 14.0005") << EccentricField::Length << 28.001 << false;
        QTest::newRow("m_ef 0.1") << EccentricField::Moment << 0.1 << true;
        QTest::newRow("m_ef 0.09999") << EccentricField::Moment << 0.09999 << false;
        QTest::newRow("m_ef 20") << EccentricField::Moment << 20.0 << true;
        QTest::newRow("m_ef 20.0001") << EccentricField::Moment << 20.0001 << false;
        QTest::newRow("M 0 is no eccentricity") << EccentricField::Moment << 0.0 << false;
        QTest::newRow("Ry 200") << EccentricField::Ry << 200.0 << true;
        QTest::newRow("Ry 199.999") << EccentricField::Ry << 199.999 << false;
        QTest::newRow("Ry 640") << EccentricField::Ry << 640.0 << true;
        QTest::newRow("Ry 640.001") << EccentricField::Ry << 640.001 << false;
        QTest::newRow("gamma_c 0.5") << EccentricField::WorkConditions << 0.5 << true;
        QTest::newRow("gamma_c 1.21") << EccentricField::WorkConditions << 1.21 << false;
        QTest::newRow("eta negative") << EccentricField::Eta << -1.0 << false;
        QTest::newRow("N infinite") << EccentricField::Force << inf << false;
        QTest::newRow("M NaN") << EccentricField::Moment << std::nan("") << false;
        QTest::newRow("M infinite") << EccentricField::Moment << inf << false;
        QTest::newRow("W_c below full precision") << EccentricField::Modulus << 1e-310 << false;
        QTest::newRow("i tiny makes lambda infinite") << EccentricField::Radius << 1e-308 << false;
        QTest::newRow("A 1e-300 makes m_ef nothing") << EccentricField::Area << 1e-300 << false;
    }
    void edges()
    {
        QFETCH(EccentricField, field);
        QFETCH(double, value);
        QFETCH(bool, accepted);
        EccentricInputs inputs;
        const double numbers[] = {100, 1, 50, 50, 2, 10, 515, 1, 1};
        for (std::size_t k = 0; k < eccentricCheckInputs.size(); ++k)
            inputs.setNumber(eccentricCheckInputs[k].field, numbers[k]);
        inputs.setNumber(field, value);
        const EccentricResult result = checkEccentric(inputs);
        QCOMPARE(std::holds_alternative<EccentricCheck>(result), accepted);
        if (const auto *refusal = std::get_if<EccentricRefusal>(&result)) {
            // Named, with the value refused, never written onto the edge it passed.
            const QString text = utf8(eccentricRefusalText(*refusal, ","));
            QVERIFY2(!text.contains(u"inf") && !text.contains(u"nan"), qPrintable(text));
            QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("= (0,5|14|0,1|20) "))),
                     qPrintable(text));
        }
    }

    // The check's journal row: the table cell names the check, its norms and its result's
    // quantity; lambda-bar and m_ef stand as numbers, as the window shows them; the result is k;
    // the line is the check's.
    void journalRow_data()
    {
        addEccentricExampleRows([](const EccentricExample &e) { return !e.refused(); });
    }
    void journalRow()
    {
        QFETCH(int, example);
        const EccentricExample &e = eccentricExamples().at(example);
        const std::string separator = e.separator().toStdString();
        const EccentricCheck check = std::get<EccentricCheck>(checkEccentric(inputsOf(e)));
        JournalRow row;
        row.member = e.mark.toStdString();
        row.cells = eccentricJournalCells(check);
        JournalFormat format;
        format.decimalSeparator = separator;
        const JournalCells cells = journalCells(row, format);
        const auto cell = [&cells](JournalColumn column) {
            return cells[static_cast<std::size_t>(column)];
        };
        QCOMPARE(utf8(cell(JournalColumn::Member).text), e.mark);
        QCOMPARE(utf8(cell(JournalColumn::Table).text),
                 QStringLiteral("проверка (внецентренное сжатие) ") + e.norms +
                     QStringLiteral(", результат k"));
        QCOMPARE(utf8(cell(JournalColumn::First).text), e.outputs[1]);
        QCOMPARE(cell(JournalColumn::First).value, check.conditionalSlenderness);
        QCOMPARE(utf8(cell(JournalColumn::Second).text), e.outputs[4]);
        QCOMPARE(utf8(cell(JournalColumn::Result).text), e.result);
        QCOMPARE(cell(JournalColumn::Result).value, check.k);
        QCOMPARE(cell(JournalColumn::Result).decimals,
                 int(e.result.size() - e.result.indexOf(e.separator()) - 1));
        QCOMPARE(cell(JournalColumn::Result).kind, CellKind::Number);
        // the line without the mark, which the row's «Элемент» holds
        const QString markPrefix = e.mark.isEmpty() ? QString() : e.mark + QStringLiteral(": ");
        QVERIFY(e.text.startsWith(markPrefix));
        QCOMPARE(utf8(cell(JournalColumn::Line).text), e.text.mid(markPrefix.size()));
    }
};

QTEST_APPLESS_MAIN(TestEccentricCheck)
#include "tst_eccentriccheck.moc"
