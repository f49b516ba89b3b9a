// SPDX-License-Identifier: MIT
#include "form3.h"

#include "calculatorwindow.h"
#include "core/tables.h"
#include "platform/clipboard.h"
#include "platform/deferred.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace vornel {

namespace {

using platform::ControlKind;

// The window's design, in twips; positions inside a frame are relative to it. Line1 over Label1
// turns lambda into lambda-bar; the subscript labels stand below and to the right of their
// letters.
constexpr platform::ControlSpec controls[] = {
    {"Frame1", ControlKind::Frame, nullptr, 240, 120, 4815, 1215, "Исходные данные"},
    {"Label1", ControlKind::Label, "Frame1", 360, 360, 135, 255, "λ"},
    {"Line1", ControlKind::Line, "Frame1", 360, 360, 120, 0},
    {"Label9", ControlKind::Label, "Frame1", 480, 480, 150, 225, "ef"},
    {"Label2", ControlKind::Label, "Frame1", 720, 360, 135, 255, "="},
    {"Text1", ControlKind::TextField, "Frame1", 960, 360, 975, 285, nullptr,
     "Поле ввода значения условной гибкости"},
    {"Label3", ControlKind::Label, "Frame1", 360, 720, 135, 225, "m"},
    {"Label5", ControlKind::Label, "Frame1", 480, 840, 150, 225, "ef"},
    {"Label4", ControlKind::Label, "Frame1", 720, 720, 135, 255, "="},
    {"Text2", ControlKind::TextField, "Frame1", 960, 720, 975, 285, nullptr,
     "Поле ввода значения приведенного относительного эксцентриситета"},
    {"Command1", ControlKind::Button, "Frame1", 3480, 480, 975, 375, "Расчет", "Запуск на расчет"},
    {"Frame2", ControlKind::Frame, nullptr, 240, 1680, 4815, 975, "Выходные данные"},
    {"Label6", ControlKind::Label, "Frame2", 360, 360, 135, 255, "φ"},
    {"Label8", ControlKind::Label, "Frame2", 480, 480, 90, 225, "e"},
    {"Label7", ControlKind::Label, "Frame2", 720, 360, 135, 255, "="},
    {"Text3", ControlKind::TextField, "Frame2", 960, 360, 495, 285, nullptr,
     "Значение коэффициента для расчета на устойчивость"},
    {"Text4", ControlKind::TextField, nullptr, 120, 2520, 495, 285},
};

} // namespace

Form3::Form3(QWidget *parent)
    : QMainWindow(parent)
{
    const CalculatorParts parts = buildCalculatorWindow(this, controls);
    m_text1 = qobject_cast<QLineEdit *>(parts.controls.value(QStringLiteral("Text1")));
    m_text2 = qobject_cast<QLineEdit *>(parts.controls.value(QStringLiteral("Text2")));
    m_text3 = qobject_cast<QLineEdit *>(parts.controls.value(QStringLiteral("Text3")));
    m_text4 = qobject_cast<QLineEdit *>(parts.controls.value(QStringLiteral("Text4")));
    m_text4->hide();
    // Each subscript sizes itself to its text; the main window shows one of the first two.
    for (const char *name : {"Label5", "Label9", "Label8"})
        parts.controls.value(QString::fromLatin1(name))->adjustSize();
    parts.controls.value(QStringLiteral("Label5"))->hide();
    parts.controls.value(QStringLiteral("Label9"))->hide();

    for (QLineEdit *field : {m_text1, m_text2})
        platform::selectWholeTextOnClick(field);

    connectCalculation(this, [this] { calculate(); });
    connect(parts.menus.fileNew, &QAction::triggered, this, &Form3::newCommand);
    connect(parts.menus.helpText, &QAction::triggered, this, &Form3::helpRequested);
    connect(parts.menus.helpAbout, &QAction::triggered, this, &Form3::aboutRequested);
    m_text1->setFocus();
}

void Form3::calculate()
{
    m_text3->clear();
    platform::clearClipboard();

    const QString selector = m_text4->text();
    const QString lambdaBar = m_text1->text();
    const QString eccentricity = m_text2->text();

    // In order of precedence: lambda-bar, then m_ef.
    const FieldCheck checks[] = {
        checkNumber(m_text1, lambdaBar, conditionalSlendernessRange,
                    QStringLiteral("Значение условной гибкости находится в пределах от 0.5 до 14")),
        checkNumber(m_text2, eccentricity, eccentricityRange,
                    QStringLiteral("Значение приведенного относительного эксцентриситета "
                                   "находится в пределах от 0.1 до 20")),
    };
    if (reportFirstFailure(this, checks))
        return;

    fi(selector, lambdaBar, eccentricity); // the window works with the shown text, not the value
    platform::setClipboardText(m_text3->text());
}

std::optional<double> Form3::fi(const QString &k, const QString &l, const QString &mm)
{
    std::optional<double> result;
    const std::optional<double> selector = platform::parseLocaleNumber(k);
    const std::optional<double> lambdaBar = platform::parseLocaleNumber(l);
    const std::optional<double> eccentricity = platform::parseLocaleNumber(mm);
    if (selector && lambdaBar && eccentricity)
        result = lookupPhiE(*selector, *lambdaBar, *eccentricity);
    m_text3->setText(result ? platform::formatShownCoefficient(*result) : QStringLiteral("0"));

    platform::showWarningBox(this,
                             QStringLiteral("Полученное значение коэффициента следует принимать "
                                            "не более величины коэффициента продольного изгиба "
                                            "(см. таблицу 72)"),
                             QStringLiteral("Примечание к таблице"));
    return result;
}

void Form3::newCommand()
{
    m_text1->clear();
    m_text2->clear();
    m_text3->clear();
    m_text1->setFocus();
}

void Form3::closeEvent(QCloseEvent *event)
{
    Q_EMIT unloaded();
    QMainWindow::closeEvent(event);
}

} // namespace vornel
