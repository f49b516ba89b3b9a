// SPDX-License-Identifier: MIT
#include "core/grid.h"

namespace vornel {

namespace {

// The linear step between two nodes, in exactly this order of operations (slope first), so that
// results that land on a rounding tie come out the same on every machine.
double linear(double t, double tLo, double tHi, double vLo, double vHi)
{
    const double slope = (vHi - vLo) / (tHi - tLo);
    return vLo + slope * (t - tLo);
}

// Index of the first node that is not less than `t`; a linear scan, the axes are short.
std::size_t firstNodeNotBelow(std::span<const double> axis, double t)
{
    std::size_t k = 0;
    while (k < axis.size() && axis[k] < t)
        ++k;
    return k;
}

bool withinAxis(std::span<const double> axis, double t)
{
    // Written so that NaN fails too.
    return t >= axis.front() && t <= axis.back();
}

} // namespace

std::optional<InterpolationSteps> CoefficientGrid::interpolateSteps(double x, double y) const
{
    if (!withinAxis(m_first, x) || !withinAxis(m_second, y))
        return std::nullopt;

    const std::size_t i = firstNodeNotBelow(m_first, x);
    const std::size_t j = firstNodeNotBelow(m_second, y);
    const bool xOnNode = m_first[i] == x;
    const bool yOnNode = m_second[j] == y;

    // An input in range but off its nodes lies strictly between two of them, so i - 1 and j - 1
    // exist wherever they are used.
    InterpolationSteps steps;
    steps.firstHi = i;
    steps.firstLo = xOnNode ? i : i - 1;
    steps.secondHi = j;
    steps.secondLo = yOnNode ? j : j - 1;
    steps.firstNodeLo = m_first[steps.firstLo];
    steps.firstNodeHi = m_first[steps.firstHi];
    steps.secondNodeLo = m_second[steps.secondLo];
    steps.secondNodeHi = m_second[steps.secondHi];
    steps.values[0][0] = value(steps.firstLo, steps.secondLo);
    steps.values[1][0] = value(steps.firstHi, steps.secondLo);
    steps.values[0][1] = value(steps.firstLo, steps.secondHi);
    steps.values[1][1] = value(steps.firstHi, steps.secondHi);
    const double(&v)[2][2] = steps.values;

    if (xOnNode && yOnNode) {
        steps.kind = InterpolationSteps::Case::OnNodes;
        steps.result = v[1][1];
    } else if (xOnNode) {
        steps.kind = InterpolationSteps::Case::AlongSecond;
        steps.result = linear(y, steps.secondNodeLo, steps.secondNodeHi, v[1][0], v[1][1]);
    } else if (yOnNode) {
        steps.kind = InterpolationSteps::Case::AlongFirst;
        steps.result = linear(x, steps.firstNodeLo, steps.firstNodeHi, v[0][1], v[1][1]);
    } else {
        steps.kind = InterpolationSteps::Case::Bilinear;
        steps.bilinearLo = linear(x, steps.firstNodeLo, steps.firstNodeHi, v[0][0], v[1][0]);
        steps.bilinearHi = linear(x, steps.firstNodeLo, steps.firstNodeHi, v[0][1], v[1][1]);
        steps.result =
            linear(y, steps.secondNodeLo, steps.secondNodeHi, steps.bilinearLo, steps.bilinearHi);
    }
    return steps;
}

} // namespace vornel
