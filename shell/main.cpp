// SPDX-License-Identifier: MIT
// Ворнел: buckling coefficients of steel members by tables 72, 74 and 75 of SNiP II-23-81* and
// table D.1 of SP 16.13330.2011. Starts the shell, which shows the main window, or runs the
// command line (shell/commandline.h).
#include "platform/toolkittranslation.h"
#include "shell/commandline.h"
#include "shell/shell.h"
#include "shell/startuptrace.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    vornel::startupStage("main");
    // --check and --help open no window: no display is needed, none is asked for.
    if (vornel::wantsCommandLine(argc, argv)) {
        QCoreApplication app(argc, argv);
        return vornel::runCommandLine(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    vornel::startupStage("application");
    // Ties the windows to the installed desktop entry (its icon and name in docks and panels).
    QGuiApplication::setDesktopFileName(QStringLiteral("vornel"));
    vornel::platform::installToolkitTranslation();
    vornel::startupStage("translation");
    vornel::Shell shell;
    QObject::connect(&shell, &vornel::Shell::noWindowOpen, &app, &QCoreApplication::quit);
    shell.start();
    vornel::startupStage("shown");
    return app.exec();
}
