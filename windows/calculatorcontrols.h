// SPDX-License-Identifier: MIT
#pragma once

// The client area of the tables' calculators and the rows every calculator's control table
// shares, in twips, written once: the frame of the
// inputs and its "=" after the first symbol, the run button, the frame of the output with its "="
// and the two fields at their places, Text1 and Text3, each with the tool tip of its window.
// Positions inside a frame are relative to it.

#include "platform/formbuilder.h"

#include <QSize>

namespace vornel::calculatorcontrols {

using platform::ControlEntry;
using platform::ControlKind;

// The client area of every table's calculator.
inline const QSize clientTwips {5310, 2940};

inline constexpr ControlEntry inputFrame {"Frame1", ControlKind::Frame, nullptr, 240, 120, 4815,
                                          1215,     "Исходные данные"};
inline constexpr ControlEntry firstEquals {
    "Label2", ControlKind::Label, "Frame1", 720, 360, 135, 255, "="};
inline constexpr ControlEntry runButton {
    "Command1", ControlKind::Button, "Frame1", 3480, 480, 975, 375, "Расчет", "Запуск на расчет"};
inline constexpr ControlEntry outputFrame {"Frame2", ControlKind::Frame, nullptr, 240, 1680, 4815,
                                           975,      "Выходные данные"};
inline constexpr ControlEntry resultEquals {
    "Label7", ControlKind::Label, "Frame2", 720, 360, 135, 255, "="};

// Text1, the first input, and Text3, the result, with the window's tool tip.
[[nodiscard]] constexpr ControlEntry firstField(const char *toolTip)
{
    return {"Text1", ControlKind::TextField, "Frame1", 960, 360, 975, 285, nullptr, toolTip};
}
[[nodiscard]] constexpr ControlEntry resultField(const char *toolTip)
{
    return {"Text3", ControlKind::TextField, "Frame2", 960, 360, 495, 285, nullptr, toolTip};
}

} // namespace vornel::calculatorcontrols
