// SPDX-License-Identifier: MIT
#pragma once

// The stability check of an eccentrically compressed solid-web member in the plane of its moment
// (core/eccentriccheck.h): the norms in codeCombo (SP 16.13330.2011 on opening, or SNiP
// II-23-81*), the member's mark in markEdit, the numbers N, M, A, W_c, l_ef, i, Ry, gamma_c and
// eta in the fields the core's description names (forceEdit to etaEdit), labelled from it; the
// outputs lambda, lambda-bar, e, m, m_ef, phi_e, k (resultEdit) and the verdict in words,
// read-only.
//
// The sequence of a calculation, the menus, the copy command and the refusals are the base's
// (calculatorbase.h): k goes to the clipboard, Ctrl+Shift+C copies the check's line, every edit
// withdraws the result. Every accepted check is announced (checked()) for the journal. New
// empties the numbers and the mark, sets gamma_c back to 1, keeps the norms, and puts the focus on
// N, where it also stands on opening.

#include "core/eccentriccheck.h"
#include "windows/calculatorbase.h"

#include <optional>

class QComboBox;

namespace vornel {

class Form6 : public CalculatorBase
{
    Q_OBJECT
Q_SIGNALS:
    // An accepted check has shown its result, and the clipboard holds k.
    void checked(const vornel::EccentricCheck &check);

public:
    explicit Form6(QWidget *parent = nullptr);

    // The mark typed for the member, for the journal's row.
    [[nodiscard]] QString memberMark() const override;

protected:
    [[nodiscard]] std::variant<Refusal, Report> calculateFields() override;
    void clearResult() override;
    void announceResult() override;
    void newCommand() override;

private:
    [[nodiscard]] EccentricInputs readInputs() const;
    // Shows the outputs of `check`, or empties them.
    void showCheck(const std::optional<EccentricCheck> &check);

    QComboBox *m_norms = nullptr;
    std::optional<EccentricCheck> m_check; // of the result shown
};

} // namespace vornel
