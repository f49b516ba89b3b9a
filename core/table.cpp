// SPDX-License-Identifier: MIT
#include "core/table.h"

#include "core/tables.h"

namespace vornel {

namespace {

// The range messages stop before the numbers, because warningText appends " от low до high" to
// them; a full stop at the end would break the sentence.
constexpr std::string_view conditionalSlendernessMessage =
    "Значение условной гибкости находится в пределах";
constexpr std::string_view eccentricityMessage =
    "Значение приведенного относительного эксцентриситета находится в пределах";
// φe must not be taken above φ of table 72.
constexpr std::string_view eccentricNoteCaption = "Примечание к таблице";
constexpr std::string_view eccentricNoteText =
    "Полученное значение коэффициента следует принимать не более величины коэффициента "
    "продольного изгиба (см. таблицу 72)";

// The units list, in list order, and the units each item names.
constexpr std::string_view unitsItems[] = {mpaSymbol, kgfPerCm2Item};
constexpr UnitsCode unitsInListOrder[] = {UnitsCode::Mpa, UnitsCode::KgfPerCm2};
static_assert(std::size(unitsItems) == std::size(unitsInListOrder));

// Table 72 checks the units first, then lambda, then Ry in the units the list names.
constexpr InputDescription table72Inputs[] = {
    {.control = "Combo1",
     .kind = InputKind::Choice,
     .message = "Некорректно введены единицы измерения",
     .choices = unitsItems,
     .unchosen = FailureReason::UnitsNotRecognised},
    {.control = "Text1",
     .symbol = "λ",
     .accessibleName = "λ",
     .message = "Значение гибкости находится в пределах",
     .range = slendernessRange,
     .conversion = Conversion::WholeHalfEven},
    {.control = "Text2",
     .symbol = "R_y",
     .accessibleName = "Ry",
     .message = "Значение расчетного сопротивления стали находится в пределах",
     .range = resistanceRangeMpa,
     .rangeInKgf = resistanceRangeKgf,
     .conversion = Conversion::WholeHalfEven},
};

// How an input of tables 74 and 75 is named: in a derivation line, and as a screen reader reads
// its label.
struct InputNames
{
    std::string_view symbol;
    std::string_view accessibleName;
};

// Tables 74 and 75 read and check their inputs alike, lambda-bar then m_ef, in single precision;
// each names them its own way.
constexpr std::array<InputDescription, 2> eccentricInputs(InputNames lambdaBar,
                                                          InputNames eccentricity)
{
    return {{{.control = "Text1",
              .symbol = lambdaBar.symbol,
              .accessibleName = lambdaBar.accessibleName,
              .message = conditionalSlendernessMessage,
              .range = conditionalSlendernessRange,
              .conversion = Conversion::SinglePrecision},
             {.control = "Text2",
              .symbol = eccentricity.symbol,
              .accessibleName = eccentricity.accessibleName,
              .message = eccentricityMessage,
              .range = eccentricityRange,
              .conversion = Conversion::SinglePrecision}}};
}

// A bar over lambda (U+0304, combining macron) makes it lambda-bar. Table 75 names its inputs the
// other way round from table 74: the subscript is lambda-bar's.
constexpr auto table74Inputs = eccentricInputs({"λ\u0304", "λ\u0304"}, {"m_ef", "mef"});
constexpr auto table75Inputs = eccentricInputs({"λ\u0304_ef", "λ\u0304ef"}, {"m", "m"});

static_assert(sectionTypeLetters.size() == data::sectionTypeNodes.size());

constexpr std::string_view typeMessageStart = "Выберите тип сечения: a, b или c (таблица 7 ";
constexpr std::string_view closingBracket = ")";
constexpr std::string_view reprintStart = "табл. Д.3 ";
constexpr std::string_view tableD1TitleStart = "Таблица Д.1 (";

// Lambda-bar is read as typed; the type of section, the list's item, is a node of the grid's
// second axis. The type is chosen by the code's table 7, from the section's shape and buckling
// axis.
constexpr InputDescription tableD1Inputs[] = {
    {.control = "Text1",
     .symbol = "λ\u0304",
     .accessibleName = "λ\u0304",
     .message = conditionalSlendernessMessage,
     .range = tableD1SlendernessRange},
    {.control = "Combo1",
     .kind = InputKind::Choice,
     .symbol = "тип сечения",
     .accessibleName = "Тип сечения",
     .message = joinedText<typeMessageStart, sp16Name, closingBracket>::text,
     .choices = sectionTypeLetters},
};

// In the order of the enumeration Table.
constexpr TableDescription descriptions[] = {
    {
        .number = "72",
        .source = snipName,
        .title = "Таблица 72",
        .resultSymbol = "φ",
        .inputs = table72Inputs,
        .firstAxis = 1,
        .secondAxis = 2,
        .unitsList = 0,
        .grid = &Table72Grid::mpa,
        .gridInKgf = &Table72Grid::kgfPerCm2,
    },
    {
        .number = "74",
        .source = snipName,
        .reprint = joinedText<reprintStart, sp16Name>::text,
        .title = "Таблица 74",
        .resultSymbol = "φ_e",
        .inputs = table74Inputs,
        .grid = &Table74Grid,
        .selector = 1,
        .noteCaption = eccentricNoteCaption,
        .noteText = eccentricNoteText,
    },
    {
        .number = "75",
        .source = snipName,
        .title = "Таблица 75",
        .resultSymbol = "φ_e",
        .inputs = table75Inputs,
        .grid = &Table75Grid,
        .selector = 2,
        .noteCaption = eccentricNoteCaption,
        .noteText = eccentricNoteText,
    },
    {
        .number = "Д.1",
        .source = sp16Name,
        .title = joinedText<tableD1TitleStart, sp16Name, closingBracket>::text,
        .resultSymbol = "φ",
        .inputs = tableD1Inputs,
        .grid = &TableD1Grid,
    },
};
static_assert(std::size(descriptions) == allTables.size());

// Each description fits its grid: the axes' inputs exist and are numbers or a list whose items
// are the second axis's nodes, the units list is a list, and only a table with units has a grid
// in kgf/cm2.
constexpr bool fitsItsGrid(const TableDescription &d)
{
    if (d.firstAxis >= d.inputs.size() || d.secondAxis >= d.inputs.size() || !d.grid)
        return false;
    if (d.first().kind != InputKind::Number)
        return false;
    if (d.second().kind == InputKind::Choice &&
        d.second().choices.size() != d.grid->secondAxis().size())
        return false;
    if (d.unitsList && d.inputs[*d.unitsList].choices.data() != std::data(unitsItems))
        return false;
    // The check reads an input in units only after the list that names them.
    for (std::size_t k = 0; k < d.inputs.size(); ++k) {
        if (d.inputs[k].inUnits() && !(d.unitsList && *d.unitsList < k))
            return false;
    }
    return d.hasUnits() == (d.gridInKgf != nullptr);
}
// It compares the grids' addresses, inline variables, with null: the sanitizers' build does not
// evaluate that at compile time (VORNEL_NULL_SANITIZED, CMakeLists.txt), every other build does.
#ifndef VORNEL_NULL_SANITIZED
static_assert(fitsItsGrid(descriptions[0]) && fitsItsGrid(descriptions[1]) &&
              fitsItsGrid(descriptions[2]) && fitsItsGrid(descriptions[3]));
#endif

// Every input the range checks accept lies inside its grid once the lookup has converted it
// (whole numbers for table 72, single precision for tables 74 and 75; both conversions keep the
// order of numbers): a calculation that passes its check always gets a value.
constexpr bool accepts(std::span<const double> axis, InputRange range, bool singlePrecision)
{
    if (singlePrecision)
        return axis.front() <= static_cast<float>(range.low) &&
            static_cast<float>(range.high) <= axis.back();
    // Whole bounds: a number between them rounds to a whole number between them.
    return range.low == static_cast<int>(range.low) && range.high == static_cast<int>(range.high) &&
        axis.front() <= range.low && range.high <= axis.back();
}
static_assert(accepts(Table72Grid::mpa.firstAxis(), slendernessRange, false));
static_assert(accepts(Table72Grid::mpa.secondAxis(), resistanceRangeMpa, false));
static_assert(accepts(Table72Grid::kgfPerCm2.secondAxis(), resistanceRangeKgf, false));
static_assert(accepts(Table74Grid.firstAxis(), conditionalSlendernessRange, true));
static_assert(accepts(Table74Grid.secondAxis(), eccentricityRange, true));
// Table D.1 reads lambda-bar unconverted: the range is the axis, end to end, and the types of the
// list are the nodes of the second axis.
static_assert(TableD1Grid.firstAxis().front() == tableD1SlendernessRange.low &&
              TableD1Grid.firstAxis().back() == tableD1SlendernessRange.high);
static_assert(TableD1Grid.secondAxis().size() == 3 && TableD1Grid.secondAxis()[0] == 0 &&
              TableD1Grid.secondAxis()[1] == 1 && TableD1Grid.secondAxis()[2] == 2);
} // namespace

const TableDescription &describe(Table table)
{
    return descriptions[static_cast<std::size_t>(table)];
}

std::optional<Table> tableOfSelector(double selector)
{
    for (const Table table : allTables) {
        const int own = describe(table).selector;
        if (own != 0 && selector == own)
            return table;
    }
    return std::nullopt;
}

std::optional<std::string_view> choiceName(const InputDescription &input, double value)
{
    // Comparing with each position avoids turning the double into an index: 1 gives "b", while -1,
    // 1.5, 3 and NaN match nothing. An input without choices skips the loop and gives no name.
    for (std::size_t k = 0; k < input.choices.size(); ++k) {
        if (value == static_cast<double>(k))
            return input.choices[k];
    }
    return std::nullopt;
}

std::optional<std::size_t> choiceIndex(const InputDescription &input, std::string_view text)
{
    for (std::size_t k = 0; k < input.choices.size(); ++k) {
        if (input.choices[k] == text)
            return k;
    }
    return std::nullopt;
}

std::optional<UnitsCode> unitsOfItem(double index)
{
    for (std::size_t k = 0; k < std::size(unitsInListOrder); ++k) {
        if (index == static_cast<double>(k))
            return unitsInListOrder[k];
    }
    return std::nullopt;
}

std::string_view unitsSymbol(UnitsCode units)
{
    return units == UnitsCode::Mpa ? mpaSymbol : kgfPerCm2Symbol;
}

InputRange rangeIn(const InputDescription &input, UnitsCode units)
{
    if (units == UnitsCode::KgfPerCm2 && input.rangeInKgf)
        return *input.rangeInKgf;
    return input.range;
}

} // namespace vornel
