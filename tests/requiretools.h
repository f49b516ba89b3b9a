// SPDX-License-Identifier: MIT
#pragma once

// A test that needs what the machine lacks (a locale, a style, a font) skips with its reason in a
// plain ctest, as the desktop tests do; where VORNEL_REQUIRE_TOOLS=1 asks for the whole suite
// (scripts/test and CI set it), it fails instead. A QSKIP inside a test function does not show
// in ctest's summary, so without this a skip would pass CI unseen.

#include <QTest>
#include <QtGlobal>

#define VORNEL_SKIP_OR_FAIL(reason) \
    do { \
        if (qEnvironmentVariableIntValue("VORNEL_REQUIRE_TOOLS") == 1) \
            QFAIL(reason); \
        QSKIP(reason); \
    } while (false)
