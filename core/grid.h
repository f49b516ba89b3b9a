// SPDX-License-Identifier: MIT
#pragma once

// A two-way table of coefficients and the interpolation the design code prescribes between its
// nodes. Standard C++ only: the grid is plain constant data and `interpolate` is a pure function
// of it, so both can be tested, fuzzed and benchmarked without a GUI.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vornel {

// How `interpolate` reached its value: which of its four cases applied, the bracketing nodes of
// each axis with the table values at them, and the intermediate values of a bilinear step. An
// axis whose input sits exactly on a node has one node: its low and high index are the same.
struct InterpolationSteps
{
    enum class Case {
        OnNodes, // both inputs on nodes: the table value itself
        AlongFirst, // the second input on a node: linear along the first axis
        AlongSecond, // the first input on a node: linear along the second axis
        Bilinear, // neither: linear along the first axis at both second-axis nodes, then along the
                  // second
    };

    Case kind = Case::OnNodes;
    std::size_t firstLo = 0, firstHi = 0; // first-axis node indices
    std::size_t secondLo = 0, secondHi = 0; // second-axis node indices
    double firstNodeLo = 0, firstNodeHi = 0; // the node values at those indices
    double secondNodeLo = 0, secondNodeHi = 0;
    // values[a][b]: the coefficient times 1000 at first-axis node a (0 low, 1 high) and
    // second-axis node b.
    double values[2][2] = {};
    // Bilinear only: the first-axis steps at the low and the high second-axis node.
    double bilinearLo = 0, bilinearHi = 0;
    double result = 0; // the coefficient times 1000, unrounded

    friend bool operator==(const InterpolationSteps &, const InterpolationSteps &) = default;
};

class CoefficientGrid
{
public:
    // A view over constant data that outlives the grid. `values` is the table's flat source
    // layout, grouped by second-axis node: value(i, j) is element j * firstAxis.size() + i.
    // Each value is the tabulated coefficient times 1000, a whole number.
    constexpr CoefficientGrid(std::span<const double> firstAxis, std::span<const double> secondAxis,
                              std::span<const std::int16_t> values)
        : m_first(firstAxis)
        , m_second(secondAxis)
        , m_values(values)
    { }

    // Both axes non-empty and strictly ascending, and exactly N1 * N2 values.
    [[nodiscard]] constexpr bool isWellFormed() const
    {
        return isStrictlyAscending(m_first) && isStrictlyAscending(m_second) &&
            m_values.size() == m_first.size() * m_second.size();
    }

    [[nodiscard]] constexpr std::span<const double> firstAxis() const { return m_first; }
    [[nodiscard]] constexpr std::span<const double> secondAxis() const { return m_second; }

    // The coefficient times 1000 at first-axis node i and second-axis node j.
    [[nodiscard]] constexpr double value(std::size_t i, std::size_t j) const
    {
        return m_values[j * m_first.size() + i];
    }

    // The coefficient times 1000 at (x, y), unrounded: the node's value when both inputs sit
    // exactly on nodes, linear along one axis when one of them does, bilinear otherwise (first
    // along the first axis, then along the second). Node tests are exact, with no tolerance.
    // An input outside its axis (or NaN) is refused: nothing is ever extrapolated.
    //
    // The grid's one operation as the design names it, and the value of interpolateSteps, which
    // every calculation runs through its derivation: this form, the value alone, is what the
    // table tests, the fuzzer and the benchmark ask for.
    [[nodiscard]] std::optional<double> interpolate(double x, double y) const
    {
        const std::optional<InterpolationSteps> steps = interpolateSteps(x, y);
        return steps ? std::optional<double>(steps->result) : std::nullopt;
    }

    // The same interpolation with every step it took; `interpolate` is this call's result.
    [[nodiscard]] std::optional<InterpolationSteps> interpolateSteps(double x, double y) const;

private:
    static constexpr bool isStrictlyAscending(std::span<const double> axis)
    {
        if (axis.empty())
            return false;
        for (std::size_t k = 1; k < axis.size(); ++k) {
            if (!(axis[k - 1] < axis[k]))
                return false;
        }
        return true;
    }

    std::span<const double> m_first;
    std::span<const double> m_second;
    std::span<const std::int16_t> m_values;
};

} // namespace vornel
