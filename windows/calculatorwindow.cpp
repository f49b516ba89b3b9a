// SPDX-License-Identifier: MIT
#include "windows/calculatorwindow.h"

#include "platform/deferred.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"
#include "windows/calculatorcontrols.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace vornel {

namespace {

// A line edit's size hint is this many letters x wide, plus its frame and margins.
constexpr int lineEditHintLetters = 17;

// The result is read-only, so that no typed key replaces it, and the last stop of Tab, where a
// keyboard user selects and copies it; it is drawn flat, the one setting in which it differs
// from the inputs. It shows "0,978" and the like in full, never scrolled to its tail.
void prepareResultField(QLineEdit *result)
{
    result->setReadOnly(true);
    result->setFrame(false);
    const QFontMetrics metrics(result->font());
    // What the hint holds besides its letters, found by taking them back out: a hint of 150 pixels
    // with an x 7 wide leaves 150 - 17 * 7 = 31. The frame is switched off first, so the flat
    // field is what gets measured.
    const int frame = result->sizeHint().width() -
        metrics.horizontalAdvance(QLatin1Char('x')) * lineEditHintLetters;
    const QString widest = QLatin1Char('0') + platform::decimalSeparator() + QStringLiteral("000");
    const int needed = metrics.horizontalAdvance(widest) + frame + 1;
    // Only widens: a field 33 wide that needs 70 becomes 70, one already 90 stays 90.
    result->resize(std::max(result->width(), needed), result->height());
}

} // namespace

CalculatorWindow::CalculatorWindow(Table table, std::span<const platform::ControlEntry> controls,
                                   ResultClick resultClick, QWidget *parent,
                                   const PrepareControls &prepare)
    : CalculatorBase(controls, calculatorcontrols::clientTwips, parent,
                     [prepare](const QHash<QString, QWidget *> &built) {
                         // Runs inside the base constructor, before m_table and the field pointers
                         // of this class exist, so it works on the map it is handed and touches no
                         // member. The base sizes the window afterwards and so sees the new width.
                         prepareResultField(platform::controlNamed<QLineEdit>(built, "Text3"));
                         if (prepare)
                             prepare(built);
                     })
    , m_table(table)
{
    setWindowTitle(utf8(description().title));
    // Fills m_inputs, so it must come before watchInputs, which would otherwise connect nothing.
    findInputControls();
    m_text1 = control<QLineEdit>("Text1");
    m_text3 = control<QLineEdit>("Text3");
    if (resultClick == ResultClick::SelectsWholeText)
        platform::selectWholeTextOnClick(m_text3);
    watchInputs(m_inputs);
    m_text1->setFocus();
}

// A missing name gives a null pointer, which fails either cast just as a control of the wrong kind
// does. Appending in the description's order is what lets inputControl and readFields match inputs
// by position.
void CalculatorWindow::findInputControls()
{
    for (const InputDescription &input : description().inputs) {
        QWidget *found = builtControls().value(utf8(input.control));
        const bool fits = input.kind == InputKind::Choice
            ? qobject_cast<QComboBox *>(found) != nullptr
            : qobject_cast<QLineEdit *>(found) != nullptr;
        if (!fits)
            qFatal("%s: the description of table %s reads an input from %s, which the window "
                   "lacks or holds as another kind of control",
                   metaObject()->className(), description().number.data(), input.control.data());
        m_inputs.append(found);
    }
}

QWidget *CalculatorWindow::inputControl(std::string_view name) const
{
    const auto inputs = description().inputs;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        if (inputs[k].control == name)
            return m_inputs.at(static_cast<qsizetype>(k));
    }
    return nullptr;
}

// Runs after runCalculation has withdrawn the old result, so a refusal leaves Text3 empty.
std::variant<CalculatorBase::Refusal, CalculatorBase::Report> CalculatorWindow::calculateFields()
{
    const Calculation calculation = calculate(m_table, readFields());
    if (const auto *failure = std::get_if<InputFailure>(&calculation)) {
        // The failure comes from this window's description, whose every control was found when
        // the window was made.
        const std::string text = warningText(*failure, platform::decimalSeparator().toStdString());
        return Refusal {inputControl(failure->control), QString::fromStdString(text)};
    }
    const Derivation &derivation = std::get<Derivation>(calculation);
    // Must precede the report, whose clipboard text is read back from Text3.
    showResult(derivation);
    return Report {m_text3->text(), platform::formatDerivationLine(derivation),
                   platform::formatDerivationHtml(derivation)};
}

void CalculatorWindow::announceResult()
{
    if (m_derivation)
        Q_EMIT calculated(*m_derivation);
}

// Adds one entry per input, in order, even when a number cannot be read, so later entries keep
// their positions.
FieldInputs CalculatorWindow::readFields() const
{
    FieldInputs fields;
    for (QWidget *input : m_inputs) {
        FieldValue &field = fields.emplace_back();
        if (const auto *text = qobject_cast<const QLineEdit *>(input))
            field.number = platform::parseLocaleNumber(text->text());
        else if (const auto *list = qobject_cast<const QComboBox *>(input))
            field.text = list->currentText().toStdString();
    }
    return fields;
}

// Sets the report itself because a caller outside runCalculation, such as Form2::fi, has no other
// step that enables the copy command.
void CalculatorWindow::showResult(const std::optional<Derivation> &derivation)
{
    m_derivation = derivation;
    m_text3->setText(derivation ? platform::formatShownCoefficient(derivation->result())
                                : QString());
    if (derivation)
        setReport(Report {m_text3->text(), platform::formatDerivationLine(*derivation),
                          platform::formatDerivationHtml(*derivation)});
    else
        setReport(std::nullopt);
}

void CalculatorWindow::showNote()
{
    const TableDescription &table = description();
    if (table.hasNote())
        platform::showWarningBox(this, utf8(table.noteText), utf8(table.noteCaption));
}

// Leaves the report alone: withdrawResult drops it before calling this.
void CalculatorWindow::clearResult()
{
    m_derivation.reset();
    m_text3->clear();
}

void CalculatorWindow::newCommand()
{
    // Clearing a field that is already empty emits no textChanged, so the result is withdrawn
    // explicitly. The base's New handler has dropped the report by then, which is why neither this
    // call nor those the clearing sets off touch the clipboard.
    withdrawResult();
    for (QWidget *input : std::as_const(m_inputs)) {
        if (auto *field = qobject_cast<QLineEdit *>(input))
            field->clear();
    }
    m_text1->setFocus();
}

} // namespace vornel
