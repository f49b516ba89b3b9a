// SPDX-License-Identifier: MIT
#include "shell.h"

#include "formtext.h"
#include "frmabout.h"
#include "programicon.h"
#include "toolwindow.h"
#include "windows/form2.h"
#include "windows/form3.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <functional>

namespace vornel {

namespace {

// Shows `window`, or brings it to the front when it is already shown.
void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

template<class Window>
void showSingle(QPointer<Window> &slot, QWidget *asker, QObject *context,
                const std::function<void()> &onDestroyed)
{
    if (!slot) {
        slot = new Window;
        centreOver(slot, asker);
        QObject::connect(slot, &QObject::destroyed, context, onDestroyed);
    }
    bringToFront(slot);
}

} // namespace

Shell::Shell(QObject *parent)
    : QObject(parent)
    , m_form1(std::make_unique<Form1>())
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());

    connect(m_form1.get(), &Form1::tableChosen, this, &Shell::openTable);
    connect(m_form1.get(), &Form1::helpRequested, this, [this] { showHelp(m_form1.get()); });
    connect(m_form1.get(), &Form1::aboutRequested, this, [this] { showAbout(m_form1.get()); });
    connect(m_form1.get(), &Form1::closed, this, &Shell::endIfNoWindowOpenLater);
}

Shell::~Shell()
{
    // Windows still open when the program ends go with the shell, without calling back into it.
    for (QWidget *window : {static_cast<QWidget *>(m_calculator), static_cast<QWidget *>(m_help),
                            static_cast<QWidget *>(m_about)}) {
        if (window) {
            window->disconnect(this);
            delete window;
        }
    }
}

void Shell::start()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QPoint centre = screen->availableGeometry().center();
        m_form1->move(centre - QPoint(m_form1->width() / 2, m_form1->height() / 2));
    }
    m_form1->show();
}

template<class Calculator>
Calculator *Shell::createCalculator()
{
    auto *calculator = new Calculator;
    connect(calculator, &Calculator::helpRequested, this,
            [this, calculator] { showHelp(calculator); });
    connect(calculator, &Calculator::aboutRequested, this,
            [this, calculator] { showAbout(calculator); });
    connect(calculator, &Calculator::unloaded, this, &Shell::calculatorUnloaded);
    m_calculator = calculator;
    return calculator;
}

void Shell::openTable(ChosenTable table)
{
    if (m_calculator) {
        bringToFront(m_calculator);
        return;
    }
    m_form1->hide();
    if (table == ChosenTable::Table72) {
        createCalculator<Form2>()->show();
        return;
    }

    const bool is74 = table == ChosenTable::Table74;
    Form3 *form = createCalculator<Form3>();
    form->show();
    // All within this command, before the user can act on the window.
    form->setWindowTitle(is74 ? QStringLiteral("Таблица 74") : QStringLiteral("Таблица 75"));
    auto *subscript =
        form->findChild<QLabel *>(is74 ? QStringLiteral("Label5") : QStringLiteral("Label9"));
    auto *selector = form->findChild<QLineEdit *>(QStringLiteral("Text4"));
    Q_ASSERT(subscript && selector);
    if (subscript)
        subscript->setVisible(true);
    if (selector)
        selector->setText(QString::number(is74 ? 1 : 2));
}

void Shell::calculatorUnloaded()
{
    // The calculator is on its way out (destroyed once its close completes); forget it now so
    // that a new opening never finds it.
    m_calculator = nullptr;
    m_form1->show();
    m_form1->activateWindow();
}

void Shell::showHelp(QWidget *asker)
{
    showSingle(m_help, asker, this, [this] { endIfNoWindowOpenLater(); });
}

void Shell::showAbout(QWidget *asker)
{
    showSingle(m_about, asker, this, [this] { endIfNoWindowOpenLater(); });
}

void Shell::endIfNoWindowOpenLater()
{
    // Deferred: a window that has just closed may still be on its way out.
    QTimer::singleShot(0, this, [this] {
        const bool anyOpen = m_form1->isVisible() || m_calculator || m_help || m_about;
        if (!anyOpen)
            Q_EMIT noWindowOpen();
    });
}

} // namespace vornel
