// SPDX-License-Identifier: MIT
#pragma once

// What the calculator tests share: a recorder in place of the message box that also notes what
// the window showed at the moment the box was up, and short ways to read a field's selection.

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace vornel::test {

struct RecordedBox
{
    QWidget *owner;
    QString text;
    QString caption;
    QString resultShown; // Text3 of the owner while the box was up
    QString clipboard; // the clipboard while the box was up
};

// Replaces the message box for its lifetime; the real box is back once it is destroyed.
class BoxRecorder
{
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    QList<RecordedBox> boxes;
};

// Shows `window` and waits until it is active, so that focus changes take effect offscreen.
[[nodiscard]] bool showActive(QWidget *window);

// Lets the work queued by the last handler run (the deferred selection, a deferred close).
void settle();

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

// Types `text` into `field` key by key; unlike QTest::keyClicks it takes any letters.
void typeText(QWidget *field, const QString &text);

// The message a warning carries when its field holds no number, with the user's separator.
[[nodiscard]] QString withNumberHint(const QString &message, const QString &separator);

} // namespace vornel::test
