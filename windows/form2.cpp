// SPDX-License-Identifier: MIT
#include "form2.h"

#include "calculatorwindow.h"
#include "core/tables.h"
#include "platform/clipboard.h"
#include "platform/deferred.h"
#include "platform/numbers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace vornel {

namespace {

using platform::ControlKind;

// The window's design, in twips; positions inside a frame are relative to it.
constexpr platform::ControlSpec controls[] = {
    {"Frame1", ControlKind::Frame, nullptr, 240, 120, 4815, 1215, "Исходные данные"},
    {"Label1", ControlKind::Label, "Frame1", 480, 360, 135, 255, "λ"},
    {"Label2", ControlKind::Label, "Frame1", 720, 360, 135, 255, "="},
    {"Text1", ControlKind::TextField, "Frame1", 960, 360, 975, 285, nullptr,
     "Поле ввода значения гибкости"},
    {"Label3", ControlKind::Label, "Frame1", 360, 720, 255, 255, "Ry"},
    {"Label4", ControlKind::Label, "Frame1", 720, 720, 135, 255, "="},
    {"Text2", ControlKind::TextField, "Frame1", 960, 720, 975, 285, nullptr,
     "Поле ввода значения расчетного сопротивления стали"},
    {"Combo1", ControlKind::ComboBox, "Frame1", 2040, 720, 975, 315},
    {"Command1", ControlKind::Button, "Frame1", 3480, 480, 975, 375, "Расчет", "Запуск на расчет"},
    {"Frame2", ControlKind::Frame, nullptr, 240, 1680, 4815, 975, "Выходные данные"},
    {"Label6", ControlKind::Label, "Frame2", 480, 360, 135, 255, "φ"},
    {"Label7", ControlKind::Label, "Frame2", 720, 360, 135, 255, "="},
    {"Text3", ControlKind::TextField, "Frame2", 960, 360, 495, 285, nullptr,
     "Значение коэффициента продольного избиба"},
};

const QString mpa = QStringLiteral("МПа");
const QString kgfPerCm2 = QStringLiteral("кгс/см2");

} // namespace

Form2::Form2(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Таблица 72"));
    const CalculatorParts parts = buildCalculatorWindow(this, controls);
    m_text1 = qobject_cast<QLineEdit *>(parts.controls.value(QStringLiteral("Text1")));
    m_text2 = qobject_cast<QLineEdit *>(parts.controls.value(QStringLiteral("Text2")));
    m_text3 = qobject_cast<QLineEdit *>(parts.controls.value(QStringLiteral("Text3")));
    m_combo1 = qobject_cast<QComboBox *>(parts.controls.value(QStringLiteral("Combo1")));

    // The text the user typed is the text the units check sees: no completion (it would turn
    // "мпа" into "МПа") and no new list items on Enter.
    m_combo1->addItems({mpa, kgfPerCm2});
    m_combo1->setCompleter(nullptr);
    m_combo1->setInsertPolicy(QComboBox::NoInsert);

    for (QLineEdit *field : {m_text1, m_text2, m_text3})
        platform::selectWholeTextOnClick(field);

    connectCalculation(this, [this] { calculate(); });
    connect(parts.menus.fileNew, &QAction::triggered, this, &Form2::newCommand);
    connect(parts.menus.helpText, &QAction::triggered, this, &Form2::helpRequested);
    connect(parts.menus.helpAbout, &QAction::triggered, this, &Form2::aboutRequested);
    m_text1->setFocus();
}

void Form2::calculate()
{
    m_text3->clear();
    platform::clearClipboard();

    const QString lambda = m_text1->text();
    const QString resistance = m_text2->text();
    const QString unitsText = m_combo1->currentText();
    // The selected item gives the units, unless the text names one of the two exactly.
    int units =
        static_cast<int>(m_combo1->currentIndex() == 1 ? UnitsCode::KgfPerCm2 : UnitsCode::Mpa);
    if (unitsText == mpa)
        units = static_cast<int>(UnitsCode::Mpa);
    else if (unitsText == kgfPerCm2)
        units = static_cast<int>(UnitsCode::KgfPerCm2);
    const bool inMpa = units == static_cast<int>(UnitsCode::Mpa);
    const bool unitsRecognised = unitsText == mpa || unitsText == kgfPerCm2;

    // In order of precedence: the units, then lambda, then Ry.
    const FieldCheck checks[] = {
        {m_combo1, unitsRecognised ? FieldCheck::Passed : FieldCheck::OutOfRange,
         QStringLiteral("Некорректно введены единицы измерения")},
        checkNumber(m_text1, lambda, slendernessRange,
                    QStringLiteral("Значение гибкости находится в пределах от 10 до 220")),
        checkNumber(m_text2, resistance, inMpa ? resistanceRangeMpa : resistanceRangeKgf,
                    inMpa ? QStringLiteral("Значение расчетного сопротивления стали находится в "
                                           "пределах от 200 до 640")
                          : QStringLiteral("Значение расчетного сопротивления стали находится в "
                                           "пределах от 2050 до 6550")),
    };
    if (reportFirstFailure(this, checks))
        return;

    fi(units, lambda, resistance); // the window works with the shown text, not the value
    platform::setClipboardText(m_text3->text());
}

std::optional<double> Form2::fi(int k, const QString &l, const QString &Ry)
{
    const std::optional<double> lambda = platform::parseLocaleNumber(l);
    const std::optional<double> resistance = platform::parseLocaleNumber(Ry);
    if (!lambda || !resistance)
        return std::nullopt;
    const std::optional<double> r = lookupPhi(k, *lambda, *resistance);
    if (r)
        m_text3->setText(platform::formatShownCoefficient(*r));
    return r;
}

void Form2::newCommand()
{
    m_text1->clear();
    m_text2->clear();
    m_text3->clear();
    m_combo1->setCurrentIndex(0);
    m_text1->setFocus();
}

void Form2::closeEvent(QCloseEvent *event)
{
    Q_EMIT unloaded();
    QMainWindow::closeEvent(event);
}

} // namespace vornel
