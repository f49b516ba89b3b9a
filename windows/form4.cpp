// SPDX-License-Identifier: MIT
#include "windows/form4.h"

#include "core/table.h"
#include "platform/deferred.h"
#include "windows/calculatorcontrols.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vornel {

namespace {

using platform::ControlKind;
using namespace calculatorcontrols;

// The window's design, in twips; positions inside a frame are relative to it. Line1 over Label1
// turns lambda into lambda-bar.
constexpr platform::ControlEntry controls[] = {
    inputFrame,
    {"Label1", ControlKind::Label, "Frame1", 480, 360, 135, 255, "λ"},
    {"Line1", ControlKind::Line, "Frame1", 480, 360, 120, 0, nullptr, nullptr, "Label1"},
    firstEquals,
    firstField("Поле ввода значения условной гибкости"),
    {"Label3", ControlKind::Label, "Frame1", 360, 720, 1095, 255, "Тип сечения"},
    {"Combo1", ControlKind::ComboBox, "Frame1", 1560, 720, 975, 315},
    runButton,
    outputFrame,
    {"Label6", ControlKind::Label, "Frame2", 480, 360, 135, 255, "φ"},
    resultEquals,
    resultField("Значение коэффициента устойчивости при центральном сжатии"),
};

// The types of section as the table names them, and no typing: the list is a choice of three, each
// chosen by its letter.
void prepareTypeList(const QHash<QString, QWidget *> &built)
{
    auto *combo = platform::controlNamed<QComboBox>(built, "Combo1");
    platform::makeChoiceList(combo);
    for (const std::string_view name : describe(Table::TableD1).second().choices)
        combo->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    combo->setCurrentIndex(-1);
}

} // namespace

Form4::Form4(QWidget *parent)
    : CalculatorWindow(Table::TableD1, controls, ResultClick::SelectsWholeText, parent,
                       &prepareTypeList)
{
    setObjectName(QStringLiteral("Form4"));
    const TableDescription &description = this->description();
    // A screen reader reads lambda-bar as one name, bar included, and the list by what it is for,
    // with the chosen type as its value.
    control<QLabel>("Label1")->setAccessibleName(utf8(description.first().accessibleName));
    auto *types = control<QComboBox>("Combo1");
    types->setAccessibleName(utf8(description.second().accessibleName));
    control<QLabel>("Label3")->setBuddy(types);
}

} // namespace vornel
