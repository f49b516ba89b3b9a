// SPDX-License-Identifier: MIT
#pragma once

// The keypad's decimal key in a number field. An engineer types numbers on the keypad; its
// decimal key gives "." or "," by the keyboard layout, not by the regional format the numbers are
// read in, so with a Russian format and an English layout it typed a "." that the field then
// refused.

class QLineEdit;

namespace vornel::platform {

// From now on the keypad's decimal key types the user's decimal separator into `field`. Every
// other key, the main keyboard's "." and "," included, and pasted text are left as they are.
void keypadTypesDecimalSeparator(QLineEdit *field);

} // namespace vornel::platform
