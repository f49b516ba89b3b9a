// SPDX-License-Identifier: MIT
#pragma once

// The help window and the about box are small fixed dialogs that live on their own: no parent
// owns them (closing the window that opened them leaves them open), they are kept out of the
// taskbar as tool windows are, and they open centred over the window that asked for them.

#include <QSize>

class QWidget;

namespace vornel {

// Makes `window` a top-level tool window with a title and a close box only (no minimise or
// maximise), fixed at a client area of `clientSize`, destroyed when it is closed.
void makeFixedToolWindow(QWidget *window, QSize clientSize);

} // namespace vornel
