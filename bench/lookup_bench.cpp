// SPDX-License-Identifier: MIT
// How long a lookup takes: `interpolate` on each grid, with inputs spread over the whole grid in
// each of its four cases (table D.1 in the two its type of section allows), and the whole path of
// one calculation from the two typed texts to the shown coefficient (reading both texts in the
// user's format, the range checks, the lookup and the shown text), and a lookup with its
// derivation, alone and written as its line, in a comma locale as on an engineer's Russian desktop;
// and the member check and the eccentric check by either norms, alone and with its report line.
//
// Every benchmark cycles through a fixed, shuffled set of inputs so that the linear node search
// is timed over all its lengths, not on one lucky input.

#include "core/calculation.h"
#include "core/eccentriccheck.h"
#include "core/membercheck.h"
#include "core/tables.h"
#include "platform/numbers.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace vornel;

namespace {

struct Point
{
    double x;
    double y;
};

// Which of the four cases of `interpolate` the inputs fall in.
enum class Spread { Nodes, AlongFirstAxis, AlongSecondAxis, Bilinear };

constexpr std::array spreads {Spread::Nodes, Spread::AlongFirstAxis, Spread::AlongSecondAxis,
                              Spread::Bilinear};

const char *spreadName(Spread spread)
{
    switch (spread) {
    case Spread::Nodes:
        return "nodes";
    case Spread::AlongFirstAxis:
        return "along_first_axis";
    case Spread::AlongSecondAxis:
        return "along_second_axis";
    case Spread::Bilinear:
        return "bilinear";
    }
    return "";
}

// Every node of an axis, or points strictly between each pair of neighbouring nodes.
std::vector<double> axisInputs(std::span<const double> axis, bool onNodes)
{
    if (onNodes)
        return {axis.begin(), axis.end()};
    std::vector<double> inputs;
    for (std::size_t k = 1; k < axis.size(); ++k) {
        for (const double fraction : {0.25, 0.5, 0.8})
            inputs.push_back(axis[k - 1] + (axis[k] - axis[k - 1]) * fraction);
    }
    return inputs;
}

// The inputs of one case over the whole grid, in a fixed shuffled order.
std::vector<Point> gridInputs(const CoefficientGrid &grid, Spread spread)
{
    // Along the first axis means the second input sits on a node and the first does not.
    const bool firstOnNode = spread == Spread::Nodes || spread == Spread::AlongSecondAxis;
    const bool secondOnNode = spread == Spread::Nodes || spread == Spread::AlongFirstAxis;
    std::vector<Point> points;
    for (const double x : axisInputs(grid.firstAxis(), firstOnNode)) {
        for (const double y : axisInputs(grid.secondAxis(), secondOnNode))
            points.push_back({x, y});
    }
    std::mt19937 random(72);
    std::shuffle(points.begin(), points.end(), random);
    return points;
}

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "benchmark set-up failed: %s\n", what.c_str());
    std::abort();
}

void benchInterpolate(benchmark::State &state, const CoefficientGrid *grid, Spread spread)
{
    const std::vector<Point> points = gridInputs(*grid, spread);
    for (const Point &p : points) {
        if (!grid->interpolate(p.x, p.y))
            fail(std::string("no value inside the grid, case ") + spreadName(spread));
    }
    std::size_t k = 0;
    for (auto _ : state) {
        const Point &p = points[k];
        benchmark::DoNotOptimize(grid->interpolate(p.x, p.y));
        if (++k == points.size())
            k = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["inputs"] = static_cast<double>(points.size());
}

// The calculators: which table, in which units, on which grid.
struct Calculator
{
    const char *name;
    Table table;
    UnitsCode units; // of Ry, table 72
    const CoefficientGrid *grid;
};

const std::array calculators {
    Calculator {"table72_mpa", Table::Table72, UnitsCode::Mpa, &Table72Grid::mpa},
    Calculator {"table72_kgf", Table::Table72, UnitsCode::KgfPerCm2, &Table72Grid::kgfPerCm2},
    Calculator {"table74", Table::Table74, UnitsCode::Mpa, &Table74Grid},
    Calculator {"table75", Table::Table75, UnitsCode::Mpa, &Table75Grid},
    Calculator {"tableD1", Table::TableD1, UnitsCode::Mpa, &TableD1Grid},
};

// The cases a calculator's inputs reach: table D.1's second input, the type of section, is
// always on a node.
std::vector<Spread> spreadsOf(const Calculator &calc)
{
    if (calc.table == Table::TableD1)
        return {Spread::Nodes, Spread::AlongFirstAxis};
    return {spreads.begin(), spreads.end()};
}

// One calculation from the two field texts to the text shown in the result field, as a window
// makes it with its units list showing the calculator's units; no value where it refuses.
std::optional<QString> shownText(const Calculator &calc, const QString &first,
                                 const QString &second)
{
    const TableDescription &table = describe(calc.table);
    FieldInputs inputs(table.inputs.size());
    // The two texts are the inputs of the grid's two axes; a list's (table D.1's type of
    // section) is its item's index, and the list shows that item.
    const std::pair<std::size_t, const QString *> axes[] = {{table.firstAxis, &first},
                                                            {table.secondAxis, &second}};
    for (const auto &[axis, text] : axes) {
        const InputDescription &input = table.inputs[axis];
        const std::optional<double> number = platform::parseLocaleNumber(*text);
        if (input.kind == InputKind::Choice)
            inputs[axis].text = choiceName(input, number.value_or(-1)).value_or("");
        else
            inputs[axis].number = number;
    }
    // The units list shows the calculator's units.
    if (table.unitsList) {
        const InputDescription &list = table.inputs[*table.unitsList];
        for (std::size_t item = 0; item < list.choices.size(); ++item) {
            if (unitsOfItem(static_cast<double>(item)) == calc.units)
                inputs[*table.unitsList].text = list.choices[item];
        }
    }
    const Calculation calculation = calculate(calc.table, inputs);
    const auto *derivation = std::get_if<Derivation>(&calculation);
    if (!derivation)
        return std::nullopt;
    return platform::formatShownCoefficient(derivation->result());
}

struct TextInput
{
    QString first;
    QString second;
};

// The inputs of all four cases, written as the user would type them in the current locale.
std::vector<TextInput> textInputs(const Calculator &calc)
{
    std::vector<TextInput> texts;
    for (const Spread spread : spreadsOf(calc)) {
        for (const Point &p : gridInputs(*calc.grid, spread))
            texts.push_back(
                {platform::formatGeneralNumber(p.x), platform::formatGeneralNumber(p.y)});
    }
    std::mt19937 random(74);
    std::shuffle(texts.begin(), texts.end(), random);
    return texts;
}

void benchTextPath(benchmark::State &state, const Calculator *calc)
{
    const std::vector<TextInput> texts = textInputs(*calc);
    for (const TextInput &t : texts) {
        if (!shownText(*calc, t.first, t.second))
            fail(std::string("no shown text for ") + calc->name + " at " + t.first.toStdString() +
                 "; " + t.second.toStdString());
    }
    std::size_t k = 0;
    for (auto _ : state) {
        const TextInput &t = texts[k];
        benchmark::DoNotOptimize(shownText(*calc, t.first, t.second));
        if (++k == texts.size())
            k = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["inputs"] = static_cast<double>(texts.size());
}

// A lookup with its derivation, over the inputs of all four cases: as the calculators make it,
// and, with `withLine`, also written as the line the copy command and the journal give.
void benchDerivation(benchmark::State &state, const Calculator *calc, bool withLine)
{
    std::vector<Point> points;
    for (const Spread spread : spreadsOf(*calc)) {
        const std::vector<Point> some = gridInputs(*calc->grid, spread);
        points.insert(points.end(), some.begin(), some.end());
    }
    std::mt19937 random(75);
    std::shuffle(points.begin(), points.end(), random);
    const auto derivationAt = [calc](const Point &p) {
        return derive(calc->table, p.x, p.y, calc->units);
    };
    for (const Point &p : points) {
        if (!derivationAt(p))
            fail(std::string("no derivation for ") + calc->name);
    }
    std::size_t k = 0;
    for (auto _ : state) {
        const std::optional<Derivation> d = derivationAt(points[k]);
        if (withLine)
            benchmark::DoNotOptimize(platform::formatDerivationLine(*d));
        else
            benchmark::DoNotOptimize(d);
        if (++k == points.size())
            k = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["inputs"] = static_cast<double>(points.size());
}

// The two platform steps of the path on their own: reading one field, writing one result.
void benchParseOneText(benchmark::State &state)
{
    std::vector<QString> texts;
    for (const TextInput &t : textInputs(calculators[2])) {
        texts.push_back(t.first);
        texts.push_back(t.second);
    }
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::parseLocaleNumber(texts[k]));
        if (++k == texts.size())
            k = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void benchShowOneCoefficient(benchmark::State &state)
{
    std::vector<double> results;
    for (const Spread spread : spreads) {
        for (const Point &p : gridInputs(Table74Grid, spread))
            results.push_back(*Table74Grid.interpolate(p.x, p.y));
    }
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::formatShownCoefficient(results[k]));
        if (++k == results.size())
            k = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// Members over the range of both tables, each of which passes its check: lengths 1 to 12 m, radii
// 2 to 20 cm, Ry 200 to 640 MPa, the types at random; a fixed, shuffled set.
std::vector<MemberInputs> memberInputs(MemberCode code)
{
    std::mt19937 random(27);
    std::uniform_real_distribution<double> length(1, 12), radius(2, 20), ry(200, 640);
    std::uniform_int_distribution<int> type(0, 2);
    std::vector<MemberInputs> members;
    while (members.size() < 1000) {
        MemberInputs inputs;
        inputs.code = code;
        inputs.mark = "К-1";
        const double numbers[] = {
            1500,       80, length(random), length(random), radius(random), radius(random),
            ry(random), 1};
        for (std::size_t k = 0; k < memberNumberFields.size(); ++k)
            inputs.setNumber(memberNumberFields[k], numbers[k]);
        inputs.types = {type(random), type(random)};
        if (std::holds_alternative<MemberCheck>(checkMember(inputs)))
            members.push_back(inputs);
    }
    return members;
}

// A check as its window runs it, cycling through `all`: alone, or with its report line as well.
template<class Inputs, class Check, class Line>
void benchChecks(benchmark::State &state, const std::vector<Inputs> &all, Check check, Line line,
                 bool withLine)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const auto result = check(all[k]);
        if (withLine)
            benchmark::DoNotOptimize(line(result));
        else
            benchmark::DoNotOptimize(result);
        if (++k == all.size())
            k = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["inputs"] = static_cast<double>(all.size());
}

void benchMemberCheck(benchmark::State &state, MemberCode code, bool withLine)
{
    benchChecks(
        state, memberInputs(code), checkMember,
        [](const MemberResult &r) { return memberCheckLine(std::get<MemberCheck>(r), ","); },
        withLine);
}

// Eccentric members over the range of table 74, each of which it takes: N 600 kN, A 60 cm²,
// W_c 400 cm³, M 5 to 200 kN·m, lengths 1 to 12 m, radii 4 to 20 cm, Ry 200 to 640 MPa, eta 1 to
// 1.5; a fixed, shuffled set.
std::vector<EccentricInputs> eccentricMembers(MemberCode code)
{
    std::mt19937 random(35);
    std::uniform_real_distribution<double> moment(5, 200), length(1, 12), radius(4, 20),
        ry(200, 640), eta(1, 1.5);
    std::vector<EccentricInputs> members;
    while (members.size() < 1000) {
        EccentricInputs inputs;
        inputs.code = code;
        inputs.mark = "К-3";
        const double numbers[] = {
            600, moment(random), 60, 400, length(random), radius(random), ry(random),
            1,   eta(random)};
        for (std::size_t k = 0; k < eccentricCheckInputs.size(); ++k)
            inputs.setNumber(eccentricCheckInputs[k].field, numbers[k]);
        if (std::holds_alternative<EccentricCheck>(checkEccentric(inputs)))
            members.push_back(inputs);
    }
    return members;
}

void benchEccentricCheck(benchmark::State &state, MemberCode code, bool withLine)
{
    benchChecks(
        state, eccentricMembers(code), checkEccentric,
        [](const EccentricResult &r) {
            return eccentricCheckLine(std::get<EccentricCheck>(r), ",");
        },
        withLine);
}

} // namespace

int main(int argc, char **argv)
{
    // QLocale needs no application object; the comma locale is the one the engineers use.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    for (const Calculator &calc : calculators) {
        for (const Spread spread : spreadsOf(calc)) {
            const std::string name =
                std::string("interpolate/") + calc.name + "/" + spreadName(spread);
            benchmark::RegisterBenchmark(name.c_str(), benchInterpolate, calc.grid, spread);
        }
    }
    for (const Calculator &calc : calculators) {
        const std::string name = std::string("text_to_shown_text/") + calc.name;
        benchmark::RegisterBenchmark(name.c_str(), benchTextPath, &calc);
    }
    for (const Calculator &calc : calculators) {
        const std::string name = std::string("derivation/") + calc.name;
        benchmark::RegisterBenchmark(name.c_str(), benchDerivation, &calc, false);
        const std::string line = std::string("derivation_line/") + calc.name;
        benchmark::RegisterBenchmark(line.c_str(), benchDerivation, &calc, true);
    }
    for (const auto &[name, code] :
         {std::pair {"sp16", MemberCode::Sp16}, std::pair {"snip", MemberCode::Snip}}) {
        benchmark::RegisterBenchmark((std::string("member_check/") + name).c_str(),
                                     benchMemberCheck, code, false);
        benchmark::RegisterBenchmark((std::string("member_check_line/") + name).c_str(),
                                     benchMemberCheck, code, true);
        benchmark::RegisterBenchmark((std::string("eccentric_check/") + name).c_str(),
                                     benchEccentricCheck, code, false);
        benchmark::RegisterBenchmark((std::string("eccentric_check_line/") + name).c_str(),
                                     benchEccentricCheck, code, true);
    }
    benchmark::RegisterBenchmark("step/parseLocaleNumber", benchParseOneText);
    benchmark::RegisterBenchmark("step/formatShownCoefficient", benchShowOneCoefficient);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
