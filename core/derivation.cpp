// SPDX-License-Identifier: MIT
#include "core/derivation.h"

#include "core/numberformat.h"
#include "core/tables.h"

namespace vornel {

namespace {

// The inputs as the table reads them: whole numbers for table 72, single precision for tables 74
// and 75, the numbers themselves for table D.1.
std::optional<double> converted(Table table, double typed)
{
    switch (table) {
    case Table::Table72:
        if (const auto whole = toInt16HalfEven(typed))
            return *whole;
        return std::nullopt;
    case Table::Table74:
    case Table::Table75:
        return toSinglePrecision(typed);
    case Table::TableD1:
        break;
    }
    // Table D.1 reads lambda-bar as typed, and its type of section is a node of the grid.
    return typed;
}

} // namespace

std::optional<Derivation> derive(Table table, double first, double second, UnitsCode units)
{
    const std::optional<double> firstUsed = converted(table, first);
    const std::optional<double> secondUsed = converted(table, second);
    if (!firstUsed || !secondUsed)
        return std::nullopt;
    const std::optional<InterpolationSteps> steps =
        gridOf(table, units).interpolateSteps(*firstUsed, *secondUsed);
    if (!steps)
        return std::nullopt;
    Derivation derivation;
    derivation.table = table;
    if (describe(table).hasUnits)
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

// The number a report names for an input: the whole number table 72 was read at, the number as
// typed otherwise (single precision moves an input by less than any digit a report shows, and
// table D.1 reads its input as typed).
double reported(const Derivation &derivation, const DerivedInput &input)
{
    switch (derivation.table) {
    case Table::Table72:
        return input.used;
    case Table::Table74:
    case Table::Table75:
    case Table::TableD1:
        break;
    }
    return input.typed;
}

// Which node of an axis the input stands on as a report sees it: the low (0) or the high (1) one,
// or none. An input the table read on a node stands on it; so does one typed as a node that
// single precision moved off it by less than its own precision, since its result is the node's
// value to every digit shown (m_ef 0.1 is read as 0.100000001490116).
int nodeOf(double reported, double used, double nodeLo, double nodeHi)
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
    return decimals.size() == 4 && decimals.back() == '5';
}

// The value before rounding, r / 1000, in as few digits (six at least) as show why it rounds to
// `shown`: the digits read back round to it, and they show a tie (0,6345) only where the value is
// one.
std::string unrounded(double r, double shown, std::string_view separator)
{
    const std::string full = formatGeneral(r / 1000.0, separator);
    for (int digits = reportDigits; digits < 15; ++digits) {
        const std::string text = formatSignificant(r / 1000.0, digits, separator);
        const std::optional<double> back = parseGeneral(text, separator);
        if (back && roundToThousandths(*back) == shown && (!isTie(text, separator) || text == full))
            return text;
    }
    return full;
}

} // namespace

std::string derivationLine(const Derivation &derivation, std::string_view decimalSeparator)
{
    const TableDescription &table = describe(derivation.table);
    const std::string_view result = table.resultSymbol;
    const std::string_view first = table.first.symbol;
    const std::string_view second = table.second.symbol;
    const InterpolationSteps &steps = derivation.steps;
    const double(&v)[2][2] = steps.values;
    // Ry carries its units wherever a value of it stands alone.
    std::string units;
    if (table.hasUnits) {
        units = " ";
        units.append(unitsSymbol(derivation.units));
    }
    const double firstReported = reported(derivation, derivation.first);
    const double secondReported = reported(derivation, derivation.second);
    const auto significant = [decimalSeparator](double value) {
        return formatSignificant(value, reportDigits, decimalSeparator);
    };

    // A second input chosen from a list (table D.1's type of section) names the table's column:
    // it stands with the table, and the line interpolates along the first input only.
    const std::optional<std::string_view> chosen = choiceName(table.second, derivation.second.used);

    LineWriter line(decimalSeparator);
    line << result << " = " << shownCoefficient(steps.result, decimalSeparator) << " ("
         << table.source << ", табл. " << table.number;
    if (chosen)
        line << ", " << second << " " << *chosen;
    line << "; " << first << " = " << derivation.first.typed;
    if (firstReported != derivation.first.typed)
        line << ", принято " << firstReported;
    if (!chosen) {
        line << "; " << second << " = " << derivation.second.typed << units;
        if (secondReported != derivation.second.typed)
            line << ", принято " << secondReported;
    }
    line << "; ";

    const int a =
        nodeOf(firstReported, derivation.first.used, steps.firstNodeLo, steps.firstNodeHi);
    const int b =
        nodeOf(secondReported, derivation.second.used, steps.secondNodeLo, steps.secondNodeHi);
    const double firstNode = a == 0 ? steps.firstNodeLo : steps.firstNodeHi;
    const double secondNode = b == 0 ? steps.secondNodeLo : steps.secondNodeHi;
    if (a >= 0 && b >= 0) {
        line << "узел таблицы, " << result << "×1000 = " << v[a][b] << ")";
        return line.take();
    }
    if (b >= 0) {
        line << "интерполяция между " << first << " = " << steps.firstNodeLo << " и "
             << steps.firstNodeHi;
        if (!chosen)
            line << " при " << second << " = " << secondNode << units;
        line << "; " << result << "×1000 в узлах: " << v[0][b] << " и " << v[1][b];
    } else if (a >= 0) {
        line << "интерполяция между " << second << " = " << steps.secondNodeLo << " и "
             << steps.secondNodeHi << units << " при " << first << " = " << firstNode << "; "
             << result << "×1000 в узлах: " << v[a][0] << " и " << v[a][1];
    } else {
        line << "двойная интерполяция между " << first << " = " << steps.firstNodeLo << " и "
             << steps.firstNodeHi << ", " << second << " = " << steps.secondNodeLo << " и "
             << steps.secondNodeHi << units << "; " << result << "×1000 в узлах: " << v[0][0]
             << " и " << v[1][0] << " при " << second << " = " << steps.secondNodeLo << ", "
             << v[0][1] << " и " << v[1][1] << " при " << second << " = " << steps.secondNodeHi
             << "; при " << first << " = " << firstReported << ": " << result
             << "×1000 = " << significant(steps.bilinearLo) << " при " << second << " = "
             << steps.secondNodeLo << " и " << significant(steps.bilinearHi) << " при " << second
             << " = " << steps.secondNodeHi;
    }
    const std::string before = unrounded(steps.result, derivation.shown, decimalSeparator);
    line << "; без округления " << result << " = " << before;
    if (isTie(before, decimalSeparator))
        line << ", половина округляется к чётному";
    line << ")";
    return line.take();
}

} // namespace vornel
