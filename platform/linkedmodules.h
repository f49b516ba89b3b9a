// SPDX-License-Identifier: MIT
#pragma once

// The modules linked into the program, in the table cmake/modules.cmake generates.

#include <span>

namespace vornel::platform {

struct LinkedModule
{
    const char *name;
    const void *(*entry)();
};

extern const std::span<const LinkedModule> linkedModules;

} // namespace vornel::platform
