// SPDX-License-Identifier: MIT
#pragma once

// What the GUI tests share: the guard every suite starts in init() and ends in cleanup(); a
// recorder in place of the message box and a closer for the real one, both noting what the window
// showed while the box was up; the check of a refused calculation; short ways to read a field's
// selection and the clipboard.

#include "examples.h"
#include "windows/form3.h"

#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>

class QLineEdit;
class QMainWindow;
class QTimer;
class QWidget;

namespace vornel::test {

// Every GUI suite calls beginGuiTest() first in init() and endGuiTest() last in cleanup().
// Between them a message box that no BoxRecorder or BoxCloser expects is closed the moment it
// comes up and fails the test with its caption and text, where it would otherwise wait for a click
// until the suite's timeout. endGuiTest() fails the test for each top-level window the test left
// behind, and deletes it, so that the next test starts with none.
void beginGuiTest();
void endGuiTest();

struct RecordedBox
{
    QWidget *owner;
    QString text;
    QString caption;
    QString resultShown; // Text3 of the owner while the box was up
    QString clipboard; // the clipboard while the box was up
};

// Replaces the message box for its lifetime; what stood before it is back once it is destroyed.
class BoxRecorder
{
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    QList<RecordedBox> boxes;
};

// A real message box as it was up: what a recorder notes, and how the box itself was made.
struct ShownBox
{
    RecordedBox recorded; // the owner is the box's parent widget
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    Qt::WindowModality modality = Qt::NonModal;
};

// For its lifetime, the real message box is shown, and closed with its OK button as soon as it is
// up, after noting it and running `whileUp` on it. A test checks what was noted once the box's
// exec() has returned: a failing check then ends the test at once, where one made while the box is
// up would leave it open and the test waiting.
class BoxCloser
{
public:
    using WhileUp = std::function<void(QMessageBox *box)>;
    explicit BoxCloser(WhileUp whileUp = {});
    ~BoxCloser();
    BoxCloser(const BoxCloser &) = delete;
    BoxCloser &operator=(const BoxCloser &) = delete;

    QList<ShownBox> boxes;

private:
    void closeShownBox();

    WhileUp m_whileUp;
    std::unique_ptr<QTimer> m_poll;
};

// Verifies that `closer` closed exactly one box, and that it was the program's one kind: owned by
// `owner` and modal to it alone, with the warning icon and the one OK button, showing `text` under
// `caption`.
void verifyOneProgramBox(const BoxCloser &closer, QWidget *owner, const QString &text,
                         const QString &caption);

// Verifies what a refused calculation in `window` leaves: exactly one warning box, owned by the
// window, with `text` under the caption "Ошибка ввода данных!", up while the result and the
// clipboard were already empty; then the focus on `field` with its whole text `fieldBefore`
// selected, the caret at its start (a list that takes no typing: `fieldBefore` still chosen), the
// result and the clipboard empty, the window still open.
void verifyRefused(const BoxRecorder &recorder, QWidget *window, const QString &text,
                   QWidget *field, const QString &fieldBefore);

// The calculators, unshown; Form3 made for its table as the main window makes it. The caller
// owns them.
[[nodiscard]] CalculatorWindow *newForm2();
[[nodiscard]] CalculatorWindow *newForm4();
[[nodiscard]] Form3 *newForm3For(Table table);
template<Table table>
[[nodiscard]] CalculatorWindow *newForm3()
{
    return newForm3For(table);
}

// The calculator of a worked example's table as the main window opens it: Form2, Form3 for
// table 74 or 75, or Form4 for table D.1.
[[nodiscard]] std::unique_ptr<CalculatorWindow> openExampleCalculator(const Example &example);

// Types the example's inputs into its calculator (and the units of table 72, or picks the type of
// table D.1) and presses Enter in Text1.
void typeExampleAndEnter(QWidget *window, const Example &example);

// Types a worked member check into Form5 `window` as a keyboard user does: the norms chosen with
// Home or End in their list, the mark and the numbers typed, each type chosen by its letter; then
// Enter in N.
void typeMemberExampleAndEnter(QWidget *window, const MemberExample &example);

// Shows `window` and waits until it is active, so that focus changes take effect offscreen.
[[nodiscard]] bool showActive(QWidget *window);

// Lets the work queued by the last handler run (the deferred selection, a deferred close).
void settle();

// The text on the system clipboard.
[[nodiscard]] QString clipboardText();

// The titles of `window`'s menu bar as shown, without the marks of their access keys.
[[nodiscard]] QStringList menuTitles(const QMainWindow *window);

// Verifies that the frame of `window` stands centred on its screen's available area, to the pixel
// that halving an odd size leaves over.
void verifyCentredOnScreen(const QWidget *window);

// The text field inside `field` (itself, or an editable combo box's).
[[nodiscard]] QString selectedText(QWidget *field);
[[nodiscard]] int caretPosition(QWidget *field);
[[nodiscard]] QString fieldText(QWidget *field);

// Whether `field`, given `text` with the caret at its end (as a calculation leaves it), shows
// all of it inside its frame: a field too narrow scrolls to the tail ("0,978" would read ",978")
// or cuts the last digit at its border.
[[nodiscard]] bool showsWholeText(QLineEdit *field, const QString &text);

// Whether every label inside `window` is wide enough for its text.
[[nodiscard]] bool labelsFitTheirText(QWidget *window);

// Gives `field` the text `text`, unselected, with the focus in `focusedBefore`, then clicks into
// the middle of `field` and lets the work the click queued run.
void clickIntoTheMiddle(QLineEdit *field, const QString &text, QWidget *focusedBefore);

// The labels, fields, lists and buttons of `window`'s client area (a list's own parts left out):
// `count` of them, each inside its parent and none over another of the same parent, the design's
// rows and columns whatever room the texts took.
void verifyControlsApart(QMainWindow *window, qsizetype count);

// Types `text` into `field` key by key; unlike QTest::keyClicks it takes any letters.
void typeText(QWidget *field, const QString &text);

// The message a warning carries when its field holds no number: the hint below it gives
// `example`, a number as the user would type it, and the user's decimal `separator`.
[[nodiscard]] QString withNumberHint(const QString &message, const QString &example,
                                     const QString &separator);

} // namespace vornel::test
