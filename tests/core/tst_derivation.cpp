// SPDX-License-Identifier: MIT
// The derivation of a coefficient: what a report must show of how it was obtained, for the worked
// examples of the design code, each case of the interpolation, the rounding of table 72's inputs
// and the single precision of tables 74 and 75. The line it is written as is checked on the worked
// examples (tst_examples).
#include "core/derivation.h"
#include "lookups.h"

#include <QList>
#include <QTest>
#include <cmath>
#include <limits>

using namespace vornel;
using Case = InterpolationSteps::Case;

Q_DECLARE_METATYPE(Case)

namespace {

// The table of a row, by its printed number.
Table tableNumbered(int number)
{
    for (const Table table : allTables) {
        if (describe(table).number == std::to_string(number))
            return table;
    }
    qFatal("no table %d", number);
}

// The lookup of a row: table 72 with the units code, or tables 74/75 with the selector.
std::optional<Derivation> derive(int table, double code, double first, double second)
{
    if (table == 72)
        return vornel::derive(Table::Table72, first, second, unitsOfCode(int(code)));
    const std::optional<Table> selected = tableOfSelector(code);
    return selected ? vornel::derive(*selected, first, second) : std::nullopt;
}

// Bilinear rows give the two intermediate values; the others give none.
const QList<double> none;

} // namespace

class DerivationTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void derivation_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<double>("code"); // units code (table 72) or selector
        QTest::addColumn<double>("first"); // as typed
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("firstUsed"); // as looked up
        QTest::addColumn<double>("secondUsed");
        QTest::addColumn<Case>("kind");
        QTest::addColumn<QList<double>>("nodes"); // first lo, hi; second lo, hi
        QTest::addColumn<QList<double>>("values"); // (lo, lo), (hi, lo), (lo, hi), (hi, hi)
        QTest::addColumn<QList<double>>("bilinear"); // at the second axis' lo and hi node
        QTest::addColumn<double>("result");
        QTest::addColumn<double>("shown");

        // The worked examples.
        QTest::newRow("72: lambda 85, Ry 315 MPa")
            << 72 << 2.0 << 85.0 << 315.0 << 85.0 << 315.0 << Case::Bilinear
            << QList<double> {80, 90, 280, 320} << QList<double> {641, 565, 602, 522}
            << QList<double> {603, 562} << 567.125 << 0.567;
        QTest::newRow("74: lambda-bar 2.75, m_ef 0.25 on its node")
            << 74 << 1.0 << 2.75 << 0.25 << 2.75 << 0.25 << Case::AlongFirst
            << QList<double> {2.5, 3, 0.25, 0.25} << QList<double> {672, 597, 672, 597} << none
            << 634.5 << 0.634;
        // 0.1 in single precision is 0.100000001490116..., a hair above the node 0.1.
        QTest::newRow("74: m_ef 0.1 is off its node by single precision")
            << 74 << 1.0 << 0.5 << 0.1 << 0.5 << double(0.1f) << Case::AlongSecond
            << QList<double> {0.5, 0.5, 0.1, 0.25} << QList<double> {967, 967, 922, 922} << none
            << 966.99999955296516 << 0.967;
        QTest::newRow("74: lambda-bar 0.6, m_ef 0.3, neither on a node")
            << 74 << 1.0 << 0.6 << 0.3 << double(0.6f) << double(0.3f) << Case::Bilinear
            << QList<double> {0.5, 1, 0.25, 0.5} << QList<double> {922, 854, 850, 778}
            << QList<double> {908.39999675750732, 835.59999656677246} << 893.83999324798583
            << 0.894;
        // One case on both nodes, one for each linear case.
        QTest::newRow("72: both on nodes")
            << 72 << 2.0 << 160.0 << 200.0 << 160.0 << 200.0 << Case::OnNodes
            << QList<double> {160, 160, 200, 200} << QList<double> {290, 290, 290, 290} << none
            << 290.0 << 0.29;
        QTest::newRow("72: linear along lambda")
            << 72 << 2.0 << 15.0 << 200.0 << 15.0 << 200.0 << Case::AlongFirst
            << QList<double> {10, 20, 200, 200} << QList<double> {988, 967, 988, 967} << none
            << 977.5 << 0.978;
        QTest::newRow("72: linear along Ry")
            << 72 << 2.0 << 10.0 << 220.0 << 10.0 << 220.0 << Case::AlongSecond
            << QList<double> {10, 10, 200, 240} << QList<double> {988, 988, 987, 987} << none
            << 987.5 << 0.988;
        QTest::newRow("75: both on nodes, m 6.5")
            << 75 << 2.0 << 6.0 << 6.5 << 6.0 << 6.5 << Case::OnNodes
            << QList<double> {6, 6, 6.5, 6.5} << QList<double> {85, 85, 85, 85} << none << 85.0
            << 0.085;
        // Table 72 rounds its inputs to whole numbers, halves to even.
        QTest::newRow("72: lambda 84.6 is looked up as 85")
            << 72 << 2.0 << 84.6 << 315.0 << 85.0 << 315.0 << Case::Bilinear
            << QList<double> {80, 90, 280, 320} << QList<double> {641, 565, 602, 522}
            << QList<double> {603, 562} << 567.125 << 0.567;
        QTest::newRow("72: lambda 14.5 is looked up as 14")
            << 72 << 2.0 << 14.5 << 200.0 << 14.0 << 200.0 << Case::AlongFirst
            << QList<double> {10, 20, 200, 200} << QList<double> {988, 967, 988, 967} << none
            << 979.6 << 0.98;
        QTest::newRow("72: lambda 16.5 is looked up as 16")
            << 72 << 2.0 << 16.5 << 200.0 << 16.0 << 200.0 << Case::AlongFirst
            << QList<double> {10, 20, 200, 200} << QList<double> {988, 967, 988, 967} << none
            << 975.4 << 0.975;
        QTest::newRow("72: Ry 315.4 MPa is looked up as 315")
            << 72 << 2.0 << 85.0 << 315.4 << 85.0 << 315.0 << Case::Bilinear
            << QList<double> {80, 90, 280, 320} << QList<double> {641, 565, 602, 522}
            << QList<double> {603, 562} << 567.125 << 0.567;
        // The kgf/cm2 axis, with its uneven steps; code 3 reads it as code 1 does.
        QTest::newRow("72: kgf/cm2, Ry 3875 midway in a 450-wide step")
            << 72 << 1.0 << 50.0 << 3875.0 << 50.0 << 3875.0 << Case::AlongSecond
            << QList<double> {50, 50, 3650, 4100} << QList<double> {809, 809, 796, 796} << none
            << 802.5 << 0.802;
        QTest::newRow("72: kgf/cm2, lambda 75, Ry 6325 in the last step")
            << 72 << 3.0 << 75.0 << 6325.0 << 75.0 << 6325.0 << Case::Bilinear
            << QList<double> {70, 80, 6100, 6550} << QList<double> {494, 386, 470, 359}
            << QList<double> {440, 414.5} << 427.25 << 0.427;
    }

    // What the derivation holds, and that it is the lookup's own result.
    void derivation()
    {
        QFETCH(int, table);
        QFETCH(double, code);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, firstUsed);
        QFETCH(double, secondUsed);
        QFETCH(Case, kind);
        QFETCH(QList<double>, nodes);
        QFETCH(QList<double>, values);
        QFETCH(QList<double>, bilinear);
        QFETCH(double, result);
        QFETCH(double, shown);

        const std::optional<Derivation> d = derive(table, code, first, second);
        QVERIFY(d);
        QCOMPARE(d->table, tableNumbered(table));
        if (table == 72)
            QCOMPARE(d->units, code == 2 ? UnitsCode::Mpa : UnitsCode::KgfPerCm2);
        QCOMPARE(d->first.typed, first);
        QCOMPARE(d->second.typed, second);
        // Exactly the numbers the table was read at: no tolerance.
        QVERIFY(d->first.used == firstUsed);
        QVERIFY(d->second.used == secondUsed);

        const InterpolationSteps &s = d->steps;
        QCOMPARE(s.kind, kind);
        QCOMPARE((QList<double> {s.firstNodeLo, s.firstNodeHi, s.secondNodeLo, s.secondNodeHi}),
                 nodes);
        QCOMPARE((QList<double> {s.values[0][0], s.values[1][0], s.values[0][1], s.values[1][1]}),
                 values);
        if (kind == Case::Bilinear)
            QCOMPARE((QList<double> {s.bilinearLo, s.bilinearHi}), bilinear);
        QCOMPARE(d->result(), result);
        QCOMPARE(d->shown, shown);

        // The lookups return the derivation's result, bit for bit.
        const std::optional<double> looked = table == 72 ? test::lookupPhi(int(code), first, second)
                                                         : test::lookupPhiE(code, first, second);
        QVERIFY(looked);
        QVERIFY(*looked == d->result());
    }

    // Refused where the lookups refuse: no derivation without a value.
    void refused_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<double>("code");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::newRow("72: lambda 9, below the table") << 72 << 2.0 << 9.0 << 300.0;
        QTest::newRow("72: Ry 2050 read as MPa") << 72 << 2.0 << 50.0 << 2050.0;
        QTest::newRow("72: lambda beyond 16 bits") << 72 << 2.0 << 40000.0 << 300.0;
        QTest::newRow("72: NaN") << 72 << 1.0 << 50.0 << std::nan("");
        QTest::newRow("selector 3") << 74 << 3.0 << 1.0 << 1.0;
        QTest::newRow("75: m 20.5") << 75 << 2.0 << 1.0 << 20.5;
        QTest::newRow("74: infinite lambda-bar")
            << 74 << 1.0 << std::numeric_limits<double>::infinity() << 1.0;
    }
    void refused()
    {
        QFETCH(int, table);
        QFETCH(double, code);
        QFETCH(double, first);
        QFETCH(double, second);
        QVERIFY(!derive(table, code, first, second));
        QVERIFY(!(table == 72 ? test::lookupPhi(int(code), first, second)
                              : test::lookupPhiE(code, first, second)));
    }
};

QTEST_MAIN(DerivationTest)
#include "tst_derivation.moc"
