// SPDX-License-Identifier: MIT
#include "core/derivation.h"

#include "core/numberformat.h"

namespace vornel {

namespace {

std::optional<Derivation> derive(DerivedTable table, const CoefficientGrid &grid,
                                 DerivedInput first, DerivedInput second)
{
    const std::optional<InterpolationSteps> steps = grid.interpolateSteps(first.used, second.used);
    if (!steps)
        return std::nullopt;
    Derivation derivation;
    derivation.table = table;
    derivation.first = first;
    derivation.second = second;
    derivation.steps = *steps;
    // The shown text read back: the one rule that rounds the shown coefficient stays in
    // shownCoefficient.
    derivation.shown = parseGeneral(shownCoefficient(steps->result, "."), ".").value_or(0.0);
    return derivation;
}

// The names a line gives the result and the two inputs, as each table's window labels them.
struct Names
{
    std::string_view result;
    std::string_view first;
    std::string_view second;
};

Names namesOf(DerivedTable table)
{
    switch (table) {
    case DerivedTable::Table72:
        return {"φ", "λ", "Ry"};
    case DerivedTable::Table74:
        return {"φe", "λ̄", "m_ef"};
    case DerivedTable::Table75:
        break;
    }
    return {"φe", "λ̄_ef", "m"};
}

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

std::string_view tableNumber(DerivedTable table)
{
    switch (table) {
    case DerivedTable::Table72:
        return "72";
    case DerivedTable::Table74:
        return "74";
    case DerivedTable::Table75:
        break;
    }
    return "75";
}

std::string_view unitsSymbol(UnitsCode units)
{
    return units == UnitsCode::Mpa ? "МПа" : "кгс/см²";
}

std::optional<Derivation> derivePhi(int unitsCode, double lambda, double ry)
{
    const auto wholeLambda = toInt16HalfEven(lambda);
    const auto wholeRy = toInt16HalfEven(ry);
    if (!wholeLambda || !wholeRy)
        return std::nullopt;
    auto derivation = derive(DerivedTable::Table72, Table72Grid::forUnits(unitsCode),
                             {lambda, double(*wholeLambda)}, {ry, double(*wholeRy)});
    if (derivation)
        derivation->units =
            unitsCode == static_cast<int>(UnitsCode::Mpa) ? UnitsCode::Mpa : UnitsCode::KgfPerCm2;
    return derivation;
}

std::optional<Derivation> derivePhiE(double selector, double lambdaBar, double mef)
{
    const auto singleLambdaBar = toSinglePrecision(lambdaBar);
    const auto singleMef = toSinglePrecision(mef);
    if (!singleLambdaBar || !singleMef)
        return std::nullopt;
    const DerivedInput first {lambdaBar, *singleLambdaBar};
    const DerivedInput second {mef, *singleMef};
    if (selector == static_cast<int>(TableSelector::Table74))
        return derive(DerivedTable::Table74, Table74Grid, first, second);
    if (selector == static_cast<int>(TableSelector::Table75))
        return derive(DerivedTable::Table75, Table75Grid, first, second);
    return std::nullopt;
}

std::string derivationLine(const Derivation &derivation, std::string_view decimalSeparator)
{
    using Case = InterpolationSteps::Case;
    const Names names = namesOf(derivation.table);
    const InterpolationSteps &steps = derivation.steps;
    const double(&v)[2][2] = steps.values;
    // Ry carries its units wherever a value of it stands alone.
    std::string units;
    if (derivation.table == DerivedTable::Table72) {
        units = " ";
        units.append(unitsSymbol(derivation.units));
    }

    LineWriter line(decimalSeparator);
    line << names.result << " = " << shownCoefficient(steps.result, decimalSeparator)
         << " (СНиП II-23-81*, табл. " << tableNumber(derivation.table) << "; ";
    line << names.first << " = " << derivation.first.typed;
    if (derivation.first.changed())
        line << ", принято " << derivation.first.used;
    line << "; " << names.second << " = " << derivation.second.typed << units;
    if (derivation.second.changed())
        line << ", принято " << derivation.second.used;
    line << "; ";

    switch (steps.kind) {
    case Case::OnNodes:
        line << "узел таблицы, " << names.result << "×1000 = " << v[1][1] << ")";
        return line.take();
    case Case::AlongFirst:
        line << "интерполяция между " << names.first << " = " << steps.firstNodeLo << " и "
             << steps.firstNodeHi << " при " << names.second << " = " << steps.secondNodeHi << units
             << "; " << names.result << "×1000 в узлах: " << v[0][1] << " и " << v[1][1];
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
