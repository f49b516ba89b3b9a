// SPDX-License-Identifier: MIT
#pragma once

// The texts the tests expect the program to show, each written once, as the user reads it. They
// are literals on purpose, here or in the worked examples: a test that took them from the
// program's own constants would pass whatever the program said.

#include "core/version.h"
#include "examples.h"

#include <QString>

namespace vornel::test::texts {

// Window titles.
// The version's numbers come from the one place they are set; the caption's form is literal.
inline const QString mainTitle = QStringLiteral("Ворнел v." VORNEL_VERSION_SHORT ".");
inline const QString table72Title = QStringLiteral("Таблица 72");
inline const QString table74Title = QStringLiteral("Таблица 74");
inline const QString table75Title = QStringLiteral("Таблица 75");
inline const QString tableD1Title = QStringLiteral("Таблица Д.1 (СП 16.13330.2011)");
inline const QString helpTitle = QStringLiteral("Помощь");
inline const QString aboutTitle = QStringLiteral("О программе");
// The about box's line with the version.
inline const QString aboutVersionLine = QStringLiteral("Ворнел, версия " VORNEL_VERSION_SHORT ".");

// The caption of every warning of a refused calculation.
inline const QString inputErrorCaption = QStringLiteral("Ошибка ввода данных!");

// The warnings of refused calculations, as the worked examples give them (tests/data/examples.tsv,
// the one place of their texts). Those of tables 74 and 75 write their bounds with the user's
// decimal separator: a point (en_US, C) or a comma (ru_RU).
inline QString warningOf(const char *example, const char *locale = "ru_RU")
{
    return test::example(QString::fromUtf8(example), QString::fromLatin1(locale)).text;
}
inline QString lambdaMessage()
{
    return warningOf("72: lambda out of range");
}
inline QString ryMpaMessage()
{
    return warningOf("72: Ry in MPa out of range");
}
inline QString ryKgfMessage()
{
    return warningOf("72: Ry in kgf/cm2 out of range");
}
inline QString unitsMessage()
{
    return warningOf("72: units not recognised");
}
inline QString lambdaBarMessagePoint()
{
    return warningOf("74: lambda-bar out of range", "en_US");
}
inline QString lambdaBarMessageComma()
{
    return warningOf("74: lambda-bar out of range", "ru_RU");
}
inline QString mefMessagePoint()
{
    return warningOf("74: m_ef out of range", "en_US");
}
inline QString mefMessageComma()
{
    return warningOf("74: m_ef out of range", "ru_RU");
}

inline QString lambdaBarD1MessageComma()
{
    return warningOf("Д.1: lambda-bar out of range", "ru_RU");
}
inline QString sectionTypeMessage()
{
    return warningOf("Д.1: no type chosen", "ru_RU");
}

// The line a warning adds when its field holds no number, before its example and after it.
inline const QString numberHintBefore = QStringLiteral("\nВведите число, например ");
inline const QString numberHintBetween = QStringLiteral("; десятичный разделитель — «");
inline const QString numberHintAfter = QStringLiteral("»");

// The note after every result of tables 74 and 75.
inline const QString noteCaption = QStringLiteral("Примечание к таблице");
inline const QString noteText =
    QStringLiteral("Полученное значение коэффициента следует принимать не более величины "
                   "коэффициента продольного изгиба (см. таблицу 72)");

// The units of table 72, in the order of the units list.
inline const QString mpa = QStringLiteral("МПа");
inline const QString kgf = QStringLiteral("кгс/см2");

// The report menu of both calculators, and the journal of the run.
inline const QString reportMenu = QStringLiteral("Отчёт");
inline const QString copyWithDerivation = QStringLiteral("Копировать с выводом");
inline const QString journalItem = QStringLiteral("Журнал расчётов");
inline const QString journalSaveItem = QStringLiteral("Сохранить журнал…");
inline const QString listItem = QStringLiteral("Список элементов");
inline const QString journalTitle = QStringLiteral("Журнал расчётов");

} // namespace vornel::test::texts
