// SPDX-License-Identifier: MIT
#include "windows/form3.h"

#include "platform/deferred.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QLabel>
#include <QLineEdit>

namespace vornel {

namespace {

using platform::ControlKind;

// The window's design, in twips; positions inside a frame are relative to it. Line1 over Label1
// turns lambda into lambda-bar; the subscript labels stand below and to the right of their
// letters. The bar and the subscripts belong to their letters: each is as big as its text and
// moves with its letter.
constexpr platform::ControlEntry controls[] = {
    {"Frame1", ControlKind::Frame, nullptr, 240, 120, 4815, 1215, "Исходные данные"},
    {"Label1", ControlKind::Label, "Frame1", 360, 360, 135, 255, "λ"},
    {"Line1", ControlKind::Line, "Frame1", 360, 360, 120, 0, nullptr, nullptr, "Label1"},
    {"Label9", ControlKind::Label, "Frame1", 480, 480, 150, 225, "ef", nullptr, "Label1"},
    {"Label2", ControlKind::Label, "Frame1", 720, 360, 135, 255, "="},
    {"Text1", ControlKind::TextField, "Frame1", 960, 360, 975, 285, nullptr,
     "Поле ввода значения условной гибкости"},
    {"Label3", ControlKind::Label, "Frame1", 360, 720, 135, 225, "m"},
    {"Label5", ControlKind::Label, "Frame1", 480, 840, 150, 225, "ef", nullptr, "Label3"},
    {"Label4", ControlKind::Label, "Frame1", 720, 720, 135, 255, "="},
    {"Text2", ControlKind::TextField, "Frame1", 960, 720, 975, 285, nullptr,
     "Поле ввода значения приведенного относительного эксцентриситета"},
    {"Command1", ControlKind::Button, "Frame1", 3480, 480, 975, 375, "Расчет", "Запуск на расчет"},
    {"Frame2", ControlKind::Frame, nullptr, 240, 1680, 4815, 975, "Выходные данные"},
    {"Label6", ControlKind::Label, "Frame2", 360, 360, 135, 255, "φ"},
    {"Label8", ControlKind::Label, "Frame2", 480, 480, 90, 225, "e", nullptr, "Label6"},
    {"Label7", ControlKind::Label, "Frame2", 720, 360, 135, 255, "="},
    {"Text3", ControlKind::TextField, "Frame2", 960, 360, 495, 285, nullptr,
     "Значение коэффициента для расчета на устойчивость"},
    {"Text4", ControlKind::TextField, nullptr, 120, 2520, 495, 285},
};

} // namespace

Form3::Form3(QWidget *parent)
    : CalculatorWindow(controls, parent)
    , m_text4(control<QLineEdit>("Text4"))
    , m_label5(control<QLabel>("Label5"))
    , m_label9(control<QLabel>("Label9"))
{
    setObjectName(QStringLiteral("Form3"));
    m_text4->hide();
    // setTable shows one of the two subscripts "ef".
    m_label5->hide();
    m_label9->hide();

    for (QLineEdit *field : {text1(), text2()})
        platform::selectWholeTextOnClick(field);
    control<QLabel>("Label6")->setAccessibleName(utf8(describe(Table::Table74).resultSymbol));
}

void Form3::setTable(Table table)
{
    const TableDescription &description = describe(table);
    setWindowTitle(utf8(description.title));
    const bool is74 = table == Table::Table74;
    m_label5->setVisible(is74);
    m_label9->setVisible(!is74);
    // A screen reader reads each symbol, bar and subscript included, as one name.
    control<QLabel>("Label1")->setAccessibleName(utf8(description.first.accessibleName));
    control<QLabel>("Label3")->setAccessibleName(utf8(description.second.accessibleName));
    m_text4->setText(QString::number(selectorOf(table)));
}

std::optional<Table> Form3::tableOfText4() const
{
    const std::optional<double> selector = platform::parseLocaleNumber(m_text4->text());
    return selector ? tableOfSelector(*selector) : std::nullopt;
}

std::optional<CalculatorWindow::Inputs> Form3::readInputs() const
{
    const std::optional<Table> table = tableOfText4();
    if (!table)
        return std::nullopt;
    return Inputs {*table, readFields()};
}

void Form3::afterResult()
{
    // Both tables have the same note.
    const TableDescription &description = describe(Table::Table74);
    platform::showWarningBox(this, utf8(description.noteText), utf8(description.noteCaption));
}

std::optional<double> Form3::fi(const QString &k, const QString &l, const QString &mm)
{
    std::optional<Derivation> derivation;
    const std::optional<double> selector = platform::parseLocaleNumber(k);
    const std::optional<Table> table = selector ? tableOfSelector(*selector) : std::nullopt;
    const std::optional<double> lambdaBar = platform::parseLocaleNumber(l);
    const std::optional<double> eccentricity = platform::parseLocaleNumber(mm);
    if (table && lambdaBar && eccentricity)
        derivation = derive(*table, *lambdaBar, *eccentricity);
    showResult(derivation, QStringLiteral("0"));
    afterResult();
    if (!derivation)
        return std::nullopt;
    return derivation->result();
}

} // namespace vornel
