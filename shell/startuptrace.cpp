// SPDX-License-Identifier: MIT
#include "shell/startuptrace.h"

#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace vornel {

namespace {

bool tracing()
{
    static const bool on = [] {
        const char *value = std::getenv("VORNEL_STARTUP_TRACE");
        return value && std::strcmp(value, "1") == 0;
    }();
    return on;
}

// The value after `key` in /proc/self/status (VmHWM: in KiB), or 0 where there is none.
long long statusValue(const std::string &key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key))
            return std::atoll(line.c_str() + key.size());
    }
    return 0;
}

// The processor time the main thread has run, in microseconds: the scheduler's count in
// nanoseconds, which a loaded machine stretches far less than the time on the clock.
long long threadCpuMicroseconds()
{
    std::ifstream schedstat("/proc/self/schedstat");
    long long nanoseconds = 0;
    schedstat >> nanoseconds;
    return nanoseconds / 1000;
}

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            startupStage("painted");
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void startupStage(const char *name)
{
    if (!tracing())
        return;
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::fprintf(stderr, "startup %s %lld us %lld KiB %lld us-cpu\n", name,
                 static_cast<long long>(now.count()), statusValue("VmHWM:"),
                 threadCpuMicroseconds());
    // at once: a C library that buffers standard error written to a file (Windows') would keep
    // the last stages when the benchmark ends the program
    std::fflush(stderr);
}

void traceFirstPaint(QWidget *window)
{
    if (tracing())
        window->installEventFilter(new FirstPaint(window));
}

} // namespace vornel
