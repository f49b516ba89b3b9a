// SPDX-License-Identifier: MIT
// Table D.1 of SP 16.13330.2011 and its lookup, checked against the printed table and against the
// code's own formula for phi, from which the table was computed; and its calculation, from the
// fields as read to the warning or the derivation line.
#include "core/calculation.h"
#include "core/numberformat.h"
#include "core/tables.h"
#include "examples.h"
#include "lookups.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace vornel;
using vornel::test::SectionType;

Q_DECLARE_METATYPE(vornel::test::SectionType)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// SP 16.13330's formula (8) for the type's buckling curve, times 1000, with the curve's
// imperfection factors alpha and beta; above the type's limit the code takes 7.6 / lambda-bar
// squared instead. It gives 1006, 1004 and 984 at lambda-bar 0.4, 956 for c at 0.6 and 872 for c
// at 1.2, where the print has 999, 998, 992, 950 and 878.
double phiByFormula(SectionType type, double lambdaBar)
{
    struct Curve
    {
        double alpha, beta, capAbove;
    };
    constexpr Curve curves[] = {{0.03, 0.06, 3.8}, {0.04, 0.09, 4.4}, {0.04, 0.14, 5.8}};
    const Curve &curve = curves[static_cast<int>(type)];
    const double l2 = lambdaBar * lambdaBar;
    if (lambdaBar > curve.capAbove)
        return 7600.0 / l2;
    const double delta = 9.87 * (1 - curve.alpha + curve.beta * lambdaBar) + l2;
    return 500.0 * (delta - std::sqrt(delta * delta - 39.48 * l2)) / l2;
}

const char *typeName(SectionType type)
{
    return type == SectionType::A ? "a" : type == SectionType::B ? "b" : "c";
}

} // namespace

class TableD1Test : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // phi * 1000 as looked up, and the text shown for it; `expected` NaN where no value may come.
    // The inputs are the doubles an engineer's text reads as; a lookup that first narrowed them
    // to single precision would move 0.4 off its node and 2.3 by 8e-6.
    void lookupPhiD1_data()
    {
        QTest::addColumn<SectionType>("type");
        QTest::addColumn<double>("lambdaBar");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QString>("shown");
        const auto a = SectionType::A;
        const auto b = SectionType::B;
        const auto c = SectionType::C;
        QTest::newRow("a, node 1") << a << 1.0 << 968.0 << 0.0 << "0.968";
        QTest::newRow("b, node 3") << b << 3.0 << 643.0 << 0.0 << "0.643";
        QTest::newRow("c, node 2") << c << 2.0 << 744.0 << 0.0 << "0.744";
        QTest::newRow("a, midway 3 to 3.2") << a << 3.1 << 682.0 << 1e-9 << "0.682";
        QTest::newRow("b, midway 2.2 to 2.4") << b << 2.3 << 777.0 << 1e-9 << "0.777";
        QTest::newRow("c, midway 1.2 to 1.4") << c << 1.3 << 860.0 << 1e-9 << "0.86";
        QTest::newRow("a, first node 0.4") << a << 0.4 << 999.0 << 0.0 << "0.999";
        QTest::newRow("b, first node 0.4") << b << 0.4 << 998.0 << 0.0 << "0.998";
        QTest::newRow("c, first node 0.4") << c << 0.4 << 992.0 << 0.0 << "0.992";
        QTest::newRow("a, last node 14") << a << 14.0 << 39.0 << 0.0 << "0.039";
        QTest::newRow("c, last node 14") << c << 14.0 << 39.0 << 0.0 << "0.039";
        QTest::newRow("b, no row 13.5: 13 to 14") << b << 13.5 << 42.0 << 0.0 << "0.042";
        QTest::newRow("a, 5.6 before the shared values") << a << 5.6 << 242.0 << 0.0 << "0.242";
        QTest::newRow("c, 5.6 before the shared values") << c << 5.6 << 240.0 << 0.0 << "0.24";
        QTest::newRow("c, 5.8 the first shared value") << c << 5.8 << 226.0 << 0.0 << "0.226";
        QTest::newRow("a, 5.8 the first shared value") << a << 5.8 << 226.0 << 0.0 << "0.226";
        QTest::newRow("c, midway 5.6 to 5.8") << c << 5.7 << 233.0 << 1e-9 << "0.233";
        QTest::newRow("c, kept as printed at 0.6") << c << 0.6 << 950.0 << 0.0 << "0.95";
        QTest::newRow("c, kept as printed at 1.2") << c << 1.2 << 878.0 << 0.0 << "0.878";
        QTest::newRow("a, just below 0.4")
            << a << std::nextafter(0.4, 0.0) << none << 0.0 << QString();
        QTest::newRow("c, just above 14")
            << c << std::nextafter(14.0, 15.0) << none << 0.0 << QString();
        QTest::newRow("b, 0.3") << b << 0.3 << none << 0.0 << QString();
        QTest::newRow("b, 14.5") << b << 14.5 << none << 0.0 << QString();
        QTest::newRow("a, NaN") << a << none << none << 0.0 << QString();
        QTest::newRow("b, infinity")
            << b << std::numeric_limits<double>::infinity() << none << 0.0 << QString();
        QTest::newRow("no such type")
            << static_cast<SectionType>(3) << 2.0 << none << 0.0 << QString();
        QTest::newRow("no such type below a")
            << static_cast<SectionType>(-1) << 2.0 << none << 0.0 << QString();
    }
    void lookupPhiD1()
    {
        QFETCH(SectionType, type);
        QFETCH(double, lambdaBar);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        QFETCH(QString, shown);
        const std::optional<double> r = test::lookupPhiD1(type, lambdaBar);
        if (std::isnan(expected)) {
            QVERIFY2(!r, qPrintable(QString::number(r.value_or(0), 'g', 17)));
            return;
        }
        QVERIFY(r.has_value());
        QVERIFY2(std::fabs(*r - expected) <= tolerance, qPrintable(QString::number(*r, 'g', 17)));
        QCOMPARE(QString::fromStdString(shownCoefficient(*r, ".")), shown);
        QCOMPARE(QString::fromStdString(shownCoefficient(*r, ",")),
                 QString(shown).replace('.', ','));
    }

    // Each type's column against a fingerprint of the printed column: the plain sum of its 50
    // values and the sum of (k + 1) * value, k the row from lambda-bar 0.4 down, both worked out
    // from the print. A dropped, doubled or changed value, or two rows swapped, changes the pair.
    void columnsMatchThePrintedTable_data()
    {
        QTest::addColumn<SectionType>("type");
        QTest::addColumn<qint64>("sum");
        QTest::addColumn<qint64>("weightedSum");
        QTest::newRow("a") << SectionType::A << qint64(20601) << qint64(293449);
        QTest::newRow("b") << SectionType::B << qint64(19823) << qint64(284266);
        QTest::newRow("c") << SectionType::C << qint64(18437) << qint64(267167);
    }
    void columnsMatchThePrintedTable()
    {
        QFETCH(SectionType, type);
        QFETCH(qint64, sum);
        QFETCH(qint64, weightedSum);
        const auto lambdaBar = TableD1Grid.firstAxis();
        QCOMPARE(lambdaBar.size(), std::size_t(50));
        qint64 plain = 0;
        qint64 weighted = 0;
        for (std::size_t k = 0; k < lambdaBar.size(); ++k) {
            const auto r = test::lookupPhiD1(type, lambdaBar[k]);
            QVERIFY(r.has_value());
            plain += qint64(*r);
            weighted += qint64(k + 1) * qint64(*r);
        }
        QCOMPARE(plain, sum);
        QCOMPARE(weighted, weightedSum);
    }

    // The printed nodes: 0.4 to 8 in steps of 0.2, then 8.5 to 13 in steps of 0.5, then 14.
    void nodesAreThePrintedOnes()
    {
        std::vector<double> printed;
        for (int k = 2; k <= 40; ++k)
            printed.push_back(k / 5.0);
        for (int k = 17; k <= 26; ++k)
            printed.push_back(k / 2.0);
        printed.push_back(14);
        const auto axis = TableD1Grid.firstAxis();
        QCOMPARE(std::vector<double>(axis.begin(), axis.end()), printed);
    }

    // The table is the code's formula rounded, within one unit at every node, except the row 0.4
    // and the two cells of type c at 0.6 and 1.2, which the print gives and the program keeps.
    // A lost row, two rows swapped, a column shifted or a mistyped digit shows as a node far off
    // the formula.
    void followsTheFormulaWithinOneUnit_data()
    {
        QTest::addColumn<SectionType>("type");
        QTest::newRow("a") << SectionType::A;
        QTest::newRow("b") << SectionType::B;
        QTest::newRow("c") << SectionType::C;
    }
    void followsTheFormulaWithinOneUnit()
    {
        QFETCH(SectionType, type);
        for (const double lambdaBar : TableD1Grid.firstAxis()) {
            const bool keptAsPrinted = lambdaBar == 0.4 ||
                (type == SectionType::C && (lambdaBar == 0.6 || lambdaBar == 1.2));
            const double formula = phiByFormula(type, lambdaBar);
            const double printed = test::lookupPhiD1(type, lambdaBar).value_or(0);
            const QByteArray where = QStringLiteral("%1 at %2: table %3, formula %4")
                                         .arg(QLatin1String(typeName(type)))
                                         .arg(lambdaBar)
                                         .arg(printed)
                                         .arg(formula, 0, 'f', 1)
                                         .toUtf8();
            if (keptAsPrinted)
                QVERIFY2(std::fabs(printed - formula) > 5, where.constData());
            else
                QVERIFY2(std::fabs(printed - formula) <= 1, where.constData());
        }
    }

    // The calculation of table D.1 as a window runs it: lambda-bar from Text1 and the list's
    // chosen type, by its text. Each row gives the control the warning names and its text, or
    // the line of the result; lambda-bar is checked first, then the type.
    void calculation_data()
    {
        QTest::addColumn<std::optional<double>>("lambdaBar");
        QTest::addColumn<QString>("list"); // the list's text: the type chosen, empty for none
        QTest::addColumn<QString>("failedControl"); // empty where the calculation runs
        QTest::addColumn<QString>("text"); // the warning, or the derivation line
        const QString ok;
        const QString first = QStringLiteral("Text1");
        const QString list = QStringLiteral("Combo1");
        // The texts the worked examples give; the two lines below them are of cells no example
        // reads.
        const auto textOf = [](const char *name) {
            return test::example(QString::fromUtf8(name), QStringLiteral("ru_RU")).text;
        };
        const QString range = textOf("Д.1: lambda-bar out of range");
        const QString noType = textOf("Д.1: no type chosen");
        QTest::newRow("b midway") << std::optional(2.3) << "b" << ok
                                  << textOf("Д.1: type b, between lambda-bar 2.2 and 2.4");
        QTest::newRow("a on a node")
            << std::optional(0.4) << "a" << ok << textOf("Д.1: type a, the first node");
        QTest::newRow("c on the last node")
            << std::optional(14.0) << "c" << ok
            << "φ = 0,039 (табл. Д.1 СП 16.13330.2011, тип сечения c; λ̄ = 14; узел таблицы)";
        QTest::newRow("c, a kept cell")
            << std::optional(1.2) << "c" << ok
            << "φ = 0,878 (табл. Д.1 СП 16.13330.2011, тип сечения c; λ̄ = 1,2; узел таблицы)";
        QTest::newRow("below the range") << std::optional(0.39) << "b" << first << range;
        QTest::newRow("above the range") << std::optional(14.001) << "b" << first << range;
        QTest::newRow("no number")
            << std::optional<double>() << "b" << first << textOf("Д.1: lambda-bar no number");
        QTest::newRow("no type") << std::optional(2.3) << "" << list << noType;
        QTest::newRow("a letter beyond c") << std::optional(2.3) << "d" << list << noType;
        QTest::newRow("lambda-bar before the type") << std::optional(15.0) << "" << first << range;
    }
    void calculation()
    {
        QFETCH(std::optional<double>, lambdaBar);
        QFETCH(QString, list);
        QFETCH(QString, failedControl);
        QFETCH(QString, text);
        const FieldInputs inputs {{lambdaBar, {}}, {std::nullopt, list.toStdString()}};
        const Calculation calculation = calculate(Table::TableD1, inputs);
        if (const auto *failure = std::get_if<InputFailure>(&calculation)) {
            QCOMPARE(QLatin1String(failure->control.data(), qsizetype(failure->control.size())),
                     failedControl);
            QCOMPARE(QString::fromStdString(warningText(*failure, ",")), text);
            return;
        }
        QCOMPARE(failedControl, QString());
        const Derivation &derivation = std::get<Derivation>(calculation);
        QCOMPARE(QString::fromStdString(derivationLine(derivation, ",")), text);
        // The lookup and the derivation read the same grid at the same point.
        const auto type = SectionType(QStringList {"a", "b", "c"}.indexOf(list));
        QCOMPARE(test::lookupPhiD1(type, *lambdaBar), std::optional(derivation.result()));
    }
};

QTEST_APPLESS_MAIN(TableD1Test)
#include "tst_tabled1.moc"
