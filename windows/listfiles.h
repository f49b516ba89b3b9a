// SPDX-License-Identifier: MIT
#pragma once

// The member list's files, on the user's request only: «Открыть…» reads a CSV or TSV file in
// either locale's form (core/listreading.h), «Сохранить…» writes the list as CSV in the user's
// locale or as an HTML table headed with the date, the norms and the counts. A failed read or
// write says why in one box and changes nothing.

#include <optional>

class QWidget;

namespace vornel {

class MemberList;
class MemberListModel;
struct ListReading;

// Asks for a file and reads its rows for `list` (whose rows count towards the limit); none when
// the user cancels or the file cannot be read, which a box has said.
[[nodiscard]] std::optional<ListReading> openListFile(QWidget *owner, const MemberList &list);

// Asks for a file and writes the list to it in the kind the user chose.
void saveListAs(QWidget *owner, const MemberListModel &model);

} // namespace vornel
