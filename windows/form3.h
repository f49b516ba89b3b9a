// SPDX-License-Identifier: MIT
#pragma once

// The Tables 74/75 calculator. One window serves both tables; it keeps no table of its own: the
// main window gives it its look (caption, the subscript label Label5 or Label9) and the selector
// "1" or "2" in the hidden field Text4 right after showing it, and the window passes Text4 on to
// fi unchanged. "Расчет" (or Enter in any field) empties the result and the clipboard, checks
// both inputs, and either shows one warning and puts the focus on the field to correct, or lets
// fi write phi_e into Text3 and show its note, then copies exactly Text3 to the clipboard.

#include <QMainWindow>
#include <optional>

class QLineEdit;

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
    // into Text3, shows the note box and returns phi_e * 1000 unrounded once it is closed. A
    // selector other than 1 or 2 (or an input that cannot be looked up) shows "0", still shows
    // the note and returns no value.
    std::optional<double> fi(const QString &k, const QString &l, const QString &mm);

Q_SIGNALS:
    void helpRequested();
    void aboutRequested();
    // Emitted while the window closes, however it is closed.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void calculate();
    void newCommand();

    QLineEdit *m_text1 = nullptr; // lambda-bar
    QLineEdit *m_text2 = nullptr; // m_ef
    QLineEdit *m_text3 = nullptr; // phi_e
    QLineEdit *m_text4 = nullptr; // the table selector, never shown
};

} // namespace vornel
