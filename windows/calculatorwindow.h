// SPDX-License-Identifier: MIT
#pragma once

// What the two calculator windows have in common: the window itself (its control table, size,
// frame and menus), Enter running the calculation from every field, and the way a failed input
// check is reported. Both windows name their controls alike (Text1, Text2 in, Text3 out,
// Command1 runs the calculation).

#include "core/tables.h"
#include "platform/formbuilder.h"
#include "windows/standardmenus.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <span>

class QMainWindow;
class QWidget;

namespace vornel {

struct CalculatorParts
{
    QHash<QString, QWidget *> controls; // by objectName
    StandardMenus menus;
};

// Builds `window` from its control table: the shared menus with New, a client area of
// 5310 x 2940 twips, a sizable frame with a minimise but no maximise button, centred on the
// screen, deleted when closed. Labels grow to their text where the table gives too little room,
// and the result field Text3 is wide enough for any coefficient and is no tab stop.
CalculatorParts buildCalculatorWindow(QMainWindow *window,
                                      std::span<const platform::ControlSpec> controls);

// Runs `calculate` on a click of Command1 and on Enter in every field of the client area, the
// editable text of a combo box included: a default button alone answers Enter only in dialogs.
void connectCalculation(QMainWindow *window, const std::function<void()> &calculate);

// One field's input check of a calculation.
struct FieldCheck
{
    enum Result { Passed, OutOfRange, NotANumber };
    QWidget *field; // where the focus goes when this check decides the warning
    Result result;
    QString message; // the warning for this field
};

// The check of a field read as a number: not a number, outside `range`, or passed.
[[nodiscard]] FieldCheck checkNumber(QWidget *field, const QString &text, InputRange range,
                                     const QString &message);

// When a check failed, shows the one warning box of the first failed check in `checks` (they
// come in order of precedence), moves the focus to its field and, once the running handler has
// returned, selects the field's whole text. For a text that is not a number the box adds a line
// naming what is expected. Returns whether a check failed.
bool reportFirstFailure(QWidget *window, std::span<const FieldCheck> checks);

} // namespace vornel
