// SPDX-License-Identifier: MIT
#include "core/table.h"

namespace vornel {

namespace {

// Holds the fixed description of each table (names, symbols, input ranges, warning texts and
// notes) and the small lookups that read it. describe maps a table to its description, and
// inputRange and choiceName answer from there, so the checks, warnings and journal share one set
// of facts. The descriptions are constants that last as long as the program, so references and
// views into them stay valid.
constexpr std::string_view snip = "СНиП II-23-81*";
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

// The one table with units: hasUnits makes the journal show them, and rangeInKgf gives Ry a second
// range for kgf/cm2. The two belong together. Lambda has no units, so its second range is empty.
constexpr TableDescription table72 {
    .number = "72",
    .source = snip,
    .title = "Таблица 72",
    .resultSymbol = "φ",
    .first = {.symbol = "λ",
              .accessibleName = "λ",
              .rangeMessage = "Значение гибкости находится в пределах",
              .range = slendernessRange,
              .rangeInKgf = std::nullopt},
    .second = {.symbol = "Ry",
               .accessibleName = "Ry",
               .rangeMessage = "Значение расчетного сопротивления стали находится в пределах",
               .range = resistanceRangeMpa,
               .rangeInKgf = resistanceRangeKgf},
    .hasUnits = true,
    .noteCaption = {},
    .noteText = {},
};

// A bar over lambda (U+0304, combining macron) makes it lambda-bar.
constexpr TableDescription table74 {
    .number = "74",
    .source = snip,
    .title = "Таблица 74",
    .resultSymbol = "φe",
    .first = {.symbol = "λ\u0304",
              .accessibleName = "λ\u0304",
              .rangeMessage = conditionalSlendernessMessage,
              .range = conditionalSlendernessRange,
              .rangeInKgf = std::nullopt},
    .second = {.symbol = "m_ef",
               .accessibleName = "mef",
               .rangeMessage = eccentricityMessage,
               .range = eccentricityRange,
               .rangeInKgf = std::nullopt},
    .hasUnits = false,
    .noteCaption = eccentricNoteCaption,
    .noteText = eccentricNoteText,
};

// Ranges and range messages must stay equal to those of table 74, because checkTables74And75Inputs
// looks only at that description. A bound changed here alone would not reach the check.
constexpr TableDescription table75 {
    .number = "75",
    .source = snip,
    .title = "Таблица 75",
    .resultSymbol = "φe",
    .first = {.symbol = "λ\u0304_ef",
              .accessibleName = "λ\u0304ef",
              .rangeMessage = conditionalSlendernessMessage,
              .range = conditionalSlendernessRange,
              .rangeInKgf = std::nullopt},
    .second = {.symbol = "m",
               .accessibleName = "m",
               .rangeMessage = eccentricityMessage,
               .range = eccentricityRange,
               .rangeInKgf = std::nullopt},
    .hasUnits = false,
    .noteCaption = eccentricNoteCaption,
    .noteText = eccentricNoteText,
};

// The types of section of table D.1, in list order; the index is the table's column.
constexpr std::string_view sectionTypeNames[] = {"a", "b", "c"};

// The second input is a position in the list of choices, so its range of 0 to 2 must follow the
// length of that list. Its message is a whole instruction, since a failed choice is reported
// without a range.
constexpr TableDescription tableD1 {
    .number = "Д.1",
    .source = "СП 16.13330.2011",
    .title = "Таблица Д.1 (СП 16.13330.2011)",
    .resultSymbol = "φ",
    .first = {.symbol = "λ\u0304",
              .accessibleName = "λ\u0304",
              .rangeMessage = conditionalSlendernessMessage,
              .range = tableD1SlendernessRange,
              .rangeInKgf = std::nullopt},
    // The type is chosen by the code's table 7, from the section's shape and buckling axis.
    .second = {.symbol = "тип сечения",
               .accessibleName = "Тип сечения",
               .rangeMessage = "Выберите тип сечения: a, b или c (таблица 7 СП 16.13330.2011)",
               .range = {0, 2},
               .rangeInKgf = std::nullopt,
               .choices = sectionTypeNames},
    .hasUnits = false,
    .noteCaption = {},
    .noteText = {},
};

} // namespace

const TableDescription &describe(Table table)
{
    switch (table) {
    case Table::Table72:
        return table72;
    case Table::Table74:
        return table74;
    case Table::Table75:
        return table75;
    case Table::TableD1:
        // Leaves the switch for the return below, which also gives every path through the function
        // a description to return.
        break;
    }
    return tableD1;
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

std::string_view unitsSymbol(UnitsCode units)
{
    // This form is for display and has a superscript two, unlike the "кгс/см2" of the units list,
    // so unitsNamedBy does not recognise it.
    return units == UnitsCode::Mpa ? "МПа" : "кгс/см²";
}

std::optional<Table> tableOfSelector(double selector)
{
    // The comparison is exact, so 1.5, 0 or NaN selects no table.
    if (selector == 1)
        return Table::Table74;
    if (selector == 2)
        return Table::Table75;
    return std::nullopt;
}

int selectorOf(Table table)
{
    // The reverse of tableOfSelector for tables 74 and 75. The other two give 0, which
    // tableOfSelector maps to no table.
    switch (table) {
    case Table::Table74:
        return 1;
    case Table::Table75:
        return 2;
    case Table::Table72:
    case Table::TableD1:
        break;
    }
    return 0;
}

InputRange inputRange(Table table, InputField field, UnitsCode units)
{
    const TableDescription &description = describe(table);
    // Any field other than Second reads the first input.
    const InputDescription &input =
        field == InputField::Second ? description.second : description.first;
    // Both conditions are needed: for lambda in table 72 the kgf/cm2 range is empty, so the common
    // range applies even when those units are chosen, and dereferencing the empty one would be
    // undefined.
    if (units == UnitsCode::KgfPerCm2 && input.rangeInKgf)
        return *input.rangeInKgf;
    return input.range;
}

} // namespace vornel
