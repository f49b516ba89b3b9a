// SPDX-License-Identifier: MIT
// The three transcribed tables and the two lookups on them, checked against the printed tables
// and the worked examples of the design code.
#include "core/numberformat.h"
#include "core/tables.h"
#include "lookups.h"

#include <QTest>
#include <cmath>
#include <numeric>

using namespace vornel;

// Checks coefficient grids in two ways: directly, by reading axes and values or calling
// interpolate, and through the test:: lookups, which convert their inputs first. The transcription
// checks pin sums, single entries, axes and the smoothness of columns; the behaviour checks cover
// the nodes, the space between them, input rounding and refusal outside the table. Grids travel
// through the test rows as pointers to global objects, so the pointer type is registered with Qt's
// meta-type system here. One test tells the grids apart by address, so a row has to point at the
// global itself, not at a copy.
Q_DECLARE_METATYPE(const CoefficientGrid *)

namespace {

// A fingerprint of a value list: the plain sum and a position-weighted sum. Any changed,
// dropped or swapped entry changes it.
QPair<qint64, qint64> fingerprint(std::span<const std::int16_t> values)
{
    qint64 sum = 0;
    qint64 weighted = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        sum += values[k];
        // Weights start at 1 so that the first entry counts here too. For 3, 5 the pair is 8 and
        // 13; swapped to 5, 3 the plain sum stays 8 but the weighted one becomes 11.
        weighted += static_cast<qint64>(values[k]) * static_cast<qint64>(k + 1);
    }
    return {sum, weighted};
}

// The values of `grid` in its source layout, value(i, j) at j * N1 + i.
std::vector<std::int16_t> valuesInLayout(const CoefficientGrid &grid)
{
    std::vector<std::int16_t> values;
    for (std::size_t j = 0; j < grid.secondAxis().size(); ++j) {
        for (std::size_t i = 0; i < grid.firstAxis().size(); ++i)
            values.push_back(static_cast<std::int16_t>(grid.value(i, j)));
    }
    return values;
}

// Shared by the node, sweep and continuity tests. Table 72 appears twice because its two unit
// systems have different second axes. everyNodeReturnsItsValue picks its lookup from the grid it
// is given, so a new row here needs a matching case there.
void addGridRows()
{
    QTest::addColumn<const CoefficientGrid *>("grid");
    QTest::newRow("table 72, MPa") << &Table72Grid::mpa;
    QTest::newRow("table 72, kgf/cm2") << &Table72Grid::kgfPerCm2;
    QTest::newRow("table 74") << &Table74Grid;
    QTest::newRow("table 75") << &Table75Grid;
}

} // namespace

class TablesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valuesMatchThePrintedTables_data()
    {
        QTest::addColumn<const CoefficientGrid *>("grid");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("sum");
        QTest::addColumn<qint64>("weightedSum");
        // fingerprint() of each flat value list: sum of v[k], and sum of (k + 1) * v[k], k
        // counted from 0 in the order of core/tabledata.h (k = j * N1 + i for value(i, j)).
        // After a genuine correction of element k from old to new, add (new - old) to the sum
        // and (k + 1) * (new - old) to the weighted sum; ctest -R tst_tables --output-on-failure
        // then passes, and its Actual/Expected lines show the pair if the arithmetic slipped.
        QTest::newRow("table 72") << &Table72Grid::mpa << 264 << qint64(110991) << qint64(13007696);
        QTest::newRow("table 74") << &Table74Grid << 546 << qint64(97907) << qint64(18208780);
        QTest::newRow("table 75") << &Table75Grid << 546 << qint64(80220) << qint64(14191247);
    }
    void valuesMatchThePrintedTables()
    {
        QFETCH(const CoefficientGrid *, grid);
        QFETCH(int, count);
        QFETCH(qint64, sum);
        QFETCH(qint64, weightedSum);
        // The list holds exactly its axes' nodes' values (isWellFormed), so they are all read.
        QVERIFY(grid->isWellFormed());
        QCOMPARE(int(grid->firstAxis().size() * grid->secondAxis().size()), count);
        const auto print = fingerprint(valuesInLayout(*grid));
        QCOMPARE(print.first, sum);
        QCOMPARE(print.second, weightedSum);
    }

    // Entries the printed tables single out: corners, flat-list positions, the m_ef nodes 6 to 9
    // of both tables, the equal neighbours of table 75.
    void namedEntries_data()
    {
        // i runs along the first axis and j along the second. The element numbers in some row
        // names are flat positions, j * 21 + i for tables 74 and 75: (20, 25) is 545, (20, 4) is
        // 104 and (0, 20) is 420.
        QTest::addColumn<const CoefficientGrid *>("grid");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<double>("expected");
        const auto *t72 = &Table72Grid::mpa;
        QTest::newRow("72: lambda 10, Ry 200") << t72 << 0 << 0 << 988.0;
        QTest::newRow("72: lambda 20, Ry 200") << t72 << 1 << 0 << 967.0;
        QTest::newRow("72: lambda 220, Ry 200") << t72 << 21 << 0 << 160.0;
        QTest::newRow("72: lambda 10, Ry 600") << t72 << 0 << 10 << 977.0;
        QTest::newRow("72: lambda 10, Ry 640") << t72 << 0 << 11 << 977.0;
        QTest::newRow("72: lambda 30, Ry 640") << t72 << 2 << 11 << 879.0;
        QTest::newRow("72: lambda 220, Ry 640") << t72 << 21 << 11 << 57.0;
        // These two neighbours, 809 and 796, are the source of the tie 802.5 that lookupPhi_data
        // expects midway between them.
        QTest::newRow("72: lambda 50, Ry 360") << t72 << 4 << 4 << 809.0;
        QTest::newRow("72: lambda 50, Ry 400") << t72 << 4 << 5 << 796.0;
        const auto *t74 = &Table74Grid;
        QTest::newRow("74: corner 0.5, 0.1") << t74 << 0 << 0 << 967.0;
        QTest::newRow("74: corner 14, 0.1") << t74 << 20 << 0 << 52.0;
        QTest::newRow("74: corner 0.5, 20") << t74 << 0 << 25 << 77.0;
        QTest::newRow("74: corner 14, 20, element 545") << t74 << 20 << 25 << 26.0;
        QTest::newRow("74: element 104 (14, 1)") << t74 << 20 << 4 << 48.0;
        // The node spacing changes from 0.5 to 1 at m_ef 7, with 6.5 at j = 17 and 8 at j = 19.
        // One missing node would shift the values under the later j.
        QTest::newRow("74: 0.5, m_ef 6") << t74 << 0 << 16 << 237.0;
        QTest::newRow("74: 0.5, m_ef 6.5") << t74 << 0 << 17 << 222.0;
        QTest::newRow("74: 0.5, m_ef 7") << t74 << 0 << 18 << 210.0;
        QTest::newRow("74: 0.5, m_ef 8") << t74 << 0 << 19 << 183.0;
        QTest::newRow("74: 0.5, m_ef 9") << t74 << 0 << 20 << 164.0;
        const auto *t75 = &Table75Grid;
        QTest::newRow("75: corner 0.5, 0.1") << t75 << 0 << 0 << 908.0;
        QTest::newRow("75: corner 14, 0.1") << t75 << 20 << 0 << 50.0;
        QTest::newRow("75: corner 0.5, 20") << t75 << 0 << 25 << 48.0;
        QTest::newRow("75: corner 14, 20") << t75 << 20 << 25 << 25.0;
        QTest::newRow("75: element 104 (14, 1)") << t75 << 20 << 4 << 46.0;
        QTest::newRow("75: element 420 (0.5, 9)") << t75 << 0 << 20 << 100.0;
        QTest::newRow("75: 0.5, m_ef 6") << t75 << 0 << 16 << 143.0;
        QTest::newRow("75: 0.5, m_ef 6.5") << t75 << 0 << 17 << 133.0;
        QTest::newRow("75: 0.5, m_ef 7") << t75 << 0 << 18 << 125.0;
        QTest::newRow("75: 6, m_ef 6") << t75 << 11 << 16 << 90.0;
        QTest::newRow("75: 6, m_ef 6.5") << t75 << 11 << 17 << 85.0;
        QTest::newRow("75: 6, m_ef 7") << t75 << 11 << 18 << 83.0;
        // Neighbouring lambda-bar nodes hold equal values here, so the sweep may demand that
        // results do not rise, but not that they fall strictly.
        QTest::newRow("75: m_ef 12 at 0.5") << t75 << 0 << 22 << 77.0;
        QTest::newRow("75: m_ef 12 at 1") << t75 << 1 << 22 << 77.0;
        QTest::newRow("75: m_ef 12 at 1.5") << t75 << 2 << 22 << 77.0;
        QTest::newRow("75: m_ef 17 at 2.5") << t75 << 4 << 24 << 51.0;
        QTest::newRow("75: m_ef 17 at 3") << t75 << 5 << 24 << 51.0;
    }
    void namedEntries()
    {
        QFETCH(const CoefficientGrid *, grid);
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(double, expected);
        QCOMPARE(grid->value(std::size_t(i), std::size_t(j)), expected);
    }

    void axes()
    {
        QCOMPARE(Table72Grid::mpa.firstAxis().front(), 10.0);
        QCOMPARE(Table72Grid::mpa.firstAxis().back(), 220.0);
        const std::vector<double> kgf(Table72Grid::kgfPerCm2.secondAxis().begin(),
                                      Table72Grid::kgfPerCm2.secondAxis().end());
        // These labels are neither ten times the MPa ones nor evenly spaced: 3650 to 4100 and 6100
        // to 6550 are steps of 450, the others of 400. The extra parentheses keep the commas
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(kgf,
                 (std::vector<double> {2050, 2450, 2850, 3250, 3650, 4100, 4500, 4900, 5300, 5700,
                                       6100, 6550}));
        // The MPa axis is even: j = 11 gives 200 + 440 = 640, the last node.
        for (std::size_t j = 0; j < 12; ++j)
            QCOMPARE(Table72Grid::mpa.secondAxis()[j], 200.0 + 40.0 * double(j));
    }

    // Tables 74 and 75 print the same two axes: lambda-bar across, m_ef down, the node 6.5 and
    // the node 8 in both.
    void eccentricTablesShareTheirAxes_data()
    {
        QTest::addColumn<const CoefficientGrid *>("grid");
        QTest::newRow("table 74") << &Table74Grid;
        QTest::newRow("table 75") << &Table75Grid;
    }
    void eccentricTablesShareTheirAxes()
    {
        QFETCH(const CoefficientGrid *, grid);
        const std::vector<double> printedLambdaBar {0.5, 1,   1.5, 2, 2.5, 3,  3.5, 4,  4.5, 5, 5.5,
                                                    6,   6.5, 7,   8, 9,   10, 11,  12, 13,  14};
        const std::vector<double> printedMef {0.1, 0.25, 0.5, 0.75, 1,   1.25, 1.5, 1.75, 2,
                                              2.5, 3,    3.5, 4,    4.5, 5,    5.5, 6,    6.5,
                                              7,   8,    9,   10,   12,  14,   17,  20};
        QCOMPARE(std::vector<double>(grid->firstAxis().begin(), grid->firstAxis().end()),
                 printedLambdaBar);
        QCOMPARE(std::vector<double>(grid->secondAxis().begin(), grid->secondAxis().end()),
                 printedMef);
        QVERIFY(grid->isWellFormed());
    }

    // Table 74's rows m_ef 6.5, 7 and 8 at every lambda-bar, as SP 16.13330.2011 table D.3
    // reprints them; a transcription that loses one of these rows and shifts the others up
    // gives the values of the next row under each node.
    void table74RowsAroundMef7_data()
    {
        QTest::addColumn<double>("lambdaBar");
        QTest::addColumn<double>("at6_5");
        QTest::addColumn<double>("at7");
        QTest::addColumn<double>("at8");
        const struct
        {
            double lambdaBar, at6_5, at7, at8;
        } printed[] = {
            {0.5, 222, 210, 183}, {1, 209, 196, 175}, {1.5, 195, 182, 163}, {2, 182, 170, 153},
            {2.5, 168, 158, 144}, {3, 156, 147, 135}, {3.5, 145, 137, 125}, {4, 135, 127, 118},
            {4.5, 125, 118, 110}, {5, 117, 111, 103}, {5.5, 108, 104, 95},  {6, 100, 96, 89},
            {6.5, 94, 89, 83},    {7, 87, 83, 78},    {8, 76, 74, 68},      {9, 65, 64, 61},
            {10, 58, 57, 55},     {11, 51, 50, 48},   {12, 47, 46, 44},     {13, 41, 41, 39},
            {14, 39, 38, 37},
        };
        for (const auto &row : printed) {
            QTest::addRow("lambda-bar %g", row.lambdaBar)
                << row.lambdaBar << row.at6_5 << row.at7 << row.at8;
        }
    }
    void table74RowsAroundMef7()
    {
        QFETCH(double, lambdaBar);
        QFETCH(double, at6_5);
        QFETCH(double, at7);
        QFETCH(double, at8);
        const double selector = describe(Table::Table74).selector;
        QCOMPARE(test::lookupPhiE(selector, lambdaBar, 6.5), std::optional(at6_5));
        QCOMPARE(test::lookupPhiE(selector, lambdaBar, 7), std::optional(at7));
        QCOMPARE(test::lookupPhiE(selector, lambdaBar, 8), std::optional(at8));
    }

    // The printed columns fall smoothly with m_ef: per unit of m_ef each drop is a little
    // smaller than the one before it (0.45 to 1.33 times it in both tables at the six smallest
    // lambda-bar, where the values are large against their rounding to thousandths). A lost
    // node merges two drops into one and shifts the column under it, which shows as a ratio far
    // outside that band: the table with the column m_ef 8 missing and its rows 6.5 and 7 labelled
    // 7 and 8 has drops of 15, 12, 46 and 14 at lambda-bar 0.5, ratios 0.3 to 3.8.
    void noDropAlongMefStandsOut_data()
    {
        QTest::addColumn<const CoefficientGrid *>("grid");
        QTest::addColumn<int>("i");
        // Further along, rounding would swamp the ratios: at lambda-bar 13 table 74 reads 41, 41,
        // 39 at m_ef 6.5, 7 and 8, so one drop is 0 and the ratio after it infinite. The loop
        // stops at lambda-bar 3.
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("table 74, lambda-bar %g", Table74Grid.firstAxis()[std::size_t(i)])
                << &Table74Grid << i;
            QTest::addRow("table 75, lambda-bar %g", Table75Grid.firstAxis()[std::size_t(i)])
                << &Table75Grid << i;
        }
    }
    void noDropAlongMefStandsOut()
    {
        QFETCH(const CoefficientGrid *, grid);
        QFETCH(int, i);
        const auto mef = grid->secondAxis();
        // Dividing by the node distance makes uneven steps comparable. In table 74 at lambda-bar
        // 0.5, 222 to 210 over 0.5 is 24 per unit and 210 to 183 over 1 is 27, a ratio of 1.125.
        const auto dropPerUnit = [&](std::size_t j) {
            return (grid->value(std::size_t(i), j) - grid->value(std::size_t(i), j + 1)) /
                (mef[j + 1] - mef[j]);
        };
        // dropPerUnit(j + 1) reads node j + 2, so the loop ends two nodes early; 26 nodes give 24
        // ratios.
        for (std::size_t j = 0; j + 2 < mef.size(); ++j) {
            const double ratio = dropPerUnit(j + 1) / dropPerUnit(j);
            // The limits are a little wider than the ratios found in the tables. A NaN, which two
            // zero drops in a row would give, fails the comparison as well.
            QVERIFY2(ratio >= 0.4 && ratio <= 2.0,
                     qPrintable(QStringLiteral("m_ef %1 to %2 to %3: ratio %4")
                                    .arg(mef[j])
                                    .arg(mef[j + 1])
                                    .arg(mef[j + 2])
                                    .arg(ratio)));
        }
    }

    // Through the lookups (with their input conversions), every node returns its table value
    // unchanged: the node search lands on it and the exact node test holds.
    void everyNodeReturnsItsValue_data() { addGridRows(); }
    void everyNodeReturnsItsValue()
    {
        QFETCH(const CoefficientGrid *, grid);
        // The shape picks the lookup: table 72 has 22 nodes on its first axis, the other two have
        // 21. The address then separates the MPa grid from the kgf one.
        const bool table72 = grid->firstAxis().size() == 22;
        const bool inMpa = grid == &Table72Grid::mpa;
        // For the two table 72 grids this comes out as 2 and is not used.
        const double selector = grid == &Table74Grid ? 1 : 2;
        for (std::size_t i = 0; i < grid->firstAxis().size(); ++i) {
            for (std::size_t j = 0; j < grid->secondAxis().size(); ++j) {
                const double x = grid->firstAxis()[i];
                const double y = grid->secondAxis()[j];
                const auto r = table72 ? test::lookupPhi(inMpa ? 2 : 1, x, y)
                                       : test::lookupPhiE(selector, x, y);
                QVERIFY2(r.has_value(), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                if (!table72 && j == 0) {
                    // m_ef 0.1 in single precision lies a hair above the node: the shown value
                    // is still the node's.
                    QCOMPARE(shownCoefficient(*r, "."), shownCoefficient(grid->value(i, j), "."));
                    // 0.1 narrows to about 0.1000000015. Table 74 falls from 967 to 922 over 0.15
                    // at lambda-bar 0.5, 300 per unit, so the result lies about 4.5e-7 under 967.
                    // The strict < relies on the value at m_ef 0.1 being larger than the one at
                    // 0.25 for every lambda-bar.
                    QVERIFY(*r < grid->value(i, j) && *r > grid->value(i, j) - 1e-5);
                } else {
                    // QCOMPARE compares doubles to about twelve digits, not bit by bit.
                    QCOMPARE(*r, grid->value(i, j));
                }
            }
        }
    }

    // A dense sweep: no result rises as either input grows, and none jumps, since the tables
    // fall along both axes and linear interpolation is continuous at every node.
    void sweepNeverRisesAndNeverJumps_data() { addGridRows(); }
    // Calls interpolate and not the lookups, because the table 72 lookup rounds its inputs to
    // whole numbers and would turn the slope into stairs. With 401 points along each axis this is
    // about 160,000 calls per grid.
    void sweepNeverRisesAndNeverJumps()
    {
        QFETCH(const CoefficientGrid *, grid);
        const auto first = grid->firstAxis();
        const auto second = grid->secondAxis();
        const int steps = 400;
        std::vector<double> previousRow;
        for (int a = 0; a <= steps; ++a) {
            // Evaluated from left to right in double. Putting a / steps in brackets would make it
            // an integer division, 0 for every a below 400.
            const double x = first.front() + (first.back() - first.front()) * a / steps;
            std::vector<double> row;
            for (int b = 0; b <= steps; ++b) {
                const double y = second.front() + (second.back() - second.front()) * b / steps;
                const auto r = grid->interpolate(x, y);
                QVERIFY(r.has_value());
                if (!row.empty()) {
                    // The 1e-9 absorbs rounding in the interpolation, which matters where
                    // neighbouring nodes are equal.
                    QVERIFY2(*r <= row.back() + 1e-9,
                             qPrintable(QStringLiteral("rises at %1, %2").arg(x).arg(y)));
                    // The steepest fall between neighbouring nodes bounds any step of the sweep.
                    QVERIFY2(row.back() - *r < 100,
                             qPrintable(QStringLiteral("jumps at %1, %2").arg(x).arg(y)));
                }
                // The new value is appended only after the checks, so row.size() equals b here and
                // previousRow[row.size()] is the point with the same y, one step of x earlier.
                if (!previousRow.empty()) {
                    QVERIFY2(*r <= previousRow[row.size()] + 1e-9,
                             qPrintable(QStringLiteral("rises along x at %1, %2").arg(x).arg(y)));
                    QVERIFY2(previousRow[row.size()] - *r < 100,
                             qPrintable(QStringLiteral("jumps along x at %1, %2").arg(x).arg(y)));
                }
                row.push_back(*r);
            }
            // row is created anew on each turn of the outer loop, so its storage can be handed
            // over.
            previousRow = std::move(row);
        }
    }

    // Continuity at nodes: approaching a node from either side gives its value in the limit.
    void continuousAtEveryNode_data() { addGridRows(); }
    // Calls interpolate in double precision, because a shift of 1e-9 would vanish in single
    // precision: floats next to 0.5 lie at least 3e-8 apart.
    void continuousAtEveryNode()
    {
        QFETCH(const CoefficientGrid *, grid);
        const auto first = grid->firstAxis();
        const auto second = grid->secondAxis();
        for (std::size_t i = 0; i < first.size(); ++i) {
            for (std::size_t j = 0; j < second.size(); ++j) {
                const double node = grid->value(i, j);
                const double eps = 1e-9;
                // The nine combinations reach into all four cells that meet at a node. At a corner
                // of the table five of them fall outside.
                for (const double dx : {-eps, 0.0, eps}) {
                    for (const double dy : {-eps, 0.0, eps}) {
                        const auto r = grid->interpolate(first[i] + dx, second[j] + dy);
                        if (!r)
                            continue; // beyond an end of an axis
                        // Where a table falls by 300 per unit, a shift of 1e-9 moves the result by
                        // only 3e-7, so the limit is exceeded by a jump between cells and not by
                        // the slope itself.
                        QVERIFY(std::fabs(*r - node) < 1e-4);
                    }
                }
            }
        }
    }

    // `expected` is in thousandths before the final rounding, `shown` is the text after it. Lambda
    // and Ry are rounded half to even to whole numbers before the table is read, and the range
    // applies to the rounded values: 9.5 becomes 10 and is accepted.
    void lookupPhi_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("ry");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QString>("shown");

        QTest::newRow("MPa, first corner") << 2 << 10.0 << 200.0 << 988.0 << "0,988";
        QTest::newRow("MPa, last corner") << 2 << 220.0 << 640.0 << 57.0 << "0,057";
        QTest::newRow("kgf, last corner") << 1 << 220.0 << 6550.0 << 57.0 << "0,057";
        QTest::newRow("kgf, lambda 100, Ry 2050") << 1 << 100.0 << 2050.0 << 599.0 << "0,599";
        // Of the codes tried here only 2 selects the MPa axis; 0, 1 and 3 read Ry as kgf/cm2.
        QTest::newRow("code 3 reads as kgf") << 3 << 100.0 << 2050.0 << 599.0 << "0,599";
        QTest::newRow("code 0 reads as kgf") << 0 << 220.0 << 6550.0 << 57.0 << "0,057";
        QTest::newRow("half goes up to even 8") << 2 << 15.0 << 200.0 << 977.5 << "0,978";
        // 3875 is halfway from 3650 to 4100, as 380 is from 360 to 400, so both rows average 809
        // and 796 to 802.5.
        QTest::newRow("kgf, midway in a 450 step") << 1 << 50.0 << 3875.0 << 802.5 << "0,802";
        QTest::newRow("MPa, same column midway") << 2 << 50.0 << 380.0 << 802.5 << "0,802";
        QTest::newRow("Ry halfway at lambda 10") << 2 << 10.0 << 220.0 << 987.5 << "0,988";
        // From lambda 10 to 20 the value drops from 988 to 967, 2.1 per unit: 11 gives 988 - 2.1 =
        // 985.9 and 19 gives 988 - 18.9 = 969.1.
        QTest::newRow("lambda 11") << 2 << 11.0 << 200.0 << 985.9 << "0,986";
        QTest::newRow("lambda 19") << 2 << 19.0 << 200.0 << 969.1 << "0,969";
        // Both 15.5 and 16.5 become 16, so 988 - 6 * 2.1 = 975.4. Without the input rounding they
        // would give 976.45 and 974.35.
        QTest::newRow("lambda 15.5 rounds to 16") << 2 << 15.5 << 200.0 << 975.4 << "0,975";
        QTest::newRow("lambda 16.5 rounds to 16") << 2 << 16.5 << 200.0 << 975.4 << "0,975";
        QTest::newRow("lambda 14.5 rounds to 14") << 2 << 14.5 << 200.0 << 979.6 << "0,98";
        QTest::newRow("no trailing zero") << 2 << 160.0 << 200.0 << 290.0 << "0,29";
        // Lambda and Ry are both halfway between nodes, so the result is the mean of the four
        // surrounding values, the same in either unit.
        QTest::newRow("kgf, last step midway") << 1 << 75.0 << 6325.0 << 427.25 << "0,427";
        QTest::newRow("MPa, last step midway") << 2 << 75.0 << 620.0 << 427.25 << "0,427";
        QTest::newRow("lambda 220.4 rounds to 220") << 2 << 220.4 << 640.0 << 57.0 << "0,057";
        QTest::newRow("Ry 639.5 rounds to 640") << 2 << 220.0 << 639.5 << 57.0 << "0,057";
        QTest::newRow("lambda 9.5 rounds to 10") << 2 << 9.5 << 200.0 << 988.0 << "0,988";
    }
    void lookupPhi()
    {
        QFETCH(int, units);
        QFETCH(double, lambda);
        QFETCH(double, ry);
        QFETCH(double, expected);
        QFETCH(QString, shown);
        const auto r = test::lookupPhi(units, lambda, ry);
        QVERIFY(r.has_value());
        // The unrounded value is checked before the text, which tells a lookup error from a
        // formatting one.
        QCOMPARE(*r, expected);
        QCOMPARE(QString::fromStdString(shownCoefficient(*r, ",")), shown);
        QCOMPARE(QString::fromStdString(shownCoefficient(*r, ".")),
                 QString(shown).replace(',', '.'));
    }

    // The upper limit applies after rounding as well: 220.6 becomes 221 and is refused, while
    // lookupPhi_data has 220.4 accepted as 220.
    void lookupPhiRefuses_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("ry");
        QTest::newRow("lambda 9.4 rounds to 9") << 2 << 9.4 << 200.0;
        QTest::newRow("lambda 221") << 2 << 221.0 << 200.0;
        QTest::newRow("lambda 220.6 rounds to 221") << 2 << 220.6 << 200.0;
        // The MPa axis ends at 640 and the kgf one begins at 2050, so a node value given with the
        // wrong unit code is refused instead of yielding a wrong coefficient.
        QTest::newRow("MPa value on the kgf axis") << 1 << 100.0 << 640.0;
        QTest::newRow("kgf value on the MPa axis") << 2 << 100.0 << 2050.0;
        // Converting a double outside the target's range to an integer type is undefined in C++,
        // so such inputs have to be refused, not cast.
        QTest::newRow("lambda beyond 16 bits") << 2 << 40000.0 << 200.0;
        QTest::newRow("Ry beyond 16 bits") << 1 << 100.0 << 1e10;
        QTest::newRow("NaN") << 2 << std::nan("") << 200.0;
    }
    void lookupPhiRefuses()
    {
        QFETCH(int, units);
        QFETCH(double, lambda);
        QFETCH(double, ry);
        QVERIFY(!test::lookupPhi(units, lambda, ry).has_value());
    }

    // Inputs that single precision holds exactly, such as 0.25, 2.75 or 13.5, get a tolerance of
    // 0. Rows with 0.1, 0.3 or 0.6 need a small one, because narrowing moves those numbers
    // slightly.
    void lookupPhiE_data()
    {
        QTest::addColumn<double>("selector");
        QTest::addColumn<double>("lambdaBar");
        QTest::addColumn<double>("mef");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QString>("shown");

        QTest::newRow("74, both on nodes") << 1.0 << 0.5 << 0.25 << 922.0 << 0.0 << "0.922";
        QTest::newRow("74, m_ef 0.1 off-node by single precision")
            << 1.0 << 0.5 << 0.1 << 966.99999955 << 1e-6 << "0.967";
        QTest::newRow("74, last corner") << 1.0 << 14.0 << 20.0 << 26.0 << 0.0 << "0.026";
        // 0.6 lies 0.2 of the way from 0.5 to 1, and 0.3 lies 0.2 of the way from 0.25 to 0.5, so
        // the four surrounding values weigh 0.64, 0.16, 0.16 and 0.04.
        QTest::newRow("74, neither on a node") << 1.0 << 0.6 << 0.3 << 893.84 << 1e-3 << "0.894";
        QTest::newRow("74, lambda-bar between") << 1.0 << 0.6 << 0.25 << 908.4 << 1e-3 << "0.908";
        QTest::newRow("74, m_ef between") << 1.0 << 0.5 << 0.3 << 907.6 << 1e-3 << "0.908";
        QTest::newRow("74, tie to even 4") << 1.0 << 2.75 << 0.25 << 634.5 << 0.0 << "0.634";
        // 13.5 is halfway from 13 to 14 and 19 is two thirds of the way from 17 to 20. The result
        // 27.5 ties between 27 and 28 and goes to the even 28.
        QTest::newRow("74, tie to even 8") << 1.0 << 13.5 << 19.0 << 27.5 << 0.0 << "0.028";
        QTest::newRow("74 has the node 6.5") << 1.0 << 6.0 << 6.5 << 100.0 << 0.0 << "0.1";
        QTest::newRow("74 has the node 8") << 1.0 << 0.5 << 8.0 << 183.0 << 0.0 << "0.183";
        // (183 + 164) / 2 = 173.5, and since 173 is odd the tie goes up to 174. Were the node 9
        // lost, the result would come from a different pair.
        QTest::newRow("74, m_ef between 8 and 9") << 1.0 << 0.5 << 8.5 << 173.5 << 0.0 << "0.174";
        QTest::newRow("75 has the node 6.5") << 2.0 << 6.0 << 6.5 << 85.0 << 0.0 << "0.085";
        QTest::newRow("75, both on nodes") << 2.0 << 0.5 << 0.25 << 800.0 << 0.0 << "0.8";
        QTest::newRow("75, m_ef 0.1") << 2.0 << 0.5 << 0.1 << 908.0 << 1e-5 << "0.908";
        QTest::newRow("75, last corner") << 2.0 << 14.0 << 20.0 << 25.0 << 0.0 << "0.025";
    }
    void lookupPhiE()
    {
        QFETCH(double, selector);
        QFETCH(double, lambdaBar);
        QFETCH(double, mef);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        QFETCH(QString, shown);
        const auto r = test::lookupPhiE(selector, lambdaBar, mef);
        QVERIFY(r.has_value());
        // A failure in the tolerance branch prints 17 digits, enough to identify the double
        // exactly.
        if (tolerance == 0.0)
            QCOMPARE(*r, expected);
        else
            QVERIFY2(std::fabs(*r - expected) <= tolerance,
                     qPrintable(QString::number(*r, 'g', 17)));
        QCOMPARE(QString::fromStdString(shownCoefficient(*r, ".")), shown);
        QCOMPARE(QString::fromStdString(shownCoefficient(*r, ",")),
                 QString(shown).replace('.', ','));
    }

    void lookupPhiERefuses_data()
    {
        QTest::addColumn<double>("selector");
        QTest::addColumn<double>("lambdaBar");
        QTest::addColumn<double>("mef");
        QTest::newRow("selector 3") << 3.0 << 0.5 << 0.25;
        QTest::newRow("selector 0") << 0.0 << 0.5 << 0.25;
        // A selector between two codes must not be rounded to one of them: 1.5 rounded half to
        // even would be 2 and would read table 75.
        QTest::newRow("selector 1.5") << 1.5 << 0.5 << 0.25;
        QTest::newRow("lambda-bar below the table") << 1.0 << 0.4 << 0.25;
        QTest::newRow("m_ef above the table") << 2.0 << 0.5 << 21.0;
        // 0.1 itself narrows to just above the first node and is accepted. 0.0999999 stays below
        // it, since floats there are only about 7e-9 apart.
        QTest::newRow("m_ef below 0.1 in single precision") << 1.0 << 0.5 << 0.0999999;
        // The largest float is about 3.4e38, so 1e300 has no finite single-precision form to look
        // up.
        QTest::newRow("beyond single precision") << 1.0 << 1e300 << 0.25;
        QTest::newRow("NaN") << 1.0 << std::nan("") << 0.25;
    }
    void lookupPhiERefuses()
    {
        QFETCH(double, selector);
        QFETCH(double, lambdaBar);
        QFETCH(double, mef);
        QVERIFY(!test::lookupPhiE(selector, lambdaBar, mef).has_value());
    }
};

// No application object is created; the checks are plain function calls and need no event loop.
QTEST_APPLESS_MAIN(TablesTest)
#include "tst_tables.moc"
