// SPDX-License-Identifier: MIT
#pragma once

// The stability check of a centrally compressed member (core/membercheck.h), its controls named by
// their role: the norms in codeCombo (SP 16.13330 on opening, or SNiP II-23-81*), the member's
// mark in markEdit, the numbers in forceEdit, areaEdit, lengthXEdit, lengthYEdit, radiusXEdit,
// radiusYEdit, ryEdit and gammaEdit, the type of section of each axis in typeXCombo and typeYCombo
// (SP 16 only: disabled under SNiP); the outputs, read-only, in the controls of
// memberOutputControls: lambda_x, lambda_y, lambda-bar_x, lambda-bar_y, phi, k and the verdict.
//
// The sequence of a calculation, the menus, the copy command and the refusals are the base's
// (calculatorbase.h): k goes to the clipboard, Ctrl+Shift+C copies the check's line, every edit
// withdraws the result. Every accepted check is announced (checked()) for the journal. «Отчёт» →
// «В список» (Ctrl+Enter) hands the member as typed to the member list. New
// empties the numbers and the mark, sets gamma_c back to 1, keeps the norms and both types, and
// puts the focus on N, where it also stands on opening.

#include "core/membercheck.h"
#include "core/memberlist.h"
#include "windows/calculatorbase.h"

#include <optional>

class QComboBox;

namespace vornel {

class Form5 : public CalculatorBase
{
    Q_OBJECT
Q_SIGNALS:
    // An accepted check has shown its result, and the clipboard holds k.
    void checked(const vornel::MemberCheck &check);
    // «В список» (Ctrl+Enter): the member as typed is to be added to the member list.
    void addToListRequested(const vornel::ListEntry &entry);

public:
    explicit Form5(QWidget *parent = nullptr);

    // The mark typed for the member, for the journal's row.
    [[nodiscard]] QString memberMark() const override;

    // Types the member of a list's row into the fields, as the list holds its texts, and checks
    // it as «Расчет» does; where the list reads no norms, the norms stay as they are, unchecked.
    void showListEntry(const ListEntry &entry);
    // The member as typed, as a list's row takes it.
    [[nodiscard]] ListEntry listEntry() const;

protected:
    [[nodiscard]] std::variant<Refusal, Report> calculateFields() override;
    void clearResult() override;
    void announceResult() override;
    void newCommand() override;

private:
    [[nodiscard]] MemberInputs readInputs() const;
    // Shows the outputs of `check`, or empties them.
    void showCheck(const std::optional<MemberCheck> &check);
    void normsChanged();

    QComboBox *m_norms = nullptr;
    std::optional<MemberCheck> m_check; // of the result shown
};

} // namespace vornel
