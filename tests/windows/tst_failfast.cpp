// SPDX-License-Identifier: MIT
// The guard every GUI suite runs under, seen failing: each function here makes the mistake it
// names, and CTest passes only on the failure the guard reports for it (tests/windows/CMakeLists).
// Without the guard the first two would wait for a click until the suite's timeout, and the last
// would pass with the window still open.
#include "windows/form2.h"
#include "windows/form3.h"
#include "windowtestkit.h"

#include <QMessageBox>
#include <QTest>

using namespace vornel;
using namespace vornel::test;

class FailFastTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { beginGuiTest(); }
    void cleanup() { endGuiTest(); }

    // The lookup of tables 74 and 75 shows its note, and no recorder stands in for the box.
    void noteBoxNoTestExpects()
    {
        Form3 window(Table::Table74);
        QVERIFY(showActive(&window));
        (void)window.fi(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.25"));
    }

    // A real box, as Qt itself or a stray call would show it.
    void realBoxNoTestExpects()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"),
                        QStringLiteral("Продолжить?"), QMessageBox::Ok);
        box.exec();
    }

    void windowLeftBehind()
    {
        auto *window = new Form2;
        QVERIFY(showActive(window));
    }
};

QTEST_MAIN(FailFastTest)
#include "tst_failfast.moc"
