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

// The names a line gives the result and the two inputs.
struct Names
{
    std::string_view result;
    std::string_view first;
    std::string_view second;
};

// Writes a line by appending only (GCC 12 misreports concatenations: -Wrestrict).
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

} // namespace

std::string derivationLine(const Derivation &derivation, std::string_view decimalSeparator)
{
    using Case = InterpolationSteps::Case;
    const TableDescription &table = describe(derivation.table);
    const Names names {table.resultSymbol, table.first.symbol, table.second.symbol};
    const InterpolationSteps &steps = derivation.steps;
    const double(&v)[2][2] = steps.values;
    // Ry carries its units wherever a value of it stands alone.
    std::string units;
    if (table.hasUnits) {
        units = " ";
        units.append(unitsSymbol(derivation.units));
    }

    // A second input chosen from a list (table D.1's type of section) names the table's column:
    // it stands with the table, and the line interpolates along the first input only.
    const std::optional<std::string_view> chosen = choiceName(table.second, derivation.second.used);

    LineWriter line(decimalSeparator);
    line << names.result << " = " << shownCoefficient(steps.result, decimalSeparator) << " ("
         << table.source << ", табл. " << table.number;
    if (chosen)
        line << ", " << names.second << " " << *chosen;
    line << "; " << names.first << " = " << derivation.first.typed;
    if (derivation.first.changed())
        line << ", принято " << derivation.first.used;
    if (!chosen) {
        line << "; " << names.second << " = " << derivation.second.typed << units;
        if (derivation.second.changed())
            line << ", принято " << derivation.second.used;
    }
    line << "; ";

    switch (steps.kind) {
    case Case::OnNodes:
        line << "узел таблицы, " << names.result << "×1000 = " << v[1][1] << ")";
        return line.take();
    case Case::AlongFirst:
        line << "интерполяция между " << names.first << " = " << steps.firstNodeLo << " и "
             << steps.firstNodeHi;
        if (!chosen)
            line << " при " << names.second << " = " << steps.secondNodeHi << units;
        line << "; " << names.result << "×1000 в узлах: " << v[0][1] << " и " << v[1][1];
        break;
    case Case::AlongSecond:
        line << "интерполяция между " << names.second << " = " << steps.secondNodeLo << " и "
             << steps.secondNodeHi << units << " при " << names.first << " = " << steps.firstNodeHi
             << "; " << names.result << "×1000 в узлах: " << v[1][0] << " и " << v[1][1];
        break;
    case Case::Bilinear:
        line << "двойная интерполяция между " << names.first << " = " << steps.firstNodeLo << " и "
             << steps.firstNodeHi << ", " << names.second << " = " << steps.secondNodeLo << " и "
             << steps.secondNodeHi << units << "; " << names.result << "×1000 в узлах: " << v[0][0]
             << " и " << v[1][0] << " при " << names.second << " = " << steps.secondNodeLo << ", "
             << v[0][1] << " и " << v[1][1] << " при " << names.second << " = "
             << steps.secondNodeHi << "; при " << names.first << " = " << derivation.first.used
             << ": " << steps.bilinearLo << " и " << steps.bilinearHi;
        break;
    }
    line << "; без округления " << steps.result / 1000.0 << ")";
    return line.take();
}

} // namespace vornel
