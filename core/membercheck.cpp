// SPDX-License-Identifier: MIT
#include "core/membercheck.h"

#include "core/linewriter.h"
#include "core/numberformat.h"
#include "core/tables.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vornel {

namespace {

constexpr std::array<MemberNumberDescription, 8> numberDescriptions {{
    {MemberField::Force, "N, кН", "Усилие N, кН"},
    {MemberField::Area, "A, см²", "Площадь сечения A, см²"},
    {MemberField::LengthX, "lef,x, м", "Расчётная длина lef,x, м"},
    {MemberField::LengthY, "lef,y, м", "Расчётная длина lef,y, м"},
    {MemberField::RadiusX, "ix, см", "Радиус инерции ix, см"},
    {MemberField::RadiusY, "iy, см", "Радиус инерции iy, см"},
    {MemberField::Ry, "Ry, МПа", "Расчётное сопротивление Ry, МПа"},
    {MemberField::WorkConditions, "γc", "Коэффициент условий работы γc"},
}};

// The place of a number field in MemberInputs::numbers; the fields follow each other in tab order.
std::size_t numberIndex(MemberField field)
{
    return static_cast<std::size_t>(field) - static_cast<std::size_t>(MemberField::Force);
}

constexpr std::string_view sectionTypeLetters[] = {"a", "b", "c"};
constexpr std::string_view axisLetters[] = {"x", "y"};

} // namespace

std::string cleanMark(std::string_view mark)
{
    std::string text;
    for (const char c : mark)
        text.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c);
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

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
    const double scale = powerOfTen(decimals);
    return roundHalfEven(value * scale) / scale;
}

} // namespace

std::string fixedText(double value, int decimals, std::string_view separator)
{
    const double scale = powerOfTen(decimals);
    const double scaled = roundHalfEven(value * scale);
    if (!(scaled >= 0 && scaled < 1e15))
        return formatGeneral(value, separator);
    const auto whole = static_cast<long long>(scaled);
    const auto unit = static_cast<long long>(scale);
    std::string text = std::to_string(whole / unit);
    if (decimals > 0) {
        const std::string fraction = std::to_string(whole % unit);
        text.append(separator);
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text.append(fraction);
    }
    return text;
}

std::string trimmedText(double value, int decimals, std::string_view separator)
{
    return formatGeneral(roundedTo(value, decimals), separator);
}

namespace {

// The shortest text that reads back as `value` exactly.
std::string shortestText(double value, std::string_view separator)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text;
    for (const char *c = buffer; error == std::errc() && c != end; ++c) {
        if (*c == '.')
            text.append(separator);
        else
            text.push_back(*c);
    }
    return text;
}

} // namespace

std::string textOnSide(double value, int decimals, double bound, bool fixed,
                       std::string_view separator)
{
    const bool above = value > bound;
    for (int d = decimals; d <= 15; ++d) {
        if ((roundedTo(value, d) > bound) == above)
            return fixed ? fixedText(value, d, separator) : trimmedText(value, d, separator);
    }
    return shortestText(value, separator);
}

std::string textBelow(double value, int decimals, double bound, std::string_view separator)
{
    for (int d = decimals; d <= 15; ++d) {
        if (roundedTo(value, d) < bound)
            return trimmedText(value, d, separator);
    }
    return shortestText(value, separator);
}

namespace {

// An intermediate coefficient: at least three decimals, at most six significant digits.
std::string intermediateText(double value, std::string_view separator)
{
    std::string text = formatSignificant(value, 6, separator);
    const auto at = text.find(separator);
    std::size_t decimals = at == std::string::npos ? 0 : text.size() - at - separator.size();
    if (at == std::string::npos)
        text.append(separator);
    for (; decimals < 3; ++decimals)
        text.push_back('0');
    return text;
}

MemberRefusal refusal(MemberField field, MemberRefusalReason reason, MemberCode code)
{
    MemberRefusal r;
    r.field = field;
    r.reason = reason;
    r.code = code;
    return r;
}

MemberRefusal outOfTable(MemberField field, MemberCode code, std::string_view symbol, double value,
                         InputRange range)
{
    MemberRefusal r = refusal(field, MemberRefusalReason::OutOfTable, code);
    r.symbol = symbol;
    r.value = value;
    // Out of the range and not below it (an infinite value included): above.
    r.above = value >= range.low;
    r.bound = r.above ? range.high : range.low;
    return r;
}

} // namespace

std::string_view memberFieldControl(MemberField field)
{
    // In tab order, as MemberField lists the fields.
    constexpr std::string_view controls[] = {"Combo1", "Text1", "Text2",  "Text3",
                                             "Text4",  "Text5", "Text6",  "Text7",
                                             "Text8",  "Text9", "Combo2", "Combo3"};
    return controls[static_cast<std::size_t>(field)];
}

const std::array<MemberNumberDescription, 8> &memberNumbers()
{
    return numberDescriptions;
}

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
    return code == MemberCode::Sp16 ? "СП 16.13330.2011" : "СНиП II-23-81*";
}

MemberResult checkMember(const MemberInputs &inputs)
{
    const MemberCode code = inputs.code;
    for (const MemberField field : memberNumberFields) {
        const std::optional<double> value = inputs.number(field);
        if (!value)
            return refusal(field, MemberRefusalReason::NotANumber, code);
        if (!(std::isfinite(*value) && *value > 0))
            return refusal(field, MemberRefusalReason::NotPositive, code);
        // Below the smallest number of full precision (1e-320): no member's, and k would lose
        // its digits.
        if (!std::isnormal(*value))
            return refusal(field, MemberRefusalReason::OutOfScale, code);
    }
    MemberCheck check;
    check.code = code;
    check.mark = cleanMark(inputs.mark);
    check.force = *inputs.number(MemberField::Force);
    check.area = *inputs.number(MemberField::Area);
    check.ry = *inputs.number(MemberField::Ry);
    check.workConditions = *inputs.number(MemberField::WorkConditions);
    if (!workConditionsRange.contains(check.workConditions))
        return refusal(MemberField::WorkConditions, MemberRefusalReason::OutOfRange, code);
    constexpr MemberField typeFields[] = {MemberField::TypeX, MemberField::TypeY};
    if (code == MemberCode::Sp16) {
        for (std::size_t axis = 0; axis < 2; ++axis) {
            if (inputs.types[axis] < 0 || inputs.types[axis] > 2)
                return refusal(typeFields[axis], MemberRefusalReason::NoType, code);
        }
    } else if (!resistanceRangeMpa.contains(check.ry)) {
        return outOfTable(MemberField::Ry, code, "Ry", check.ry, resistanceRangeMpa);
    }

    constexpr MemberField lengthFields[] = {MemberField::LengthX, MemberField::LengthY};
    constexpr MemberField radiusFields[] = {MemberField::RadiusX, MemberField::RadiusY};
    for (std::size_t axis = 0; axis < 2; ++axis) {
        MemberAxis &a = check.axes[axis];
        a.length = *inputs.number(lengthFields[axis]);
        a.radius = *inputs.number(radiusFields[axis]);
        a.slenderness = 100 * a.length / a.radius;
    }

    if (code == MemberCode::Sp16) {
        constexpr std::string_view symbols[] = {"λ\u0304x", "λ\u0304y"};
        const double root = std::sqrt(check.ry / steelElasticModulusMpa);
        for (std::size_t axis = 0; axis < 2; ++axis) {
            MemberAxis &a = check.axes[axis];
            a.conditionalSlenderness = a.slenderness * root;
            a.type = inputs.types[axis];
            const std::optional<InterpolationSteps> steps =
                TableD1Grid.interpolateSteps(a.conditionalSlenderness, a.type);
            if (!steps)
                return outOfTable(lengthFields[axis], code, symbols[axis], a.conditionalSlenderness,
                                  tableD1SlendernessRange);
            a.steps = *steps;
            a.phi = shownCoefficientValue(steps->result);
        }
        const double phiX = check.axes[0].steps.result;
        const double phiY = check.axes[1].steps.result;
        check.governing = phiY < phiX ? 1 : 0;
        check.bothGovern = phiX == phiY;
        check.phi = check.axes[static_cast<std::size_t>(check.governing)].phi;
    } else {
        const double lambdaX = check.axes[0].slenderness;
        const double lambdaY = check.axes[1].slenderness;
        check.governing = lambdaY > lambdaX ? 1 : 0;
        check.bothGovern = lambdaX == lambdaY;
        const double lambda = std::max(lambdaX, lambdaY);
        const std::optional<InterpolationSteps> steps =
            Table72Grid::mpa.interpolateSteps(lambda, check.ry);
        if (!steps)
            return outOfTable(lengthFields[static_cast<std::size_t>(check.governing)], code, "λ",
                              lambda, slendernessRange);
        check.steps = *steps;
        check.phi = shownCoefficientValue(steps->result);
    }
    check.k = settledUtilisation(10 * check.force /
                                 (check.phi * check.area * check.ry * check.workConditions));
    // A k of no magnitude a number can hold (beyond the largest, or below the smallest of full
    // precision) comes from a force or an area no member has, and would be shown as 0 or not at
    // all.
    if (!std::isnormal(check.k))
        return refusal(MemberField::Force, MemberRefusalReason::OutOfScale, code);
    return check;
}

std::string memberRefusalText(const MemberRefusal &refusal, std::string_view decimalSeparator)
{
    const std::string separator(decimalSeparator);
    const auto nameOf = [](MemberField field) {
        for (const MemberNumberDescription &each : numberDescriptions) {
            if (each.field == field)
                return each.name;
        }
        return std::string_view {};
    };
    std::string text;
    switch (refusal.reason) {
    case MemberRefusalReason::NotANumber:
        text.append(nameOf(refusal.field));
        text.append(": введите положительное число, например 2");
        text.append(separator);
        text.append("5; десятичный разделитель — «");
        text.append(separator);
        text.append("»");
        return text;
    case MemberRefusalReason::NotPositive:
        text.append(nameOf(refusal.field));
        text.append(": значение должно быть положительным числом");
        return text;
    case MemberRefusalReason::OutOfRange:
        text.append("Значение коэффициента условий работы γc находится в пределах от ");
        text.append(formatGeneral(workConditionsRange.low, decimalSeparator));
        text.append(" до ");
        text.append(formatGeneral(workConditionsRange.high, decimalSeparator));
        return text;
    case MemberRefusalReason::NoType:
        text.append("Выберите тип сечения для оси ");
        text.append(refusal.field == MemberField::TypeX ? "x" : "y");
        text.append(": a, b или c (таблица 7 СП 16.13330.2011)");
        return text;
    case MemberRefusalReason::OutOfScale:
        text.append(nameOf(refusal.field));
        text.append(": значение вне пределов, при которых вычисляется коэффициент использования k");
        return text;
    case MemberRefusalReason::OutOfTable:
        break;
    }
    const bool ry = refusal.symbol == "Ry";
    const bool sp16 = refusal.code == MemberCode::Sp16;
    text.append(ry ? "Расчётное сопротивление " : sp16 ? "Условная гибкость " : "Гибкость ");
    text.append(refusal.symbol);
    if (std::isfinite(refusal.value)) {
        // lambda-bar in three decimals, lambda in two, Ry as typed; never rounded onto the bound.
        const int decimals = sp16 ? 3 : 2;
        text.append(" = ");
        if (ry) {
            text.append(formatGeneral(refusal.value, decimalSeparator));
            text.append(" МПа");
        } else if (refusal.above)
            text.append(
                textOnSide(refusal.value, decimals, refusal.bound, false, decimalSeparator));
        else
            text.append(textBelow(refusal.value, decimals, refusal.bound, decimalSeparator));
    }
    text.append(refusal.above ? " больше " : " меньше ");
    text.append(formatGeneral(refusal.bound, decimalSeparator));
    if (ry)
        text.append(" МПа");
    text.append(sp16     ? ": таблица Д.1 её не содержит"
                    : ry ? ": таблица 72 его не содержит"
                         : ": таблица 72 её не содержит");
    return text;
}

double settledUtilisation(double k)
{
    // The numbers as typed may give exactly 1 (2039,96016 kN on 0,805 · 100,56 cm² · 240 MPa ·
    // 1,05), while their doubles and the five operations on them land a unit of the last place or
    // two above it. Their error is below 11 half units of the last place; the band is 16 units.
    if (std::fabs(k - 1) <= 16 * std::numeric_limits<double>::epsilon())
        return 1;
    return k;
}

std::string utilisationText(double k, std::string_view decimalSeparator)
{
    return textOnSide(k, 3, 1.0, true, decimalSeparator);
}

std::string_view stabilityVerdict(double k)
{
    return k <= 1 ? "устойчивость обеспечена" : "устойчивость не обеспечена";
}

std::string_view memberVerdict(const MemberCheck &check)
{
    return stabilityVerdict(check.k);
}

namespace {

std::string slendernessText(double lambda, std::string_view separator)
{
    return trimmedText(lambda, 2, separator);
}

std::string conditionalSlendernessText(double lambdaBar, std::string_view separator)
{
    return trimmedText(lambdaBar, 3, separator);
}

std::string kText(const MemberCheck &check, std::string_view separator)
{
    return utilisationText(check.k, separator);
}

} // namespace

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
        if (check.code != MemberCode::Sp16)
            return {};
        return conditionalSlendernessText(
            check.axes[output == MemberOutput::ConditionalSlendernessX ? 0 : 1]
                .conditionalSlenderness,
            decimalSeparator);
    case MemberOutput::Phi:
        return fixedText(check.phi, 3, decimalSeparator);
    case MemberOutput::K:
        return kText(check, decimalSeparator);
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
    std::string text(base);
    text.push_back('_');
    text.append(subscript);
    return text;
}

// A table value, phi * 1000 as stored, as the decimal the report gives: 0,794.
std::string tableValue(double phiTimes1000, std::string_view separator)
{
    return fixedText(phiTimes1000 / 1000, 3, separator);
}

// "= 0,80498 ≈ 0,805", or "= 0,805" where the interpolated value is the shown one.
void writeRounding(Line &line, double phiTimes1000, double shown)
{
    const std::string before = intermediateText(phiTimes1000 / 1000, line.separator());
    const std::string after = fixedText(shown, 3, line.separator());
    line << " = " << before;
    if (before != after)
        line << " ≈ " << after;
}

// "λx = 100·lef,x/ix = 100·5,52/8,84 = 62,44"
void writeSlenderness(Line &line, const MemberAxis &axis, std::string_view letter)
{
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
         << steelElasticModulusMpa
         << ") = " << conditionalSlendernessText(axis.conditionalSlenderness, separator) << "; "
         << Symbol {phiSymbol} << " по табл. Д.1, тип "
         << sectionTypeLetters[static_cast<std::size_t>(axis.type)];
    if (steps.kind == InterpolationSteps::Case::OnNodes) {
        line << ", узел λ\u0304 = " << steps.firstNodeHi << ": " << Symbol {phiSymbol} << " = "
             << fixedText(axis.phi, 3, separator);
        return;
    }
    line << ", интерполяция между λ\u0304 = " << steps.firstNodeLo << " и " << steps.firstNodeHi
         << ": " << tableValue(steps.values[0][0], separator) << " и "
         << tableValue(steps.values[1][0], separator) << ", " << Symbol {phiSymbol};
    writeRounding(line, steps.result, axis.phi);
}

// phi of table 72 at lambda and Ry as computed, with its nodes.
void writeTable72(Line &line, const MemberCheck &check, double lambda)
{
    const std::string_view separator = line.separator();
    const InterpolationSteps &steps = check.steps;
    const double(&v)[2][2] = steps.values;
    const std::string lambdaText = slendernessText(lambda, separator);
    line << "; φ по табл. 72 при λ = " << lambdaText << " и " << Symbol {"R_y"} << " = " << check.ry
         << " МПа, без округления до целых: ";
    switch (steps.kind) {
    case InterpolationSteps::Case::OnNodes:
        line << "узел таблицы, φ = " << fixedText(check.phi, 3, separator);
        return;
    case InterpolationSteps::Case::AlongFirst:
        line << "интерполяция между λ = " << steps.firstNodeLo << " и " << steps.firstNodeHi
             << " при " << Symbol {"R_y"} << " = " << steps.secondNodeHi
             << " МПа: " << tableValue(v[0][1], separator) << " и "
             << tableValue(v[1][1], separator);
        break;
    case InterpolationSteps::Case::AlongSecond:
        line << "интерполяция между " << Symbol {"R_y"} << " = " << steps.secondNodeLo << " и "
             << steps.secondNodeHi << " МПа при λ = " << steps.firstNodeHi << ": "
             << tableValue(v[1][0], separator) << " и " << tableValue(v[1][1], separator);
        break;
    case InterpolationSteps::Case::Bilinear:
        line << "двойная интерполяция между λ = " << steps.firstNodeLo << " и " << steps.firstNodeHi
             << ", " << Symbol {"R_y"} << " = " << steps.secondNodeLo << " и " << steps.secondNodeHi
             << " МПа; φ в узлах: " << tableValue(v[0][0], separator) << " и "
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
    line << ", φ";
    writeRounding(line, steps.result, check.phi);
}

// The governing axis: "φ = min(φx, φy) = φy = 0,746 (расчётная ось y)".
void writeGoverning(Line &line, const MemberCheck &check, std::string_view quantity,
                    std::string_view rule)
{
    const std::string_view letter = axisLetters[static_cast<std::size_t>(check.governing)];
    const std::string x = subscripted(quantity, "x");
    const std::string y = subscripted(quantity, "y");
    line << "; " << quantity << " = " << rule << "(" << Symbol {x} << ", " << Symbol {y} << ") = ";
    if (check.bothGovern)
        line << Symbol {x} << " = " << Symbol {y};
    else
        line << Symbol {subscripted(quantity, letter)};
}

} // namespace

std::string memberCheckLine(const MemberCheck &check, std::string_view decimalSeparator,
                            LineMarkup markup)
{
    Line line(decimalSeparator, markup);
    const Symbol ry {"R_y"};
    const Symbol gammaC {"γ_c"};
    const std::string phi = fixedText(check.phi, 3, decimalSeparator);
    const std::string k = kText(check, decimalSeparator);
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
        const double sigma = 10 * check.force / (check.phi * check.area);
        // Ry gamma_c in the general form, so that the line's inequality is the verdict's: in six
        // digits an Ry typed in seven (245,1236) was written 245,124, below a stress above Ry.
        const std::string resistance =
            formatSignificant(check.ry * check.workConditions, 15, decimalSeparator);
        const double bound = parseGeneral(resistance, decimalSeparator).value_or(0.0);
        // sigma on the side of Ry gamma_c that the verdict says, in as many decimals as that takes.
        std::string stress;
        for (int d = 2; d <= 15 && stress.empty(); ++d) {
            if ((roundedTo(sigma, d) > bound) != check.stable())
                stress = trimmedText(sigma, d, decimalSeparator);
        }
        if (stress.empty())
            stress = shortestText(sigma, decimalSeparator);
        const double lambda = std::max(check.axes[0].slenderness, check.axes[1].slenderness);
        line << "N/(φ·A) = " << check.force << "·10/(" << phi << "·" << check.area
             << ") = " << stress << " МПа" << (check.stable() ? " ≤ " : " > ") << ry << "·"
             << gammaC << " = " << check.ry << "·" << check.workConditions << " = " << resistance
             << " МПа, k = " << k << " — " << verdict << " (" << memberCodeName(check.code)
             << ", п. 5.3; ";
        writeSlenderness(line, check.axes[0], "x");
        line << "; ";
        writeSlenderness(line, check.axes[1], "y");
        writeGoverning(line, check, "λ", "max");
        line << " = " << slendernessText(lambda, decimalSeparator);
        writeTable72(line, check, lambda);
    }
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
    const double slenderness = sp16 ? governing.conditionalSlenderness : governing.slenderness;
    const MemberOutput slendernessOutput = sp16
        ? (check.governing == 0 ? MemberOutput::ConditionalSlendernessX
                                : MemberOutput::ConditionalSlendernessY)
        : (check.governing == 0 ? MemberOutput::SlendernessX : MemberOutput::SlendernessY);
    switch (column) {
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
        return {memberOutputText(check, slendernessOutput, decimalSeparator), slenderness,
                CellKind::Number};
    case JournalColumn::Second:
        return {formatGeneral(check.ry, decimalSeparator), check.ry, CellKind::Number};
    case JournalColumn::Units:
        return {std::string(unitsSymbol(UnitsCode::Mpa)), std::nullopt};
    case JournalColumn::Result: {
        const std::string k = memberOutputText(check, MemberOutput::K, decimalSeparator);
        return {k, parseGeneral(k, decimalSeparator), CellKind::Number};
    }
    case JournalColumn::Line:
        return {memberCheckLine(check, decimalSeparator), std::nullopt};
    }
    return {};
}

} // namespace

CalculationCells memberJournalCells(const MemberCheck &check)
{
    return [check](JournalColumn column, const JournalFormat &format) {
        return memberJournalCell(check, column, format);
    };
}

} // namespace vornel
