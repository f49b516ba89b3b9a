// SPDX-License-Identifier: MIT
#pragma once

// The toolkit's own texts in Russian: the fields' context menu (Отменить, Копировать, Вставить…)
// and the boxes' buttons. The program speaks Russian whatever the user's locale, so its toolkit
// does too.

namespace vornel::platform {

// Loads Qt's Russian translation, qtbase_ru.qm, from the folder "translations" beside the
// program (where the Windows build ships it) or else from Qt's own translations folder, and
// installs it in the application. False when neither holds it.
bool installToolkitTranslation();

} // namespace vornel::platform
