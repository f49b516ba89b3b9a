// SPDX-License-Identifier: MIT
// The interpolation itself, on a small grid whose every result can be worked out by hand.
#include "core/grid.h"

#include <QTest>
#include <array>
#include <cmath>
#include <limits>

using vornel::CoefficientGrid;

namespace {

// First axis 10, 20; second axis 200, 240; values 988 967 (at 200), 987 962 (at 240).
constexpr std::array<double, 2> smallFirst {10, 20};
constexpr std::array<double, 2> smallSecond {200, 240};
// The values run along the first axis first, so `value(i, j)` is entry j * 2 + i: `value(0, 1)` is
// entry 2, 987. Swapping the two middle numbers would transpose the grid.
constexpr std::array<std::int16_t, 4> smallValues {988, 967, 987, 962};
constexpr CoefficientGrid smallGrid {smallFirst, smallSecond, smallValues};

// Three nodes on each axis, so that the middle nodes and cells away from the corners are reached.
constexpr std::array<double, 3> wideFirst {1, 2, 4};
constexpr std::array<double, 3> wideSecond {0, 10, 30};
// Three runs of three, one for each node of the second axis: 900 800 600 at 0, 700 500 300 at 10,
// 400 200 100 at 30.
constexpr std::array<std::int16_t, 9> wideValues {900, 800, 600, 700, 500, 300, 400, 200, 100};
constexpr CoefficientGrid wideGrid {wideFirst, wideSecond, wideValues};

} // namespace

// Qt Test runs a slot ending in `_data` first, then calls the slot of the same name once for each
// row it added. Both grids are constants, so the tests share no changing state and can run in any
// order.
class GridTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sourceLayoutIsGroupedBySecondAxis()
    {
        QCOMPARE(smallGrid.value(0, 0), 988.0);
        QCOMPARE(smallGrid.value(1, 0), 967.0);
        QCOMPARE(smallGrid.value(0, 1), 987.0);
        QCOMPARE(smallGrid.value(1, 1), 962.0);
        // Entry 1 * 3 + 2 = 5 holds 300, while the transposed pair on the next line reads entry 2
        // * 3 + 1 = 7, which holds 200. Mixing up the arguments therefore fails both checks.
        QCOMPARE(wideGrid.value(2, 1), 300.0);
        QCOMPARE(wideGrid.value(1, 2), 200.0);
    }

    void interpolate_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("expected");

        QTest::newRow("both on the first nodes") << 10.0 << 200.0 << 988.0;
        // The last nodes are valid inputs although no cell starts there, so the search for a
        // bracket must not step past the end of either axis.
        QTest::newRow("both on the last nodes") << 20.0 << 240.0 << 962.0;
        QTest::newRow("x on a node, y halfway") << 10.0 << 220.0 << 987.5;
        QTest::newRow("y on a node, x halfway") << 15.0 << 200.0 << 977.5;
        // One tenth of the way from 988 to 967: 988 - 0.1 * 21 = 985.9. The next row goes nine
        // tenths of the way, 988 - 0.9 * 21 = 969.1, so swapped weights would show in both.
        QTest::newRow("x just past the first node") << 11.0 << 200.0 << 985.9;
        QTest::newRow("x just short of the last node") << 19.0 << 200.0 << 969.1;
        // Halfway on both axes each corner weighs a quarter: (988 + 967 + 987 + 962) / 4 = 976.
        QTest::newRow("neither on a node") << 15.0 << 220.0 << 976.0;
        QTest::newRow("x on the last node, y between") << 20.0 << 220.0 << 964.5;
        QTest::newRow("y on the last node, x between") << 15.0 << 240.0 << 974.5;
    }
    void interpolate()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, expected);
        const auto result = smallGrid.interpolate(x, y);
        // `QVERIFY` leaves the slot when it fails, so the dereference below is reached only with a
        // value.
        QVERIFY(result.has_value());
        // `QCOMPARE` allows doubles a tiny relative difference, so rounding in results such as
        // 985.9 does not fail a row.
        QCOMPARE(*result, expected);
    }

    // The wide grid has uneven steps; a wrong bracket index (off by one, or the wrong axis'
    // index used for the other) shows up here as a value from the wrong cell.
    void interpolateAwayFromCorners_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("expected");

        QTest::newRow("middle node of both axes") << 2.0 << 10.0 << 500.0;
        QTest::newRow("x on middle node, y in upper cell") << 2.0 << 20.0 << 350.0;
        QTest::newRow("y on middle node, x in upper cell") << 3.0 << 10.0 << 400.0;
        // The mean of the cell's corners, (500 + 300 + 200 + 100) / 4 = 275.
        QTest::newRow("upper cell, bilinear") << 3.0 << 20.0 << 275.0;
        QTest::newRow("lower cell, bilinear") << 1.5 << 5.0 << 725.0;
        // The upper cell of x with the lower cell of y: (800 + 600 + 500 + 300) / 4 = 550. The two
        // bracket indexes differ here, so exchanging them gives another cell.
        QTest::newRow("mixed cell, bilinear") << 3.0 << 5.0 << 550.0;
    }
    void interpolateAwayFromCorners()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, expected);
        const auto result = wideGrid.interpolate(x, y);
        QVERIFY(result.has_value());
        QCOMPARE(*result, expected);
    }

    // Node tests are exact: the smallest step off a node is interpolated, not snapped.
    void inputAHairOffANodeIsInterpolated()
    {
        // The step is 1e-10 of the cell's width, which lowers the result by about 2.1e-9. That is
        // small, but far above the spacing of doubles near 988, so the strict comparison below can
        // see it.
        const double justAbove = 10.0 + 1e-9;
        const auto result = smallGrid.interpolate(justAbove, 200.0);
        QVERIFY(result.has_value());
        QVERIFY(*result < 988.0);
        QVERIFY(*result > 987.999);
    }

    void refusesInputsOutsideTheAxes_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();

        QTest::newRow("x below the first axis") << 9.0 << 200.0;
        QTest::newRow("x above the first axis") << 21.0 << 200.0;
        // The largest double below 10, so a tolerance at the edge of the axis would fail this row.
        QTest::newRow("x a hair below the first node") << std::nextafter(10.0, 0.0) << 200.0;
        QTest::newRow("y below the second axis") << 10.0 << 199.0;
        QTest::newRow("y above the second axis") << 10.0 << 241.0;
        // Comparisons with NaN are false, so a test of the form "below the low end or above the
        // high end" would let it through.
        QTest::newRow("x NaN") << nan << 200.0;
        QTest::newRow("y NaN") << 10.0 << nan;
        QTest::newRow("x infinite") << inf << 200.0;
        QTest::newRow("y minus infinity") << 10.0 << -inf;
    }
    void refusesInputsOutsideTheAxes()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QVERIFY(!smallGrid.interpolate(x, y).has_value());
    }

    void wellFormedOnlyForWellFormedData_data()
    {
        QTest::addColumn<QList<double>>("first");
        QTest::addColumn<QList<double>>("second");
        QTest::addColumn<int>("valueCount");
        QTest::addColumn<bool>("wellFormed");

        QTest::newRow("well formed")
            << QList<double> {1, 2} << QList<double> {1, 2, 3} << 6 << true;
        QTest::newRow("one value short")
            << QList<double> {1, 2} << QList<double> {1, 2, 3} << 5 << false;
        QTest::newRow("one value over")
            << QList<double> {1, 2} << QList<double> {1, 2, 3} << 7 << false;
        // Equal neighbours would make a cell of width zero, and interpolating in it would divide
        // by zero.
        QTest::newRow("repeated node")
            << QList<double> {1, 1} << QList<double> {1, 2, 3} << 6 << false;
        QTest::newRow("descending axis")
            << QList<double> {1, 2} << QList<double> {3, 2, 1} << 6 << false;
        // No nodes times three is 0, so the value count does match; the row requires the empty
        // axis itself to be refused.
        QTest::newRow("empty axis") << QList<double> {} << QList<double> {1, 2, 3} << 0 << false;
    }
    void wellFormedOnlyForWellFormedData()
    {
        QFETCH(QList<double>, first);
        QFETCH(QList<double>, second);
        QFETCH(int, valueCount);
        QFETCH(bool, wellFormed);
        // Only the number of values matters here, so each is 1. The parentheses ask for that many
        // copies; braces would list elements instead.
        const std::vector<std::int16_t> values(static_cast<std::size_t>(valueCount), 1);
        const CoefficientGrid grid(first, second, values);
        QCOMPARE(grid.isWellFormed(), wellFormed);
    }
};

QTEST_APPLESS_MAIN(GridTest)
#include "tst_grid.moc"
