// SPDX-License-Identifier: MIT
#include "windows/calculatorbase.h"

#include "core/inputcheck.h"
#include "platform/clipboard.h"
#include "platform/decimalkey.h"
#include "platform/deferred.h"
#include "platform/formlayout.h"
#include "platform/messagebox.h"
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

namespace vornel {

namespace {

// Labels draw their text from their top edge, so letters of one row share a baseline whatever
// the label's height, and the bar over a letter keeps its place.
void alignLabelsToTop(QWidget *client)
{
    for (QLabel *label : client->findChildren<QLabel *>())
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

CalculatorBase::CalculatorBase(std::span<const platform::ControlEntry> controls, QSize clientTwips,
                               QWidget *parent, const PrepareControls &prepare)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A sizable frame with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const StandardMenus menus = addStandardMenus(this, WithNewCommand::Yes);
    connect(menus.fileNew, &QAction::triggered, this, [this] {
        // New starts the next member: the clipboard keeps the result for the report it goes to.
        setReport(std::nullopt);
        newCommand();
    });
    connect(menus.helpText, &QAction::triggered, this, &CalculatorBase::helpRequested);
    connect(menus.helpAbout, &QAction::triggered, this, &CalculatorBase::aboutRequested);
    connect(menus.reportJournal, &QAction::triggered, this, &CalculatorBase::journalRequested);
    connect(menus.reportSave, &QAction::triggered, this, &CalculatorBase::journalSaveRequested);
    connect(menus.reportList, &QAction::triggered, this, &CalculatorBase::listRequested);
    addReportCommands(menus.report);
    m_reportMenu = menus.report;

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    m_controls = platform::buildControls(client, controls);
    alignLabelsToTop(client);

    // Enter runs the calculation from every field, the editable text of a combo box included: a
    // default button alone answers Enter only in dialogs. The fields are found after the controls
    // are built, so a combo box's own line edit is among them.
    auto *run = control<QPushButton>("Command1");
    run->setDefault(true);
    connect(run, &QPushButton::clicked, this, [this] { runCalculation(); });
    for (QLineEdit *field : client->findChildren<QLineEdit *>())
        connect(field, &QLineEdit::returnPressed, this, [this] { runCalculation(); });

    // The window's own set-up may widen a control; then every text gets its room.
    if (prepare)
        prepare(m_controls);
    platform::resizeToClientArea(
        this,
        platform::layOutForText(
            controls, m_controls,
            platform::twipsToSize(clientTwips.width(), clientTwips.height(), this)));
    platform::centreWindow(this);
}

void CalculatorBase::watchInputs(const QList<QWidget *> &inputs)
{
    for (QWidget *input : inputs) {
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
}

void CalculatorBase::addReportCommands(QMenu *report)
{
    // Above the journal's commands the shared menu already holds.
    QAction *first = report->actions().value(0);
    m_copyReport = new QAction(QStringLiteral("Копировать с выводом"), report);
    m_copyReport->setObjectName(QStringLiteral("mnuReportCopy"));
    m_copyReport->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_copyReport->setEnabled(false);
    connect(m_copyReport, &QAction::triggered, this, [this] { copyReportLine(); });
    report->insertAction(first, m_copyReport);
    report->insertSeparator(first)->setObjectName(QStringLiteral("determ3"));
}

void CalculatorBase::setReport(const std::optional<Report> &report)
{
    m_report = report;
    m_copyReport->setEnabled(m_report.has_value());
}

void CalculatorBase::copyReportLine()
{
    // The action is disabled without a result; a shortcut queued before that finds none. A
    // word processor pastes the HTML, with its subscripts; a plain editor the text.
    if (m_report)
        platform::setClipboardTextAndHtml(m_report->line, m_report->lineHtml);
}

void CalculatorBase::withdrawResult()
{
    // The first edit after a result also takes it off the clipboard, where it would stand for
    // inputs it was not computed from; what the user copied since stays.
    if (m_report)
        platform::clearClipboardIfItHolds({m_report->clipboard, m_report->line});
    setReport(std::nullopt);
    clearResult();
}

void CalculatorBase::runCalculation()
{
    withdrawResult();
    platform::clearClipboard();

    const std::variant<Refusal, Report> outcome = calculateFields();
    if (const auto *refusal = std::get_if<Refusal>(&outcome)) {
        refuse(*refusal);
        return;
    }
    const Report &report = std::get<Report>(outcome);
    setReport(report);
    afterResult();
    platform::setClipboardText(report.clipboard);
    announceResult();
}

void CalculatorBase::refuse(const Refusal &refusal)
{
    platform::showWarningBox(this, refusal.text, utf8(warningCaption));
    if (!refusal.control)
        return;
    refusal.control->setFocus();
    platform::selectWholeTextLater(refusal.control);
}

bool CalculatorBase::eventFilter(QObject *watched, QEvent *event)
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

void CalculatorBase::closeEvent(QCloseEvent *event)
{
    Q_EMIT unloaded();
    QMainWindow::closeEvent(event);
}

} // namespace vornel
