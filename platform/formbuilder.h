// SPDX-License-Identifier: MIT
#pragma once

// Windows laid out as a table of controls. Each window lists its controls once (name, kind,
// parent, place in twips, text, tool tip) and is built from that list, so the layout reads like
// the design it comes from. Twips (1/1440 inch) are converted through the screen's logical DPI:
// 15 twips to a pixel at 96 dpi, and Qt's scale factor keeps the proportions at any other.

#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QWidget>
#include <span>

class QComboBox;

namespace vornel::platform {

enum class ControlKind {
    Frame, // a titled group box; its children are placed relative to it
    Label,
    TextField, // single-line text field
    ComboBox, // drop-down list with an editable text
    Button,
    Line, // a horizontal rule, one pixel thick, drawn along its top edge
    Picture,
};

struct ControlEntry
{
    const char *name; // objectName, and the key in the built controls
    ControlKind kind;
    const char *parent; // a Frame's name, or nullptr for the window's client area
    int left, top, width, height; // twips, relative to the parent
    const char *text = nullptr; // UTF-8 caption or text
    // UTF-8, shown when the pointer rests on the control; a screen reader hears it as the
    // description of a control with a caption, as the name of one without
    const char *toolTip = nullptr;
    // A mark that belongs to a label beside it, a bar over a letter or its subscript, names that
    // label: it stands where the table puts it, partly within that label's box, and moves with it.
    // A screen reader does not announce it: the window names the whole symbol on the label.
    const char *belongsTo = nullptr;
};

// Pixels for a length in twips on the screen of `reference` (its logical DPI).
[[nodiscard]] int twipsToPixels(int twips, const QWidget *reference);
[[nodiscard]] QSize twipsToSize(int width, int height, const QWidget *reference);

// The font the windows' twips are laid out for: Times New Roman, 9.75 points (fontconfig maps it
// to the metric-compatible Liberation Serif).
[[nodiscard]] QFont designFont();

// Creates every control of `controls` inside `client`, in order (tab order follows it), and returns
// them by name. A Frame must come before its children.
QHash<QString, QWidget *> buildControls(QWidget *client, std::span<const ControlEntry> controls);

[[noreturn]] void missingControl(const char *name);

// The built control `name` as a `Control`. A name the window's table lacks, or a control of
// another kind, is a fault of the window's own table: the program stops and names it, in every
// build, instead of running with a control that does nothing.
template<class Control>
[[nodiscard]] Control *controlNamed(const QHash<QString, QWidget *> &built, const char *name)
{
    auto *control = qobject_cast<Control *>(built.value(QString::fromLatin1(name)));
    if (!control)
        missingControl(name);
    return control;
}

// Makes `list` a choice among its items with no text of its own, each item named by its first
// letter: a letter typed into it chooses the item that begins with it at once, whatever was typed
// just before. Qt's own search gathers the letters typed within
// QApplication::keyboardInputInterval() into one word, so that «a» and then «c» typed quickly
// found no item «ac» and kept a; here the last letter typed is the choice.
void makeChoiceList(QComboBox *list);

} // namespace vornel::platform
