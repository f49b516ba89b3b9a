// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary bytes as one calculation of either calculator, from the field texts
// through the range checks, the lookup and the shown text. It aborts (and libFuzzer keeps the
// input) on any of these:
//  - a shown text that is not plain decimal with at most three decimals and no trailing zeros,
//    or that does not read back as a number in the same locale;
//  - a value outside the range of the table's values, or outside the four values around the
//    looked-up point (neither linear nor bilinear interpolation can leave that box), or a shown
//    text more than half a thousandth away from the value it shows;
//  - a lookup that gives a value for numbers outside its table or refuses numbers inside it
//    (both judged after the lookup's own conversion: whole numbers for table 72, single
//    precision for tables 74 and 75, none for table D.1);
//  - in table D.1, a value that rises with lambda-bar, or a type above the one before it at the
//    same lambda-bar (each printed column falls, and a >= b >= c at every printed node), or a
//    value for a type that is none of a, b and c;
//  - inputs that pass the windows' range checks but get no value, or another value than the
//    lookup's, or a refusal whose failure does not hold for the inputs;
//  - a derivation that tells another story than its lookup: a value where the lookup has none or
//    the reverse, another result, inputs other than the converted ones, nodes that do not
//    bracket them, or a line that does not open with the shown text or whose value before
//    rounding (in the few digits it gives) does not round to it;
//  - and, through the sanitizers, any crash or undefined behaviour.
//
// Layout of an input. Byte 0 chooses: bit 0 the calculator (0: table 72, 1: tables 74/75),
// bits 1-3 the user's locale (see `locales`), bit 4 the selected item of the units list (table
// 72), bit 6 the table D.1 calculator instead of both others, bit 7 the raw mode. In text mode the
// rest is split at the first two line feeds into three fields: the units text ("МПа", "кгс/см2")
// or the table selector text ("1", "2"), then the first and the second input as typed. In raw mode
// the rest holds a 4-byte units code or 8-byte selector, then the two inputs as 8-byte doubles,
// which reach the lookups and `interpolate` directly (NaN, infinities, huge and tiny values), and
// also the number forms of the display (rounding, the general form, the shown text).
// Table D.1 has one number and the list of types: in text mode bits 4 and 5 give the selected
// item (0 a, 1 b, 2 c, 3 none chosen), the second field is lambda-bar as typed and the others are
// not read; in raw mode the rest holds the selected item as a 4-byte integer (any number, -1 for
// none chosen) and lambda-bar as an 8-byte double.
//
// Bits 6 and 0 together choose the member check instead (runMemberCheck): its refusal must hold
// for its inputs; a check must lie inside its tables, give back 10 N as k phi A Ry gamma_c, have a
// phi no greater than either axis's table value, and write k on the side of 1 it lies on.
//
// Bit 5 of the member check's own byte chooses the eccentric check (runEccentricCheck): its
// refusal must hold for its inputs; a check must lie inside table 74, have a phi_e between the
// values of its cell's nodes, give back 10 N as k phi_e A Ry gamma_c and write k on the side of 1
// it lies on.
//
// VORNEL_FUZZ_STATS=1 prints at exit how many inputs reached each outcome, to show that a corpus
// covers accepted as well as refused calculations.

#include "core/calculation.h"
#include "core/eccentriccheck.h"
#include "core/linewriter.h"
#include "core/membercheck.h"
#include "core/numberformat.h"
#include "core/tables.h"
#include "platform/numbers.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

using namespace vornel;

namespace {

// Comma, point and non-ASCII decimal separators, with blank, narrow-blank, point, comma,
// apostrophe and Arabic group separators.
const std::array locales {
    QLocale(QLocale::Russian, QLocale::Russia),
    QLocale(QLocale::English, QLocale::UnitedStates),
    QLocale(QLocale::German, QLocale::Germany),
    QLocale::c(),
    QLocale(QLocale::Arabic, QLocale::Egypt),
    QLocale(QLocale::Persian, QLocale::Iran),
    QLocale(QLocale::German, QLocale::Switzerland),
    QLocale(QLocale::French, QLocale::France),
};

// What the current input did so far, printed when a check fails.
struct Trace
{
    const char *table = "";
    QString locale;
    QString fields[3];
    double code = 0;
    double x = 0;
    double y = 0;
    std::optional<double> result;
    QString shown;
};
Trace trace;

[[noreturn]] void fault(const char *what)
{
    std::fprintf(stderr,
                 "\n=== lookup fault: %s\n  table %s, locale %s\n  fields [%s] [%s] [%s]\n"
                 "  code %.17g, inputs %.17g ; %.17g\n  result %s, shown [%s]\n",
                 what, trace.table, qPrintable(trace.locale), qPrintable(trace.fields[0]),
                 qPrintable(trace.fields[1]), qPrintable(trace.fields[2]), trace.code, trace.x,
                 trace.y, trace.result ? std::to_string(*trace.result).c_str() : "none",
                 qPrintable(trace.shown));
    std::abort();
}

void require(bool ok, const char *what)
{
    if (!ok)
        fault(what);
}

// Outcome counters for VORNEL_FUZZ_STATS.
struct Stats
{
    long inputs = 0;
    long notNumbers = 0;
    long windowAccepted = 0;
    long windowRefused = 0;
    long refusedButLookedUp = 0; // refused by the window, inside the table after conversion
    long shown = 0;
    ~Stats()
    {
        if (std::getenv("VORNEL_FUZZ_STATS"))
            std::fprintf(stderr,
                         "inputs %ld: not numbers %ld, accepted by the window %ld, refused %ld "
                         "(of which inside the table after conversion %ld), shown values %ld\n",
                         inputs, notNumbers, windowAccepted, windowRefused, refusedButLookedUp,
                         shown);
    }
};
Stats stats;

bool withinAxis(std::span<const double> axis, double t)
{
    return t >= axis.front() && t <= axis.back();
}

// The two nodes that bracket t (the same node twice when t is one), found by binary search.
std::pair<std::size_t, std::size_t> bracket(std::span<const double> axis, double t)
{
    const auto hi =
        static_cast<std::size_t>(std::lower_bound(axis.begin(), axis.end(), t) - axis.begin());
    return {axis[hi] == t ? hi : hi - 1, hi};
}

// A shown coefficient: "0", or "0", the separator and one to three digits, the last not zero.
bool isPlainShownText(const QString &text, const QString &separator)
{
    if (!text.startsWith(u'0'))
        return false;
    if (text.size() == 1)
        return true;
    if (text.mid(1, separator.size()) != separator)
        return false;
    const QString decimals = text.mid(1 + separator.size());
    if (decimals.isEmpty() || decimals.size() > 3 || decimals.back() == u'0')
        return false;
    return std::all_of(decimals.begin(), decimals.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Checks a lookup's answer at the point (x, y) of `grid`, where x and y are the inputs as the
// lookup converted them: a value exactly when the point lies inside the grid, and that value
// within the table and within the box of its four neighbouring nodes, shown correctly.
void checkResult(const CoefficientGrid &grid, double x, double y, const std::optional<double> &r)
{
    trace.result = r;
    const bool inside = withinAxis(grid.firstAxis(), x) && withinAxis(grid.secondAxis(), y);
    require(r.has_value() == inside,
            inside ? "no value inside the table" : "a value outside the table");
    if (!r)
        return;
    require(std::isfinite(*r), "a value that is not finite");

    double allMin = grid.value(0, 0);
    double allMax = allMin;
    for (std::size_t i = 0; i < grid.firstAxis().size(); ++i) {
        for (std::size_t j = 0; j < grid.secondAxis().size(); ++j) {
            allMin = std::min(allMin, grid.value(i, j));
            allMax = std::max(allMax, grid.value(i, j));
        }
    }
    require(*r >= allMin && *r <= allMax, "a value outside the table's range of values");

    const auto [i0, i1] = bracket(grid.firstAxis(), x);
    const auto [j0, j1] = bracket(grid.secondAxis(), y);
    const std::array corners {grid.value(i0, j0), grid.value(i1, j0), grid.value(i0, j1),
                              grid.value(i1, j1)};
    const auto [boxMin, boxMax] = std::minmax_element(corners.begin(), corners.end());
    require(*r >= *boxMin && *r <= *boxMax, "a value outside the four surrounding nodes");

    const QString shown = platform::formatShownCoefficient(*r);
    trace.shown = shown;
    ++stats.shown;
    require(isPlainShownText(shown, QLocale().decimalPoint()),
            "a shown text that is not plain decimal with at most three decimals");
    const auto readBack = platform::parseLocaleNumber(shown);
    require(readBack.has_value(), "a shown text that does not read back as a number");
    require(*readBack >= allMin / 1000.0 && *readBack <= allMax / 1000.0,
            "a shown value outside the table's range of values");
    require(*readBack >= *boxMin / 1000.0 && *readBack <= *boxMax / 1000.0,
            "a shown value outside the four surrounding nodes");
    require(std::fabs(*readBack * 1000.0 - *r) <= 0.5 + 1e-9,
            "a shown value more than half a thousandth away from the value");
}

// A derivation agrees with the lookup `r` for the inputs the lookup converted to (x, y).
void checkDerivation(const std::optional<Derivation> &d, const std::optional<double> &r, double x,
                     double y)
{
    require(d.has_value() == r.has_value(),
            d ? "a derivation where the lookup has no value" : "no derivation for a value");
    if (!d)
        return;
    require(d->result() == *r, "a derivation whose result is not the lookup's");
    require(d->first.used == x && d->second.used == y,
            "a derivation that names other inputs than the ones looked up");
    const InterpolationSteps &s = d->steps;
    require(s.firstNodeLo <= x && x <= s.firstNodeHi && s.secondNodeLo <= y && y <= s.secondNodeHi,
            "a derivation whose nodes do not bracket its inputs");
    using Case = InterpolationSteps::Case;
    const bool firstOnNode = s.kind == Case::OnNodes || s.kind == Case::AlongSecond;
    const bool secondOnNode = s.kind == Case::OnNodes || s.kind == Case::AlongFirst;
    require(firstOnNode == (s.firstNodeLo == x && s.firstNodeHi == x) &&
                secondOnNode == (s.secondNodeLo == y && s.secondNodeHi == y),
            "a derivation whose case does not fit its inputs");
    const std::string separator = QString(QLocale().decimalPoint()).toStdString();
    const std::string line = derivationLine(*d, separator);
    // The shown value, with the three decimals a report gives it ("0,98" is "0,980").
    const std::optional<double> shown =
        parseGeneral(platform::formatShownCoefficient(*r).toStdString(), separator);
    require(shown &&
                line.find(" = " + coefficientText(*shown, separator) + " (") != std::string::npos,
            "a derivation line that does not give the shown value");
    // The value before rounding, in however few digits the line gives it, rounds to the shown one
    // and is not it; a line without it is a node's or one whose rounding changed nothing.
    const std::string before = "без округления ";
    if (const auto at = line.find(before); at != std::string::npos) {
        const auto value = line.find(" = ", at) + 3;
        const auto end = line.find_first_of(" )", value);
        const std::string digits = line.substr(value, end - value);
        const std::optional<double> read = parseGeneral(digits, separator);
        require(read && roundToThousandths(*read) == d->shown && *read != d->shown,
                "a derivation line whose value before rounding does not round to the shown one");
    } else {
        const std::string unrounded = formatSignificant(*r / 1000.0, 6, separator);
        require(line.find("узел таблицы") != std::string::npos ||
                    parseGeneral(unrounded, separator) == d->shown,
                "a derivation line without the value before rounding, which rounding changed");
    }
}

// Table 72 converts its inputs to whole numbers, halves to even; out of the 16-bit range there is
// no number (NaN here, which no axis contains). std::nearbyint rounds to even in the default
// rounding mode.
double asWholeNumber(double v)
{
    const double whole = std::nearbyint(v);
    return whole >= -32768 && whole <= 32767 ? whole : std::nan("");
}

// Tables 74 and 75 convert their inputs to single precision.
double asSinglePrecision(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 1e30)
        return std::nan("");
    return static_cast<float>(v);
}

// The number read from the field `control` among `inputs` of `table`'s description; none where
// it is no number or not read.
std::optional<double> numberOf(Table table, const FieldInputs &inputs, std::string_view control)
{
    const auto described = describe(table).inputs;
    for (std::size_t k = 0; k < described.size() && k < inputs.size(); ++k) {
        if (described[k].control == control)
            return inputs[k].number;
    }
    return std::nullopt;
}

// A refusal names a failure that holds for the inputs: a number outside the range it names, or
// a text that is no number.
void checkFailure(const InputFailure &failure, std::optional<double> first,
                  std::optional<double> second)
{
    if (failure.control == "Combo1") {
        require((failure.reason == FailureReason::UnitsNotRecognised ||
                 failure.reason == FailureReason::NothingChosen) &&
                    !failure.range,
                "a list's failure that is not about the list");
        return;
    }
    require(failure.control == "Text1" || failure.control == "Text2",
            "a refusal of a control that reads no input");
    const std::optional<double> value = failure.control == "Text1" ? first : second;
    require(failure.range.has_value(), "a failed number check that names no range");
    if (failure.reason == FailureReason::NotANumber)
        require(!value, "a number refused as not a number");
    else
        require(failure.reason == FailureReason::OutOfRange && value &&
                    !failure.range->contains(*value),
                "a number inside its range refused as out of range");
}

// The lookup of `table` as a value, with its derivation.
std::optional<double> resultOf(const std::optional<Derivation> &derivation)
{
    return derivation ? std::optional<double>(derivation->result()) : std::nullopt;
}

// One calculation as a window runs it, for `inputs` that are numbers: a refusal names a failure
// that holds, and accepted inputs give exactly the lookup `expected`, which must have a value.
void calculateAsTheWindow(Table table, const FieldInputs &inputs,
                          const std::optional<Derivation> &expected)
{
    const Calculation calculation = calculate(table, inputs);
    if (const auto *failure = std::get_if<InputFailure>(&calculation)) {
        checkFailure(*failure, numberOf(table, inputs, "Text1"), numberOf(table, inputs, "Text2"));
        ++stats.windowRefused;
        if (expected)
            ++stats.refusedButLookedUp;
        return;
    }
    ++stats.windowAccepted;
    require(expected.has_value(), "no value for inputs the window accepts");
    require(std::get<Derivation>(calculation) == *expected,
            "a calculation that is not the lookup of its inputs");
}

// One calculation of the table 72 window: the units list's selected item and text, the two
// fields read as numbers.
void calculatePhi(int selectedIndex, std::string_view unitsText, double lambda, double ry)
{
    trace.x = lambda;
    trace.y = ry;
    const double wholeLambda = asWholeNumber(lambda);
    const double wholeRy = asWholeNumber(ry);

    // The lookup on its own, for every units code: 2 is MPa, every other code kgf/cm2.
    const std::optional<double> kgf =
        resultOf(derive(Table::Table72, lambda, ry, UnitsCode::KgfPerCm2));
    for (const int code : {1, 2, 0, 3, -1}) {
        trace.code = code;
        trace.table = code == 2 ? "72 (MPa)" : "72 (kgf/cm2)";
        const std::optional<Derivation> d = derive(Table::Table72, lambda, ry, unitsOfCode(code));
        const std::optional<double> r = resultOf(d);
        checkResult(describe(Table::Table72).gridIn(unitsOfCode(code)), wholeLambda, wholeRy, r);
        checkDerivation(d, r, wholeLambda, wholeRy);
        if (code != 2)
            require(r == kgf, "a units code other than 2 that does not act as kgf/cm2");
    }

    // The window's calculation; for inputs it accepts, the lookup in the units the list's text
    // names. The list's selected item is not read: the text alone names the units.
    (void)selectedIndex;
    const TableDescription &table72 = describe(Table::Table72);
    const auto item = choiceIndex(table72.inputs[*table72.unitsList], unitsText);
    const UnitsCode units =
        item ? unitsOfItem(static_cast<double>(*item)).value_or(UnitsCode::Mpa) : UnitsCode::Mpa;
    trace.code = static_cast<int>(units);
    calculateAsTheWindow(
        Table::Table72,
        FieldInputs {{std::nullopt, std::string(unitsText)}, {lambda, {}}, {ry, {}}},
        derive(Table::Table72, lambda, ry, units));
}

// One calculation of the tables 74/75 window with the selector as a number (NaN when its text
// is not one).
void calculatePhiE(double selector, double lambdaBar, double mef)
{
    trace.code = selector;
    trace.x = lambdaBar;
    trace.y = mef;
    const double singleLambdaBar = asSinglePrecision(lambdaBar);
    const double singleMef = asSinglePrecision(mef);

    const std::optional<Table> table = tableOfSelector(selector);
    require(table.has_value() == (selector == 1 || selector == 2),
            "a table for a selector other than 1 and 2, or none for 1 or 2");
    // Both tables on their own, whatever the selector.
    for (const Table each : {Table::Table74, Table::Table75}) {
        trace.code = describe(each).selector;
        trace.table = each == Table::Table74 ? "74" : "75";
        const std::optional<Derivation> d = derive(each, lambdaBar, mef);
        checkResult(*describe(each).grid, singleLambdaBar, singleMef, resultOf(d));
        checkDerivation(d, resultOf(d), singleLambdaBar, singleMef);
    }
    trace.code = selector;
    if (!table) {
        trace.table = "none (selector neither 1 nor 2)";
        return;
    }
    trace.table = *table == Table::Table74 ? "74" : "75";
    calculateAsTheWindow(*table, FieldInputs {{lambdaBar, {}}, {mef, {}}},
                         derive(*table, lambdaBar, mef));
}

// One calculation of the table D.1 window: lambda-bar read from Text1 (none for a text that is no
// number) and the list's selected item.
void calculatePhiD1(int selectedIndex, std::optional<double> lambdaBar)
{
    trace.table = "D.1";
    trace.code = selectedIndex;
    trace.x = lambdaBar.value_or(std::nan(""));
    trace.y = selectedIndex;
    const double x = trace.x;

    // The lookup of each type, with its derivation, read at lambda-bar unconverted.
    std::optional<double> before;
    for (const double node : TableD1Grid.secondAxis()) {
        const std::optional<double> r = TableD1Grid.interpolate(x, node);
        checkResult(TableD1Grid, x, node, r);
        const std::optional<Derivation> d = derive(Table::TableD1, x, node);
        checkDerivation(d, r, x, node);
        if (r && before)
            require(*r <= *before, "a type of section above the one before it");
        before = r;
        // A little further along lambda-bar, the value does not rise.
        const double further = std::nextafter(x, 15.0) + std::fabs(x) * 1e-6;
        if (const std::optional<double> next = TableD1Grid.interpolate(further, node); r && next)
            require(*next <= *r, "a value that rises with lambda-bar");
    }
    for (const int none : {-1, 3, 1 << 30})
        require(!TableD1Grid.interpolate(x, none), "a value for a type that is none of a, b and c");

    // The list shows the chosen item's text, and none where no item is chosen.
    const InputDescription &types = describe(Table::TableD1).second();
    const std::optional<std::string_view> chosen = choiceName(types, selectedIndex);
    const FieldInputs inputs {{lambdaBar, {}}, {std::nullopt, std::string(chosen.value_or(""))}};
    const Calculation calculation = calculate(Table::TableD1, inputs);
    if (const auto *failure = std::get_if<InputFailure>(&calculation)) {
        checkFailure(*failure, lambdaBar, std::nullopt);
        require(failure->control != "Combo1" || !chosen, "a chosen type refused");
        require(failure->control == "Combo1" || failure->control == "Text1",
                "a table D.1 refusal of a field it does not have");
        ++stats.windowRefused;
        return;
    }
    ++stats.windowAccepted;
    require(chosen && lambdaBar, "a table D.1 calculation without a type or a number");
    require(std::get<Derivation>(calculation) == *derive(Table::TableD1, *lambdaBar, selectedIndex),
            "a calculation that is not the lookup of its inputs");
}

// `interpolate` itself, on every grid, with inputs that no conversion has touched.
void interpolateEverywhere(double x, double y)
{
    const std::array<std::pair<const char *, const CoefficientGrid *>, 5> grids {{
        {"72 (MPa), interpolate", &Table72Grid::mpa},
        {"72 (kgf/cm2), interpolate", &Table72Grid::kgfPerCm2},
        {"74, interpolate", &Table74Grid},
        {"75, interpolate", &Table75Grid},
        {"D.1, interpolate", &TableD1Grid},
    }};
    for (const auto &[name, grid] : grids) {
        trace.table = name;
        const std::optional<double> r = grid->interpolate(x, y);
        checkResult(*grid, x, y, r);
        const std::optional<InterpolationSteps> steps = grid->interpolateSteps(x, y);
        require(steps.has_value() == r.has_value() && (!steps || steps->result == *r),
                "steps of the interpolation that do not end in its value");
    }
}

// The number forms of the display on any number, not only on coefficients: rounding half to
// even agrees with the FPU's own rounding to nearest-even, the general form is plain decimal and
// reads back to within its 15 significant digits, and a shown coefficient is at most half a
// thousandth away from the value it shows.
void checkNumberForms(double v)
{
    trace.table = "number forms";
    trace.x = v;
    // Beyond 1e308 the 15 digits of the general form can round up past the largest double
    // ("179769313486232" followed by zeros), which no reader takes back.
    if (!(std::fabs(v) < 1e308))
        return;
    const double rounded = roundHalfEven(v);
    require(rounded == std::nearbyint(v), "rounding half to even differs from nearbyint");
    for (const char *separator : {",", "."}) {
        const std::string text = formatGeneral(v, separator);
        trace.shown = QString::fromStdString(text);
        require(text.find_first_of("eE") == std::string::npos, "an exponent in the general form");
        const auto digits = text.find_first_not_of('-');
        require(digits != std::string::npos && text[digits] != separator[0],
                "no digit before the separator in the general form");
        const auto readBack = parseGeneral(text, separator);
        require(readBack.has_value(), "the general form does not read back");
        require(std::fabs(*readBack - v) <= std::fabs(v) * 1e-14 + 1e-300,
                "the general form reads back as another number");
        if (std::fabs(v) < 1e12) {
            const QString shown = QString::fromStdString(shownCoefficient(v, separator));
            trace.shown = shown;
            const bool negative = shown.startsWith(u'-');
            const QString magnitude = negative ? shown.mid(1) : shown;
            const auto dot = magnitude.indexOf(QLatin1String(separator));
            const QString decimals = dot < 0 ? QString() : magnitude.mid(dot + 1);
            require(!magnitude.isEmpty() && decimals.size() <= 3 &&
                        (dot < 0 || (!decimals.isEmpty() && decimals.back() != u'0')),
                    "a shown text with more than three decimals or a trailing zero");
            const auto shownValue = parseGeneral(shown.toStdString(), separator);
            require(shownValue && std::fabs(*shownValue * 1000.0 - v) <= 0.5 + std::fabs(v) * 1e-12,
                    "a shown text more than half a thousandth away from its value");
        }
    }
}

template<typename T>
T readRaw(std::span<const std::uint8_t> &bytes)
{
    T value {};
    const std::size_t n = std::min(sizeof value, bytes.size());
    std::memcpy(&value, bytes.data(), n);
    bytes = bytes.subspan(n);
    return value;
}

void runRaw(bool eccentric, int selectedIndex, std::span<const std::uint8_t> bytes)
{
    if (eccentric) {
        const auto selector = readRaw<double>(bytes);
        const auto lambdaBar = readRaw<double>(bytes);
        const auto mef = readRaw<double>(bytes);
        calculatePhiE(selector, lambdaBar, mef);
        interpolateEverywhere(lambdaBar, mef);
        checkNumberForms(lambdaBar);
        checkNumberForms(mef);
    } else {
        const auto code = readRaw<std::int32_t>(bytes);
        const auto lambda = readRaw<double>(bytes);
        const auto ry = readRaw<double>(bytes);
        trace.code = code;
        trace.table = "72 (raw units code)";
        checkResult(describe(Table::Table72).gridIn(unitsOfCode(code)), asWholeNumber(lambda),
                    asWholeNumber(ry),
                    resultOf(derive(Table::Table72, lambda, ry, unitsOfCode(code))));
        // The window knows only the codes 1 and 2, as its two list items; any other code stands
        // for a units text that names neither.
        const std::string_view unitsText = code == static_cast<int>(UnitsCode::Mpa) ? mpaSymbol
            : code == static_cast<int>(UnitsCode::KgfPerCm2)                        ? kgfPerCm2Item
                                                                                    : "";
        calculatePhi(selectedIndex, unitsText, lambda, ry);
        interpolateEverywhere(lambda, ry);
        checkNumberForms(lambda);
        checkNumberForms(ry);
    }
}

void runText(bool eccentric, int selectedIndex, std::span<const std::uint8_t> bytes)
{
    // Three fields: up to the first line feed, up to the second, and the rest.
    const std::string_view text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    std::string_view field[3];
    std::string_view rest = text;
    for (int k = 0; k < 2; ++k) {
        const auto end = rest.find('\n');
        field[k] = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    field[2] = rest;
    for (int k = 0; k < 3; ++k)
        trace.fields[k] =
            QString::fromUtf8(field[k].data(), static_cast<qsizetype>(field[k].size()));

    const auto first = platform::parseLocaleNumber(trace.fields[1]);
    const auto second = platform::parseLocaleNumber(trace.fields[2]);
    if (!first || !second) {
        ++stats.notNumbers; // no number, no range check: the window refuses such fields
        return;
    }
    if (eccentric) {
        const auto selector = platform::parseLocaleNumber(trace.fields[0]);
        calculatePhiE(selector.value_or(std::nan("")), *first, *second);
    } else {
        calculatePhi(selectedIndex, field[0], *first, *second);
    }
}

} // namespace

void runTableD1(bool raw, int selectedIndex, std::span<const std::uint8_t> bytes)
{
    if (raw) {
        const auto index = readRaw<std::int32_t>(bytes);
        const auto lambdaBar = readRaw<double>(bytes);
        calculatePhiD1(index, lambdaBar);
        interpolateEverywhere(lambdaBar, index);
        checkNumberForms(lambdaBar);
        return;
    }
    const std::string_view text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    // The second field: after the first line feed, up to the next.
    const auto start = text.find('\n');
    const std::string_view typed = start == std::string_view::npos
        ? std::string_view()
        : text.substr(start + 1).substr(0, text.substr(start + 1).find('\n'));
    trace.fields[1] = QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size()));
    const std::optional<double> lambdaBar = platform::parseLocaleNumber(trace.fields[1]);
    if (!lambdaBar)
        ++stats.notNumbers;
    calculatePhiD1(selectedIndex == 3 ? -1 : selectedIndex, lambdaBar);
}

// The member check: the refusal holds for the inputs, or the check lies inside its tables, its k
// times phi A Ry gamma_c gives back 10 N, its phi is no greater than either axis's table value
// (SP 16) or than the greatest of the four nodes around lambda and Ry (SNiP), and its line states
// the shown k and the verdict, k written on the same side of 1 as it lies.
void checkMemberCheck(const MemberInputs &inputs)
{
    trace.table = "member check";
    const MemberResult result = vornel::checkMember(inputs);
    const std::string separator = QLocale().decimalPoint().toStdString();
    if (const auto *refusal = std::get_if<MemberRefusal>(&result)) {
        ++stats.windowRefused;
        const std::string text = memberRefusalText(*refusal, separator);
        require(!text.empty() && text.find("inf") == std::string::npos &&
                    text.find("nan") == std::string::npos,
                "a warning without text, or with a number that is none");
        switch (refusal->reason) {
        case MemberRefusalReason::NotANumber:
            require(!inputs.number(refusal->field), "a number refused as no number");
            break;
        case MemberRefusalReason::NotPositive: {
            const double v = inputs.number(refusal->field).value_or(1);
            require(!(std::isfinite(v) && v > 0), "a positive finite number refused as none");
            break;
        }
        case MemberRefusalReason::OutOfRange: {
            const InputRange range =
                refusal->field == MemberField::Ry ? resistanceRangeMpa : workConditionsRange;
            require((refusal->field == MemberField::Ry ||
                     refusal->field == MemberField::WorkConditions) &&
                        !range.contains(*inputs.number(refusal->field)),
                    "a number refused inside its range");
            break;
        }
        case MemberRefusalReason::NoType:
            require(inputs.code == MemberCode::Sp16 &&
                        inputs.types[refusal->field == MemberField::TypeX ? 0 : 1] < 0,
                    "a type refused that was chosen, or asked for under SNiP");
            break;
        case MemberRefusalReason::AboveTable: {
            const InputRange range =
                inputs.code == MemberCode::Sp16 ? tableD1SlendernessRange : slendernessRange;
            require(!(refusal->value <= range.high), "a value inside its table refused");
            break;
        }
        case MemberRefusalReason::StabilityDoesNotGovern: {
            const double bound = inputs.code == MemberCode::Sp16 ? tableD1SlendernessRange.low
                                                                 : slendernessRange.low;
            require(refusal->axisValues[0] < bound && refusal->axisValues[1] < bound,
                    "a member refused as stocky with an axis inside its table");
            break;
        }
        case MemberRefusalReason::OutOfScale:
            break;
        }
        return;
    }
    ++stats.windowAccepted;
    const MemberCheck &check = std::get<MemberCheck>(result);
    for (const MemberField field : memberNumberFields) {
        const double v = *inputs.number(field);
        require(std::isfinite(v) && v > 0, "a check of a number that is not positive");
    }
    require(workConditionsRange.contains(check.workConditions), "gamma_c outside its range");
    require(resistanceRangeMpa.contains(check.ry), "Ry outside the steels of table 72");
    require(check.phi == roundToThousandths(check.phi) && check.phi > 0 && check.phi <= 1,
            "phi not a coefficient of three decimals");
    // Within rounding, in the wider exponent range of long double, where k phi A Ry gamma_c
    // cannot overflow on its way back to 10 N (an N of 1e307 kN is absurd, but the check of it is
    // still right).
    const long double product = static_cast<long double>(check.k) * check.phi * check.area *
        check.ry * check.workConditions;
    const long double force = 10.0L * check.force;
    require(std::isnormal(check.k) && std::fabs(product - force) <= 1e-12L * force,
            "k phi A Ry gamma_c is not 10 N");
    if (check.code == MemberCode::Sp16) {
        require(!(check.axes[0].belowTable && check.axes[1].belowTable),
                "a check with neither axis in table D.1");
        for (const MemberAxis &axis : check.axes) {
            if (axis.belowTable) {
                require(axis.conditionalSlenderness < tableD1SlendernessRange.low &&
                            &axis != &check.axes[static_cast<std::size_t>(check.governing)],
                        "an axis below table D.1 that governs, or lies in it");
                continue;
            }
            require(tableD1SlendernessRange.contains(axis.conditionalSlenderness),
                    "lambda-bar outside table D.1");
            require(check.phi <= axis.phi, "phi above an axis's value of table D.1");
            checkResult(TableD1Grid, axis.conditionalSlenderness, axis.type, axis.steps.result);
        }
    } else {
        const double lambda = std::max(check.axes[0].slenderness, check.axes[1].slenderness);
        require(slendernessRange.contains(lambda) && resistanceRangeMpa.contains(check.ry),
                "lambda or Ry outside table 72");
        checkResult(Table72Grid::mpa, lambda, check.ry, check.steps.result);
    }
    const std::string k = memberOutputText(check, MemberOutput::K, separator);
    const std::optional<double> shownK = parseGeneral(k, separator);
    require(shownK && (*shownK > 1) == !check.stable(), "k written on the other side of 1");
    const std::string line = memberCheckLine(check, separator);
    require(line.find(k) != std::string::npos &&
                line.find(memberVerdict(check)) != std::string::npos &&
                line.find(check.mark) != std::string::npos,
            "a line without k, its verdict or the mark");
    ++stats.shown;
}

// The text up to the first line feed of `text`, which then holds what follows it.
QString takeLine(std::string_view &text)
{
    const auto end = text.find('\n');
    const std::string_view field = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
}

// The eccentric check: the refusal holds for the inputs, or the check lies inside table 74, its
// phi_e between the values of its cell's nodes, its k times phi_e A Ry gamma_c gives back 10 N,
// and its line states the shown k, the verdict, the mark and the plane it was checked in.
void checkEccentricCheck(const EccentricInputs &inputs)
{
    trace.table = "eccentric check";
    const EccentricResult result = vornel::checkEccentric(inputs);
    const std::string separator = QLocale().decimalPoint().toStdString();
    const auto number = [&inputs](EccentricField field) {
        return inputs.number(field).value_or(std::nan(""));
    };
    // lambda-bar and m_ef as the inputs give them, each step rounded once as the check's own.
    const double lambdaBar = 100 * number(EccentricField::Length) / number(EccentricField::Radius) *
        std::sqrt(number(EccentricField::Ry) / steelElasticModulusMpa);
    const double mef = number(EccentricField::Eta) *
        (100 * number(EccentricField::Moment) / number(EccentricField::Force) *
         number(EccentricField::Area) / number(EccentricField::Modulus));
    if (const auto *refusal = std::get_if<EccentricRefusal>(&result)) {
        ++stats.windowRefused;
        const std::string text = eccentricRefusalText(*refusal, separator);
        require(!text.empty() && text.find("inf") == std::string::npos &&
                    text.find("nan") == std::string::npos,
                "a warning without text, or with a number that is none");
        const double v = refusal->field == EccentricField::Code ? 0 : number(refusal->field);
        switch (refusal->reason) {
        case EccentricRefusalReason::NotANumber:
            require(!inputs.number(refusal->field), "a number refused as no number");
            break;
        case EccentricRefusalReason::NotPositive:
            require(v <= 0, "a positive number refused as none");
            break;
        case EccentricRefusalReason::Negative:
            require(refusal->field == EccentricField::Moment && v < 0,
                    "a moment not below zero refused as negative");
            break;
        case EccentricRefusalReason::OutOfRange: {
            const InputRange range =
                refusal->field == EccentricField::Ry ? resistanceRangeMpa : workConditionsRange;
            require(!range.contains(v), "Ry or gamma_c refused inside its range");
            break;
        }
        case EccentricRefusalReason::OutOfScale:
            break;
        case EccentricRefusalReason::SlendernessOutOfTable:
            require(!conditionalSlendernessRange.contains(lambdaBar),
                    "lambda-bar inside table 74 refused");
            break;
        case EccentricRefusalReason::EccentricityBelowTable:
            require(mef < eccentricityRange.low, "m_ef refused as below the table");
            break;
        case EccentricRefusalReason::EccentricityAboveTable:
            require(!(mef <= eccentricityRange.high), "m_ef refused as above the table");
            break;
        }
        return;
    }
    ++stats.windowAccepted;
    const EccentricCheck &check = std::get<EccentricCheck>(result);
    require(check.conditionalSlenderness == lambdaBar && check.reducedEccentricity == mef,
            "lambda-bar or m_ef other than the inputs give");
    require(conditionalSlendernessRange.contains(lambdaBar) && eccentricityRange.contains(mef),
            "a check outside table 74");
    require(resistanceRangeMpa.contains(check.ry) &&
                workConditionsRange.contains(check.workConditions) && check.eta > 0,
            "Ry, gamma_c or eta outside its range");
    checkResult(Table74Grid, lambdaBar, mef, check.lookup.steps.result);
    require(check.phi() == roundToThousandths(check.lookup.steps.result / 1000) && check.phi() > 0,
            "phi_e not the table's value to three decimals");
    const long double product = static_cast<long double>(check.k) * check.phi() * check.area *
        check.ry * check.workConditions;
    const long double force = 10.0L * check.force;
    require(std::isnormal(check.k) && std::fabs(product - force) <= 1e-12L * force,
            "k phi_e A Ry gamma_c is not 10 N");
    const std::string k = eccentricOutputText(check, EccentricOutput::K, separator);
    const std::optional<double> shownK = parseGeneral(k, separator);
    require(shownK && (*shownK > 1) == !check.stable(), "k written on the other side of 1");
    const std::string line = eccentricCheckLine(check, separator);
    require(line.find(k) != std::string::npos &&
                line.find(stabilityVerdict(check.k)) != std::string::npos &&
                line.find(check.mark) != std::string::npos &&
                line.find("в плоскости действия момента; устойчивость из плоскости не "
                          "проверялась)") != std::string::npos,
            "a line without k, its verdict, the mark or the plane of the check");
}

// The eccentric check's input, after the member check's byte with bit 5 set: its bit 0 the norms
// (0 SP 16, 1 SNiP); then, raw, the nine numbers as 8-byte doubles, or, as text, the mark and the
// nine numbers as typed, separated by line feeds.
void runEccentricCheck(bool raw, std::uint8_t choice, std::span<const std::uint8_t> bytes)
{
    EccentricInputs inputs;
    inputs.code = (choice & 1) ? MemberCode::Snip : MemberCode::Sp16;
    std::string_view text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    if (!raw)
        inputs.mark = takeLine(text).toStdString();
    for (const EccentricInput &input : eccentricCheckInputs) {
        const std::optional<double> value = raw ? std::optional<double>(readRaw<double>(bytes))
                                                : platform::parseLocaleNumber(takeLine(text));
        if (!value)
            ++stats.notNumbers;
        inputs.setNumber(input.field, value);
    }
    checkEccentricCheck(inputs);
}

// The member check's input: bytes[0] bit 0 the norms (0 SP 16, 1 SNiP), bits 1-2 the type of axis
// x and bits 3-4 of axis y (3: none chosen), bit 5 the eccentric check instead
// (runEccentricCheck); then, raw, the eight numbers as 8-byte doubles, or, as text, the mark and
// the eight numbers as typed, separated by line feeds.
void runMemberCheck(bool raw, std::span<const std::uint8_t> bytes)
{
    const auto choice = readRaw<std::uint8_t>(bytes);
    if (choice & 0x20) {
        runEccentricCheck(raw, choice, bytes);
        return;
    }
    MemberInputs inputs;
    inputs.code = (choice & 1) ? MemberCode::Snip : MemberCode::Sp16;
    const int typeX = (choice >> 1) & 3;
    const int typeY = (choice >> 3) & 3;
    inputs.types = {typeX == 3 ? -1 : typeX, typeY == 3 ? -1 : typeY};
    if (raw) {
        for (const MemberField field : memberNumberFields)
            inputs.setNumber(field, readRaw<double>(bytes));
    } else {
        std::string_view text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        inputs.mark = takeLine(text).toStdString();
        for (const MemberField field : memberNumberFields) {
            const std::optional<double> number = platform::parseLocaleNumber(takeLine(text));
            if (!number)
                ++stats.notNumbers;
            inputs.setNumber(field, number);
        }
    }
    checkMemberCheck(inputs);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    ++stats.inputs;
    trace = Trace();
    const std::uint8_t header = data[0];
    const bool eccentric = (header & 1) != 0;
    const QLocale &locale = locales[(header >> 1) & 7];
    QLocale::setDefault(locale);
    trace.locale = locale.name();

    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const int selectedIndex = (header >> 4) & 1;
    if ((header & 0x41) == 0x41)
        runMemberCheck((header & 0x80) != 0, bytes);
    else if (header & 0x40)
        runTableD1((header & 0x80) != 0, (header >> 4) & 3, bytes);
    else if (header & 0x80)
        runRaw(eccentric, selectedIndex, bytes);
    else
        runText(eccentric, selectedIndex, bytes);
    return 0;
}
