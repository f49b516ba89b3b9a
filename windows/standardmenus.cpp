// SPDX-License-Identifier: MIT
#include "windows/standardmenus.h"

#include "platform/deferred.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace vornel {

namespace {
// The menu creates and owns the action, so the returned pointer is valid only while the menu
// lives. The name is read as Latin-1, while the visible text is already a QString and may be
// Cyrillic.
QAction *addItem(QMenu *menu, const char *name, const QString &text, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    // An empty sequence, as given for mnuHelpAbout, leaves the action without a shortcut.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

void addSeparator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}
} // namespace

// Needs a non-null window and should run once per window: a second call would append the menus
// again, and Qt treats duplicate shortcuts as ambiguous. The returned pointers are borrowed from
// the menu bar's menus.
StandardMenus addStandardMenus(QMainWindow *window, WithNewCommand withNew)
{
    StandardMenus menus;
    QMenuBar *bar = window->menuBar();

    QMenu *file = bar->addMenu(QStringLiteral("&Файл"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // With No, the separator is left out too and fileNew stays null, so callers must check it
    // before connecting.
    if (withNew == WithNewCommand::Yes) {
        menus.fileNew = addItem(file, "mnuFileNew", QStringLiteral("Новый"),
                                QKeySequence(Qt::CTRL | Qt::Key_N));
        addSeparator(file, "determ1");
    }
    menus.fileExit =
        addItem(file, "mnuFileExit", QStringLiteral("Выход"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    menus.report = bar->addMenu(QStringLiteral("&Отчёт"));
    menus.report->setObjectName(QStringLiteral("mnuReport"));
    menus.reportJournal =
        addItem(menus.report, "mnuReportJournal", QStringLiteral("Журнал расчётов"),
                QKeySequence(Qt::CTRL | Qt::Key_H));
    menus.reportSave = addItem(menus.report, "mnuReportSave", QStringLiteral("Сохранить журнал…"),
                               QKeySequence(Qt::CTRL | Qt::Key_S));
    menus.reportList = addItem(menus.report, "mnuReportList", QStringLiteral("Список элементов"),
                               QKeySequence(Qt::CTRL | Qt::Key_L));

    QMenu *help = bar->addMenu(QStringLiteral("&?"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    menus.helpText =
        addItem(help, "mnuHelpText", QStringLiteral("Помощь"), QKeySequence(Qt::Key_F1));
    addSeparator(help, "determ2");
    menus.helpAbout = addItem(help, "mnuHelpAbout", QStringLiteral("О программе"), QKeySequence());

    // Only Exit is connected here; the other commands are returned for the caller to connect.
    // Having window as context drops the connection when the window is destroyed.
    QObject::connect(menus.fileExit, &QAction::triggered, window,
                     [window] { platform::closeWindowLater(window); });

    // F10 opens the menu bar in every style, as on Windows: under some desktop styles Alt does
    // not, and the about box would be out of reach of the keyboard.
    auto *openMenuBar = new QAction(window);
    openMenuBar->setObjectName(QStringLiteral("openMenuBar"));
    openMenuBar->setShortcut(QKeySequence(Qt::Key_F10));
    openMenuBar->setShortcutContext(Qt::WindowShortcut);
    // This action sits in no menu, so its shortcut works only because it is added to the window
    // itself.
    window->addAction(openMenuBar);
    QObject::connect(openMenuBar, &QAction::triggered, bar,
                     [bar, file] { bar->setActiveAction(file->menuAction()); });
    return menus;
}

} // namespace vornel
