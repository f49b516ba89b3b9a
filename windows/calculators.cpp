// SPDX-License-Identifier: MIT
#include "windows/calculators.h"

#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form4.h"

#include <iterator>

namespace vornel {

namespace {

// Turns a table into a new calculator window by searching one constant list that pairs tables with
// factory functions. The factories share one signature, so a window bound to a single table and
// one that must be told its table fit the same list.
template<class Window>
CalculatorWindow *make(Table, QWidget *parent)
{
    return new Window(parent);
}

// Form3 serves two tables and is made for one of them.
CalculatorWindow *makeForm3(Table table, QWidget *parent)
{
    return new Form3(table, parent);
}

struct CalculatorOfTable
{
    Table table;
    CalculatorWindow *(*make)(Table, QWidget *);
};

constexpr CalculatorOfTable calculators[] = {
    {Table::Table72, &make<Form2>},
    {Table::Table74, &makeForm3},
    {Table::Table75, &makeForm3},
    {Table::TableD1, &make<Form4>},
};
// Compares counts only: a table added to allTables stops the build until it has a row.
static_assert(std::size(calculators) == allTables.size());

} // namespace

CalculatorWindow *newCalculator(Table table, QWidget *parent)
{
    for (const CalculatorOfTable &each : calculators) {
        if (each.table == table)
            return each.make(table, parent);
    }
    qFatal("no calculator window for table %s", describe(table).number.data());
}

} // namespace vornel
