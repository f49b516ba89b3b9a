// SPDX-License-Identifier: MIT
#pragma once

// Where a window opens and how big it is: every window of the program is sized by its client
// area in the design's twips and opens centred, on its screen or over the window that opened it;
// the journal opens beside the window that asked for it.

#include <QRect>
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

// The frame of a window of frame size `wanted` beside the frame `owner`, inside `available`: to
// the owner's right, else its left, else below, else above it, on the first side with room for
// `wanted`, aligned with the owner's top (or left) edge as far as `available` allows. Where no
// side has room for all of `wanted`, the side with the most room takes a window narrowed (or
// lowered) to that room, but never below `minimum`. Where no side has room even for `minimum`,
// the window keeps `wanted` (within `available`) and overlaps the owner as little as it can.
[[nodiscard]] QRect besideRect(const QRect &owner, QSize wanted, QSize minimum,
                               const QRect &available);

// Places `window` by besideRect beside `owner` on the owner's screen, resizing it where it must
// be narrower, frame beside frame. A window not shown yet is placed again when it is shown and
// its frame arrives, so that neither a frame the window system had not reported yet nor the
// window manager's own placement puts it over its owner.
void placeBeside(QWidget *window, const QWidget *owner, QSize minimum);

} // namespace vornel::platform
