// SPDX-License-Identifier: MIT
#pragma once

// The program's command line, which opens no window:
//   vornel --check LIST.csv [--output RESULT.csv|RESULT.html]
// checks every member of the list file as the member list does (core/memberlist.h), prints the
// counts on the standard output, writes the checked list where --output says (its kind by its
// suffix), and ends with 0 when every member holds, 1 when any does not, 2 when any is refused
// or the file cannot be read or written, the reasons on the standard error;
//   vornel --help
// prints how the program is started. Any other start shows the windows.

#include <QStringList>
#include <optional>

namespace vornel {

// Whether the arguments ask for the command line rather than the windows: --check, --help or -h
// among them. Read before any application object exists, so that a check needs no display.
[[nodiscard]] bool wantsCommandLine(int argc, const char *const *argv);

// Runs the command line of `arguments` (the program's name first) and returns the exit status.
[[nodiscard]] int runCommandLine(const QStringList &arguments);

} // namespace vornel
