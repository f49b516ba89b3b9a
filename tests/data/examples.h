// SPDX-License-Identifier: MIT
#pragma once

// The worked examples of examples.tsv, which the core tests, the window suites and the walk read
// alike: each one a calculation as the user types it, and the result and derivation line, or the
// warning, that it shows.

#include "core/table.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace vornel::test {

// The table printed under `number` ("72", "Д.1"); none for another text.
[[nodiscard]] inline std::optional<Table> tableOfNumber(std::string_view number)
{
    for (const Table table : allTables) {
        if (describe(table).number == number)
            return table;
    }
    return std::nullopt;
}

struct Example
{
    QString name;
    QString locale; // "ru_RU" or "en_US"
    QString table; // as printed: "72", "74", "75" or "Д.1"
    QString first; // Text1 as typed
    QString second; // Text2 as typed; empty for table D.1, which has none
    // The units as typed into the units list (table 72), or the type of section chosen in the list
    // (table D.1; empty for none chosen); empty for tables 74 and 75.
    QString list;
    QString result; // what Text3 shows; for a refusal, empty
    QString focus; // for a refusal, the control that then has the focus; else empty
    QString text; // the derivation line, or the warning's text

    [[nodiscard]] bool refused() const { return !focus.isEmpty(); }
    // The user's decimal separator in the example's locale.
    [[nodiscard]] QString separator() const;
};

// A check of a centrally compressed member as the user types it, and what it shows.
struct MemberExample
{
    QString name;
    QString locale;
    QString norms; // as the list names them
    QString mark;
    QStringList numbers; // as typed, in tab order: N, A, lef,x, lef,y, ix, iy, Ry, γc
    QStringList types; // the type chosen for axis x and for y, a, b or c; empty for none chosen
    QStringList outputs; // λx, λy, λ̄x, λ̄y, φ as shown; empty for a refusal
    QString result; // k as shown; for a refusal, empty
    QString focus; // for a refusal, the control that then has the focus; else empty
    QString text; // the derivation line, or the warning's text

    [[nodiscard]] bool refused() const { return !focus.isEmpty(); }
    [[nodiscard]] bool sp16() const { return norms.startsWith(QStringLiteral("СП")); }
    [[nodiscard]] QString separator() const;
};

// Every member check of examples.tsv, in the order of the file.
[[nodiscard]] const QList<MemberExample> &memberExamples();

// A data row "name, locale" for each member check, in a column "example" holding its index in
// memberExamples().
inline void addMemberExampleRows()
{
    QTest::addColumn<int>("example");
    const QList<MemberExample> &all = memberExamples();
    for (qsizetype k = 0; k < all.size(); ++k)
        QTest::addRow("%s, %s", qPrintable(all[k].name), qPrintable(all[k].locale)) << int(k);
}

// A check of an eccentrically compressed member as the user types it, and what it shows.
struct EccentricExample
{
    QString name;
    QString locale;
    QString norms; // as the list names them
    QString mark;
    QStringList numbers; // as typed, in tab order: N, M, A, Wc, lef, i, Ry, γc, η
    QStringList outputs; // λ, λ̄, e, m, mef, φe as shown; empty for a refusal
    QString result; // k as shown; for a refusal, empty
    QString focus; // for a refusal, the control that then has the focus; else empty
    QString text; // the derivation line, or the warning's text

    [[nodiscard]] bool refused() const { return !focus.isEmpty(); }
    [[nodiscard]] bool sp16() const { return norms.startsWith(QStringLiteral("СП")); }
    [[nodiscard]] QString separator() const;
};

// Every eccentric check of examples.tsv, in the order of the file.
[[nodiscard]] const QList<EccentricExample> &eccentricExamples();

// A data row "name, locale" for each eccentric check that `wanted` accepts, in a column
// "example" holding its index in eccentricExamples().
template<class Wanted>
void addEccentricExampleRows(Wanted wanted)
{
    QTest::addColumn<int>("example");
    const QList<EccentricExample> &all = eccentricExamples();
    for (qsizetype k = 0; k < all.size(); ++k) {
        if (wanted(all[k]))
            QTest::addRow("%s, %s", qPrintable(all[k].name), qPrintable(all[k].locale)) << int(k);
    }
}

// Every example of examples.tsv, in the order of the file. A line that does not read as an
// example stops the test program with its number.
[[nodiscard]] const QList<Example> &examples();

// The example `name` in `locale`; stops the test program when there is none.
[[nodiscard]] const Example &example(const QString &name, const QString &locale);

// A data row "name, locale" for each example that `wanted` accepts, in a column "example" that
// holds its index in examples().
template<class Wanted>
void addExampleRows(Wanted wanted)
{
    QTest::addColumn<int>("example");
    const QList<Example> &all = examples();
    for (qsizetype k = 0; k < all.size(); ++k) {
        if (wanted(all[k]))
            QTest::addRow("%s, %s", qPrintable(all[k].name), qPrintable(all[k].locale)) << int(k);
    }
}

} // namespace vornel::test
