// SPDX-License-Identifier: MIT
#pragma once

// Work that must happen after the running event handler has returned, as keystrokes queued to
// the focused control would: selecting a field's text once the focus has settled, and closing a
// window as Alt+F4 would.

class QLineEdit;
class QWidget;

namespace vornel::platform {

// Selects the whole text of `field` (a line edit or editable combo box) right away, caret at its
// start: the effect of End followed by Shift+Home.
void selectWholeText(QWidget *field);

// The same selection on `field` itself, after the running handler returns. It is aimed at the
// field, not at whatever holds the focus then: after a modal box closes, the owner window may get
// its activation back only after this runs.
void selectWholeTextLater(QWidget *field);

// From now on a mouse click into `field` selects its whole text, once the click has been handled,
// so that typing replaces it.
void selectWholeTextOnClick(QLineEdit *field);

// After the running handler returns, closes `window` as the window manager's close would: its
// close event runs and may clean up.
void closeWindowLater(QWidget *window);

} // namespace vornel::platform
