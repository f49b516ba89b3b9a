// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace vornel {

// The program's icon, a column buckling between two hinges, from the PNG renderings compiled into
// the program (no SVG rendering at start-up).
[[nodiscard]] QIcon programIcon();

} // namespace vornel
