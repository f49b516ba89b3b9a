// SPDX-License-Identifier: MIT
#pragma once

// The stages of the start, from main() to the main window's first frame, for bench/startup.
// Off unless the environment sets VORNEL_STARTUP_TRACE=1; then each stage is a line on standard
// error: its name, the monotonic clock in microseconds (CLOCK_MONOTONIC on Linux, the clock a
// benchmark starting the program also reads), and where the system tells them (/proc/self), the
// peak resident memory so far and the processor time the main thread has run:
//
//     startup application 123456789 us 21340 KiB 52310 us-cpu
//
// Written with the C++ library alone, so that tracing adds nothing of the toolkit's to what it
// measures; off, a stage costs one test of a flag.

class QWidget;

namespace vornel {

// Marks the end of the stage `name` (one word).
void startupStage(const char *name);

// Marks the stage "painted" at the first paint of `window` after it is shown.
void traceFirstPaint(QWidget *window);

} // namespace vornel
