// SPDX-License-Identifier: MIT
#include "windows/form3.h"

#include "core/linewriter.h"
#include "platform/deferred.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"
#include "windows/calculatorcontrols.h"

#include <QLabel>
#include <QLineEdit>

namespace vornel {

namespace {

using platform::ControlKind;
using namespace calculatorcontrols;

// The window's design, in twips; positions inside a frame are relative to it. Line1 over Label1
// turns lambda into lambda-bar; the subscript labels stand below and to the right of their
// letters. The bar and the subscripts belong to their letters: each is as big as its text and
// moves with its letter.
constexpr platform::ControlEntry controls[] = {
    inputFrame,
    {"Label1", ControlKind::Label, "Frame1", 360, 360, 135, 255, "λ"},
    {"Line1", ControlKind::Line, "Frame1", 360, 360, 120, 0, nullptr, nullptr, "Label1"},
    {"Label9", ControlKind::Label, "Frame1", 480, 480, 150, 225, "ef", nullptr, "Label1"},
    firstEquals,
    firstField("Поле ввода значения условной гибкости"),
    {"Label3", ControlKind::Label, "Frame1", 360, 720, 135, 225, "m"},
    {"Label5", ControlKind::Label, "Frame1", 480, 840, 150, 225, "ef", nullptr, "Label3"},
    {"Label4", ControlKind::Label, "Frame1", 720, 720, 135, 255, "="},
    {"Text2", ControlKind::TextField, "Frame1", 960, 720, 975, 285, nullptr,
     "Поле ввода значения приведенного относительного эксцентриситета"},
    runButton,
    outputFrame,
    {"Label6", ControlKind::Label, "Frame2", 360, 360, 135, 255, "φ"},
    {"Label8", ControlKind::Label, "Frame2", 480, 480, 90, 225, "e", nullptr, "Label6"},
    resultEquals,
    resultField("Значение коэффициента для расчета на устойчивость"),
    {"Text4", ControlKind::TextField, nullptr, 120, 2520, 495, 285},
};

} // namespace

Form3::Form3(Table table, QWidget *parent)
    // A click into the result only places the caret, as this window was designed.
    : CalculatorWindow(table, controls, ResultClick::PlacesCaret, parent)
{
    setObjectName(QStringLiteral("Form3"));
    const TableDescription &description = this->description();
    auto *text4 = control<QLineEdit>("Text4");
    text4->hide();
    text4->setText(QString::number(description.selector));
    // The subscript "ef" stands under the symbol that has one.
    const auto hasSubscript = [](const InputDescription &input) {
        return input.symbol.find('_') != std::string_view::npos;
    };
    control<QLabel>("Label9")->setVisible(hasSubscript(description.first()));
    control<QLabel>("Label5")->setVisible(hasSubscript(description.second()));
    // A screen reader reads each symbol, bar and subscript included, as one name.
    control<QLabel>("Label1")->setAccessibleName(utf8(description.first().accessibleName));
    control<QLabel>("Label3")->setAccessibleName(utf8(description.second().accessibleName));
    control<QLabel>("Label6")->setAccessibleName(
        utf8(symbolText(description.resultSymbol, LineMarkup::PlainText)));
}

std::optional<double> Form3::fi(const QString &k, const QString &l, const QString &mm)
{
    std::optional<Derivation> derivation;
    const std::optional<double> selector = platform::parseLocaleNumber(k);
    const std::optional<Table> selected = selector ? tableOfSelector(*selector) : std::nullopt;
    const std::optional<double> lambdaBar = platform::parseLocaleNumber(l);
    const std::optional<double> eccentricity = platform::parseLocaleNumber(mm);
    if (selected && lambdaBar && eccentricity)
        derivation = derive(*selected, *lambdaBar, *eccentricity);
    showResult(derivation);
    if (!derivation)
        text3()->setText(QStringLiteral("0"));
    showNote();
    if (!derivation)
        return std::nullopt;
    return derivation->result();
}

} // namespace vornel
