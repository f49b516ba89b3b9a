// SPDX-License-Identifier: MIT
// What the journal of the run costs: appending one row, the memory a row takes, and copying a
// journal of 10,000 rows as the window does it (all rows selected, both copy forms built and put
// on the clipboard), also each form on its own, the saved CSV among them. On Qt's offscreen
// platform, in a comma locale.

#include "core/derivation.h"
#include "windows/journalmodel.h"
#include "windows/journalwindow.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <vector>

using namespace vornel;

namespace {

// The derivations of a varied session: every table, every case of the interpolation.
std::vector<Derivation> sessionDerivations()
{
    std::vector<Derivation> list;
    for (const double lambda : {85.0, 84.6, 15.0, 160.0})
        list.push_back(*derive(Table::Table72, lambda, 315, UnitsCode::Mpa));
    list.push_back(*derive(Table::Table72, 50, 3875.4, UnitsCode::KgfPerCm2));
    for (const double mef : {0.25, 0.3, 0.1})
        list.push_back(*derive(Table::Table74, 2.75, mef));
    list.push_back(*derive(Table::Table75, 0.6, 0.3));
    return list;
}

// a fixed date and time, so that every run writes the same cells
QDateTime sessionStart()
{
    return QDateTime(QDate(2027, 1, 4), QTime(9, 0));
}

void fill(JournalModel &model, int rows)
{
    const std::vector<Derivation> derivations = sessionDerivations();
    for (int k = 0; k < rows; ++k)
        model.append(derivations[static_cast<std::size_t>(k) % derivations.size()],
                     sessionStart().addSecs(k));
}

void benchAppend(benchmark::State &state)
{
    const std::vector<Derivation> derivations = sessionDerivations();
    auto model = std::make_unique<JournalModel>();
    std::size_t k = 0;
    for (auto _ : state) {
        model->append(derivations[k % derivations.size()], sessionStart());
        if (++k == 10000) {
            state.PauseTiming();
            model = std::make_unique<JournalModel>();
            k = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// The heap a row takes, as malloc counts it, over 10,000 rows in a model that is shown nowhere.
void benchMemoryPerRow(benchmark::State &state)
{
    double perRow = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        auto model = std::make_unique<JournalModel>();
        fill(*model, 10000);
        perRow = static_cast<double>(mallinfo2().uordblks - before) / 10000.0;
        benchmark::DoNotOptimize(model.get());
    }
    state.counters["bytes_per_row"] = perRow;
}

enum class Form { Text, Html, Csv };

void benchCopyForms(benchmark::State &state, Form form)
{
    JournalModel model;
    fill(model, 10000);
    QList<int> rows;
    for (int k = 0; k < 10000; ++k)
        rows << k;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray text = form == Form::Csv ? model.csv(rows)
            : form == Form::Html                  ? model.html(rows).toUtf8()
                                                  : model.plainText(rows).toUtf8();
        bytes = static_cast<std::size_t>(text.size());
        benchmark::DoNotOptimize(text);
    }
    state.counters["utf8_bytes"] = static_cast<double>(bytes);
}

// Ctrl+A and Ctrl+C in the window: the selection, both forms, the clipboard.
void benchCopyFromWindow(benchmark::State &state)
{
    JournalModel model;
    fill(model, 10000);
    JournalWindow window(&model);
    window.show();
    window.findChild<QTableView *>(QStringLiteral("journalTable"))->selectAll();
    for (auto _ : state)
        window.copySelection();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

    benchmark::RegisterBenchmark("journal/append_row", benchAppend);
    benchmark::RegisterBenchmark("journal/memory_per_row", benchMemoryPerRow)->Iterations(1);
    benchmark::RegisterBenchmark("journal/10000_rows_as_text", benchCopyForms, Form::Text)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("journal/10000_rows_as_html", benchCopyForms, Form::Html)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("journal/10000_rows_as_csv", benchCopyForms, Form::Csv)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("journal/copy_10000_rows_from_the_window", benchCopyFromWindow)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
