// SPDX-License-Identifier: MIT
#pragma once

// A list of members, one a row: the inputs of the member check as the user typed or pasted them,
// and the results of the same check that Form5 runs (core/membercheck.h), written by the same
// functions, so that a row and the same member in Form5 read alike, value for value.
//
// A row's inputs are texts. Reading them adds what a list needs and a window's fields do not:
// the norms and the types of section as words («СП 16», «СНиП», a b c in Latin or Cyrillic
// letters), and a number in the other decimal separator where it cannot be read two ways
// («1.85» under a decimal comma is 1,85; «1.850» may be a thousand and eight hundred and fifty,
// and is refused). A text read so is kept in the list's own form («СП 16.13330.2011», «b», «1,85»).
//
// Rows come in through core/listreading.h. A row that cannot be checked says why in its «Вывод»
// and names the cell to correct.
//
// The decimal separator (the user's) is a parameter throughout; texts are UTF-8.

#include "core/celltable.h"
#include "core/membercheck.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vornel {

// The columns of the list: the inputs, then the results.
enum class ListColumn {
    Mark,
    Norms,
    Force,
    Area,
    LengthX,
    LengthY,
    RadiusX,
    RadiusY,
    Ry,
    WorkConditions,
    TypeX,
    TypeY,
    SlendernessX, // the first result
    SlendernessY,
    ConditionalSlendernessX,
    ConditionalSlendernessY,
    Phi,
    Governing,
    K,
    Verdict,
};
inline constexpr std::size_t listInputCount = 12;
inline constexpr std::size_t listColumnCount = 20;

// The most members a list holds: more would be no structure's, and a paste or file beyond it is
// refused whole.
inline constexpr std::size_t listRowLimit = 100000;

[[nodiscard]] constexpr bool isListInput(ListColumn column)
{
    return static_cast<std::size_t>(column) < listInputCount;
}

// The header of a column as the window and the files write it: «Марка», «N, кН», «λ̄x», «Вывод».
[[nodiscard]] std::string_view listHeader(ListColumn column);

// The headers of all columns, in order.
[[nodiscard]] std::span<const std::string_view> listHeaders();

// The field of the check an input column holds, and the column that holds a field.
[[nodiscard]] MemberField listField(ListColumn input);
[[nodiscard]] ListColumn listColumnOf(MemberField field);

// A row as it was entered: the input cells' texts, and for each a reason the reader could not
// take it (a workbook's formula without its value; an inconsistent decimal separator), which
// stands until the cell is typed again. Empty where there is none.
struct ListEntry
{
    std::array<std::string, listInputCount> cells;
    std::array<std::string, listInputCount> problems;

    [[nodiscard]] bool blank() const;
    friend bool operator==(const ListEntry &, const ListEntry &) = default;
};

// A row that cannot be checked: the cell to correct and the reason, in words.
struct ListRefusal
{
    ListColumn column = ListColumn::Mark;
    std::string text;

    friend bool operator==(const ListRefusal &, const ListRefusal &) = default;
};

// What a row's check gave: nothing for a blank row, a refusal, or the check.
using ListOutcome = std::variant<std::monostate, ListRefusal, MemberCheck>;

// The check of `entry`: the first of its problems, in the order of the columns; then whatever the
// norms, a type of section or a number in the other separator keep from reading; then the member
// check of Form5 on what was read, whose refusal names its field.
[[nodiscard]] ListOutcome checkListEntry(const ListEntry &entry, std::string_view decimalSeparator);

// The inputs of the member check that `entry` holds, as Form5 would take them: the norms (SP 16
// where none are read), each number as read (none where it cannot be), each type (-1 for none).
[[nodiscard]] MemberInputs listMemberInputs(const ListEntry &entry,
                                            std::string_view decimalSeparator);

// A number of the list as read: its value, the text in the user's form (the other separator
// replaced where it was read), or why it is no number.
struct ListNumber
{
    std::optional<double> value;
    std::string text;
    std::string problem; // the cell's message where the text may be read two ways
};

// How a run of cells writes its decimals: as the user does (the other separator also taken where
// it cannot be read two ways), or, where the cells show it, with one of the two separators only.
enum class DecimalUse { User, Comma, Point };

// The text read as a number, in `decimalSeparator` or, under `use`, as the cells around it write
// numbers: an optional sign, digits with one separator, an optional exponent, blanks around. The
// same numbers as the window's fields take, and no others in the user's separator: no group
// separators, no infinity or NaN, nothing that overflows or underflows to zero.
[[nodiscard]] ListNumber readListNumber(std::string_view text, std::string_view decimalSeparator,
                                        DecimalUse use = DecimalUse::User);

// The norms a text names: «СП 16», «СП 16.13330.2011», «SP16», «СНиП», «СНиП II-23-81*», «SNiP»,
// in any case, Latin and Cyrillic letters alike. None for anything else, an empty text included.
[[nodiscard]] std::optional<MemberCode> readListNorms(std::string_view text);

// The type of section a text names: 0 a, 1 b, 2 c, in Latin or Cyrillic letters (а, б, с), -1
// for an empty text; none for «в», which may be the Latin B or the third letter, and for anything
// else.
[[nodiscard]] std::optional<int> readListType(std::string_view text);

// `text` as the list compares names: lower case; the Cyrillic letters that look like Latin ones
// (а е к м о р с у х, і) as those, ё as е; the Greek γ, λ and φ as gamma, lambda and phi; ² as
// 2; every other character that is no letter or digit left out. «Тип сечения, ось x» and «тип
// сечения ось х» compare equal.
[[nodiscard]] std::string foldedListName(std::string_view text);

// What a row shows in each column: the inputs as entered, the results as Form5 shows them (λ̄
// empty under SNiP), the governing axis («x», «y», «x и y»), the verdict in words or, for a refused
// row, «отказ: » and the reason.
[[nodiscard]] std::string listCellText(const ListEntry &entry, const ListOutcome &outcome,
                                       ListColumn column, std::string_view decimalSeparator);

// The cells of a row as the files write them: the inputs as text, those that read as numbers
// with their value, and the results with the value they show.
[[nodiscard]] std::array<JournalCell, listColumnCount>
listFileCells(const ListEntry &entry, const ListOutcome &outcome,
              std::string_view decimalSeparator);

// How many members a list holds and how their checks went; blank rows are no members.
struct ListCounts
{
    std::size_t members = 0;
    std::size_t stable = 0;
    std::size_t unstable = 0;
    std::size_t refused = 0;

    friend bool operator==(const ListCounts &, const ListCounts &) = default;
};

// «78 элементов: 74 обеспечена, 3 не обеспечена, 1 отказ»; «0 элементов» for none.
[[nodiscard]] std::string listCountsText(const ListCounts &counts);

// `count` and the Russian noun in the form that number takes: 1 элемент, 3 элемента, 11
// элементов, 21 элемент.
[[nodiscard]] std::string russianCount(std::size_t count, std::string_view one,
                                       std::string_view few, std::string_view many);

// The list as CSV and HTML (core/celltable.h), the header row first; blank rows are left out.
// The HTML puts `caption` (the date, the norms, the counts) above the table.
[[nodiscard]] std::string listCsv(std::span<const ListEntry> entries,
                                  std::span<const ListOutcome> outcomes,
                                  std::string_view decimalSeparator);
[[nodiscard]] std::string listHtml(std::span<const ListEntry> entries,
                                   std::span<const ListOutcome> outcomes,
                                   std::string_view decimalSeparator, std::string_view caption);

// A list's rows with their checks, kept side by side: a row is checked when it comes in and again
// only when one of its cells changes.
class MemberList
{
public:
    explicit MemberList(std::string decimalSeparator);

    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] std::span<const ListEntry> entries() const { return m_entries; }
    [[nodiscard]] std::span<const ListOutcome> outcomes() const { return m_outcomes; }
    [[nodiscard]] const ListEntry &entry(std::size_t row) const { return m_entries.at(row); }
    [[nodiscard]] const ListOutcome &outcome(std::size_t row) const { return m_outcomes.at(row); }
    [[nodiscard]] std::string_view decimalSeparator() const { return m_separator; }

    // The text of a cell of `row` (listCellText).
    [[nodiscard]] std::string cellText(std::size_t row, ListColumn column) const;

    // Types `text` into the input cell: a number, the norms or a type the list reads is kept in
    // the list's form (enteredListText), the cell's problem is gone, and the row is checked again.
    void setCell(std::size_t row, ListColumn input, std::string_view text);
    // Puts `entries` before row `at` (at size(): after the last) and checks them.
    void insert(std::size_t at, std::span<const ListEntry> entries);
    // Removes `count` rows from `at`.
    void remove(std::size_t at, std::size_t count);
    // Puts `entry` in the place of row `at` as it is (its problems kept) and checks it.
    void replace(std::size_t at, const ListEntry &entry);

    [[nodiscard]] ListCounts counts() const;

private:
    std::string m_separator;
    std::vector<ListEntry> m_entries;
    std::vector<ListOutcome> m_outcomes;
};

// The heading of a saved or printed list: «Список элементов, 2027-01-04. Нормы: СП 16.13330.2011.
// 78 элементов: 74 обеспечена, 3 не обеспечена, 1 отказ», the norms those its checked members
// follow, in the list's order of norms, the date as given (ISO 8601).
[[nodiscard]] std::string listCaption(const MemberList &list, std::string_view date);

// `text` typed into the input cell `column` as the list keeps it: control characters (tabs and
// line ends included) as blanks, trimmed; a number read in the
// other separator with the user's; the norms by their name («СП 16.13330.2011»); a type as its
// Latin letter.
[[nodiscard]] std::string enteredListText(ListColumn column, std::string_view text,
                                          std::string_view decimalSeparator);

} // namespace vornel
