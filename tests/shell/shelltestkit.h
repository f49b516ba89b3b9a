// SPDX-License-Identifier: MIT
// What the shell's suites share: the program's windows, each made afresh for a data row.
#pragma once

#include "windowtestkit.h"

#include <QMetaType>
#include <QWidget>
#include <functional>
#include <span>

namespace vornel::test {

// Makes one window, unshown; the caller owns it.
using WindowFactory = std::function<QWidget *()>;

struct NamedWindow
{
    const char *name;
    WindowFactory create;
};

// Every window of the program, Form3 in the look of each of its tables: Form1, Form2,
// "Form3, table 74", "Form3, table 75", Form4, FormText, frmAbout.
[[nodiscard]] std::span<const NamedWindow> everyWindow();

} // namespace vornel::test

Q_DECLARE_METATYPE(vornel::test::WindowFactory)
