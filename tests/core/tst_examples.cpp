// SPDX-License-Identifier: MIT
// The worked examples (tests/data/examples.tsv) as core computes them: each row's calculation,
// from the texts as typed to either the refusal, with the field to correct and the warning's text,
// or the shown result and the derivation line, in the row's decimal separator.
#include "core/calculation.h"
#include "core/numberformat.h"
#include "examples.h"

#include <QTest>

using namespace vornel;
using namespace vornel::test;

namespace {

Table tableNumbered(const QString &number)
{
    if (number == QStringLiteral("Д.1"))
        return Table::TableD1;
    return number == QStringLiteral("72") ? Table::Table72
        : number == QStringLiteral("74")  ? Table::Table74
                                          : Table::Table75;
}

// The control a failure of `field` sends the focus to, as the windows name it.
QString controlOf(InputField field)
{
    switch (field) {
    case InputField::List:
        return QStringLiteral("Combo1");
    case InputField::First:
        return QStringLiteral("Text1");
    case InputField::Second:
        break;
    }
    return QStringLiteral("Text2");
}

// The fields of an example as a calculator reads them: a number in the example's own format, or
// none; the units list with the item its text names selected, as a pick from the list leaves it;
// table D.1's list of types with the type chosen, or none.
FieldInputs fieldsOf(const Example &example)
{
    const std::string separator = example.separator().toStdString();
    FieldInputs fields;
    fields.first = parseGeneral(example.first.toStdString(), separator);
    fields.second = parseGeneral(example.second.toStdString(), separator);
    if (example.table == QStringLiteral("72")) {
        fields.listText = example.list.toStdString();
        fields.listIndex = example.list == QStringLiteral("кгс/см2") ? 1 : 0;
    }
    if (example.table == QStringLiteral("Д.1")) {
        // The type chosen by its place in the list a, b, c; none chosen is -1.
        fields.listText = example.list.toStdString();
        fields.listIndex = QStringList {"a", "b", "c"}.indexOf(example.list);
    }
    return fields;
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
        const Calculation calculation = calculate(tableNumbered(row.table), fieldsOf(row));
        if (row.refused()) {
            const auto *failure = std::get_if<InputFailure>(&calculation);
            QVERIFY2(failure, "calculated where the example is refused");
            QCOMPARE(controlOf(failure->field), row.focus);
            QCOMPARE(QString::fromStdString(warningText(*failure, separator)), row.text);
            return;
        }
        const auto *derivation = std::get_if<Derivation>(&calculation);
        QVERIFY2(derivation, "refused where the example is calculated");
        QCOMPARE(QString::fromStdString(shownCoefficient(derivation->result(), separator)),
                 row.result);
        QCOMPARE(QString::fromStdString(derivationLine(*derivation, separator)), row.text);
    }
};

QTEST_APPLESS_MAIN(ExamplesTest)
#include "tst_examples.moc"
