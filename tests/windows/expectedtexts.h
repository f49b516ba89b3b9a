// SPDX-License-Identifier: MIT
#pragma once

// The texts the tests expect the program to show, each written once, as the user reads it. They
// are literals on purpose: a test that took them from the program's own constants would pass
// whatever the program said.

#include "core/version.h"

#include <QString>

namespace vornel::test::texts {

// Window titles.
// The version's numbers come from the one place they are set; the caption's form is literal.
inline const QString mainTitle = QStringLiteral("Ворнел v." VORNEL_VERSION_SHORT ".");
inline const QString table72Title = QStringLiteral("Таблица 72");
inline const QString table74Title = QStringLiteral("Таблица 74");
inline const QString table75Title = QStringLiteral("Таблица 75");
inline const QString helpTitle = QStringLiteral("Помощь");
inline const QString aboutTitle = QStringLiteral("О программе");
// The about box's line with the version.
inline const QString aboutVersionLine = QStringLiteral("Ворнел, версия " VORNEL_VERSION_SHORT ".");

// The caption of every warning of a refused calculation.
inline const QString inputErrorCaption = QStringLiteral("Ошибка ввода данных!");

// The warnings of table 72.
inline const QString lambdaMessage =
    QStringLiteral("Значение гибкости находится в пределах от 10 до 220");
inline const QString ryMpaMessage =
    QStringLiteral("Значение расчетного сопротивления стали находится в пределах от 200 до 640");
inline const QString ryKgfMessage =
    QStringLiteral("Значение расчетного сопротивления стали находится в пределах от 2050 до 6550");
inline const QString unitsMessage = QStringLiteral("Некорректно введены единицы измерения");

// The warnings of tables 74 and 75, whose bounds are written with the user's decimal separator:
// a point (en_US, C) or a comma (ru_RU).
inline const QString lambdaBarMessagePoint =
    QStringLiteral("Значение условной гибкости находится в пределах от 0.5 до 14");
inline const QString lambdaBarMessageComma =
    QStringLiteral("Значение условной гибкости находится в пределах от 0,5 до 14");
inline const QString mefMessagePoint = QStringLiteral(
    "Значение приведенного относительного эксцентриситета находится в пределах от 0.1 до 20");
inline const QString mefMessageComma = QStringLiteral(
    "Значение приведенного относительного эксцентриситета находится в пределах от 0,1 до 20");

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
inline const QString journalTitle = QStringLiteral("Журнал расчётов");

} // namespace vornel::test::texts
