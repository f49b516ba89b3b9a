// SPDX-License-Identifier: MIT
#pragma once

// Which table a calculation works on, and its description: everything that differs from one
// table to another, as data. The number the design code prints the table under and the code it
// comes from, the calculator's title, the symbol of the result; each input with the field or list
// it is read from, its symbols (as a derivation line writes them and as a screen reader reads
// their labels), how the table reads it, its range and the wording of its warning; the grid the
// inputs are looked up on, and the note shown after every result. The check (inputcheck.h), the
// lookup with its line (derivation.h), the journal, the windows, the fuzzer and the benchmarks
// read describe(); none keeps its own list of the tables or their texts, and none branches on the
// table.

#include "core/grid.h"
#include "core/norms.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace vornel {

// Tables 72, 74 and 75 of SNiP II-23-81*, and table D.1 of SP 16.13330.2011.
enum class Table { Table72, Table74, Table75, TableD1 };

// Every table, in the order of the main window's rows.
inline constexpr std::array allTables {Table::Table72, Table::Table74, Table::Table75,
                                       Table::TableD1};

// Units of the design resistance Ry, by the numeric code the Table 72 lookup fi takes.
enum class UnitsCode : int {
    KgfPerCm2 = 1, // kgfPerCm2Item in the units list
    Mpa = 2, // mpaSymbol
};

// The units of a numeric units code: 2 is MPa, every other code, 1 included, kgf/cm2.
[[nodiscard]] constexpr UnitsCode unitsOfCode(int code)
{
    return code == static_cast<int>(UnitsCode::Mpa) ? UnitsCode::Mpa : UnitsCode::KgfPerCm2;
}

// The units of Ry as a report writes them: "МПа", "кгс/см²". UTF-8.
[[nodiscard]] std::string_view unitsSymbol(UnitsCode units);

// The units that item `index` of the units list names (0 MPa, 1 kgf/cm2, as the list orders
// them); none for another index.
[[nodiscard]] std::optional<UnitsCode> unitsOfItem(double index);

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

// Why an input fails its check.
enum class FailureReason {
    NotANumber, // the text cannot be read as a number in the user's format (empty included)
    OutOfRange, // a number outside the field's range
    UnitsNotRecognised, // the units text names neither unit
    NothingChosen, // no item of a list of choices is chosen (table D.1's type of section)
};

// What an input is read from.
enum class InputKind {
    Number, // a text field, read as a number in the user's format
    // A list, read by its text: its value is the index of the item the text names exactly, byte
    // for byte, case and blanks included; a text that names no item is refused.
    Choice,
};

// How the table reads the number of an input.
enum class Conversion {
    AsTyped, // the number itself (table D.1; a list's item index)
    WholeHalfEven, // the nearest 16-bit whole number, halves to even (table 72)
    SinglePrecision, // rounded to single precision and widened back (tables 74 and 75)
};

// One input of a calculation. Texts are UTF-8.
struct InputDescription
{
    std::string_view control {}; // the objectName of the field or list it is read from: "Text1"
    InputKind kind = InputKind::Number;
    std::string_view symbol {}; // as a line writes it (core/linewriter.h): "λ̄_ef", "R_y"
    std::string_view accessibleName {}; // as a screen reader reads its label, bar included: "λ̄ef"
    // Its warning: for a number, what comes before "от low до high"; for a list, all of it.
    std::string_view message {};
    InputRange range {}; // of a number; for Ry, in MPa
    // Ry's range in kgf/cm2. An input that has one is in the units of the units list: its range
    // and the grid follow the list, and a report writes the units after its values.
    std::optional<InputRange> rangeInKgf {};
    Conversion conversion = Conversion::AsTyped;
    // A list's items, in list order; the input's value is the chosen item's index.
    std::span<const std::string_view> choices {};
    // Why a list whose text names no item is refused.
    FailureReason unchosen = FailureReason::NothingChosen;

    [[nodiscard]] constexpr bool inUnits() const { return rangeInKgf.has_value(); }
};

// The name of the item `value` stands for in the list of `input`; none for a number input or a
// value that is no item's index.
[[nodiscard]] std::optional<std::string_view> choiceName(const InputDescription &input,
                                                         double value);
// The index of the item of `input`'s list that `text` names exactly; none where it names none.
[[nodiscard]] std::optional<std::size_t> choiceIndex(const InputDescription &input,
                                                     std::string_view text);

// A table as the calculators, the report line and the journal know it. Texts are UTF-8.
struct TableDescription
{
    std::string_view number; // as the design code prints it: "72", "Д.1"
    std::string_view source; // the design code: "СНиП II-23-81*", "СП 16.13330.2011"
    // The same table as another code prints it, as a line names it: "табл. Д.3 СП 16.13330.2011";
    // empty for none.
    std::string_view reprint {};
    std::string_view title; // of its calculator: "Таблица 72"
    std::string_view resultSymbol; // as a line writes it (core/linewriter.h): "φ", "φ_e"
    // The inputs in the order they are checked: the first that fails is the one refused.
    std::span<const InputDescription> inputs;
    std::size_t firstAxis = 0; // the input looked up along the grid's first axis
    std::size_t secondAxis = 1; // and along its second
    // The units list, for a table read in the units of Ry (table 72); none for the others.
    std::optional<std::size_t> unitsList {};
    const CoefficientGrid *grid = nullptr; // for Ry, the one in MPa
    const CoefficientGrid *gridInKgf = nullptr; // for Ry in kgf/cm2
    // The number the Tables 74/75 window shows in its hidden field for the table: "1" or "2"; 0
    // for the tables of the other windows.
    int selector = 0;
    // The note box shown after every result; an empty text means the table has none.
    std::string_view noteCaption {};
    std::string_view noteText {};

    [[nodiscard]] constexpr const InputDescription &first() const { return inputs[firstAxis]; }
    [[nodiscard]] constexpr const InputDescription &second() const { return inputs[secondAxis]; }
    [[nodiscard]] constexpr bool hasUnits() const { return unitsList.has_value(); }
    [[nodiscard]] constexpr bool hasNote() const { return !noteText.empty(); }
    // The grid to read in `units`.
    [[nodiscard]] constexpr const CoefficientGrid &gridIn(UnitsCode units) const
    {
        return units == UnitsCode::KgfPerCm2 && gridInKgf ? *gridInKgf : *grid;
    }
};

[[nodiscard]] const TableDescription &describe(Table table);

// The table's number as the design code prints it: "72", "74", "75", "Д.1".
[[nodiscard]] inline std::string_view tableNumber(Table table)
{
    return describe(table).number;
}

// The table of the Tables 74/75 window's selector: 1 is table 74, 2 table 75; none for any other
// number.
[[nodiscard]] std::optional<Table> tableOfSelector(double selector);

// The range of `input`, Ry in `units`.
[[nodiscard]] InputRange rangeIn(const InputDescription &input, UnitsCode units);

} // namespace vornel
