// SPDX-License-Identifier: MIT
#pragma once

// The help window: a fixed text on how to use the program, one stored line to a screen line. Its
// labels are wider than the window, so no line is ever wrapped; the window is as big as the text
// with the style's margins around it, in whatever font it is shown. Esc closes it.

#include <QString>
#include <QWidget>

namespace vornel {

class FormText : public QWidget
{
    Q_OBJECT
public:
    explicit FormText(QWidget *parent = nullptr);

    // The help text as shown: the lines joined by line breaks.
    [[nodiscard]] static QString helpText();
    // The lines below it on the commands of the calculators' report menu, and on table D.1 with
    // its range in the user's number format.
    [[nodiscard]] static QString reportHelpText();
};

} // namespace vornel
