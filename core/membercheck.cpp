// SPDX-License-Identifier: MIT
#include "core/membercheck.h"

#include "core/linewriter.h"
#include "core/numberformat.h"
#include "core/tables.h"

#include <cmath>
#include <limits>

namespace vornel {

namespace {

// What each number field is called, takes and suggests. A row without a range takes a positive
// number; one with a range is judged by the range alone. Ry also has a second range, of values
// typed in the other unit, which only adds a hint to the warning and does not make them accepted.
constexpr std::array<MemberNumberDescription, 8> numberDescriptions {{
    {MemberField::Force, "N, кН", "Усилие N, кН"},
    {MemberField::Area, "A, см²", "Площадь сечения A, см²"},
    {MemberField::LengthX, "lef,x, м", "Расчётная длина lef,x, м"},
    {MemberField::LengthY, "lef,y, м", "Расчётная длина lef,y, м"},
    {MemberField::RadiusX, "ix, см", "Радиус инерции ix, см"},
    {MemberField::RadiusY, "iy, см", "Радиус инерции iy, см"},
    {MemberField::Ry, "Ry, МПа", "Расчётное сопротивление Ry, МПа", resistanceRangeMpa, 245,
     resistanceRangeKgf, "Ry вводится в МПа, а не в кгс/см²"},
    {MemberField::WorkConditions, "γc", "Коэффициент условий работы γc", workConditionsRange, 0.95},
}};

// A field with no row here gets the first one, so that there is a reference to return; callers are
// expected to ask for number fields.
const MemberNumberDescription &descriptionOf(MemberField field)
{
    for (const MemberNumberDescription &each : numberDescriptions) {
        if (each.field == field)
            return each;
    }
    return numberDescriptions.front();
}

// The place of a number field in MemberInputs::numbers; the fields follow each other in tab order.
std::size_t numberIndex(MemberField field)
{
    // Force gives 0. A field listed before Force would wrap round to a huge index, which the at()
    // of the callers turns into an exception.
    return static_cast<std::size_t>(field) - static_cast<std::size_t>(MemberField::Force);
}

// Index 0 is x and 1 is y, as in MemberCheck::axes and MemberCheck::governing.
constexpr std::string_view axisLetters[] = {"x", "y"};

} // namespace

// Makes a mark fit to stand in a line: tabs, line breaks and other control characters become
// blanks, then the blanks at both ends go, those inside stay. "\tК-1 \n" becomes "К-1", and a mark
// of blanks only becomes empty.
std::string cleanMark(std::string_view mark)
{
    std::string text;
    // Without the cast, the bytes of Cyrillic letters would be negative where char is signed, fall
    // below 0x20 and be blanked.
    for (const char c : mark)
        text.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // A character that is no blank has been found, so the search from the end finds one too and
    // the length is at least 1.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

// Multiplying step by step is exact for the up to 15 decimals used here: a double holds these
// powers of ten without error. No decimals give 1.
double powerOfTen(int decimals)
{
    double scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    return scale;
}

// `value` rounded half to even to `decimals` decimals, as the report gives it.
double roundedTo(double value, int decimals)
{
    // 0.125 to two decimals: 12.5 goes to the even 12, giving 0.12.
    const double scale = powerOfTen(decimals);
    return roundHalfEven(value * scale) / scale;
}

} // namespace

std::string fixedText(double value, int decimals, std::string_view separator)
{
    return formatFixed(value, decimals, separator);
}

// Differs from fixedText in writing the rounded number in the general form, without padding it to
// `decimals` places.
std::string trimmedText(double value, int decimals, std::string_view separator)
{
    return formatGeneral(roundedTo(value, decimals), separator);
}

// Adds decimals until the rounded number stands on the same side of `bound` as the value, so that
// the text does not contradict the comparison made. For 220.004 against 220 from two decimals: 220
// is not above, so a third is taken and the text is "220,004".
std::string textOnSide(double value, int decimals, double bound, bool fixed,
                       std::string_view separator)
{
    // A value equal to the bound counts as not above it, and so does one that rounds onto the
    // bound from below.
    const bool above = value > bound;
    for (int d = decimals; d <= 15; ++d) {
        if ((roundedTo(value, d) > bound) == above)
            return fixed ? fixedText(value, d, separator) : trimmedText(value, d, separator);
    }
    // Where 15 decimals still do not part the two, the shortest form of the number itself is
    // written.
    return formatShortest(value, separator);
}

std::string textBelow(double value, int decimals, double bound, std::string_view separator)
{
    for (int d = decimals; d <= 15; ++d) {
        if (roundedTo(value, d) < bound)
            return trimmedText(value, d, separator);
    }
    return formatShortest(value, separator);
}

namespace {

// An intermediate coefficient: at least three decimals, at most six significant digits.
std::string intermediateText(double value, std::string_view separator)
{
    // 0.8 is padded to "0,800" and a whole 1 becomes "1,000", while 0.60275 keeps its five
    // decimals. The length of the separator is taken from the separator, not assumed to be one
    // byte.
    std::string text = formatSignificant(value, 6, separator);
    const auto at = text.find(separator);
    std::size_t decimals = at == std::string::npos ? 0 : text.size() - at - separator.size();
    if (at == std::string::npos)
        text.append(separator);
    for (; decimals < 3; ++decimals)
        text.push_back('0');
    return text;
}

// Fills what all refusals share. The bound and the values of the two axes are set by the callers
// that have them.
MemberRefusal refusal(MemberField field, MemberRefusalReason reason, MemberCode code,
                      double value = 0)
{
    MemberRefusal r;
    r.field = field;
    r.reason = reason;
    r.code = code;
    r.value = value;
    return r;
}

// The refusal of a number as typed, or none where the field takes it.
std::optional<MemberRefusal> refusalOfNumber(MemberField field, std::optional<double> value,
                                             MemberCode code)
{
    // Asked first: the checks below need a number.
    if (!value)
        return refusal(field, MemberRefusalReason::NotANumber, code);
    if (const std::optional<InputRange> range = descriptionOf(field).range) {
        // The value goes along with the refusal, as the text compares it with the range of the
        // mistaken unit.
        if (!range->contains(*value))
            return refusal(field, MemberRefusalReason::OutOfRange, code, *value);
        return std::nullopt;
    }
    // Infinity is refused here together with zero and the negatives, and so is a NaN, for which
    // both comparisons fail.
    if (!(std::isfinite(*value) && *value > 0))
        return refusal(field, MemberRefusalReason::NotPositive, code);
    // Below the smallest number of full precision (1e-320): no member's, and k would lose its
    // digits.
    if (!std::isnormal(*value))
        return refusal(field, MemberRefusalReason::OutOfScale, code);
    return std::nullopt;
}

} // namespace

std::string_view memberFieldControl(MemberField field)
{
    // In tab order, as MemberField lists the fields.
    constexpr std::string_view controls[] = {
        "codeCombo",   "markEdit",    "forceEdit", "areaEdit",  "lengthXEdit", "lengthYEdit",
        "radiusXEdit", "radiusYEdit", "ryEdit",    "gammaEdit", "typeXCombo",  "typeYCombo"};
    // The index is not checked, so `field` must be one of the twelve fields, and a field added to
    // the enumeration needs its name at the same place here.
    return controls[static_cast<std::size_t>(field)];
}

const std::array<MemberNumberDescription, 8> &memberNumbers()
{
    return numberDescriptions;
}

// Empty where the field holds no readable number. Asking for a field that is no number's throws
// from at().
std::optional<double> MemberInputs::number(MemberField field) const
{
    return numbers.at(numberIndex(field));
}

void MemberInputs::setNumber(MemberField field, std::optional<double> value)
{
    numbers.at(numberIndex(field)) = value;
}

std::string_view memberCodeName(MemberCode code)
{
    return code == MemberCode::Sp16 ? sp16Name : snipName;
}

namespace {

// Indexed by axis, so that a refusal in a loop over the axes points at the length the user has to
// change.
constexpr MemberField lengthFields[] = {MemberField::LengthX, MemberField::LengthY};

// Under SP 16, lambda-bar and phi of table D.1 of each axis, and the governing axis; an axis
// below the table does not govern beside one inside it.
std::optional<MemberRefusal> checkBySp16(MemberCheck &check, const std::array<int, 2> &types)
{
    // Both are in MPa, so the root has no unit. It is the same for both axes and is taken once.
    const double root = std::sqrt(check.ry / steelElasticModulusMpa);
    for (std::size_t axis = 0; axis < 2; ++axis) {
        MemberAxis &a = check.axes[axis];
        a.conditionalSlenderness = a.slenderness * root;
        a.type = types[axis];
        // Written as a negated "not above", so that an infinite slenderness, from a tiny radius,
        // is refused as well. With both axes above the table the refusal names x, the first one
        // met.
        if (!(a.conditionalSlenderness <= tableD1SlendernessRange.high)) {
            MemberRefusal r = refusal(lengthFields[axis], MemberRefusalReason::AboveTable,
                                      check.code, a.conditionalSlenderness);
            r.bound = tableD1SlendernessRange.high;
            return r;
        }
        // Not a refusal yet: the other axis may still lie inside the table and give phi.
        a.belowTable = a.conditionalSlenderness < tableD1SlendernessRange.low;
    }
    MemberAxis &x = check.axes[0];
    MemberAxis &y = check.axes[1];
    // Only here is there nothing to read. Both values go into the refusal, since its text names
    // both axes.
    if (x.belowTable && y.belowTable) {
        MemberRefusal r =
            refusal(MemberField::LengthX, MemberRefusalReason::StabilityDoesNotGovern, check.code);
        r.axisValues = {x.conditionalSlenderness, y.conditionalSlenderness};
        r.bound = tableD1SlendernessRange.low;
        return r;
    }
    for (MemberAxis &a : check.axes) {
        if (a.belowTable)
            continue;
        // Taken without a check because the arguments have been bounded: the slenderness by the
        // two comparisons above, the type by checkMember. Loosening either would leave an empty
        // result to be dereferenced.
        a.steps = *TableD1Grid.interpolateSteps(a.conditionalSlenderness, a.type);
        // The coefficient as it is shown, not the interpolated one: k is then what a reader gets
        // from the printed numbers. The unrounded value stays in `steps`.
        a.phi = shownCoefficientValue(a.steps.result);
    }
    // The phi of an axis below the table was not read, so there is nothing to compare it with and
    // the other axis governs.
    if (x.belowTable || y.belowTable) {
        check.governing = x.belowTable ? 1 : 0;
        check.bothGovern = false;
    } else {
        // Compares the values before rounding: two axes whose coefficients look alike in three
        // decimals still have one that governs. Only exact equality makes both govern, and then x
        // is the one kept.
        check.governing = y.steps.result < x.steps.result ? 1 : 0;
        check.bothGovern = x.steps.result == y.steps.result;
    }
    check.phi = check.axes[static_cast<std::size_t>(check.governing)].phi;
    return std::nullopt;
}

// Under SNiP, phi of table 72 at the greater lambda and Ry.
std::optional<MemberRefusal> checkBySnip(MemberCheck &check)
{
    const double lambdaX = check.axes[0].slenderness;
    const double lambdaY = check.axes[1].slenderness;
    // The greater slenderness governs without reading phi for both axes, as one Ry serves both.
    // Equal ones count as x, with bothGovern set.
    check.governing = lambdaY > lambdaX ? 1 : 0;
    check.bothGovern = lambdaX == lambdaY;
    const double lambda = std::max(lambdaX, lambdaY);
    // `lambda` is the greater of the two, so below the first row here means that both axes are.
    if (lambda < slendernessRange.low) {
        MemberRefusal r =
            refusal(MemberField::LengthX, MemberRefusalReason::StabilityDoesNotGovern, check.code);
        r.axisValues = {lambdaX, lambdaY};
        r.bound = slendernessRange.low;
        return r;
    }
    const std::optional<InterpolationSteps> steps =
        Table72Grid::mpa.interpolateSteps(lambda, check.ry);
    // The lower end was excluded above, and Ry passed its range in checkMember, so an empty result
    // is taken as a slenderness beyond the last row.
    if (!steps) {
        MemberRefusal r = refusal(lengthFields[static_cast<std::size_t>(check.governing)],
                                  MemberRefusalReason::AboveTable, check.code, lambda);
        r.bound = slendernessRange.high;
        return r;
    }
    // Kept in the check and not in an axis, unlike under SP 16: the table is read once, and
    // writeTable72 takes the nodes from here.
    check.steps = *steps;
    check.phi = shownCoefficientValue(steps->result);
    return std::nullopt;
}

} // namespace

// The inputs are judged before anything is calculated, and the first refusal ends the check. Then
// come the slenderness of each axis, phi by the chosen norms and k. The norms' functions fill the
// check in place, so one left half filled by a refusal is not handed out.
MemberResult checkMember(const MemberInputs &inputs)
{
    const MemberCode code = inputs.code;
    // Every dereference of inputs.number() below relies on this loop having refused a missing
    // number.
    for (const MemberField field : memberNumberFields) {
        if (const std::optional<MemberRefusal> r =
                refusalOfNumber(field, inputs.number(field), code))
            return *r;
    }
    constexpr MemberField typeFields[] = {MemberField::TypeX, MemberField::TypeY};
    // The section types matter under SP 16 alone; under SNiP an unchosen one does not stop the
    // check.
    if (code == MemberCode::Sp16) {
        for (std::size_t axis = 0; axis < 2; ++axis) {
            // A type is an index, into the curves of table D.1 here and into the letters of the
            // line later, so anything outside 0 to 2 has to stop at this point.
            if (inputs.types[axis] < 0 || inputs.types[axis] > 2)
                return refusal(typeFields[axis], MemberRefusalReason::NoType, code);
        }
    }
    MemberCheck check;
    check.code = code;
    // Cleaned once here, so that the lines made from the check can take it as it stands.
    check.mark = cleanMark(inputs.mark);
    check.force = *inputs.number(MemberField::Force);
    check.area = *inputs.number(MemberField::Area);
    check.ry = *inputs.number(MemberField::Ry);
    check.workConditions = *inputs.number(MemberField::WorkConditions);
    constexpr MemberField radiusFields[] = {MemberField::RadiusX, MemberField::RadiusY};
    for (std::size_t axis = 0; axis < 2; ++axis) {
        MemberAxis &a = check.axes[axis];
        a.length = *inputs.number(lengthFields[axis]);
        a.radius = *inputs.number(radiusFields[axis]);
        // The length is in metres and the radius in centimetres, hence the 100: 6 m and 5 cm give
        // 120.
        a.slenderness = 100 * a.length / a.radius;
    }
    const std::optional<MemberRefusal> refused =
        code == MemberCode::Sp16 ? checkBySp16(check, inputs.types) : checkBySnip(check);
    if (refused)
        return *refused;
    // The 10 brings the units together: 1 kN is 1000 N and 1 cm²·MPa is 100 N. With 500 kN, φ 0.8,
    // 50 cm², 250 MPa and γc 1 that is 5000/10000 = 0.5. settledUtilisation then removes the noise
    // around 1, before a verdict is drawn.
    check.k = settledUtilisation(10 * check.force /
                                 (check.phi * check.area * check.ry * check.workConditions));
    // A k of no magnitude a number can hold (beyond the largest, or below the smallest of full
    // precision) comes from a force or an area no member has, and would be shown as 0 or not at
    // all.
    if (!std::isnormal(check.k))
        return refusal(MemberField::Force, MemberRefusalReason::OutOfScale, code);
    return check;
}

namespace {

// "от 0,5 до 1,2"
std::string rangeText(const InputRange &range, std::string_view separator)
{
    return "от " + formatGeneral(range.low, separator) + " до " +
        formatGeneral(range.high, separator);
}

// The warning of a number as typed: what to type instead.
std::string numberRefusalText(const MemberRefusal &refusal, std::string_view separator)
{
    const MemberNumberDescription &field = descriptionOf(refusal.field);
    std::string text(field.name);
    text.append(": введите ");
    text.append(field.range ? "число " + rangeText(*field.range, separator)
                            : "положительное число");
    // The example and the separator are given only where the text did not read as a number, as the
    // separator may be the cause. For Ry the example is 245.
    if (refusal.reason == MemberRefusalReason::NotANumber) {
        text.append(", например ");
        text.append(formatGeneral(field.example, separator));
        text.append("; десятичный разделитель — «");
        text.append(separator);
        text.append("»");
    } else if (refusal.reason == MemberRefusalReason::OutOfRange && field.mistakenRange &&
               field.mistakenRange->contains(refusal.value)) {
        // Added where the value, outside the range of the field, fits that of the other unit,
        // which makes a mix-up of units likely.
        text.append(". ");
        text.append(field.mistakenHint);
    }
    return text;
}

// The warning of a slenderness above its table: "Гибкость λ = 240 больше 220: таблица 72 её не
// содержит", the value never written onto the bound.
std::string aboveTableText(const MemberRefusal &refusal, std::string_view separator)
{
    const bool sp16 = refusal.code == MemberCode::Sp16;
    std::string text = sp16 ? "Условная гибкость λ̄" : "Гибкость λ";
    // Under SNiP the value is the greater of the two slendernesses, so no axis is named.
    if (sp16)
        text.append(refusal.field == MemberField::LengthX ? "x" : "y");
    // A slenderness too great for a double is infinite; the sentence is then written without a
    // value.
    if (std::isfinite(refusal.value)) {
        text.append(" = ");
        // Plain rounding could give "220 больше 220" for a value just above the table.
        text.append(textOnSide(refusal.value, sp16 ? 3 : 2, refusal.bound, false, separator));
    }
    text.append(" больше ");
    text.append(formatGeneral(refusal.bound, separator));
    text.append(sp16 ? ": таблица Д.1 её не содержит" : ": таблица 72 её не содержит");
    return text;
}

// The warning of a member too stocky for its stability to govern, each axis's slenderness
// written below the table's first row.
std::string stockyText(const MemberRefusal &refusal, std::string_view separator)
{
    // Serves both norms: the symbol and the decimals follow the code, while the values and the
    // bound come with the refusal.
    const bool sp16 = refusal.code == MemberCode::Sp16;
    const std::string_view symbol = sp16 ? "λ̄" : "λ";
    const int decimals = sp16 ? 3 : 2;
    std::string text = sp16 ? "Условные гибкости " : "Гибкости ";
    for (std::size_t axis = 0; axis < 2; ++axis) {
        text.append(axis == 0 ? "" : " и ");
        text.append(symbol);
        text.append(axisLetters[axis]);
        text.append(" = ");
        text.append(textBelow(refusal.axisValues[axis], decimals, refusal.bound, separator));
    }
    text.append(" меньше ");
    text.append(formatGeneral(refusal.bound, separator));
    text.append(": устойчивость не определяет несущую способность элемента, проверьте его "
                "прочность");
    return text;
}

} // namespace

std::string memberRefusalText(const MemberRefusal &refusal, std::string_view decimalSeparator)
{
    switch (refusal.reason) {
    case MemberRefusalReason::NotANumber:
    case MemberRefusalReason::NotPositive:
    case MemberRefusalReason::OutOfRange:
        return numberRefusalText(refusal, decimalSeparator);
    case MemberRefusalReason::NoType:
        // Only a check by SP 16 refuses for a missing type, so its name is fixed here.
        return std::string("Выберите тип сечения для оси ") +
            (refusal.field == MemberField::TypeX ? "x" : "y") + ": a, b или c (таблица 7 " +
            std::string(sp16Name) + ")";
    case MemberRefusalReason::AboveTable:
        return aboveTableText(refusal, decimalSeparator);
    case MemberRefusalReason::StabilityDoesNotGovern:
        return stockyText(refusal, decimalSeparator);
    case MemberRefusalReason::OutOfScale:
        // Goes on to the text after the switch, which blames the field named in the refusal; for a
        // k out of scale that is the force.
        break;
    }
    return std::string(descriptionOf(refusal.field).name) +
        ": значение вне пределов, при которых вычисляется коэффициент использования k";
}

// Keeps a member that is used exactly to the full from failing by the error of the arithmetic. A k
// of 1.000000000000002 lies within the band of about 3.6e-15 and becomes 1; 1.00000001 lies far
// outside it and stays. Values just under 1 are settled too.
double settledUtilisation(double k)
{
    // The numbers as typed may give exactly 1 (2039,96016 kN on 0,805 · 100,56 cm² · 240 MPa ·
    // 1,05), while their doubles and the five operations on them land a unit of the last place or
    // two above it. Their error is below 11 half units of the last place; the band is 16 units.
    if (std::fabs(k - 1) <= 16 * std::numeric_limits<double>::epsilon())
        return 1;
    return k;
}

// Exactly 1 still passes, which is why `k` should have been through settledUtilisation, as the k
// of a MemberCheck has.
std::string_view stabilityVerdict(double k)
{
    return k <= 1 ? "устойчивость обеспечена" : "устойчивость не обеспечена";
}

std::string_view memberVerdict(const MemberCheck &check)
{
    return stabilityVerdict(check.k);
}

namespace {

// lambda-bar of an axis; of one below the table, in as many decimals as keep it below the
// table's first row.
std::string axisConditionalSlendernessText(const MemberAxis &axis, std::string_view separator)
{
    const double value = axis.conditionalSlenderness;
    // More decimals are spent only where three would lift the value onto the first row. Were that
    // row at 0.4, then 0.3994 would keep the usual form and 0.39996 would be written in full, so
    // that the "<" after it holds.
    if (axis.belowTable && roundedTo(value, 3) >= tableD1SlendernessRange.low)
        return textBelow(value, 3, tableD1SlendernessRange.low, separator);
    return conditionalSlendernessText(value, separator);
}

} // namespace

// The journal cells take their slenderness and k from here, so that a result reads the same
// wherever it is shown.
std::string memberOutputText(const MemberCheck &check, MemberOutput output,
                             std::string_view decimalSeparator)
{
    switch (output) {
    case MemberOutput::SlendernessX:
        return slendernessText(check.axes[0].slenderness, decimalSeparator);
    case MemberOutput::SlendernessY:
        return slendernessText(check.axes[1].slenderness, decimalSeparator);
    case MemberOutput::ConditionalSlendernessX:
    case MemberOutput::ConditionalSlendernessY:
        // SNiP does not use the conditional slenderness: the text is empty, not a zero.
        if (check.code != MemberCode::Sp16)
            return {};
        return axisConditionalSlendernessText(
            check.axes[output == MemberOutput::ConditionalSlendernessX ? 0 : 1], decimalSeparator);
    case MemberOutput::Phi:
        return formatFixed(check.phi, 3, decimalSeparator);
    case MemberOutput::K:
        return utilisationText(check.k, decimalSeparator);
    case MemberOutput::Verdict:
        break;
    }
    return std::string(memberVerdict(check));
}

namespace {

using Line = LineWriter;

// A symbol with its subscript, "λ" and "x": λx in plain text, λ<sub>x</sub> in HTML.
std::string subscripted(std::string_view base, std::string_view subscript)
{
    // Symbol only views its text, so a Symbol made from this result must be written in the same
    // statement. Where one is used again, as phiSymbol is, the string is kept in a local.
    std::string text(base);
    text.push_back('_');
    text.append(subscript);
    return text;
}

// A table value, phi * 1000 as stored, as the decimal the report gives: 0,794.
std::string tableValue(double phiTimes1000, std::string_view separator)
{
    return formatFixed(phiTimes1000 / 1000, 3, separator);
}

// "= 0,80498 ≈ 0,805", or "= 0,805" where the interpolated value is the shown one.
void writeRounding(Line &line, double phiTimes1000, double shown)
{
    // The texts are compared and not the numbers, so "≈" appears exactly where a reader would see
    // two different values.
    const std::string before = intermediateText(phiTimes1000 / 1000, line.separator());
    const std::string after = formatFixed(shown, 3, line.separator());
    line << " = " << before;
    if (before != after)
        line << " ≈ " << after;
}

// "λx = 100·lef,x/ix = 100·5,52/8,84 = 62,44"
void writeSlenderness(Line &line, const MemberAxis &axis, std::string_view letter)
{
    // The length and the radius are written as typed and only the quotient is rounded, so the
    // reader can repeat the division.
    line << Symbol {subscripted("λ", letter)} << " = 100·"
         << Symbol {subscripted("l", "ef," + std::string(letter))} << "/"
         << Symbol {subscripted("i", letter)} << " = 100·" << axis.length << "/" << axis.radius
         << " = " << slendernessText(axis.slenderness, line.separator());
}

// One axis by SP 16: its slenderness, its conditional slenderness, and phi of table D.1.
void writeSp16Axis(Line &line, const MemberCheck &check, std::size_t index)
{
    const MemberAxis &axis = check.axes[index];
    const std::string_view letter = axisLetters[index];
    const std::string_view separator = line.separator();
    const InterpolationSteps &steps = axis.steps;
    writeSlenderness(line, axis, letter);
    const std::string phiSymbol = subscripted("φ", letter);
    line << "; " << Symbol {subscripted("λ\u0304", letter)} << " = "
         << slendernessText(axis.slenderness, separator) << "·√(" << check.ry << "/"
         << steelElasticModulusMpa << ") = " << axisConditionalSlendernessText(axis, separator);
    // Returns before `steps` and `phi` are used: checkBySp16 does not fill them for an axis below
    // the table.
    if (axis.belowTable) {
        line << " < " << tableD1SlendernessRange.low << ": ось " << letter << " не определяет φ";
        return;
    }
    line << "; " << Symbol {phiSymbol} << " по табл. Д.1, тип "
         << sectionTypeLetters[static_cast<std::size_t>(axis.type)];
    // On a node nothing was interpolated, and the node reached is the one in firstNodeHi.
    if (steps.kind == InterpolationSteps::Case::OnNodes) {
        line << ", узел λ\u0304 = " << steps.firstNodeHi << ": " << Symbol {phiSymbol} << " = "
             << formatFixed(axis.phi, 3, separator);
        return;
    }
    // Table D.1 is interpolated along the slenderness only, the type picking the curve, so the two
    // values are those with second index 0.
    line << ", интерполяция между λ\u0304 = " << steps.firstNodeLo << " и " << steps.firstNodeHi
         << ": " << tableValue(steps.values[0][0], separator) << " и "
         << tableValue(steps.values[1][0], separator) << ", " << Symbol {phiSymbol};
    writeRounding(line, steps.result, axis.phi);
}

// phi of table 72 at lambda and Ry as computed, with its nodes.
void writeTable72(Line &line, const MemberCheck &check, double lambda)
{
    // `lambda` has to be the greater slenderness, the one checkBySnip read the table at; the nodes
    // in check.steps belong to it.
    const std::string_view separator = line.separator();
    const InterpolationSteps &steps = check.steps;
    // The first index is the node of λ, the second that of Ry, with 0 for the lower node and 1 for
    // the upper.
    const double(&v)[2][2] = steps.values;
    const std::string lambdaText = slendernessText(lambda, separator);
    line << "; φ по табл. 72 при λ = " << lambdaText << " и " << Symbol {"R_y"} << " = " << check.ry
         << " " << mpaSymbol << ", без округления до целых: ";
    switch (steps.kind) {
    // Returns without the closing part: a value straight from the table has no rounding to show.
    case InterpolationSteps::Case::OnNodes:
        line << "узел таблицы, φ = " << formatFixed(check.phi, 3, separator);
        return;
    case InterpolationSteps::Case::AlongFirst:
        // Ry is on a node, held in secondNodeHi, so both values have second index 1 and only λ
        // varies.
        line << "интерполяция между λ = " << steps.firstNodeLo << " и " << steps.firstNodeHi
             << " при " << Symbol {"R_y"} << " = " << steps.secondNodeHi << " " << mpaSymbol << ": "
             << tableValue(v[0][1], separator) << " и " << tableValue(v[1][1], separator);
        break;
    case InterpolationSteps::Case::AlongSecond:
        // The reverse: λ is on the node in firstNodeHi, and the values of that row differ in Ry.
        line << "интерполяция между " << Symbol {"R_y"} << " = " << steps.secondNodeLo << " и "
             << steps.secondNodeHi << " " << mpaSymbol << " при λ = " << steps.firstNodeHi << ": "
             << tableValue(v[1][0], separator) << " и " << tableValue(v[1][1], separator);
        break;
    case InterpolationSteps::Case::Bilinear:
        // Written in the order of the calculation: the four nodes, then the two values at λ,
        // bilinearLo at the lower Ry and bilinearHi at the upper. The last step, between these two
        // along Ry, is the φ written after the switch.
        line << "двойная интерполяция между λ = " << steps.firstNodeLo << " и " << steps.firstNodeHi
             << ", " << Symbol {"R_y"} << " = " << steps.secondNodeLo << " и " << steps.secondNodeHi
             << " " << mpaSymbol << "; φ в узлах: " << tableValue(v[0][0], separator) << " и "
             << tableValue(v[1][0], separator) << " при " << Symbol {"R_y"} << " = "
             << steps.secondNodeLo << ", " << tableValue(v[0][1], separator) << " и "
             << tableValue(v[1][1], separator) << " при " << Symbol {"R_y"} << " = "
             << steps.secondNodeHi << "; при λ = " << lambdaText << ": "
             << intermediateText(steps.bilinearLo / 1000, separator) << " при " << Symbol {"R_y"}
             << " = " << steps.secondNodeLo << " и "
             << intermediateText(steps.bilinearHi / 1000, separator) << " при " << Symbol {"R_y"}
             << " = " << steps.secondNodeHi;
        break;
    }
    // Shared by the three interpolations, which leave the switch by break.
    line << ", φ";
    writeRounding(line, steps.result, check.phi);
}

// The governing axis: "φ = min(φx, φy) = φy = 0,746 (расчётная ось y)"; beside an axis that was
// not read, "φ = φy = 0,962".
void writeGoverning(Line &line, const MemberCheck &check, std::string_view quantity,
                    std::string_view rule)
{
    // Serves φ with "min" and λ with "max": the smallest coefficient and the greatest slenderness
    // both name the weaker axis. The value itself is left for the caller to append.
    const std::string_view letter = axisLetters[static_cast<std::size_t>(check.governing)];
    const std::string x = subscripted(quantity, "x");
    const std::string y = subscripted(quantity, "y");
    line << "; " << quantity << " = ";
    // belowTable is set by checkBySp16 alone, and for one axis at most in a finished check. A min
    // over two values would claim a coefficient that was not read.
    if (check.axes[0].belowTable || check.axes[1].belowTable) {
        line << Symbol {subscripted(quantity, letter)};
        return;
    }
    line << rule << "(" << Symbol {x} << ", " << Symbol {y} << ") = ";
    if (check.bothGovern)
        line << Symbol {x} << " = " << Symbol {y};
    else
        line << Symbol {subscripted(quantity, letter)};
}

} // namespace

// The line has one shape for each of the norms: SP 16 compares k with 1, SNiP a stress with the
// resistance and gives k after it. In both, the working follows the verdict inside one bracket,
// opened with the name of the norms and closed by the governing axis at the end.
std::string memberCheckLine(const MemberCheck &check, std::string_view decimalSeparator,
                            LineMarkup markup)
{
    Line line(decimalSeparator, markup);
    const Symbol ry {"R_y"};
    const Symbol gammaC {"γ_c"};
    // The three decimals lose nothing here, as check.phi was rounded to the shown coefficient
    // before k was calculated from it.
    const std::string phi = formatFixed(check.phi, 3, decimalSeparator);
    const std::string k = utilisationText(check.k, decimalSeparator);
    const std::string_view verdict = memberVerdict(check);
    const std::string_view letter = axisLetters[static_cast<std::size_t>(check.governing)];
    if (!check.mark.empty())
        line << check.mark << ": ";
    if (check.code == MemberCode::Sp16) {
        line << "N/(φ·A·" << ry << "·" << gammaC << ") = " << check.force << "·10/(" << phi << "·"
             << check.area << "·" << check.ry << "·" << check.workConditions << ") = " << k
             << (check.stable() ? " ≤ 1" : " > 1") << " — " << verdict << " ("
             << memberCodeName(check.code) << ", п. 7.1.3; ";
        writeSp16Axis(line, check, 0);
        line << "; ";
        writeSp16Axis(line, check, 1);
        writeGoverning(line, check, "φ", "min");
        line << " = " << phi;
    } else {
        // In MPa, from kN and cm²: 500 kN over 0.8·50 cm² is 125.
        const double sigma = 10 * check.force / (check.phi * check.area);
        // Ry gamma_c in the general form, so that the line's inequality is the verdict's: in six
        // digits an Ry typed in seven (245,1236) was written 245,124, below a stress above Ry.
        const std::string resistance =
            formatSignificant(check.ry * check.workConditions, 15, decimalSeparator);
        // Read back from the text, so that the stress is compared with the very number printed
        // beside it and not with the product's last binary digits.
        const double bound = parseGeneral(resistance, decimalSeparator).value_or(0.0);
        // sigma on the side of Ry gamma_c that the verdict says, in as many decimals as that takes.
        std::string stress;
        for (int d = 2; d <= 15 && stress.empty(); ++d) {
            // Accepts the first rounding that agrees with the verdict. Against 245·0.95 = 232.75,
            // a failing stress of 232.754 becomes 232.75 in two decimals, which is not above, so
            // the third is taken and "232,754 > 232,75" holds. A passing 232.746 may be written
            // 232,75, as "≤" allows equality.
            if ((roundedTo(sigma, d) > bound) != check.stable())
                stress = trimmedText(sigma, d, decimalSeparator);
        }
        // Fifteen decimals were not enough to part the stress from the bound.
        if (stress.empty())
            stress = formatShortest(sigma, decimalSeparator);
        // The same maximum as in checkBySnip, to which the nodes in check.steps belong.
        const double lambda = std::max(check.axes[0].slenderness, check.axes[1].slenderness);
        line << "N/(φ·A) = " << check.force << "·10/(" << phi << "·" << check.area
             << ") = " << stress << " " << mpaSymbol << (check.stable() ? " ≤ " : " > ") << ry
             << "·" << gammaC << " = " << check.ry << "·" << check.workConditions << " = "
             << resistance << " " << mpaSymbol << ", k = " << k << " — " << verdict << " ("
             << memberCodeName(check.code) << ", п. 5.3; ";
        writeSlenderness(line, check.axes[0], "x");
        line << "; ";
        writeSlenderness(line, check.axes[1], "y");
        writeGoverning(line, check, "λ", "max");
        line << " = " << slendernessText(lambda, decimalSeparator);
        writeTable72(line, check, lambda);
    }
    // Both endings close the bracket opened before the name of the norms.
    if (check.bothGovern)
        line << ", обе оси равнозначны)";
    else
        line << ", расчётная ось " << letter << ")";
    return line.take();
}

namespace {

// The cell of a member check's row: its table cell names the check, its norms and its result's
// quantity; the input cells hold the governing slenderness (lambda-bar by SP 16, lambda by SNiP)
// and Ry in MPa, the result k as shown, and the line is the check's.
JournalCell memberJournalCell(const MemberCheck &check, JournalColumn column,
                              const JournalFormat &format)
{
    const std::string_view decimalSeparator = format.decimalSeparator;
    const MemberAxis &governing = check.axes[static_cast<std::size_t>(check.governing)];
    const bool sp16 = check.code == MemberCode::Sp16;
    // The number must be the quantity whose text slendernessOutput picks below: the cell is made
    // from the two together.
    const double slenderness = sp16 ? governing.conditionalSlenderness : governing.slenderness;
    const MemberOutput slendernessOutput = sp16
        ? (check.governing == 0 ? MemberOutput::ConditionalSlendernessX
                                : MemberOutput::ConditionalSlendernessY)
        : (check.governing == 0 ? MemberOutput::SlendernessX : MemberOutput::SlendernessY);
    switch (column) {
    // Leaves the switch for the empty cell at the end.
    case JournalColumn::DateTime:
    case JournalColumn::Member:
        break; // the row's own
    case JournalColumn::Table: {
        std::string text = "проверка ";
        text += memberCodeName(check.code);
        text += ", результат k";
        return {text, std::nullopt};
    }
    case JournalColumn::First:
        // Gets the text as shown and the value in full, so the rounding in the text does not reach
        // the number.
        return journalNumber(memberOutputText(check, slendernessOutput, decimalSeparator),
                             slenderness, decimalSeparator);
    case JournalColumn::Second:
        return journalNumber(formatGeneral(check.ry, decimalSeparator), check.ry, decimalSeparator);
    case JournalColumn::Units:
        return {std::string(mpaSymbol), std::nullopt};
    case JournalColumn::Result:
        return journalNumber(memberOutputText(check, MemberOutput::K, decimalSeparator), check.k,
                             decimalSeparator);
    case JournalColumn::Line: {
        // The mark stands in the row's own «Элемент», which the user may edit there; a copy of
        // it in the line would go stale.
        MemberCheck unmarked = check;
        // Works on a copy, since the check is shared by all the cells of the row; an empty mark
        // makes memberCheckLine leave out the prefix with its colon.
        unmarked.mark.clear();
        return {memberCheckLine(unmarked, decimalSeparator), std::nullopt};
    }
    }
    return {};
}

} // namespace

CalculationCells memberJournalCells(const MemberCheck &check)
{
    // The check is captured by value, so the function can be kept and called after the caller's
    // check is gone.
    return [check](JournalColumn column, const JournalFormat &format) {
        return memberJournalCell(check, column, format);
    };
}

} // namespace vornel
