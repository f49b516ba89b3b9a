// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <optional>

namespace vornel {

// The Tables 74/75 calculator. The main window chooses the table right after showing it: the
// caption, the subscript label Label5 or Label9 made visible, and the selector "1" or "2" in the
// hidden field Text4 (found by objectName).
class Form3 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form3(QWidget *parent = nullptr);

    // Looks up phi_e for selector k and the texts l (lambda-bar) and mm (m_ef), writes it rounded
    // into Text3, shows the note box and returns phi_e * 1000 unrounded once it is closed.
    std::optional<double> fi(const QString &k, const QString &l, const QString &mm);

Q_SIGNALS:
    void helpRequested();
    void aboutRequested();
    // Emitted while the window closes, however it is closed.
    void unloaded();
};

} // namespace vornel
