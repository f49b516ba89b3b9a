// SPDX-License-Identifier: MIT
// The worked examples (tests/data/examples.tsv) as core computes them: each row's calculation,
// from the texts as typed to either the refusal, with the field to correct and the warning's text,
// or the shown result and the derivation line, in the row's decimal separator, as plain text and
// as HTML.
#include "core/calculation.h"
#include "core/numberformat.h"
#include "examples.h"

#include <QTest>
#include <utility>

using namespace vornel;
using namespace vornel::test;

namespace {

// The fields of an example as a calculator reads them, one for each input of its table in the
// order its description gives: a number in the example's own format, or none, from the text of
// Text1 or Text2; the list's text from the example's list, the units as typed or the type chosen
// (empty for none chosen).
FieldInputs fieldsOf(Table table, const Example &example)
{
    const std::string separator = example.separator().toStdString();
    FieldInputs fields;
    for (const InputDescription &input : describe(table).inputs) {
        FieldValue &field = fields.emplace_back();
        if (input.kind == InputKind::Choice)
            field.text = example.list.toStdString();
        else
            field.number = parseGeneral(
                (input.control == "Text1" ? example.first : example.second).toStdString(),
                separator);
    }
    return fields;
}

// The line as HTML: the same text with the subscripts of the tables' symbols in <sub>, which the
// plain text runs on (the lines hold no character HTML escapes).
QString asHtml(QString line)
{
    const std::pair<QString, QString> subscripted[] = {
        {QStringLiteral("φe"), QStringLiteral("φ<sub>e</sub>")},
        {QStringLiteral("Ry"), QStringLiteral("R<sub>y</sub>")},
        {QStringLiteral("mef"), QStringLiteral("m<sub>ef</sub>")},
        {QStringLiteral("λ\u0304ef"), QStringLiteral("λ\u0304<sub>ef</sub>")},
    };
    for (const auto &[plain, html] : subscripted)
        line.replace(plain, html);
    return line;
}

} // namespace

class ExamplesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void calculates_data()
    {
        addExampleRows([](const Example &) { return true; });
    }
    void calculates()
    {
        QFETCH(int, example);
        const Example &row = examples().at(example);
        const std::string separator = row.separator().toStdString();
        const std::optional<Table> table = tableOfNumber(row.table.toStdString());
        QVERIFY2(table, "no table of this number");
        const Calculation calculation = calculate(*table, fieldsOf(*table, row));
        if (row.refused()) {
            const auto *failure = std::get_if<InputFailure>(&calculation);
            QVERIFY2(failure, "calculated where the example is refused");
            QCOMPARE(QString::fromUtf8(failure->control.data(), qsizetype(failure->control.size())),
                     row.focus);
            QCOMPARE(QString::fromStdString(warningText(*failure, separator)), row.text);
            return;
        }
        const auto *derivation = std::get_if<Derivation>(&calculation);
        QVERIFY2(derivation, "refused where the example is calculated");
        QCOMPARE(QString::fromStdString(shownCoefficient(derivation->result(), separator)),
                 row.result);
        QCOMPARE(QString::fromStdString(derivationLine(*derivation, separator)), row.text);
        QCOMPARE(QString::fromStdString(derivationLine(*derivation, separator, LineMarkup::Html)),
                 asHtml(row.text));
    }
};

QTEST_APPLESS_MAIN(ExamplesTest)
#include "tst_examples.moc"
