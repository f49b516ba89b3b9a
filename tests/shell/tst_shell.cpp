// SPDX-License-Identifier: MIT
// The shell: the transitions between the main window and the calculators, the shared Exit, Help
// and About commands, where each window opens and under which caption, the warning box that
// blocks its own window only, and when the program ends. The windows are found as a desktop
// lists them, among the application's top-level windows.
#include "expectedtexts.h"
#include "shell/form1.h"
#include "shell/formtext.h"
#include "shell/frmabout.h"
#include "shell/shell.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form4.h"
#include "windowtestkit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

using vornel::Shell;
using namespace vornel::test;
namespace texts = vornel::test::texts;

namespace {

enum class Table { None, T72, T74, T75, TD1 };
// How the table's button in Form1 is pressed.
enum class Pressing { Space, Click };
enum class Closing { ExitShortcut, ExitMenu, CloseBox };
enum class Request { None, HelpKey, HelpMenu, AboutMenu };

const char *buttonFor(Table table)
{
    switch (table) {
    case Table::T72:
        return "Command1";
    case Table::T74:
        return "Command2";
    case Table::T75:
        return "Command3";
    case Table::TD1:
        return "Command4";
    case Table::None:
        break;
    }
    return nullptr;
}

// How long the shell may take to do what was asked, as QtTest's own waits allow (times
// VORNEL_TIMEOUT_SCALE for a slower build): a few rounds of the event loop take well under a
// second on an idle machine, but a window brought to the front under Wine on two busy cores was
// seen to become active only after more than one. A test waits only until the state holds, so
// the bound costs time only when the state never comes.
int shortWait()
{
    bool set = false;
    const double scale = qEnvironmentVariable("VORNEL_TIMEOUT_SCALE").toDouble(&set);
    return int(5000 * (set && scale > 0 ? scale : 1));
}

// Waits, no longer than shortWait(), until `done` holds; the caller then checks it.
template<class Condition>
void waitUntil(Condition done)
{
    static_cast<void>(QTest::qWaitFor(done, shortWait()));
}

// Returns once every event posted so far has been handled, and what those post in turn: the
// deferred deletions of closed windows, the calls their destruction defers (QTimer::singleShot of
// 0 ms is a posted call), and then the calls those defer. Each round posts a marker of its own,
// which runs only after every call posted before it, so a check after this sees what the program
// has done with the event, however slow the machine, instead of a moment in the middle of it.
bool allPostedHandled()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto ran = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
        if (!QTest::qWaitFor([&ran] { return *ran; }, shortWait()))
            return false;
    }
    return true;
}

bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, shortWait());
}

// The open window of class `Window`, shown or hidden, or none.
template<class Window>
Window *openWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(window))
            return found;
    }
    return nullptr;
}

vornel::Form1 *mainWindow()
{
    return openWindow<vornel::Form1>();
}

vornel::CalculatorWindow *calculatorWindow()
{
    return openWindow<vornel::CalculatorWindow>();
}

vornel::FormText *helpWindow()
{
    return openWindow<vornel::FormText>();
}

vornel::frmAbout *aboutBox()
{
    return openWindow<vornel::frmAbout>();
}

// Asks `window` for the help window or the about box, as a user would.
void ask(QWidget *window, Request request)
{
    if (request == Request::HelpKey)
        QTest::keyClick(window, Qt::Key_F1);
    else if (request != Request::None)
        window
            ->findChild<QAction *>(request == Request::AboutMenu ? QStringLiteral("mnuHelpAbout")
                                                                 : QStringLiteral("mnuHelpText"))
            ->trigger();
}

// Counts the mouse presses that reach a window from the window system: none reach a window that
// a modal box blocks.
class PressCounter : public QObject
{
public:
    explicit PressCounter(QWindow *window) { window->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return QObject::eventFilter(watched, event);
    }
};

// The texts of a calculator's fields and lists, to compare one opening with a fresh window.
QStringList fieldTexts(const QWidget *window)
{
    QStringList texts;
    for (const QLineEdit *field : window->findChildren<QLineEdit *>())
        texts << field->objectName() + u'=' + field->text();
    for (const QComboBox *list : window->findChildren<QComboBox *>())
        texts << list->objectName() + u'#' + QString::number(list->currentIndex());
    return texts;
}

// The fields a user types into: visible, editable, not a list's own line.
QList<QLineEdit *> typingFields(const QWidget *window)
{
    QList<QLineEdit *> fields;
    for (QLineEdit *field : window->findChildren<QLineEdit *>()) {
        if (field->isVisibleTo(window) && !field->isReadOnly() &&
            !qobject_cast<QComboBox *>(field->parentWidget()))
            fields << field;
    }
    return fields;
}

int openCalculators()
{
    int count = 0;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<const vornel::Form2 *>(window) ||
            qobject_cast<const vornel::Form3 *>(window) ||
            qobject_cast<const vornel::Form4 *>(window))
            ++count;
    }
    return count;
}

} // namespace

Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(Closing)
Q_DECLARE_METATYPE(Pressing)
Q_DECLARE_METATYPE(Request)

class ShellTest : public QObject
{
    Q_OBJECT
private:
    // Presses the table's button in Form1 with Space or a click, as a user would; returns the
    // calculator.
    static QMainWindow *open(Table table, Pressing pressing = Pressing::Space)
    {
        auto *button =
            mainWindow()->findChild<QPushButton *>(QString::fromLatin1(buttonFor(table)));
        button->setFocus();
        if (pressing == Pressing::Click)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(button, Qt::Key_Space);
        return calculatorWindow();
    }

    static void closeBy(QMainWindow *window, Closing how)
    {
        switch (how) {
        case Closing::ExitShortcut:
            QVERIFY(activate(window));
            QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
            break;
        case Closing::ExitMenu:
            window->findChild<QAction *>(QStringLiteral("mnuFileExit"))->trigger();
            break;
        case Closing::CloseBox:
            window->close();
            break;
        }
    }

    // Verifies the calculator of `table` as the main window leaves it: checked right after the
    // button's command, before any event is processed.
    static void verifyOpened(Table table)
    {
        QVERIFY(!mainWindow()->isVisible());
        QMainWindow *calculator = calculatorWindow();
        QVERIFY(calculator && calculator->isVisible());
        QCOMPARE(openCalculators(), 1);
        if (table == Table::T72) {
            QVERIFY(qobject_cast<vornel::Form2 *>(calculator));
            QCOMPARE(calculator->windowTitle(), texts::table72Title);
            return;
        }
        if (table == Table::TD1) {
            QVERIFY(qobject_cast<vornel::Form4 *>(calculator));
            QCOMPARE(calculator->windowTitle(), texts::tableD1Title);
            return;
        }
        QVERIFY(qobject_cast<vornel::Form3 *>(calculator));
        const bool is74 = table == Table::T74;
        QCOMPARE(calculator->windowTitle(), is74 ? texts::table74Title : texts::table75Title);
        const auto *label5 = calculator->findChild<QLabel *>(QStringLiteral("Label5"));
        const auto *label9 = calculator->findChild<QLabel *>(QStringLiteral("Label9"));
        const auto *text4 = calculator->findChild<QLineEdit *>(QStringLiteral("Text4"));
        QVERIFY(label5 && label9 && text4);
        QCOMPARE(label5->isVisible(), is74);
        QCOMPARE(label9->isVisible(), !is74);
        QCOMPARE(text4->text(), is74 ? QStringLiteral("1") : QStringLiteral("2"));
        QVERIFY(!text4->isVisible());
    }

    // The five windows as the shell shows them: Form1 at the start, each calculator from its
    // button, the help window and the about box from Form1.
    static void addShownWindows()
    {
        QTest::addColumn<Table>("table"); // the calculator opened; None: Form1 stays
        QTest::addColumn<Request>("request"); // then asked of the window shown
        QTest::addColumn<QString>("window"); // the objectName of the window looked at
        QTest::addColumn<QString>("caption");
        QTest::newRow("Form1") << Table::None << Request::None << "Form1" << texts::mainTitle;
        QTest::newRow("Table 72") << Table::T72 << Request::None << "Form2" << texts::table72Title;
        QTest::newRow("Table 74") << Table::T74 << Request::None << "Form3" << texts::table74Title;
        QTest::newRow("Table 75") << Table::T75 << Request::None << "Form3" << texts::table75Title;
        QTest::newRow("Table D.1") << Table::TD1 << Request::None << "Form4" << texts::tableD1Title;
        QTest::newRow("help") << Table::None << Request::HelpKey << "FormText" << texts::helpTitle;
        QTest::newRow("about") << Table::None << Request::AboutMenu << "frmAbout"
                               << texts::aboutTitle;
    }

    // Opens the window of the current row of addShownWindows, as a user would.
    static QWidget *showRowWindow(Shell &shell)
    {
        QFETCH(Table, table);
        QFETCH(Request, request);
        QFETCH(QString, window);
        shell.start();
        if (!activate(mainWindow()))
            return nullptr;
        QWidget *asker = table == Table::None ? mainWindow() : open(table);
        ask(asker, request);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() == window)
                return top;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init() { beginGuiTest(); }
    // A test that leaves a window open fails, and the window goes before the next test.
    void cleanup() { endGuiTest(); }

    void startShowsTheMainWindowAlone()
    {
        Shell shell;
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        shell.start();
        QVERIFY(activate(mainWindow()));
        QCOMPARE(mainWindow()->windowTitle(), texts::mainTitle);
        QVERIFY(!calculatorWindow() && !helpWindow() && !aboutBox());
        QVERIFY(!mainWindow()->windowIcon().isNull());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    }

    void opensCentredOnTheScreen_data() { addShownWindows(); }

    void opensCentredOnTheScreen()
    {
        Shell shell;
        QWidget *window = showRowWindow(shell);
        QVERIFY(window);
        verifyCentredOnScreen(window);
    }

    // The caption the window system is given is the window's own, with nothing added to it.
    void showsItsExactCaption_data() { addShownWindows(); }

    void showsItsExactCaption()
    {
        QFETCH(QString, caption);
        Shell shell;
        QWidget *window = showRowWindow(shell);
        QVERIFY(window && window->windowHandle());
        QCOMPARE(window->windowHandle()->title(), caption);
        QCOMPARE(window->windowTitle(), caption);
    }

    // The help window and the about box open centred over the window that asked, wherever it
    // stands.
    void helpAndAboutOpenOverTheirAsker_data()
    {
        QTest::addColumn<Table>("asker");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QPoint>("askerCentre"); // from the centre of the screen
        // The help, with its sections on table D.1 and on the member check, is nearly as tall as a
        // 768 px screen (under Wine's frames, 10 px more than with openbox's): moved up at all,
        // Form1 would have it cross the screen's top edge, and it is kept on the screen.
        QTest::newRow("help over Form1, moved left")
            << Table::None << Request::HelpKey << QPoint(-100, 0);
        QTest::newRow("about over Table 72, moved down and right")
            << Table::T72 << Request::AboutMenu << QPoint(120, 100);
    }

    void helpAndAboutOpenOverTheirAsker()
    {
        QFETCH(Table, asker);
        QFETCH(Request, request);
        QFETCH(QPoint, askerCentre);
        Shell shell;
        shell.start();
        QVERIFY(activate(mainWindow()));
        QWidget *window = asker == Table::None ? mainWindow() : open(asker);
        QVERIFY(window && activate(window));
        const QPoint screenCentre = window->screen()->availableGeometry().center();
        const QPoint target =
            screenCentre + askerCentre - window->frameGeometry().center() + window->pos();
        window->move(target);
        waitUntil([&] { return window->pos() == target; });
        QCOMPARE(window->pos(), target);

        ask(window, request);
        QWidget *opened =
            request == Request::AboutMenu ? static_cast<QWidget *>(aboutBox()) : helpWindow();
        QVERIFY(opened && opened->isVisible());
        const QPoint offset = opened->frameGeometry().center() - window->frameGeometry().center();
        QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    }

    // Centred over a window in a corner, the help window would stand partly off the screen; it
    // is kept on it.
    void helpStaysOnTheScreenBesideAnAskerInTheCorner()
    {
        Shell shell;
        shell.start();
        QVERIFY(activate(mainWindow()));
        const QRect available = mainWindow()->screen()->availableGeometry();
        mainWindow()->move(available.topLeft());
        waitUntil([&] { return mainWindow()->frameGeometry().topLeft() == available.topLeft(); });
        QCOMPARE(mainWindow()->frameGeometry().topLeft(), available.topLeft());

        ask(mainWindow(), Request::HelpKey);
        QVERIFY(helpWindow() && helpWindow()->isVisible());
        // Larger than Form1 both ways, so that centred over it, it would cross the screen's top and
        // left edges.
        QVERIFY(helpWindow()->width() > mainWindow()->width());
        QVERIFY(helpWindow()->height() > mainWindow()->height());
        QCOMPARE(helpWindow()->frameGeometry().topLeft(), available.topLeft());
    }

    // A warning box blocks the calculator it belongs to, and no other window: the help window
    // opened from that calculator still takes the user's clicks while the box is up.
    void warningBoxBlocksItsOwnWindowOnly()
    {
        Shell shell;
        shell.start();
        QVERIFY(activate(mainWindow()));
        QMainWindow *table72 = open(Table::T72);
        QVERIFY(table72 && activate(table72));
        QTest::keyClick(table72, Qt::Key_F1);
        QPointer<vornel::FormText> help = helpWindow();
        QVERIFY(help && help->isVisible());
        QVERIFY(activate(table72));

        PressCounter helpPresses(help->windowHandle());
        PressCounter calculatorPresses(table72->windowHandle());
        // Clicks into each window as the window system delivers them, while the box is up: into
        // the help text, and into a bare corner of the calculator.
        BoxCloser closer([&](QMessageBox *) {
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                              QPoint(help->width() / 2, help->height() / 2));
            QTest::mouseClick(table72->windowHandle(), Qt::LeftButton, {},
                              QPoint(4, table72->height() - 4));
        });
        table72->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("300"));
        table72->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(QStringLiteral("200"));
        QTest::mouseClick(table72->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);

        QCOMPARE(helpPresses.presses, 1);
        QCOMPARE(calculatorPresses.presses, 0);
        verifyOneProgramBox(closer, table72, texts::lambdaMessage(), texts::inputErrorCaption);
        QVERIFY(help && help->isVisible());
    }

    // The state table: Choosing --button--> Table 72/74/75/D.1 --the calculator closes-->
    // Choosing.
    void transitions_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<Pressing>("pressing");
        const auto space = Pressing::Space;
        QTest::newRow("Table 72, closed by Ctrl+Q") << Table::T72 << Closing::ExitShortcut << space;
        QTest::newRow("Table 72, closed by its close box")
            << Table::T72 << Closing::CloseBox << space;
        QTest::newRow("Table 74, closed by Ctrl+Q") << Table::T74 << Closing::ExitShortcut << space;
        QTest::newRow("Table 74, closed by Файл > Выход")
            << Table::T74 << Closing::ExitMenu << space;
        QTest::newRow("Table 75, closed by Ctrl+Q") << Table::T75 << Closing::ExitShortcut << space;
        QTest::newRow("Table 75, closed by its close box")
            << Table::T75 << Closing::CloseBox << space;
        QTest::newRow("Table D.1, clicked, closed by Ctrl+Q")
            << Table::TD1 << Closing::ExitShortcut << Pressing::Click;
        QTest::newRow("Table D.1, closed by its close box")
            << Table::TD1 << Closing::CloseBox << space;
        QTest::newRow("Table 72, clicked, closed by Файл > Выход")
            << Table::T72 << Closing::ExitMenu << Pressing::Click;
    }

    void transitions()
    {
        QFETCH(Table, table);
        QFETCH(Closing, closing);
        QFETCH(Pressing, pressing);
        Shell shell;
        QSignalSpy ended(&shell, &Shell::noWindowOpen);
        shell.start();
        QVERIFY(activate(mainWindow()));

        QPointer<QMainWindow> calculator = open(table, pressing);
        verifyOpened(table);
        if (QTest::currentTestFailed())
            return;

        closeBy(calculator, closing);
        // Back in Choosing: Form1 shown with the focus on the button used, the calculator gone,
        // and the program still running although Form1 was hidden when the calculator closed.
        waitUntil([&] { return mainWindow()->isVisible(); });
        QVERIFY(mainWindow()->isVisible());
        waitUntil([&] { return !calculator; });
        QVERIFY(!calculator);
        QVERIFY(!calculatorWindow());
        QCOMPARE(openCalculators(), 0);
        QVERIFY(activate(mainWindow()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(buttonFor(table)));
        QVERIFY(allPostedHandled());
        QCOMPARE(ended.count(), 0);
    }

    // Each opening creates the calculator afresh: nothing typed, shown or set the last time is
    // carried over.
    void reopeningStartsAfresh_data()
    {
        QTest::addColumn<Table>("first");
        QTest::addColumn<Table>("second");
        QTest::newRow("74, closed, then 75") << Table::T74 << Table::T75;
        QTest::newRow("75, closed, then 74") << Table::T75 << Table::T74;
        QTest::newRow("74, closed, then 74 again") << Table::T74 << Table::T74;
        QTest::newRow("72, closed, then 72 again") << Table::T72 << Table::T72;
        QTest::newRow("D.1, closed, then D.1 again") << Table::TD1 << Table::TD1;
    }

    void reopeningStartsAfresh()
    {
        QFETCH(Table, first);
        QFETCH(Table, second);
        Shell shell;
        shell.start();
        QVERIFY(activate(mainWindow()));

        QPointer<QMainWindow> earlier = open(first);
        QVERIFY(earlier);
        const QList<QLineEdit *> fields = typingFields(earlier);
        QVERIFY(!fields.isEmpty());
        for (QLineEdit *field : fields)
            QTest::keyClicks(field, QStringLiteral("12"));
        // A list to choose from, such as table D.1's types, is left with a choice made.
        for (QComboBox *list : earlier->findChildren<QComboBox *>()) {
            if (!list->isEditable())
                list->setCurrentIndex(1);
        }
        earlier->close();
        waitUntil([&] { return !earlier; });
        QVERIFY(!earlier);

        QMainWindow *later = open(second);
        verifyOpened(second);
        if (QTest::currentTestFailed())
            return;
        for (const QLineEdit *field : typingFields(later))
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        // The same as a window of its table no one has touched.
        QScopedPointer<QMainWindow> fresh;
        if (second == Table::T72)
            fresh.reset(new vornel::Form2);
        else if (second == Table::TD1)
            fresh.reset(new vornel::Form4);
        else
            fresh.reset(new vornel::Form3(second == Table::T74 ? vornel::Table::Table74
                                                               : vornel::Table::Table75));
        QCOMPARE(fieldTexts(later), fieldTexts(fresh.get()));
    }

    // Help and About from each window: modeless, one of each, centred over the window that
    // asked, brought to the front when asked again, and left open when that window closes.
    void helpAndAbout_data()
    {
        QTest::addColumn<Table>("asker");
        QTest::addColumn<Request>("request");
        QTest::newRow("F1 in Form1") << Table::None << Request::HelpKey;
        QTest::newRow("F1 in Table 72") << Table::T72 << Request::HelpKey;
        QTest::newRow("F1 in Table 74") << Table::T74 << Request::HelpKey;
        QTest::newRow("F1 in Table 75") << Table::T75 << Request::HelpKey;
        QTest::newRow("F1 in Table D.1") << Table::TD1 << Request::HelpKey;
        QTest::newRow("? > Помощь in Table 74") << Table::T74 << Request::HelpMenu;
        QTest::newRow("? > О программе in Form1") << Table::None << Request::AboutMenu;
        QTest::newRow("? > О программе in Table 72") << Table::T72 << Request::AboutMenu;
        QTest::newRow("? > О программе in Table 75") << Table::T75 << Request::AboutMenu;
    }

    void helpAndAbout()
    {
        QFETCH(Table, asker);
        QFETCH(Request, request);
        Shell shell;
        QSignalSpy ended(&shell, &Shell::noWindowOpen);
        shell.start();
        QVERIFY(activate(mainWindow()));
        QMainWindow *window = asker == Table::None ? mainWindow() : open(asker);
        QVERIFY(window && activate(window));

        const bool help = request != Request::AboutMenu;
        const auto shown = [&]() -> QWidget * {
            return help ? static_cast<QWidget *>(helpWindow()) : aboutBox();
        };

        ask(window, request);
        QPointer<QWidget> opened = shown();
        QVERIFY(opened && opened->isVisible());
        QVERIFY(!opened->parentWidget());
        QVERIFY(!opened->isModal());
        const QPoint offset = opened->frameGeometry().center() - window->frameGeometry().center();
        QVERIFY2(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
        QVERIFY(!(help ? static_cast<QWidget *>(aboutBox()) : helpWindow()));

        // Modeless: the window that asked stays usable; asking again brings back the same one.
        QVERIFY(window->isEnabled());
        QVERIFY(activate(window));
        ask(window, request);
        QCOMPARE(shown(), opened.data());
        waitUntil([&] { return QApplication::activeWindow() == opened.data(); });
        QCOMPARE(QApplication::activeWindow(), opened.data());
        int copies = 0;
        for (const QWidget *top : QApplication::topLevelWidgets())
            copies += top->isVisible() && top->metaObject() == opened->metaObject();
        QCOMPARE(copies, 1);

        // Its lifetime is its own.
        window->close();
        QVERIFY(allPostedHandled());
        QVERIFY(opened && opened->isVisible());
        QCOMPARE(ended.count(), 0);
    }

    // The program ends when no window is open: closing Form1 ends it, unless the help window or
    // the about box is open; then it ends when the last of them closes.
    void programEnds_data()
    {
        QTest::addColumn<bool>("helpOpen");
        QTest::addColumn<bool>("aboutOpen");
        QTest::addColumn<bool>("helpClosesLast");
        QTest::newRow("nothing else open") << false << false << false;
        QTest::newRow("help open") << true << false << true;
        QTest::newRow("about open") << false << true << false;
        QTest::newRow("both open, help closes last") << true << true << true;
        QTest::newRow("both open, about closes last") << true << true << false;
    }

    void programEnds()
    {
        QFETCH(bool, helpOpen);
        QFETCH(bool, aboutOpen);
        QFETCH(bool, helpClosesLast);
        Shell shell;
        QSignalSpy ended(&shell, &Shell::noWindowOpen);
        shell.start();
        if (helpOpen)
            ask(mainWindow(), Request::HelpMenu);
        if (aboutOpen)
            ask(mainWindow(), Request::AboutMenu);
        QPointer<QWidget> help = helpWindow();
        QPointer<QWidget> about = aboutBox();

        // Ctrl+Q in Form1 closes it, after the command's handler has returned.
        QVERIFY(activate(mainWindow()));
        QTest::keyClick(mainWindow(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(mainWindow()->isVisible());
        waitUntil([&] { return !mainWindow()->isVisible(); });
        QVERIFY(!mainWindow()->isVisible());

        QList<QPointer<QWidget>> closingOrder;
        if (helpOpen && aboutOpen)
            closingOrder = helpClosesLast ? QList {about, help} : QList {help, about};
        else if (helpOpen || aboutOpen)
            closingOrder = {helpOpen ? help : about};
        for (QPointer<QWidget> &window : closingOrder) {
            QVERIFY(allPostedHandled());
            QCOMPARE(ended.count(), 0);
            QVERIFY(window && window->isVisible());
            window->close();
            waitUntil([&] { return !window; });
            QVERIFY(!window);
        }
        waitUntil([&] { return ended.count() == 1; });
        QCOMPARE(ended.count(), 1);
    }

    // A calculator closing while the help window is open brings back Form1; nothing ends.
    void calculatorClosesWithHelpOpen()
    {
        Shell shell;
        QSignalSpy ended(&shell, &Shell::noWindowOpen);
        shell.start();
        QPointer<QMainWindow> calculator = open(Table::T74);
        QVERIFY(activate(calculator));
        QTest::keyClick(calculator, Qt::Key_F1);
        QVERIFY(helpWindow());
        QVERIFY(activate(calculator));
        QTest::keyClick(calculator, Qt::Key_Q, Qt::ControlModifier);
        waitUntil([&] { return !calculator; });
        QVERIFY(!calculator);
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(helpWindow() && helpWindow()->isVisible());
        helpWindow()->close();
        QVERIFY(allPostedHandled());
        QCOMPARE(ended.count(), 0);
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
