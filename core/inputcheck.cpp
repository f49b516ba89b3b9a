// SPDX-License-Identifier: MIT
#include "core/inputcheck.h"

#include "core/numberformat.h"

namespace vornel {

namespace {

constexpr std::string_view unitsMessage = "Некорректно введены единицы измерения";
// Each range's wording; warningText adds "от low до high".
constexpr std::string_view slendernessMessage = "Значение гибкости находится в пределах";
constexpr std::string_view resistanceMessage =
    "Значение расчетного сопротивления стали находится в пределах";
constexpr std::string_view conditionalSlendernessMessage =
    "Значение условной гибкости находится в пределах";
constexpr std::string_view eccentricityMessage =
    "Значение приведенного относительного эксцентриситета находится в пределах";

// The check of one field read as a number.
std::optional<InputFailure> checkNumber(InputField field, std::optional<double> value,
                                        InputRange range, std::string_view message)
{
    if (!value)
        return InputFailure {field, FailureReason::NotANumber, message, range};
    if (!range.contains(*value))
        return InputFailure {field, FailureReason::OutOfRange, message, range};
    return std::nullopt;
}

} // namespace

std::optional<UnitsCode> unitsNamedBy(std::string_view utf8Text)
{
    if (utf8Text == unitsTextMpa)
        return UnitsCode::Mpa;
    if (utf8Text == unitsTextKgfPerCm2)
        return UnitsCode::KgfPerCm2;
    return std::nullopt;
}

UnitsCode unitsOf(int selectedIndex, std::string_view utf8Text)
{
    if (const std::optional<UnitsCode> named = unitsNamedBy(utf8Text))
        return *named;
    return selectedIndex == 1 ? UnitsCode::KgfPerCm2 : UnitsCode::Mpa;
}

std::optional<InputFailure> checkTable72Inputs(int selectedIndex, std::string_view unitsText,
                                               std::optional<double> lambda,
                                               std::optional<double> ry)
{
    if (!unitsNamedBy(unitsText))
        return InputFailure {InputField::Units, FailureReason::UnitsNotRecognised, unitsMessage,
                             std::nullopt};
    if (auto failure = checkNumber(InputField::First, lambda, slendernessRange, slendernessMessage))
        return failure;
    const bool inMpa = unitsOf(selectedIndex, unitsText) == UnitsCode::Mpa;
    return checkNumber(InputField::Second, ry, inMpa ? resistanceRangeMpa : resistanceRangeKgf,
                       resistanceMessage);
}

std::optional<InputFailure> checkTables74And75Inputs(std::optional<double> lambdaBar,
                                                     std::optional<double> mef)
{
    if (auto failure = checkNumber(InputField::First, lambdaBar, conditionalSlendernessRange,
                                   conditionalSlendernessMessage))
        return failure;
    return checkNumber(InputField::Second, mef, eccentricityRange, eccentricityMessage);
}

std::string warningText(const InputFailure &failure, std::string_view decimalSeparator)
{
    std::string text(failure.message);
    if (!failure.range)
        return text;
    const std::string low = formatGeneral(failure.range->low, decimalSeparator);
    text += " от " + low + " до " + formatGeneral(failure.range->high, decimalSeparator);
    if (failure.reason == FailureReason::NotANumber)
        text += "\nВведите число, например " + low + "; десятичный разделитель — «" +
            std::string(decimalSeparator) + "»";
    return text;
}

} // namespace vornel
