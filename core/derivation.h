// SPDX-License-Identifier: MIT
#pragma once

// How a coefficient was obtained, as a calculation report must show it: the table, the inputs as
// typed and as looked up, the case of the interpolation with its nodes and table values, the
// intermediate values of a bilinear step, and the value before and after rounding.
//
// derive is the lookup itself: it converts the inputs to the table's precision, interpolates on
// the table's grid and keeps every step, and the result it holds is the one shown, so a derivation
// can never tell another story than the value on screen. derivationLine writes a derivation as the
// one Russian line an engineer pastes into a report.

#include "core/grid.h"
#include "core/linewriter.h"
#include "core/table.h"

#include <optional>
#include <string>
#include <string_view>

namespace vornel {

// One input of a lookup: the number read from its field (for a list, its item's index), and the
// number the table was read at, as its description converts it (table 72: the whole number,
// halves to even; tables 74 and 75: the single-precision value, widened back to double; table
// D.1: the number itself).
struct DerivedInput
{
    double typed = 0;
    double used = 0;

    friend bool operator==(const DerivedInput &, const DerivedInput &) = default;
};

struct Derivation
{
    Table table = Table::Table72;
    UnitsCode units = UnitsCode::Mpa; // of Ry, table 72 only
    DerivedInput first; // the input on the grid's first axis: lambda, or lambda-bar
    DerivedInput second; // on its second: Ry, m_ef, or table D.1's type of section
    InterpolationSteps steps;
    double shown = 0; // the shown coefficient: the result / 1000 rounded to three decimals

    // The coefficient times 1000, unrounded.
    [[nodiscard]] double result() const { return steps.result; }

    friend bool operator==(const Derivation &, const Derivation &) = default;
};

// The lookup of `table` at the numbers of its two axes' inputs, with its derivation, each input
// converted as the table's description says: table 72 rounds both to whole numbers, halves to
// even (lambda 84.6 is looked up as 85), and reads Ry in `units`; tables 74 and 75 round both to
// single precision, so an m_ef of 0.1 lies a hair above the node 0.1 and is interpolated (with the
// node's value as the shown result); table D.1 reads lambda-bar as typed and the type of section
// as its item's index. No value when an input does not fit its conversion or falls outside the
// table.
[[nodiscard]] std::optional<Derivation> derive(Table table, double first, double second,
                                               UnitsCode units = UnitsCode::Mpa);

// The interpolation of `derivation` as its line tells it: "узел таблицы", or the case with its
// nodes and their table values, the steps of a bilinear one, and the value before rounding where
// rounding changed it. `firstText` is the first input where the line names its value (the
// bilinear step's "при λ̄ = 0,6"), written as the caller writes it elsewhere in its line.
void writeInterpolation(LineWriter &line, const Derivation &derivation, std::string_view firstText);

// The derivation in one line, as a report gives it, with `decimalSeparator` (UTF-8), in plain
// text or HTML (core/linewriter.h): "φ = 0,567 (табл. 72 СНиП II-23-81*; λ = 84,6, принято 85;
// Ry = 315 МПа; двойная интерполяция между λ = 80 и 90, Ry = 280 и 320 МПа; φ в узлах 0,641 и
// 0,565 при Ry = 280, 0,602 и 0,522 при Ry = 320; при λ = 85: φ = 0,603 при Ry = 280 и 0,562 при
// Ry = 320; без округления φ = 0,567125)". What was computed is not changed, only how it is
// written: each input as typed, with "принято" only for the whole number table 72 read; an input
// typed as a node stands on it though single precision moved it by less than its own precision
// (m_ef 0,1); every coefficient with three decimals at least, the intermediate ones in six
// significant digits; the value before rounding only where rounding changed it, in as many
// digits, six at least, as show why it rounds as it does, a tie said to go to the even digit.
[[nodiscard]] std::string derivationLine(const Derivation &derivation,
                                         std::string_view decimalSeparator,
                                         LineMarkup markup = LineMarkup::PlainText);

} // namespace vornel
