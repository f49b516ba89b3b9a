// SPDX-License-Identifier: MIT
#include "core/eccentriccheck.h"

#include "core/numberformat.h"
#include "core/tables.h"

#include <cmath>

namespace vornel {

namespace {

// The place of a number field in eccentricCheckInputs and EccentricInputs::numbers; the fields
// follow each other in tab order.
std::size_t numberIndex(EccentricField field)
{
    // Relies on the number fields following Force in EccentricField without gaps, in the order of
    // eccentricCheckInputs; an enumerator put among them shifts the index of those after it. A
    // field that comes before Force wraps round to a huge unsigned index, which the callers' at()
    // turns into an exception instead of a read out of bounds.
    return static_cast<std::size_t>(field) - static_cast<std::size_t>(EccentricField::Force);
}

const EccentricInput &inputOf(EccentricField field)
{
    return eccentricCheckInputs.at(numberIndex(field));
}

EccentricRefusal refusal(EccentricField field, EccentricRefusalReason reason, MemberCode code,
                         double value)
{
    EccentricRefusal r;
    r.field = field;
    r.reason = reason;
    r.code = code;
    r.value = value;
    return r;
}

// The refusal of a number as typed, if any: its sign, its scale, its range.
std::optional<EccentricRefusalReason> numberFault(const EccentricInput &input, double value)
{
    // NaN compares false with every number, so the sign test below could not judge it; it is
    // settled first, as a matter of scale.
    if (std::isnan(value))
        return EccentricRefusalReason::OutOfScale;
    // Zero passes for an input that may be zero and is refused as NotPositive for the others.
    // Minus infinity is caught here too, so it is reported by its sign and not by its scale.
    if (input.sign == InputSign::NotNegative ? value < 0 : value <= 0)
        return input.sign == InputSign::NotNegative ? EccentricRefusalReason::Negative
                                                    : EccentricRefusalReason::NotPositive;
    // Not finite, or below the smallest number of full precision (1e-308): no member's, and k
    // would lose its digits. A moment of zero is the one zero taken.
    if (!std::isfinite(value) || (value != 0 && !std::isnormal(value)))
        return EccentricRefusalReason::OutOfScale;
    // The range comes last so that the more telling reason wins: for a positive input with a range
    // of 200 to 800, a typed 0 is NotPositive and 100 is OutOfRange. An input without a range
    // accepts what is left.
    if (input.range && !input.range->contains(value))
        return EccentricRefusalReason::OutOfRange;
    return std::nullopt;
}

// The table the norms read phi_e from, as a line names it: «табл. Д.3 СП 16.13330.2011» or
// «табл. 74 СНиП II-23-81*», the one grid.
std::string tableName(MemberCode code)
{
    // Both codes are looked up on the grid of Table74, so the code changes the name printed and
    // not the value found. The reprint already holds the whole name, while the other name is put
    // together from number and source.
    const TableDescription &table = describe(Table::Table74);
    if (code == MemberCode::Sp16)
        return std::string(table.reprint);
    std::string text = "табл. ";
    text.append(table.number);
    text.push_back(' ');
    text.append(table.source);
    return text;
}

// A refusal at an edge of the table: the quantity computed, the edges it passed, and what the
// warning says after them, the table's name first where it names it.
struct TableEdge
{
    EccentricRefusalReason reason;
    std::string_view quantity;
    InputRange range;
    bool namesTable;
    std::string_view after;
};
// The slenderness entry serves both ends of its range, since its closing words fit either. The
// eccentricity needs two entries because its low end carries advice instead of naming the table.
// eccentricRefusalText finds an entry by its reason, so a reason may stand here once.
constexpr TableEdge tableEdges[] = {
    {EccentricRefusalReason::SlendernessOutOfTable, "Условная гибкость λ\u0304",
     conditionalSlendernessRange, true, "её не содержит"},
    {EccentricRefusalReason::EccentricityBelowTable, "Приведённый относительный эксцентриситет mef",
     eccentricityRange, false,
     "при таком эксцентриситете проверьте стержень как центрально-сжатый — кнопка «Проверка» "
     "главного окна"},
    {EccentricRefusalReason::EccentricityAboveTable, "Приведённый относительный эксцентриситет mef",
     eccentricityRange, true, "его не содержит"},
};

} // namespace

std::string_view eccentricFieldControl(EccentricField field)
{
    // The code and the mark have no entry in eccentricCheckInputs, so they must be answered before
    // inputOf is reached.
    if (field == EccentricField::Code)
        return eccentricCodeControl;
    if (field == EccentricField::Mark)
        return eccentricMarkControl;
    return inputOf(field).control;
}

std::optional<double> EccentricInputs::number(EccentricField field) const
{
    return numbers.at(numberIndex(field));
}

void EccentricInputs::setNumber(EccentricField field, std::optional<double> value)
{
    // An empty optional stands for a field with no number in it; checkEccentric refuses it as
    // NotANumber.
    numbers.at(numberIndex(field)) = value;
}

// Works in the order of the printed line: inputs, slenderness, eccentricities, table, k. The first
// failure ends the check, so the user is told of one field at a time, the earliest in
// eccentricCheckInputs. A result is either a complete EccentricCheck or a refusal, not a
// half-filled check.
EccentricResult checkEccentric(const EccentricInputs &inputs)
{
    const MemberCode code = inputs.code;
    for (const EccentricInput &input : eccentricCheckInputs) {
        const std::optional<double> value = inputs.number(input.field);
        // The 0 only fills the place of a value: the text for NotANumber does not print it.
        if (!value)
            return refusal(input.field, EccentricRefusalReason::NotANumber, code, 0);
        if (const auto fault = numberFault(input, *value))
            return refusal(input.field, *fault, code, *value);
    }
    EccentricCheck check;
    check.code = code;
    check.mark = cleanMark(inputs.mark);
    // The dereferences from here on lean on the loop above, which has refused empty fields. A new
    // number read here needs its entry in eccentricCheckInputs, or nothing has tested it.
    check.force = *inputs.number(EccentricField::Force);
    check.moment = *inputs.number(EccentricField::Moment);
    check.area = *inputs.number(EccentricField::Area);
    check.modulus = *inputs.number(EccentricField::Modulus);
    check.length = *inputs.number(EccentricField::Length);
    check.radius = *inputs.number(EccentricField::Radius);
    check.ry = *inputs.number(EccentricField::Ry);
    check.workConditions = *inputs.number(EccentricField::WorkConditions);
    check.eta = *inputs.number(EccentricField::Eta);

    // 100 turns the length from metres into the centimetres of the radius: 6 m and 7.5 cm give 100
    // · 6 / 7.5 = 80.
    check.slenderness = 100 * check.length / check.radius;
    check.conditionalSlenderness = check.slenderness * std::sqrt(check.ry / steelElasticModulusMpa);
    // The radius and Ry also enter this value, but a refusal names one field, and the length is
    // the one chosen.
    if (!conditionalSlendernessRange.contains(check.conditionalSlenderness))
        return refusal(EccentricField::Length, EccentricRefusalReason::SlendernessOutOfTable, code,
                       check.conditionalSlenderness);
    // 100 gives the eccentricity in centimetres. With M = 50, N = 500, A = 100, W = 1000 and eta =
    // 1.4, e is 10 cm, m is 10 · 100 / 1000 = 1 and the reduced eccentricity is 1.4.
    check.eccentricity = 100 * check.moment / check.force;
    check.relativeEccentricity = check.eccentricity * check.area / check.modulus;
    check.reducedEccentricity = check.eta * check.relativeEccentricity;
    const double mef = check.reducedEccentricity;
    if (mef < eccentricityRange.low)
        return refusal(EccentricField::Moment, EccentricRefusalReason::EccentricityBelowTable, code,
                       mef);
    // Above the table, or no number at all (an infinite e times a zero never arises: A > 0).
    if (!(mef <= eccentricityRange.high))
        return refusal(EccentricField::Moment, EccentricRefusalReason::EccentricityAboveTable, code,
                       mef);

    // Both in the table: the lookup cannot fail.
    const std::optional<InterpolationSteps> steps =
        Table74Grid.interpolateSteps(check.conditionalSlenderness, mef);
    // A reference into the result: what is set here is what writeInterpolation later tells in the
    // line.
    Derivation &lookup = check.lookup;
    lookup.table = Table::Table74;
    // Typed and used are the same number because both inputs are computed here and go to the grid
    // in full double precision, without the conversion that derive makes for typed inputs.
    lookup.first = {check.conditionalSlenderness, check.conditionalSlenderness};
    lookup.second = {mef, mef};
    // Empty steps keep the next lines computable if the lookup gave nothing; the test after k then
    // refuses the check, so they do not reach a caller.
    lookup.steps = steps.value_or(InterpolationSteps {});
    lookup.shown = shownCoefficientValue(lookup.steps.result);
    // 10 reconciles kN with cm² times MPa: 1 kN is 1000 N and 1 cm² · MPa is 100 N. With N = 500,
    // phi = 0.5, A = 100, Ry = 250 and a work factor of 1, the quotient is 5000 / 12500 = 0.4.
    check.k = settledUtilisation(10 * check.force /
                                 (check.phi() * check.area * check.ry * check.workConditions));
    // A k of no magnitude a number can hold comes from a force or an area no member has.
    if (!steps || !std::isnormal(check.k))
        return refusal(EccentricField::Force, EccentricRefusalReason::OutOfScale, code,
                       check.force);
    return check;
}

// Refusals of a computed quantity are worded from tableEdges and return from the loop. The rest
// concern a number field itself and are worded from its entry in eccentricCheckInputs.
std::string eccentricRefusalText(const EccentricRefusal &refusal, std::string_view decimalSeparator)
{
    using Reason = EccentricRefusalReason;
    const std::string_view separator = decimalSeparator;
    std::string text;
    for (const TableEdge &edge : tableEdges) {
        if (edge.reason != refusal.reason)
            continue;
        // The value as computed, in as many decimals as keep it beyond the edge.
        const bool above = !(refusal.value < edge.range.low);
        // The side is read from the value, not from the reason, which lets one entry serve both
        // ends. A NaN is not less than the low edge and so counts as above.
        const double bound = above ? edge.range.high : edge.range.low;
        text.append(edge.quantity);
        // An infinite or NaN quantity is left out, and the sentence still reads: the quantity,
        // «больше», the edge.
        if (std::isfinite(refusal.value)) {
            text.append(" = ");
            text.append(above ? textOnSide(refusal.value, 3, bound, false, separator)
                              : textBelow(refusal.value, 3, bound, separator));
        }
        text.append(above ? " больше " : " меньше ");
        text.append(formatGeneral(bound, separator));
        text.append(": ");
        // The table's name is the subject of the words that follow («её не содержит»); an entry
        // without it brings a sentence complete in itself.
        if (edge.namesTable) {
            text.append(tableName(refusal.code));
            text.push_back(' ');
        }
        text.append(edge.after);
        return text;
    }
    const EccentricInput &input = inputOf(refusal.field);
    text.append(input.name);
    // Must return before the value is written, since there is none: the text asks for a number,
    // gives an example and names the decimal separator, a wrong one being a likely cause.
    if (refusal.reason == Reason::NotANumber) {
        text.append(": введите ");
        text.append(input.sign == InputSign::NotNegative ? "число не меньше нуля"
                                                         : "положительное число");
        text.append(", например ");
        text.append(formatGeneral(input.example, separator));
        text.append("; десятичный разделитель — «");
        text.append(separator);
        text.append("»");
        return text;
    }
    // The value as typed; one that no text can show is named by what it is.
    text.append(" = ");
    // Infinity with a minus arrives here through the sign test of numberFault, plus infinity and
    // NaN through its scale tests. Fifteen significant digits are what a double carries
    // faithfully, so a typed 0.1 comes back as 0.1.
    if (std::isnan(refusal.value))
        text.append("не число");
    else if (std::isinf(refusal.value))
        text.append(refusal.value > 0 ? "бесконечность" : "минус бесконечность");
    else
        text.append(formatSignificant(refusal.value, 15, separator));
    switch (refusal.reason) {
    case Reason::NotPositive:
        text.append(": введите положительное число");
        break;
    // The wording speaks of the moment, so it holds as long as the moment is the one input with
    // InputSign::NotNegative.
    case Reason::Negative:
        text.append(": введите абсолютное значение момента, число не меньше нуля");
        break;
    // The range may be dereferenced because numberFault gives this reason only for an input that
    // has one.
    case Reason::OutOfRange: {
        const bool ry = refusal.field == EccentricField::Ry;
        text.append(": введите значение от ");
        text.append(formatGeneral(input.range->low, separator));
        text.append(" до ");
        text.append(formatGeneral(input.range->high, separator));
        if (ry) {
            text.append(" МПа");
            // A value of kgf/cm2, the Table 72 calculator's other units, typed as MPa.
            if (resistanceRangeKgf.contains(refusal.value))
                text.append("; Ry вводится в МПа, а не в кгс/см²");
        }
        break;
    }
    // Reached for OutOfScale: NotANumber and the table edges have returned above.
    default:
        text.append(": значение вне пределов, при которых вычисляется коэффициент использования k");
        break;
    }
    return text;
}

namespace {

// m and m_ef: three decimals, as a table's axis is read.
std::string threeDecimalsText(double value, std::string_view separator)
{
    return trimmedText(value, 3, separator);
}

} // namespace

// The line and the journal both take their texts from here, so a quantity reads the same in each.
// The verdict is worded from k itself and not from its rounded text.
std::string eccentricOutputText(const EccentricCheck &check, EccentricOutput output,
                                std::string_view decimalSeparator)
{
    switch (output) {
    case EccentricOutput::Slenderness:
        return slendernessText(check.slenderness, decimalSeparator);
    case EccentricOutput::ConditionalSlenderness:
        return conditionalSlendernessText(check.conditionalSlenderness, decimalSeparator);
    case EccentricOutput::Eccentricity:
        return trimmedText(check.eccentricity, 2, decimalSeparator);
    case EccentricOutput::RelativeEccentricity:
        return threeDecimalsText(check.relativeEccentricity, decimalSeparator);
    case EccentricOutput::ReducedEccentricity:
        return threeDecimalsText(check.reducedEccentricity, decimalSeparator);
    case EccentricOutput::Phi:
        return fixedText(check.phi(), 3, decimalSeparator);
    case EccentricOutput::K:
        return utilisationText(check.k, decimalSeparator);
    case EccentricOutput::Verdict:
        break;
    }
    return std::string(stabilityVerdict(check.k));
}

std::string eccentricCheckLine(const EccentricCheck &check, std::string_view decimalSeparator,
                               LineMarkup markup)
{
    LineWriter line(decimalSeparator, markup);
    // The numbers printed as factors below are these rounded texts, while the results were
    // computed from the unrounded members: e = 3.333… is printed with two decimals, but m was
    // found from the full value.
    const auto shown = [&check, decimalSeparator](EccentricOutput output) {
        return eccentricOutputText(check, output, decimalSeparator);
    };
    const Symbol phi {"φ_e"};
    const Symbol mef {"m_ef"};
    const Symbol modulus {"W_c"};
    const bool sp16 = check.code == MemberCode::Sp16;
    const std::string lambdaBar = shown(EccentricOutput::ConditionalSlenderness);
    const std::string e = shown(EccentricOutput::Eccentricity);
    const std::string m = shown(EccentricOutput::RelativeEccentricity);
    // An empty mark leaves no stray colon; the journal clears the mark to get the line without
    // this prefix.
    if (!check.mark.empty())
        line << check.mark << ": ";
    // Puts the outcome first, as formula, numbers and result, for example
    // 500·10/(0,500·100·250·1). The bracket opened before the code's name stays open through the
    // whole derivation and is closed by the last piece written.
    line << "N/(" << phi << "·A·" << Symbol {"R_y"} << "·" << Symbol {"γ_c"}
         << ") = " << check.force << "·10/(" << shown(EccentricOutput::Phi) << "·" << check.area
         << "·" << check.ry << "·" << check.workConditions << ") = " << shown(EccentricOutput::K)
         << (check.stable() ? " ≤ 1" : " > 1") << " — " << shown(EccentricOutput::Verdict) << " ("
         << memberCodeName(check.code);
    if (sp16)
        line << ", п. 9.2.2, формула (109)";
    // The steps follow the order in which checkEccentric computes them, so each number is
    // explained before it is used. Eta is the exception, being an input, and the line says that
    // the user took it.
    line << "; λ = 100·" << Symbol {"l_ef"} << "/i = 100·" << check.length << "/" << check.radius
         << " = " << shown(EccentricOutput::Slenderness)
         << "; λ\u0304 = " << shown(EccentricOutput::Slenderness) << "·√(" << check.ry << "/"
         << steelElasticModulusMpa << ") = " << lambdaBar << "; e = 100·M/N = 100·" << check.moment
         << "/" << check.force << " = " << e << " см; m = e·A/" << modulus << " = " << e << "·"
         << check.area << "/" << check.modulus << " = " << m << "; η = " << check.eta
         << " (принят пользователем по " << (sp16 ? "табл. Д.2 " : "табл. 73 ")
         << memberCodeName(check.code) << "); " << mef << " = η·m = " << check.eta << "·" << m
         << " = " << shown(EccentricOutput::ReducedEccentricity) << "; " << phi << " по "
         << tableName(check.code) << " при λ\u0304 = " << lambdaBar << " и " << mef << " = "
         << shown(EccentricOutput::ReducedEccentricity) << ": ";
    // The text of the slenderness already printed is handed over, so that a bilinear step names
    // the same value in the same digits. The inputs are not written again, only the nodes and
    // steps.
    writeInterpolation(line, check.lookup, lambdaBar);
    line << "; принято " << phi << " = " << shown(EccentricOutput::Phi)
         << "; в плоскости действия момента; устойчивость из плоскости не проверялась)";
    return line.take();
}

namespace {

JournalCell eccentricJournalCell(const EccentricCheck &check, JournalColumn column,
                                 const JournalFormat &format)
{
    const std::string_view separator = format.decimalSeparator;
    // Pairs the text of the line with the unrounded value, so both come from the same check. It
    // captures by reference, which is enough because it is used only within this call.
    const auto number = [&](EccentricOutput output, double value) {
        return journalNumber(eccentricOutputText(check, output, separator), value, separator);
    };
    switch (column) {
    case JournalColumn::DateTime:
    case JournalColumn::Member:
    case JournalColumn::Units:
        break; // the row's own, or none: Ry is in MPa and stands in the line
    case JournalColumn::Table: {
        std::string text = "проверка (внецентренное сжатие) ";
        text += memberCodeName(check.code);
        text += ", результат k";
        // No value makes this a text cell, its kind staying at the default CellKind::Text.
        return {text, std::nullopt};
    }
    case JournalColumn::First:
        return number(EccentricOutput::ConditionalSlenderness, check.conditionalSlenderness);
    case JournalColumn::Second:
        return number(EccentricOutput::ReducedEccentricity, check.reducedEccentricity);
    case JournalColumn::Result:
        return number(EccentricOutput::K, check.k);
    case JournalColumn::Line: {
        // The mark stands in the row's own «Элемент», which the user may edit there.
        EccentricCheck unmarked = check;
        unmarked.mark.clear();
        return {eccentricCheckLine(unmarked, separator), std::nullopt};
    }
    }
    // The columns that break out of the switch get an empty text without a value.
    return {};
}

} // namespace

CalculationCells eccentricJournalCells(const EccentricCheck &check)
{
    // The check is captured by copy, so the returned function does not depend on the caller's
    // object and can be called later. The format comes with each call, which lets the same check
    // be written with another decimal separator.
    return [check](JournalColumn column, const JournalFormat &format) {
        return eccentricJournalCell(check, column, format);
    };
}

} // namespace vornel
