// SPDX-License-Identifier: MIT
#pragma once

// Where a window opens and how big it is: every window of the program is sized by its client
// area in the design's twips and opens centred, on its screen or over the window that opened it.

#include <QSize>

class QMainWindow;
class QWidget;

namespace vornel::platform {

// Moves `window` so that it is centred over `owner`, or on its screen's available area when
// there is no owner, and kept inside that area.
void centreWindow(QWidget *window, const QWidget *owner = nullptr);

// Resizes `window` so that the area below its menu bar is `clientSize`, and keeps it at least that
// big: shrunk further, the window would cut off its controls.
void resizeToClientArea(QMainWindow *window, QSize clientSize);

} // namespace vornel::platform
