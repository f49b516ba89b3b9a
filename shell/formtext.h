// SPDX-License-Identifier: MIT
#pragma once

// The help window: a fixed text on how to use the program, one stored line to a screen line. Its
// label is wider than the window, so no line is ever wrapped; what does not fit is cut at the
// window's edge.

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
    // The lines below it on the commands of the calculators' report menu.
    [[nodiscard]] static QString reportHelpText();
};

} // namespace vornel
