// SPDX-License-Identifier: MIT
// A calculator whose control table lacks a control its table's description reads an input from,
// or holds it as another kind of control, is never made: the program stops with the control's
// name when the window is built, so no refusal can later name a control the window does not
// have. Each function here builds such a window, and CTest passes only on the message it stops
// with (tests/windows/CMakeLists.txt).
#include "windows/calculatorwindow.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>

using namespace vornel;

namespace {

using platform::ControlEntry;
using platform::ControlKind;

// Form3's frames, first field, button and result, but no Text2, which table 74's m_ef is read
// from.
constexpr ControlEntry withoutText2[] = {
    {"Frame1", ControlKind::Frame, nullptr, 240, 120, 4815, 1215, "Исходные данные"},
    {"Text1", ControlKind::TextField, "Frame1", 960, 360, 975, 285},
    {"Command1", ControlKind::Button, "Frame1", 3480, 480, 975, 375, "Расчет"},
    {"Frame2", ControlKind::Frame, nullptr, 240, 1680, 4815, 975, "Выходные данные"},
    {"Text3", ControlKind::TextField, "Frame2", 960, 360, 495, 285},
};

// Table D.1's type of section read from a text field where its description names a list.
constexpr ControlEntry typeAsTextField[] = {
    {"Frame1", ControlKind::Frame, nullptr, 240, 120, 4815, 1215, "Исходные данные"},
    {"Text1", ControlKind::TextField, "Frame1", 960, 360, 975, 285},
    {"Combo1", ControlKind::TextField, "Frame1", 1560, 720, 975, 315},
    {"Command1", ControlKind::Button, "Frame1", 3480, 480, 975, 375, "Расчет"},
    {"Frame2", ControlKind::Frame, nullptr, 240, 1680, 4815, 975, "Выходные данные"},
    {"Text3", ControlKind::TextField, "Frame2", 960, 360, 495, 285},
};

class BrokenCalculator : public CalculatorWindow
{
public:
    BrokenCalculator(Table table, std::span<const ControlEntry> controls)
        : CalculatorWindow(table, controls, ResultClick::SelectsWholeText, nullptr)
    { }
};

// The program's stop, written out and ended with an exit code instead of an abort, which CTest
// would count as a crash whatever the message.
void endOnFatal(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // In UTF-8 on every system, as the test's expected message is written.
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

class ControlGuardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qInstallMessageHandler(endOnFatal); }
    void lacksAnInputField() { BrokenCalculator window(Table::Table74, withoutText2); }
    void listIsAnotherKindOfControl() { BrokenCalculator window(Table::TableD1, typeAsTextField); }
};

QTEST_MAIN(ControlGuardTest)
#include "tst_controlguard.moc"
