// SPDX-License-Identifier: MIT
#pragma once

// Which table a calculation works on, and everything that differs from one table to another: the
// number the design code prints it under and the code it comes from, the calculator's title, the
// symbols of the result and of the two inputs (as a derivation line writes them and as a screen
// reader reads their labels), each input's range and the wording of its warning, whether Ry comes
// with units, and the note shown after every result. The shell, the windows, the journal, the
// fuzzer and the benchmarks ask describe(); none keeps its own list of the tables or their texts.
//
// The calculators' fixed forms of the choice stand here too, each converted in one function: the
// units code of the Table 72 lookup (2 is MPa) and the selector "1" or "2" that the Tables 74/75
// window holds in its hidden field.

#include <optional>
#include <span>
#include <string_view>

namespace vornel {

// Tables 72, 74 and 75 of SNiP II-23-81*, and table D.1 of SP 16.13330.2011.
enum class Table { Table72, Table74, Table75, TableD1 };

// Units of the design resistance Ry.
enum class UnitsCode : int {
    KgfPerCm2 = 1, // "кгс/см2"
    Mpa = 2, // "МПа"
};

// The units of a numeric units code: 2 is MPa, every other code, 1 included, kgf/cm2.
[[nodiscard]] constexpr UnitsCode unitsOfCode(int code)
{
    return code == static_cast<int>(UnitsCode::Mpa) ? UnitsCode::Mpa : UnitsCode::KgfPerCm2;
}

// The units of Ry as a report writes them: "МПа", "кгс/см²". UTF-8.
[[nodiscard]] std::string_view unitsSymbol(UnitsCode units);

// The selector of the Tables 74/75 calculator: 1 is table 74, 2 table 75; no table for any other
// number.
[[nodiscard]] std::optional<Table> tableOfSelector(double selector);
// The selector of table 74 or 75; 0 for a table the Tables 74/75 calculator does not serve.
[[nodiscard]] int selectorOf(Table table);

// The input fields of a calculator: its list (Combo1: the units of Ry), its first input (Text1)
// and its second (Text2).
enum class InputField { List, First, Second };

// Range of an input; both bounds are valid values.
struct InputRange
{
    double low;
    double high;
    [[nodiscard]] constexpr bool contains(double v) const { return v >= low && v <= high; }

    friend constexpr bool operator==(const InputRange &, const InputRange &) = default;
};

inline constexpr InputRange slendernessRange {10, 220}; // lambda, table 72
inline constexpr InputRange resistanceRangeMpa {200, 640}; // Ry in MPa
inline constexpr InputRange resistanceRangeKgf {2050, 6550}; // Ry in kgf/cm2
// lambda-bar, tables 74 and 75
inline constexpr InputRange conditionalSlendernessRange {0.5, 14};
// m_ef, tables 74 and 75; the low bound is the double nearest 0.1, so a typed 0.1 passes
inline constexpr InputRange eccentricityRange {0.1, 20};
// lambda-bar, table D.1
inline constexpr InputRange tableD1SlendernessRange {0.4, 14};

// One input of a table. Texts are UTF-8.
struct InputDescription
{
    std::string_view symbol; // in a derivation line: "λ̄_ef"
    std::string_view accessibleName; // its label as a screen reader reads it, bar included: "λ̄ef"
    std::string_view rangeMessage; // its warning, before "от low до high"
    InputRange range; // for Ry: in MPa
    std::optional<InputRange> rangeInKgf; // for Ry: in kgf/cm2
    // An input chosen from a list instead of typed (table D.1's type of section): the items'
    // names in list order, and the input's value is the chosen item's index. Empty for a number.
    std::span<const std::string_view> choices {};
};

// The name of the item `value` stands for in the list of `input`; none for a number input or a
// value that is no item's index.
[[nodiscard]] std::optional<std::string_view> choiceName(const InputDescription &input,
                                                         double value);

// A table as the calculators, the report line and the journal name it. Texts are UTF-8.
struct TableDescription
{
    std::string_view number; // as the design code prints it: "72", "Д.1"
    std::string_view source; // the design code: "СНиП II-23-81*", "СП 16.13330.2011"
    std::string_view title; // of its calculator: "Таблица 72"
    std::string_view resultSymbol; // "φ", "φe"
    InputDescription first; // Text1
    InputDescription second; // Text2
    bool hasUnits; // Ry, with the units list
    std::string_view noteCaption; // of the note box after every result; empty: no note
    std::string_view noteText;
};

[[nodiscard]] const TableDescription &describe(Table table);

// The table's number as the design code prints it: "72", "74", "75", "Д.1".
[[nodiscard]] inline std::string_view tableNumber(Table table)
{
    return describe(table).number;
}

// The range of `field` (First or Second) of `table`, Ry in `units`.
[[nodiscard]] InputRange inputRange(Table table, InputField field, UnitsCode units);

} // namespace vornel
