// SPDX-License-Identifier: MIT
#include "windows/form2.h"

#include "platform/deferred.h"
#include "platform/numbers.h"
#include "windows/calculatorcontrols.h"

#include <QComboBox>
#include <QLineEdit>

namespace vornel {

namespace {

using platform::ControlKind;
using namespace calculatorcontrols;

// The window's design, in twips; positions inside a frame are relative to it.
constexpr platform::ControlEntry controls[] = {
    inputFrame,
    {"Label1", ControlKind::Label, "Frame1", 480, 360, 135, 255, "λ"},
    firstEquals,
    firstField("Поле ввода значения гибкости"),
    {"Label3", ControlKind::Label, "Frame1", 360, 720, 255, 255, "Ry"},
    {"Label4", ControlKind::Label, "Frame1", 720, 720, 135, 255, "="},
    {"Text2", ControlKind::TextField, "Frame1", 960, 720, 975, 285, nullptr,
     "Поле ввода значения расчетного сопротивления стали"},
    {"Combo1", ControlKind::ComboBox, "Frame1", 2040, 720, 975, 315},
    runButton,
    outputFrame,
    {"Label6", ControlKind::Label, "Frame2", 480, 360, 135, 255, "φ"},
    resultEquals,
    resultField("Значение коэффициента продольного изгиба"),
};

// The text the user typed is the text the units check sees: no completion (it would turn "мпа"
// into "МПа") and no new list items on Enter.
void prepareUnitsList(const QHash<QString, QWidget *> &built)
{
    auto *combo = platform::controlNamed<QComboBox>(built, "Combo1");
    const TableDescription &table = describe(Table::Table72);
    for (const std::string_view name : table.inputs[*table.unitsList].choices)
        combo->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The layout widens it for the longer unit, once: a list that sized itself to its items later
    // (QComboBox::AdjustToContents) would outgrow its row and its frame.
}

} // namespace

Form2::Form2(QWidget *parent)
    : CalculatorWindow(Table::Table72, controls, ResultClick::SelectsWholeText, parent,
                       &prepareUnitsList)
    , m_units(control<QComboBox>("Combo1"))
{
    setObjectName(QStringLiteral("Form2"));
    // The units list has no tool tip to take an accessible name from; it is announced by what it
    // is, with the unit it shows as its value. The field inside it, which takes the focus and the
    // typed units, carries the name as well.
    const QString unitsName = QStringLiteral("Единицы измерения расчетного сопротивления стали");
    m_units->setAccessibleName(unitsName);
    m_units->lineEdit()->setAccessibleName(unitsName);
}

std::optional<double> Form2::fi(int k, const QString &l, const QString &Ry)
{
    const std::optional<double> lambda = platform::parseLocaleNumber(l);
    const std::optional<double> resistance = platform::parseLocaleNumber(Ry);
    if (!lambda || !resistance)
        return std::nullopt;
    const std::optional<Derivation> derivation =
        derive(Table::Table72, *lambda, *resistance, unitsOfCode(k));
    if (!derivation)
        return std::nullopt;
    showResult(derivation);
    return derivation->result();
}

void Form2::newCommand()
{
    CalculatorWindow::newCommand();
    m_units->setCurrentIndex(0);
}

} // namespace vornel
