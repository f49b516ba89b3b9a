// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <optional>

namespace vornel {

// The Table 72 calculator: slenderness lambda and design resistance Ry in, phi out.
class Form2 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

    // Looks up phi for units code k and the texts l (lambda) and Ry, writes it rounded to three
    // decimals into Text3 and returns phi * 1000 unrounded; no value (Text3 untouched) when an
    // input cannot be read or lies outside the table.
    std::optional<double> fi(int k, const QString &l, const QString &Ry);

Q_SIGNALS:
    void helpRequested();
    void aboutRequested();
    // Emitted while the window closes, however it is closed.
    void unloaded();
};

} // namespace vornel
