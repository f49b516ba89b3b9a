// SPDX-License-Identifier: MIT
#pragma once

// The stability check of a centrally compressed member, from the member's data to the
// utilisation factor k, with every step a report shows: the slenderness of each axis from its
// effective length and radius of gyration, then, by SP 16.13330.2011, the conditional slenderness
// of each axis and phi of table D.1 for the axis's type of section, the governing axis being the
// one of the smaller phi; or, by SNiP II-23-81*, phi of table 72 at the greater slenderness and
// Ry, read bilinearly at both as computed (the Table 72 calculator reads whole numbers; a check
// has no reason to). The check is k = N / (phi A Ry gamma_c) <= 1, computed with phi as the report
// gives it, to three decimals, so that a reviewer repeating the line by hand gets the same k.
//
// Units: N in kN, A in cm2, the effective lengths in m, the radii of gyration in cm, Ry in MPa;
// hence lambda = 100 l_ef / i and k = 10 N / (phi A Ry gamma_c). E = 2.06e5 MPa.
//
// The inputs arrive as numbers (none for a text that is no number); the result is a refusal that
// names the field to correct, or the check. Neither table is ever extrapolated. memberCheckLine
// writes the check as the one Russian line a report takes; every number in it is in the decimal
// separator given, which is the user's. Texts are UTF-8.

#include "core/grid.h"
#include "core/journaltext.h"
#include "core/linewriter.h"
#include "core/table.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vornel {

// The design code a check follows, in the order of the window's list.
enum class MemberCode { Sp16, Snip };

// The modulus of elasticity of steel, MPa.
inline constexpr double steelElasticModulusMpa = 2.06e5;

// The coefficient of the conditions of work gamma_c that a check accepts: a typed «9» is a typo.
inline constexpr InputRange workConditionsRange {0.5, 1.2};

// The inputs of a check, in the window's tab order.
enum class MemberField {
    Code, // «Нормы»
    Mark, // «Марка элемента», free text
    Force, // N, kN
    Area, // A, cm2
    LengthX, // l_ef,x, m
    LengthY, // l_ef,y, m
    RadiusX, // i_x, cm
    RadiusY, // i_y, cm
    Ry, // MPa
    WorkConditions, // gamma_c
    TypeX, // the type of section for axis x: 0 a, 1 b, 2 c
    TypeY,
};

// The control of the window a field is read from, named by its role, which a refusal sends the
// focus to: the norms in codeCombo, the mark in markEdit, the numbers in forceEdit to gammaEdit,
// the types in typeXCombo and typeYCombo.
[[nodiscard]] std::string_view memberFieldControl(MemberField field);

// The norms, in the order of the window's list.
inline constexpr std::array memberCodes {MemberCode::Sp16, MemberCode::Snip};

// The numbers of a check, in tab order: the fields Force to WorkConditions.
inline constexpr std::array memberNumberFields {
    MemberField::Force,   MemberField::Area,    MemberField::LengthX, MemberField::LengthY,
    MemberField::RadiusX, MemberField::RadiusY, MemberField::Ry,      MemberField::WorkConditions,
};

// A number field of a check as the window labels it and a warning names it, and what it takes.
struct MemberNumberDescription
{
    MemberField field;
    std::string_view label; // "N, кН"
    std::string_view name; // in a warning: "Усилие N, кН"
    // The numbers the field takes; none: every positive one.
    std::optional<InputRange> range {};
    // The number a warning offers as an example under a text that is no number.
    double example = 2.5;
    // The range of the same quantity in units a user may take for the field's, and what a
    // warning then adds: Ry typed in kgf/cm2 out of habit.
    std::optional<InputRange> mistakenRange {};
    std::string_view mistakenHint {};
};

// The description of each field of memberNumberFields, in the same order.
[[nodiscard]] const std::array<MemberNumberDescription, 8> &memberNumbers();

// The inputs as read. `numbers` follows memberNumberFields; a type is -1 when none is chosen.
struct MemberInputs
{
    MemberCode code = MemberCode::Sp16;
    std::string mark;
    std::array<std::optional<double>, 8> numbers {};
    std::array<int, 2> types {-1, -1}; // axis x, axis y

    [[nodiscard]] std::optional<double> number(MemberField field) const;
    void setNumber(MemberField field, std::optional<double> value);
};

// Why a check is refused.
enum class MemberRefusalReason {
    NotANumber, // a text that is no number, an empty one included
    NotPositive, // zero, negative or not finite
    OutOfRange, // a number outside its field's range (Ry, gamma_c): `value`
    NoType, // no type of section chosen for an axis (SP 16 only)
    // The slenderness of the axis of `field` (SP 16), or the greater one (SNiP), above its table:
    // `value` and `bound`.
    AboveTable,
    // Both axes below the table's first row (SP 16), or the greater slenderness (SNiP): the
    // member is too stocky for its stability to govern, and its strength is to be checked.
    // `axisValues` and `bound`.
    StabilityDoesNotGovern,
    // A number below full precision, or a k too large or too small for one (the field is N): a
    // force or an area no member has.
    OutOfScale,
};

// A refused check: the field to correct, why, and what the warning needs.
struct MemberRefusal
{
    MemberField field = MemberField::Force;
    MemberRefusalReason reason = MemberRefusalReason::NotANumber;
    MemberCode code = MemberCode::Sp16;
    double value = 0; // OutOfRange: as typed; AboveTable: the slenderness
    std::array<double, 2> axisValues {}; // StabilityDoesNotGovern: each axis's slenderness
    double bound = 0; // the table's bound that was passed

    friend bool operator==(const MemberRefusal &, const MemberRefusal &) = default;
};

// One axis of a checked member.
struct MemberAxis
{
    double length = 0; // l_ef, m, as typed
    double radius = 0; // i, cm, as typed
    double slenderness = 0; // lambda = 100 l_ef / i
    // SP 16 only: lambda-bar = lambda sqrt(Ry / E), the type of section (0 a, 1 b, 2 c), the
    // lookup of table D.1 at them, and phi as table D.1 gives it, three decimals.
    double conditionalSlenderness = 0;
    int type = -1;
    InterpolationSteps steps;
    double phi = 0;
    // SP 16 only: lambda-bar below table D.1's first row. Such an axis is not read: its phi is no
    // smaller than the first row's, since phi never rises with lambda-bar, and the other axis
    // governs.
    bool belowTable = false;

    friend bool operator==(const MemberAxis &, const MemberAxis &) = default;
};

struct MemberCheck
{
    MemberCode code = MemberCode::Sp16;
    std::string mark; // trimmed, control characters as blanks
    double force = 0; // N, kN
    double area = 0; // A, cm2
    double ry = 0; // MPa
    double workConditions = 1; // gamma_c
    std::array<MemberAxis, 2> axes {};
    // The axis whose phi (SP 16) or slenderness (SNiP) governs: 0 x, 1 y; `bothGovern` when the
    // two are equal (never beside an axis below the table).
    int governing = 0;
    bool bothGovern = false;
    // SNiP only: table 72 read at the greater lambda and Ry, unrounded.
    InterpolationSteps steps;
    double phi = 0; // the phi of the check, three decimals, as the line gives it
    double k = 0; // 10 N / (phi A Ry gamma_c), unrounded
    [[nodiscard]] bool stable() const { return k <= 1; }

    friend bool operator==(const MemberCheck &, const MemberCheck &) = default;
};

// What the checks of members share, the central-compression check and the eccentric one.

// A utilisation factor k that is 1 within the rounding of binary arithmetic, as 1: the numbers
// as typed may give exactly 1 while their doubles land a unit of the last place above it.
[[nodiscard]] double settledUtilisation(double k);

// k as a check shows it is written by utilisationText (core/numberformat.h).

// «устойчивость обеспечена» for k <= 1, «устойчивость не обеспечена» otherwise.
[[nodiscard]] std::string_view stabilityVerdict(double k);

// The mark as a line and a journal cell can carry it: control characters as blanks, no blanks
// around.
[[nodiscard]] std::string cleanMark(std::string_view mark);

// `value` rounded half to even to exactly `decimals` decimals, trailing zeros kept: "0,950".
[[nodiscard]] std::string fixedText(double value, int decimals, std::string_view separator);

// `value` rounded to `decimals` decimals, without trailing zeros: "62,44", "2,131", "60".
[[nodiscard]] std::string trimmedText(double value, int decimals, std::string_view separator);

// `value` in at least `decimals` decimals, and in as many more as keep it on its side of `bound`
// (above it, or not): k = 1,0004 is not written «1,000», nor lambda-bar 14,0004 «14»; `fixed`
// keeps trailing zeros.
[[nodiscard]] std::string textOnSide(double value, int decimals, double bound, bool fixed,
                                     std::string_view separator);

// A value below a low bound, in at least `decimals` decimals and as many more as keep it below.
[[nodiscard]] std::string textBelow(double value, int decimals, double bound,
                                    std::string_view separator);

using MemberResult = std::variant<MemberRefusal, MemberCheck>;

// The check of `inputs`. The refusals, first in this order: each number in tab order (no number;
// Ry outside 200..640 MPa, the steels of table 72, and gamma_c outside 0.5..1.2; any other zero,
// negative or infinite; below full precision), under SP 16 an axis without a type (x first); then
// the tables: under SP 16 lambda-bar of axis x, then of y, above 14 (the field to correct is the
// axis's effective length), then both axes below 0.4; under SNiP the greater lambda above 220 or
// below 10; and a k beyond the range of full-precision numbers. Under SP 16 an axis below 0.4
// beside one inside the table does not govern.
[[nodiscard]] MemberResult checkMember(const MemberInputs &inputs);

// The text of the warning of `refusal`, numbers with `decimalSeparator`.
[[nodiscard]] std::string memberRefusalText(const MemberRefusal &refusal,
                                            std::string_view decimalSeparator);

// The outputs of the window, in its order.
enum class MemberOutput {
    SlendernessX,
    SlendernessY,
    ConditionalSlendernessX, // empty under SNiP
    ConditionalSlendernessY,
    Phi,
    K,
    Verdict,
};

// Each output with the control that shows it, in the window's order.
struct MemberOutputControl
{
    MemberOutput output;
    std::string_view control;
};
inline constexpr std::array<MemberOutputControl, 7> memberOutputControls {{
    {MemberOutput::SlendernessX, "slendernessXEdit"},
    {MemberOutput::SlendernessY, "slendernessYEdit"},
    {MemberOutput::ConditionalSlendernessX, "conditionalSlendernessXEdit"},
    {MemberOutput::ConditionalSlendernessY, "conditionalSlendernessYEdit"},
    {MemberOutput::Phi, "phiEdit"},
    {MemberOutput::K, "kEdit"},
    {MemberOutput::Verdict, "verdictEdit"},
}};

// The text an output shows: lambda with two decimals, lambda-bar with three (trailing zeros kept),
// phi with three, k with three or as many more as its verdict needs (1,0004 is not «1,000»), the
// verdict in words.
[[nodiscard]] std::string memberOutputText(const MemberCheck &check, MemberOutput output,
                                           std::string_view decimalSeparator);

// «устойчивость обеспечена» or «устойчивость не обеспечена».
[[nodiscard]] std::string_view memberVerdict(const MemberCheck &check);

// The norms as a report and the journal name them: «СП 16.13330.2011», «СНиП II-23-81*».
[[nodiscard]] std::string_view memberCodeName(MemberCode code);

// The check as the one line a report takes: the mark, the check with its numbers, k and the
// verdict, then in brackets the clause, each axis's slenderness (and, by SP 16, its conditional
// slenderness and phi of table D.1 with its nodes), the governing axis and phi. In HTML the
// symbols carry their subscripts (l<sub>ef,x</sub>) and the rest is escaped.
[[nodiscard]] std::string memberCheckLine(const MemberCheck &check,
                                          std::string_view decimalSeparator,
                                          LineMarkup markup = LineMarkup::PlainText);

// The cells of the check's journal row, every one but the date and time and the member's mark:
// «проверка» with the norms and the result's quantity, the governing slenderness, Ry in MPa, k as
// shown and the check's line without the mark, which the row's «Элемент» holds.
[[nodiscard]] CalculationCells memberJournalCells(const MemberCheck &check);

} // namespace vornel
