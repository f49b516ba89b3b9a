// SPDX-License-Identifier: MIT
#pragma once

// The stability check of an eccentrically compressed (compressed and bent) solid-web member in
// the plane of its moment, from the member's data to the utilisation factor k, with every step a
// report shows: the slenderness lambda = 100 l_ef / i and the conditional slenderness lambda-bar =
// lambda sqrt(Ry / E); the eccentricity e = 100 M / N, the relative eccentricity m = e A / W_c
// and the reduced one m_ef = eta m, eta as the user took it (the program holds no table of it);
// phi_e of table 74 of SNiP II-23-81*, which is table D.3 of SP 16.13330.2011 value for value,
// read bilinearly at lambda-bar and m_ef as computed, in double precision (the Table 74
// calculator reads single precision; a check has no reason to); and k = N / (phi_e A Ry gamma_c)
// <= 1, computed with phi_e as the report gives it, to three decimals.
//
// Units: N in kN, M in kN m (its absolute value), A in cm2, W_c in cm3, l_ef in m, i in cm, Ry
// in MPa; hence e in cm and k = 10 N / (phi_e A Ry gamma_c). E = 2.06e5 MPa.
//
// The inputs are data (eccentricCheckInputs): each number with its control, label, name in a
// warning, what the check accepts and the example a warning suggests. The result is a refusal that
// names the field to correct and the value that was refused, or the check. Table 74 is never
// extrapolated: a lambda-bar outside 0.5..14 or an m_ef outside 0.1..20 is refused, an m_ef below
// it with the advice to check the member as centrally compressed. Texts are UTF-8; numbers are
// written with the decimal separator given, the user's.

#include "core/derivation.h"
#include "core/journaltext.h"
#include "core/linewriter.h"
#include "core/membercheck.h"
#include "core/table.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vornel {

// The inputs of the check, in the window's tab order.
enum class EccentricField {
    Code, // «Нормы»
    Mark, // «Марка элемента», free text
    Force, // N, kN
    Moment, // M, kN m
    Area, // A, cm2
    Modulus, // W_c, cm3
    Length, // l_ef, m
    Radius, // i, cm
    Ry, // MPa
    WorkConditions, // gamma_c
    Eta, // eta
};

// What a number input accepts, before its range.
enum class InputSign {
    Positive, // above zero
    NotNegative, // zero or above: the absolute value of the moment
};

// A number input of the check as data. Texts are UTF-8.
struct EccentricInput
{
    EccentricField field;
    std::string_view control; // the objectName of its field: "forceEdit"
    std::string_view label; // beside the field: "N, кН"
    std::string_view name; // in a warning: "Усилие N, кН"
    InputSign sign = InputSign::Positive;
    std::optional<InputRange> range {}; // gamma_c, Ry
    double example = 2.5; // the number a warning on a text that is no number suggests
};

// The number inputs, in tab order.
inline constexpr std::array<EccentricInput, 9> eccentricCheckInputs {{
    {EccentricField::Force, "forceEdit", "N, кН", "Усилие N, кН"},
    {EccentricField::Moment, "momentEdit", "M, кН·м", "Изгибающий момент M, кН·м",
     InputSign::NotNegative},
    {EccentricField::Area, "areaEdit", "A, см²", "Площадь сечения A, см²"},
    {EccentricField::Modulus, "modulusEdit", "Wc, см³", "Момент сопротивления Wc, см³"},
    {EccentricField::Length, "lengthEdit", "lef, м", "Расчётная длина lef, м"},
    {EccentricField::Radius, "radiusEdit", "i, см", "Радиус инерции i, см"},
    {EccentricField::Ry, "ryEdit", "Ry, МПа", "Расчётное сопротивление Ry, МПа",
     InputSign::Positive, resistanceRangeMpa, 245},
    {EccentricField::WorkConditions, "gammaEdit", "γc", "Коэффициент условий работы γc",
     InputSign::Positive, workConditionsRange, 1},
    {EccentricField::Eta, "etaEdit", "η (табл. Д.2 СП 16 / табл. 73 СНиП)",
     "Коэффициент влияния формы сечения η", InputSign::Positive, std::nullopt, 1},
}};

// The controls of the norms and of the mark.
inline constexpr std::string_view eccentricCodeControl = "codeCombo";
inline constexpr std::string_view eccentricMarkControl = "markEdit";

// The control a field is read from, which a refusal sends the focus to.
[[nodiscard]] std::string_view eccentricFieldControl(EccentricField field);

// The inputs as read: the numbers follow eccentricCheckInputs, none for a text that is no number.
struct EccentricInputs
{
    MemberCode code = MemberCode::Sp16;
    std::string mark;
    std::array<std::optional<double>, eccentricCheckInputs.size()> numbers {};

    [[nodiscard]] std::optional<double> number(EccentricField field) const;
    void setNumber(EccentricField field, std::optional<double> value);
};

// Why a check is refused.
enum class EccentricRefusalReason {
    NotANumber, // a text that is no number, an empty one included
    NotPositive, // zero or negative, where the input must be above zero
    Negative, // the moment below zero: its absolute value is typed
    OutOfRange, // gamma_c or Ry outside its range
    // A number not finite or below full precision, or a k too large or too small for one (the
    // field is N): a member no one builds.
    OutOfScale,
    SlendernessOutOfTable, // lambda-bar outside table 74 (the field is l_ef)
    EccentricityBelowTable, // m_ef below 0.1: a centrally compressed member (the field is M)
    EccentricityAboveTable, // m_ef above 20 (the field is M)
};

// A refused check: the field to correct, why, and the value refused: the number typed, or
// lambda-bar or m_ef as computed.
struct EccentricRefusal
{
    EccentricField field = EccentricField::Force;
    EccentricRefusalReason reason = EccentricRefusalReason::NotANumber;
    MemberCode code = MemberCode::Sp16;
    double value = 0;

    friend bool operator==(const EccentricRefusal &, const EccentricRefusal &) = default;
};

struct EccentricCheck
{
    MemberCode code = MemberCode::Sp16;
    std::string mark; // trimmed, control characters as blanks
    // The numbers as typed, in the order of eccentricCheckInputs.
    double force = 0, moment = 0, area = 0, modulus = 0, length = 0, radius = 0, ry = 0;
    double workConditions = 1, eta = 1;
    double slenderness = 0; // lambda = 100 l_ef / i
    double conditionalSlenderness = 0; // lambda-bar = lambda sqrt(Ry / E)
    double eccentricity = 0; // e = 100 M / N, cm
    double relativeEccentricity = 0; // m = e A / W_c
    double reducedEccentricity = 0; // m_ef = eta m
    // Table 74 read at lambda-bar and m_ef as computed: its steps, and phi_e as shown (`shown`),
    // three decimals, with which k is computed.
    Derivation lookup;
    double k = 0; // 10 N / (phi_e A Ry gamma_c), unrounded
    [[nodiscard]] double phi() const { return lookup.shown; }
    [[nodiscard]] bool stable() const { return k <= 1; }

    friend bool operator==(const EccentricCheck &, const EccentricCheck &) = default;
};

using EccentricResult = std::variant<EccentricRefusal, EccentricCheck>;

// The check of `inputs`. The refusals, the first in this order: each number in tab order (no
// number; zero or below, or for M below zero; not finite or below full precision; gamma_c
// outside 0.5..1.2, Ry outside 200..640 MPa); then lambda-bar outside 0.5..14, m_ef outside
// 0.1..20; and a k beyond the range of full-precision numbers.
[[nodiscard]] EccentricResult checkEccentric(const EccentricInputs &inputs);

// The text of the warning of `refusal`, numbers with `decimalSeparator`; it names the field and
// the value refused, a computed one in as many decimals as keep it beyond the table's edge.
[[nodiscard]] std::string eccentricRefusalText(const EccentricRefusal &refusal,
                                               std::string_view decimalSeparator);

// The outputs of the window, in its order.
enum class EccentricOutput {
    Slenderness,
    ConditionalSlenderness,
    Eccentricity,
    RelativeEccentricity,
    ReducedEccentricity,
    Phi,
    K,
    Verdict,
};

// The text an output shows: lambda and e with two decimals, lambda-bar, m and m_ef with three (no
// trailing zeros), phi_e with three, k with three or as many more as its verdict needs, the
// verdict in words.
[[nodiscard]] std::string eccentricOutputText(const EccentricCheck &check, EccentricOutput output,
                                              std::string_view decimalSeparator);

// The check as the one line a report takes: the mark, the check with its numbers, k and the
// verdict, then in brackets the clause, lambda, lambda-bar, e, m, eta (as the user took it),
// m_ef, phi_e of the norms' table with its nodes, and that the check is the one in the plane of
// the moment, the one out of it not made. In HTML the symbols carry their subscripts
// (m<sub>ef</sub>, W<sub>c</sub>, φ<sub>e</sub>) and the rest is escaped.
[[nodiscard]] std::string eccentricCheckLine(const EccentricCheck &check,
                                             std::string_view decimalSeparator,
                                             LineMarkup markup = LineMarkup::PlainText);

// The cells of the check's journal row, every one but the date and time and the member's mark:
// the check with its norms and its result's quantity, lambda-bar, m_ef, k as shown and the line.
[[nodiscard]] CalculationCells eccentricJournalCells(const EccentricCheck &check);

} // namespace vornel
