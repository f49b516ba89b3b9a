// SPDX-License-Identifier: MIT
// Ворнел: buckling coefficients of steel members by the tables 72, 74 and 75 of SNiP II-23-81*.
#include "shell.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    vornel::Shell shell;
    QObject::connect(&shell, &vornel::Shell::noWindowOpen, &app, &QCoreApplication::quit);
    shell.start();
    return app.exec();
}
