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
    derivation.shown = parseGeneral(shownCoefficient(steps->result, "."), ".").value_or(0.0);
    return derivation;
}

namespace {

// Writes a line by appending only (GCC 12 misreports concatenations: -Wrestrict). Numbers are
// written in the general form: inputs and nodes as they are, whole table values as they are.
class LineWriter
{
public:
    explicit LineWriter(std::string_view separator)
        : m_separator(separator)
    { }

    LineWriter &operator<<(std::string_view text)
    {
        m_text.append(text);
        return *this;
    }
    LineWriter &operator<<(double number)
    {
        m_text.append(formatGeneral(number, m_separator));
        return *this;
    }
    [[nodiscard]] std::string take() { return std::move(m_text); }

private:
    std::string_view m_separator;
    std::string m_text;
};

// The digits of an intermediate value that a report gives.
constexpr int reportDigits = 6;
// The digits of the three-decimal coefficient a report shows, and the fourth that makes a tie.
constexpr std::size_t tieDecimals = 4;
// The most significant digits a double's decimal form needs.
constexpr int mostDigits = 15;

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

// Whether a number in the general form lies halfway between two thousandths: four decimals, the
// last of them 5 (0,6345).
bool isTie(std::string_view text, std::string_view separator)
{
    const auto at = text.find(separator);
    if (at == std::string_view::npos)
        return false;
    const std::string_view decimals = text.substr(at + separator.size());
    return decimals.size() == tieDecimals && decimals.back() == '5';
}

// The value before rounding, r / 1000, in as few digits (six at least) as show why it rounds to
// `shown`: the digits read back round to it, and they show a tie (0,6345) only where the value is
// one.
std::string beforeRounding(double r, double shown, std::string_view separator)
{
    const std::string full = formatGeneral(r / 1000.0, separator);
    for (int digits = reportDigits; digits < mostDigits; ++digits) {
        const std::string text = formatSignificant(r / 1000.0, digits, separator);
        const std::optional<double> back = parseGeneral(text, separator);
        if (back && roundToThousandths(*back) == shown && (!isTie(text, separator) || text == full))
            return text;
    }
    return full;
}

// What every part of a line reads: the table's symbols and the inputs as a report names them.
struct LineContext
{
    const Derivation &derivation;
    const TableDescription &table;
    std::string_view separator;
    std::string_view result; // the symbol of the result
    std::string_view first; // the symbols of the inputs
    std::string_view second;
    std::string units; // " МПа" after a value of Ry; empty for a table without units
    double firstReported;
    double secondReported;
    // A second input chosen from a list (table D.1's type of section) names the table's column:
    // it stands with the table, and the line interpolates along the first input only.
    std::optional<std::string_view> chosen;

    LineContext(const Derivation &d, std::string_view decimalSeparator)
        : derivation(d)
        , table(describe(d.table))
        , separator(decimalSeparator)
        , result(table.resultSymbol)
        , first(table.first().symbol)
        , second(table.second().symbol)
        , firstReported(reportedNumber(table.first(), d.first))
        , secondReported(reportedNumber(table.second(), d.second))
        , chosen(choiceName(table.second(), d.second.used))
    {
        // Ry carries its units wherever a value of it stands alone.
        if (table.hasUnits()) {
            LineWriter text(separator);
            text << " " << unitsSymbol(d.units);
            units = text.take();
        }
    }

    [[nodiscard]] std::string significant(double value) const
    {
        return formatSignificant(value, reportDigits, separator);
    }
};

// "φ = 0,567 (СНиП II-23-81*, табл. 72; λ = 84,6, принято 85; Ry = 315 МПа; "
void writeInputs(LineWriter &line, const LineContext &c)
{
    const Derivation &d = c.derivation;
    line << c.result << " = " << shownCoefficient(d.steps.result, c.separator) << " ("
         << c.table.source << ", табл. " << c.table.number;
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
    line << "; " << c.result << "×1000 в узлах: " << steps.values[0][b] << " и "
         << steps.values[1][b];
}

// The second input between two nodes, the first on node `a`.
void writeAlongSecond(LineWriter &line, const LineContext &c, int a)
{
    const InterpolationSteps &steps = c.derivation.steps;
    const double firstNode = a == 0 ? steps.firstNodeLo : steps.firstNodeHi;
    line << "интерполяция между " << c.second << " = " << steps.secondNodeLo << " и "
         << steps.secondNodeHi << c.units << " при " << c.first << " = " << firstNode << "; "
         << c.result << "×1000 в узлах: " << steps.values[a][0] << " и " << steps.values[a][1];
}

// Neither input on a node: the four nodes, then the step along the first axis at each node of
// the second.
void writeBilinear(LineWriter &line, const LineContext &c)
{
    const InterpolationSteps &steps = c.derivation.steps;
    const double(&v)[2][2] = steps.values;
    line << "двойная интерполяция между " << c.first << " = " << steps.firstNodeLo << " и "
         << steps.firstNodeHi << ", " << c.second << " = " << steps.secondNodeLo << " и "
         << steps.secondNodeHi << c.units << "; " << c.result << "×1000 в узлах: " << v[0][0]
         << " и " << v[1][0] << " при " << c.second << " = " << steps.secondNodeLo << ", "
         << v[0][1] << " и " << v[1][1] << " при " << c.second << " = " << steps.secondNodeHi
         << "; при " << c.first << " = " << c.firstReported << ": " << c.result
         << "×1000 = " << c.significant(steps.bilinearLo) << " при " << c.second << " = "
         << steps.secondNodeLo << " и " << c.significant(steps.bilinearHi) << " при " << c.second
         << " = " << steps.secondNodeHi;
}

// "; без округления φ = 0,6345, половина округляется к чётному)"
void writeBeforeRounding(LineWriter &line, const LineContext &c)
{
    const std::string before =
        beforeRounding(c.derivation.steps.result, c.derivation.shown, c.separator);
    line << "; без округления " << c.result << " = " << before;
    if (isTie(before, c.separator))
        line << ", половина округляется к чётному";
    line << ")";
}

} // namespace

std::string derivationLine(const Derivation &derivation, std::string_view decimalSeparator)
{
    const LineContext c(derivation, decimalSeparator);
    const InterpolationSteps &steps = derivation.steps;
    LineWriter line(decimalSeparator);
    writeInputs(line, c);
    const int a =
        nodeStoodOn(c.firstReported, derivation.first.used, steps.firstNodeLo, steps.firstNodeHi);
    const int b = nodeStoodOn(c.secondReported, derivation.second.used, steps.secondNodeLo,
                              steps.secondNodeHi);
    if (a >= 0 && b >= 0) {
        line << "узел таблицы, " << c.result << "×1000 = " << steps.values[a][b] << ")";
        return line.take();
    }
    if (b >= 0)
        writeAlongFirst(line, c, b);
    else if (a >= 0)
        writeAlongSecond(line, c, a);
    else
        writeBilinear(line, c);
    writeBeforeRounding(line, c);
    return line.take();
}

} // namespace vornel
