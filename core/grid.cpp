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

std::optional<double> CoefficientGrid::interpolate(double x, double y) const
{
    if (!withinAxis(m_first, x) || !withinAxis(m_second, y))
        return std::nullopt;

    const std::size_t i = firstNodeNotBelow(m_first, x);
    const std::size_t j = firstNodeNotBelow(m_second, y);
    const bool xOnNode = m_first[i] == x;
    const bool yOnNode = m_second[j] == y;

    if (xOnNode && yOnNode)
        return value(i, j);
    if (xOnNode)
        return linear(y, m_second[j - 1], m_second[j], value(i, j - 1), value(i, j));
    if (yOnNode)
        return linear(x, m_first[i - 1], m_first[i], value(i - 1, j), value(i, j));

    const double wLo = linear(x, m_first[i - 1], m_first[i], value(i - 1, j - 1), value(i, j - 1));
    const double wHi = linear(x, m_first[i - 1], m_first[i], value(i - 1, j), value(i, j));
    return linear(y, m_second[j - 1], m_second[j], wLo, wHi);
}

} // namespace vornel
