// SPDX-License-Identifier: MIT
#pragma once

// The about box: the program's name, version and date under its icon. "OK" is both the default
// and the cancel button, so Enter, Esc, "OK" and the close box all close it.

#include <QDialog>

namespace vornel {

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
};

} // namespace vornel
