// SPDX-License-Identifier: MIT
#include "windows/calculatorwindow.h"

#include "platform/clipboard.h"
#include "platform/decimalkey.h"
#include "platform/deferred.h"
#include "platform/formlayout.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"
#include "platform/windowgeometry.h"
#include "windows/standardmenus.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace vornel {

namespace {

constexpr int clientWidthTwips = 5310;
constexpr int clientHeightTwips = 2940;

// Labels draw their text from their top edge, so letters of one row share a baseline whatever
// the label's height, and the bar over a letter keeps its place.
void alignLabelsToTop(QWidget *client)
{
    for (QLabel *label : client->findChildren<QLabel *>())
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// A line edit's size hint is this many letters x wide, plus its frame and margins.
constexpr int lineEditHintLetters = 17;

// The result field shows "0,978" and the like in full, never scrolled to its tail.
void fitResultField(QLineEdit *result)
{
    const QFontMetrics metrics(result->font());
    const int frame = result->sizeHint().width() -
        metrics.horizontalAdvance(QLatin1Char('x')) * lineEditHintLetters;
    const QString widest = QLatin1Char('0') + platform::decimalSeparator() + QStringLiteral("000");
    const int needed = metrics.horizontalAdvance(widest) + frame + 1;
    result->resize(std::max(result->width(), needed), result->height());
}

} // namespace

CalculatorWindow::CalculatorWindow(Table table, std::span<const platform::ControlEntry> controls,
                                   ResultClick resultClick, QWidget *parent,
                                   PrepareControls prepare)
    : QMainWindow(parent)
    , m_table(table)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A sizable frame with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(utf8(description().title));

    const StandardMenus menus = addStandardMenus(this, WithNewCommand::Yes);
    connect(menus.fileNew, &QAction::triggered, this, [this] { newCommand(); });
    connect(menus.helpText, &QAction::triggered, this, &CalculatorWindow::helpRequested);
    connect(menus.helpAbout, &QAction::triggered, this, &CalculatorWindow::aboutRequested);
    connect(menus.reportJournal, &QAction::triggered, this, &CalculatorWindow::journalRequested);
    connect(menus.reportSave, &QAction::triggered, this, &CalculatorWindow::journalSaveRequested);
    addReportCommands(menus.report);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    m_controls = platform::buildControls(client, controls);
    alignLabelsToTop(client);
    findInputControls();

    m_text1 = control<QLineEdit>("Text1");
    m_text3 = control<QLineEdit>("Text3");
    // The result is read-only, so that no typed key replaces it, and the last stop of Tab, where a
    // keyboard user selects and copies it; it is drawn flat, the one setting in which it differs
    // from the inputs.
    m_text3->setReadOnly(true);
    m_text3->setFrame(false);
    fitResultField(m_text3);
    if (resultClick == ResultClick::SelectsWholeText)
        platform::selectWholeTextOnClick(m_text3);

    // Enter runs the calculation from every field, the editable text of a combo box included: a
    // default button alone answers Enter only in dialogs. The fields are found after the controls
    // are built, so a combo box's own line edit is among them.
    auto *run = control<QPushButton>("Command1");
    run->setDefault(true);
    connect(run, &QPushButton::clicked, this, [this] { runCalculation(); });
    for (QLineEdit *field : client->findChildren<QLineEdit *>())
        connect(field, &QLineEdit::returnPressed, this, [this] { runCalculation(); });

    // A result stands only beside the inputs it was computed from: any change of an input or of a
    // list takes it away, with its derivation. The clipboard keeps what was copied.
    for (QWidget *input : std::as_const(m_inputs)) {
        if (auto *field = qobject_cast<QLineEdit *>(input)) {
            platform::keypadTypesDecimalSeparator(field);
            // A click selects the whole of an input, so that typing replaces it.
            platform::selectWholeTextOnClick(field);
            connect(field, &QLineEdit::textChanged, this, [this] { withdrawResult(); });
        } else if (auto *list = qobject_cast<QComboBox *>(input)) {
            connect(list, &QComboBox::currentTextChanged, this, [this] { withdrawResult(); });
            // A list that takes no typing has no text field of its own: it answers Enter itself
            // (see eventFilter).
            list->installEventFilter(this);
        }
    }

    // The window's own set-up may widen a control; then every text gets its room.
    if (prepare)
        prepare(m_controls);
    platform::resizeToClientArea(
        this,
        platform::layOutForText(controls, m_controls,
                                platform::twipsToSize(clientWidthTwips, clientHeightTwips, this)));
    platform::centreWindow(this);
    m_text1->setFocus();
}

void CalculatorWindow::findInputControls()
{
    for (const InputDescription &input : description().inputs) {
        QWidget *found = m_controls.value(utf8(input.control));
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

void CalculatorWindow::addReportCommands(QMenu *report)
{
    // Above the journal's commands the shared menu already holds.
    QAction *first = report->actions().value(0);
    m_copyDerivation = new QAction(QStringLiteral("Копировать с выводом"), report);
    m_copyDerivation->setObjectName(QStringLiteral("mnuReportCopy"));
    m_copyDerivation->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_copyDerivation->setEnabled(false);
    connect(m_copyDerivation, &QAction::triggered, this, [this] { copyDerivation(); });
    report->insertAction(first, m_copyDerivation);
    report->insertSeparator(first)->setObjectName(QStringLiteral("determ3"));
}

void CalculatorWindow::setDerivation(const std::optional<Derivation> &derivation)
{
    m_derivation = derivation;
    m_copyDerivation->setEnabled(m_derivation.has_value());
}

void CalculatorWindow::copyDerivation()
{
    // The action is disabled without a derivation; a shortcut queued before that finds none. A
    // word processor pastes the HTML, with its subscripts; a plain editor the text.
    if (m_derivation)
        platform::setClipboardTextAndHtml(platform::formatDerivationLine(*m_derivation),
                                          platform::formatDerivationHtml(*m_derivation));
}

void CalculatorWindow::runCalculation()
{
    setDerivation(std::nullopt);
    m_text3->clear();
    platform::clearClipboard();

    const Calculation calculation = calculate(m_table, readFields());
    if (const auto *failure = std::get_if<InputFailure>(&calculation)) {
        reportFailure(*failure);
        return;
    }
    const Derivation &derivation = std::get<Derivation>(calculation);
    showResult(derivation);
    showNote();
    platform::setClipboardText(m_text3->text());
    Q_EMIT calculated(derivation);
}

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

void CalculatorWindow::showResult(const std::optional<Derivation> &derivation)
{
    setDerivation(derivation);
    m_text3->setText(derivation ? platform::formatShownCoefficient(derivation->result())
                                : QString());
}

void CalculatorWindow::showNote()
{
    const TableDescription &table = description();
    if (table.hasNote())
        platform::showWarningBox(this, utf8(table.noteText), utf8(table.noteCaption));
}

void CalculatorWindow::withdrawResult()
{
    setDerivation(std::nullopt);
    m_text3->clear();
}

void CalculatorWindow::newCommand()
{
    setDerivation(std::nullopt);
    for (QWidget *input : std::as_const(m_inputs)) {
        if (auto *field = qobject_cast<QLineEdit *>(input))
            field->clear();
    }
    m_text3->clear();
    m_text1->setFocus();
}

void CalculatorWindow::reportFailure(const InputFailure &failure)
{
    const std::string text = warningText(failure, platform::decimalSeparator().toStdString());
    platform::showWarningBox(this, QString::fromStdString(text), utf8(warningCaption));

    // The failure comes from this window's description, whose every control was found when the
    // window was made.
    QWidget *control = inputControl(failure.control);
    Q_ASSERT(control);
    if (!control)
        return;
    control->setFocus();
    platform::selectWholeTextLater(control);
}

bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // While its popup is open the popup has the keys, and Enter chooses an item there.
    const auto *list = qobject_cast<const QComboBox *>(watched);
    if (list && !list->isEditable() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runCalculation();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CalculatorWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT unloaded();
    QMainWindow::closeEvent(event);
}

} // namespace vornel
