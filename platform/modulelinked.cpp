// SPDX-License-Identifier: MIT
// Modules linked into the program (VORNEL_MODULES off): the table of their entries is generated
// by cmake/modules.cmake from the modules the build declares.
#include "platform/linkedmodules.h"
#include "platform/module.h"

#include <cstring>

namespace vornel::platform {

const void *moduleEntry(const char *name, QString &why)
{
    for (const LinkedModule &linked : linkedModules) {
        if (std::strcmp(linked.name, name) == 0)
            return linked.entry();
    }
    why = QStringLiteral("no module «%1» in this build").arg(QLatin1StringView(name));
    return nullptr;
}

} // namespace vornel::platform
