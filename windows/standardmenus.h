// SPDX-License-Identifier: MIT
#pragma once

// The menus the main window and every calculator share, in this order: "Файл" with (in the
// calculators) "Новый" Ctrl+N, and "Выход" Ctrl+Q; "Отчёт" with "Журнал расчётов" Ctrl+H,
// "Сохранить журнал…" Ctrl+S and "Список элементов" Ctrl+L, to which a calculator adds its own
// commands at the top; "?" with "Помощь" F1 and "О программе". Each title has its access key, Alt
// and its first character (Alt+Ф, Alt+О, Alt+?), underlined where the style shows them. Exit
// closes the window after the menu's handler has returned, exactly as the window manager's close
// would.

class QAction;
class QMainWindow;
class QMenu;

namespace vornel {

struct StandardMenus
{
    QAction *fileNew = nullptr; // mnuFileNew; null when the window has no New command
    QAction *fileExit = nullptr; // mnuFileExit
    QMenu *report = nullptr; // mnuReport
    QAction *reportJournal = nullptr; // mnuReportJournal
    QAction *reportSave = nullptr; // mnuReportSave
    QAction *reportList = nullptr; // mnuReportList
    QAction *helpText = nullptr; // mnuHelpText
    QAction *helpAbout = nullptr; // mnuHelpAbout
};

enum class WithNewCommand { No, Yes };

StandardMenus addStandardMenus(QMainWindow *window, WithNewCommand withNew);

} // namespace vornel
