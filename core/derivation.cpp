// SPDX-License-Identifier: MIT
#include "core/derivation.h"

#include "core/numberformat.h"

namespace vornel {

namespace {

// The number the table reads for a number typed as `typed`; none where it does not fit the
// conversion (a 16-bit whole number, single precision).
std::optional<double> converted(Conversion conversion, double typed)
{
    switch (conversion) {
    case Conversion::WholeHalfEven:
        if (const auto whole = toInt16HalfEven(typed))
            return *whole;
        return std::nullopt;
    case Conversion::SinglePrecision:
        return toSinglePrecision(typed);
    case Conversion::AsTyped:
        break;
    }
    return typed;
}

} // namespace

std::optional<Derivation> derive(Table table, double first, double second, UnitsCode units)
{
    const TableDescription &description = describe(table);
    const std::optional<double> firstUsed = converted(description.first().conversion, first);
    const std::optional<double> secondUsed = converted(description.second().conversion, second);
    if (!firstUsed || !secondUsed)
        return std::nullopt;
    const std::optional<InterpolationSteps> steps =
        description.gridIn(units).interpolateSteps(*firstUsed, *secondUsed);
    if (!steps)
        return std::nullopt;
    Derivation derivation;
    derivation.table = table;
    if (description.hasUnits())
        derivation.units = units;
    derivation.first = {first, *firstUsed};
    derivation.second = {second, *secondUsed};
    derivation.steps = *steps;
    // The shown text read back: the one rule that rounds the shown coefficient stays in
    // shownCoefficient.
    derivation.shown = shownCoefficientValue(steps->result);
    return derivation;
}

namespace {

// The number a report names for an input: the whole number the table was read at, which the
// report states as "принято"; otherwise the number as typed (single precision moves an input by
// less than any digit a report shows, and an input read as typed is the number itself).
double reportedNumber(const InputDescription &input, const DerivedInput &derived)
{
    return input.conversion == Conversion::WholeHalfEven ? derived.used : derived.typed;
}

// Which node of an axis the input stands on as a report sees it: the low (0) or the high (1) one,
// or none (-1). An input the table read on a node stands on it; so does one typed as a node that
// single precision moved off it by less than its own precision, since its result is the node's
// value to every digit shown (m_ef 0.1 is read as 0.100000001490116).
int nodeStoodOn(double reported, double used, double nodeLo, double nodeHi)
{
    if (used == nodeLo || reported == nodeLo)
        return 0;
    if (used == nodeHi || reported == nodeHi)
        return 1;
    return -1;
}

// What every part of a line reads: the table's symbols and the inputs as a report names them.
struct LineContext
{
    const Derivation &derivation;
    const TableDescription &table;
    Symbol result; // the symbol of the result
    Symbol first; // the symbols of the inputs
    Symbol second;
    std::string units; // " МПа" after a value of Ry; empty for a table without units
    double firstReported;
    double secondReported;
    // A second input chosen from a list (table D.1's type of section) names the table's column:
    // it stands with the table, and the line interpolates along the first input only.
    std::optional<std::string_view> chosen;
    // The first input where the line names its value.
    std::string_view firstText;

    LineContext(const Derivation &d, std::string_view firstText)
        : derivation(d)
        , table(describe(d.table))
        , result {table.resultSymbol}
        , first {table.first().symbol}
        , second {table.second().symbol}
        , firstReported(reportedNumber(table.first(), d.first))
        , secondReported(reportedNumber(table.second(), d.second))
        , chosen(choiceName(table.second(), d.second.used))
        , firstText(firstText)
    {
        // Ry carries its units wherever a value of it stands alone.
        if (table.hasUnits()) {
            LineWriter text({});
            text << " " << unitsSymbol(d.units);
            units = text.take();
        }
    }

    // The table's value at nodes a, b: the coefficient, printed times 1000.
    [[nodiscard]] Coefficient value(int a, int b) const
    {
        return {derivation.steps.values[a][b] / 1000.0};
    }
};

// "φ = 0,567 (табл. 72 СНиП II-23-81*; λ = 84,6, принято 85; Ry = 315 МПа; "
void writeInputs(LineWriter &line, const LineContext &c)
{
    const Derivation &d = c.derivation;
    line << c.result << " = " << Coefficient {d.shown} << " (табл. " << c.table.number << " "
         << c.table.source;
    if (!c.table.reprint.empty())
        line << " (" << c.table.reprint << ")";
    if (c.chosen)
        line << ", " << c.second << " " << *c.chosen;
    line << "; " << c.first << " = " << d.first.typed;
    if (c.firstReported != d.first.typed)
        line << ", принято " << c.firstReported;
    if (!c.chosen) {
        line << "; " << c.second << " = " << d.second.typed << c.units;
        if (c.secondReported != d.second.typed)
            line << ", принято " << c.secondReported;
    }
    line << "; ";
}

// The first input between two nodes, the second on node `b`.
void writeAlongFirst(LineWriter &line, const LineContext &c, int b)
{
    const InterpolationSteps &steps = c.derivation.steps;
    const double secondNode = b == 0 ? steps.secondNodeLo : steps.secondNodeHi;
    line << "интерполяция между " << c.first << " = " << steps.firstNodeLo << " и "
         << steps.firstNodeHi;
    if (!c.chosen)
        line << " при " << c.second << " = " << secondNode << c.units;
    line << "; " << c.result << " в узлах " << c.value(0, b) << " и " << c.value(1, b);
}

// The second input between two nodes, the first on node `a`.
void writeAlongSecond(LineWriter &line, const LineContext &c, int a)
{
    const InterpolationSteps &steps = c.derivation.steps;
    const double firstNode = a == 0 ? steps.firstNodeLo : steps.firstNodeHi;
    line << "интерполяция между " << c.second << " = " << steps.secondNodeLo << " и "
         << steps.secondNodeHi << c.units << " при " << c.first << " = " << firstNode << "; "
         << c.result << " в узлах " << c.value(a, 0) << " и " << c.value(a, 1);
}

// Neither input on a node: the four nodes, then the step along the first axis at each node of
// the second.
void writeBilinear(LineWriter &line, const LineContext &c)
{
    const InterpolationSteps &steps = c.derivation.steps;
    line << "двойная интерполяция между " << c.first << " = " << steps.firstNodeLo << " и "
         << steps.firstNodeHi << ", " << c.second << " = " << steps.secondNodeLo << " и "
         << steps.secondNodeHi << c.units << "; " << c.result << " в узлах " << c.value(0, 0)
         << " и " << c.value(1, 0) << " при " << c.second << " = " << steps.secondNodeLo << ", "
         << c.value(0, 1) << " и " << c.value(1, 1) << " при " << c.second << " = "
         << steps.secondNodeHi << "; при " << c.first << " = " << c.firstText << ": " << c.result
         << " = " << Coefficient {steps.bilinearLo / 1000.0} << " при " << c.second << " = "
         << steps.secondNodeLo << " и " << Coefficient {steps.bilinearHi / 1000.0} << " при "
         << c.second << " = " << steps.secondNodeHi;
}

} // namespace

void writeInterpolation(LineWriter &line, const Derivation &derivation, std::string_view firstText)
{
    const LineContext c(derivation, firstText);
    const InterpolationSteps &steps = derivation.steps;
    const int a =
        nodeStoodOn(c.firstReported, derivation.first.used, steps.firstNodeLo, steps.firstNodeHi);
    const int b = nodeStoodOn(c.secondReported, derivation.second.used, steps.secondNodeLo,
                              steps.secondNodeHi);
    if (a >= 0 && b >= 0) {
        line << "узел таблицы";
        return;
    }
    if (b >= 0)
        writeAlongFirst(line, c, b);
    else if (a >= 0)
        writeAlongSecond(line, c, a);
    else
        writeBilinear(line, c);
    // "; без округления φ = 0,567125" where rounding changed the value
    line.writeRounding(c.result, steps.result / 1000.0, derivation.shown);
}

std::string derivationLine(const Derivation &derivation, std::string_view decimalSeparator,
                           LineMarkup markup)
{
    LineWriter line(decimalSeparator, markup);
    const std::string firstText = formatGeneral(
        reportedNumber(describe(derivation.table).first(), derivation.first), decimalSeparator);
    writeInputs(line, LineContext(derivation, firstText));
    writeInterpolation(line, derivation, firstText);
    line << ")";
    return line.take();
}

} // namespace vornel
