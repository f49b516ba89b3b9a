// SPDX-License-Identifier: MIT
#include "calculatorwindow.h"

#include "platform/deferred.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace vornel {

namespace {

constexpr int clientWidthTwips = 5310;
constexpr int clientHeightTwips = 2940;

// Labels draw their text from their top edge, so letters of one row share a baseline whatever
// the label's height, and the bar over a letter keeps its place. The original design fits its
// font's metrics, not ours: a label grows where it would clip its text.
void fitLabels(QWidget *client)
{
    for (QLabel *label : client->findChildren<QLabel *>()) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QSize hint = label->sizeHint();
        label->resize(std::max(label->width(), hint.width()),
                      std::max(label->height(), hint.height()));
    }
}

// The result field shows "0,978" and the like in full, never scrolled to its tail.
void fitResultField(QLineEdit *result)
{
    const QFontMetrics metrics(result->font());
    const int frame = result->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    const QString widest = QLatin1Char('0') + platform::decimalSeparator() + QStringLiteral("000");
    const int needed = metrics.horizontalAdvance(widest) + frame + 1;
    result->resize(std::max(result->width(), needed), result->height());
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                            screen->availableGeometry()));
}

} // namespace

CalculatorParts buildCalculatorWindow(QMainWindow *window,
                                      std::span<const platform::ControlSpec> controls)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);

    CalculatorParts parts;
    parts.menus = addStandardMenus(window, WithNewCommand::Yes);

    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    window->setCentralWidget(client);
    parts.controls = platform::buildControls(client, controls);
    fitLabels(client);

    if (auto *result = qobject_cast<QLineEdit *>(parts.controls.value(QStringLiteral("Text3")))) {
        result->setFocusPolicy(Qt::ClickFocus);
        fitResultField(result);
    }
    if (auto *run = qobject_cast<QPushButton *>(parts.controls.value(QStringLiteral("Command1"))))
        run->setDefault(true);

    const QSize clientSize = platform::twipsToSize(clientWidthTwips, clientHeightTwips, window);
    window->resize(clientSize.width(),
                   clientSize.height() + window->menuBar()->sizeHint().height());
    centreOnScreen(window);
    return parts;
}

void connectCalculation(QMainWindow *window, const std::function<void()> &calculate)
{
    QWidget *client = window->centralWidget();
    if (auto *run = client->findChild<QPushButton *>(QStringLiteral("Command1")))
        QObject::connect(run, &QPushButton::clicked, window, calculate);
    // Found after the controls are built, so a combo box's own line edit is among them.
    for (QLineEdit *field : client->findChildren<QLineEdit *>())
        QObject::connect(field, &QLineEdit::returnPressed, window, calculate);
}

FieldCheck checkNumber(QWidget *field, const QString &text, InputRange range,
                       const QString &message)
{
    const std::optional<double> value = platform::parseLocaleNumber(text);
    if (!value)
        return {field, FieldCheck::NotANumber, message};
    return {field, range.contains(*value) ? FieldCheck::Passed : FieldCheck::OutOfRange, message};
}

bool reportFirstFailure(QWidget *window, std::span<const FieldCheck> checks)
{
    const auto failed = std::find_if(checks.begin(), checks.end(), [](const FieldCheck &check) {
        return check.result != FieldCheck::Passed;
    });
    if (failed == checks.end())
        return false;

    QString text = failed->message;
    if (failed->result == FieldCheck::NotANumber)
        text += QStringLiteral("\nВведите число; десятичный разделитель — «%1»")
                    .arg(platform::decimalSeparator());
    platform::showWarningBox(window, text, QStringLiteral("Ошибка ввода данных!"));

    failed->field->setFocus();
    platform::selectWholeTextLater(failed->field);
    return true;
}

} // namespace vornel
