// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary bytes as a paste or a file given to the member list, through its
// readers, the check of every row and the list's CSV. It aborts (and libFuzzer keeps the input)
// on any of these:
//  - a reading that refuses and still gives rows or notes, or gives more rows than a list holds;
//  - a row whose cells the list would keep otherwise when typed again (enteredListText), where
//    the reader left no problem on them: what a paste shows is what typing it shows;
//  - a check whose numbers are not the values its cells read as, or whose norms or types are not
//    those its cells name; a refusal that names no input column;
//  - a list saved as CSV that does not open again as the same rows, cell for cell, where no row
//    carries a problem of the reader's (which a file does not keep);
//  - and, through the sanitizers, any crash or undefined behaviour.
//
// Layout of an input. Byte 0: bit 0 the user's decimal separator (0 a comma, 1 a point), bit 1
// the reader (0 the clipboard's, 1 a file's). The rest is the pasted text or the file's bytes; a
// paste is text, so bytes that are no UTF-8 are given as the file reader decodes them.

#include "core/listreading.h"
#include "core/memberlist.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace vornel;

namespace {

[[noreturn]] void fault(const char *what, std::size_t row)
{
    std::fprintf(stderr, "\n=== list fault: %s (row %zu)\n", what, row);
    std::abort();
}

void require(bool ok, const char *what, std::size_t row = 0)
{
    if (!ok)
        fault(what, row);
}

void checkRow(const ListEntry &entry, std::string_view separator, std::size_t row)
{
    for (std::size_t k = 0; k < listInputCount; ++k) {
        if (entry.problems[k].empty())
            require(enteredListText(static_cast<ListColumn>(k), entry.cells[k], separator) ==
                        entry.cells[k],
                    "a cell is not kept as typing it keeps it", row);
    }
    const ListOutcome outcome = checkListEntry(entry, separator);
    if (const auto *refusal = std::get_if<ListRefusal>(&outcome)) {
        require(isListInput(refusal->column) && !refusal->text.empty(), "a refusal names no input",
                row);
        return;
    }
    const auto *check = std::get_if<MemberCheck>(&outcome);
    if (!check) {
        require(entry.blank(), "a row that is not blank has no outcome", row);
        return;
    }
    const MemberInputs inputs = listMemberInputs(entry, separator);
    require(inputs.code == check->code, "the norms are not the cell's", row);
    require(*inputs.number(MemberField::Force) == check->force &&
                *inputs.number(MemberField::Area) == check->area &&
                *inputs.number(MemberField::Ry) == check->ry &&
                *inputs.number(MemberField::WorkConditions) == check->workConditions,
            "a number is not the cell's", row);
    if (check->code == MemberCode::Sp16)
        require(check->axes[0].type == inputs.types[0] && check->axes[1].type == inputs.types[1],
                "a type is not the cell's", row);
    for (std::size_t k = 0; k < listColumnCount; ++k)
        (void)listCellText(entry, outcome, static_cast<ListColumn>(k), separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string separator = (data[0] & 1) ? "." : ",";
    const bool file = (data[0] & 2) != 0;
    const std::string_view bytes(reinterpret_cast<const char *>(data + 1), size - 1);
    ListReading reading;
    if (file) {
        reading = readListText(bytes, separator);
    } else {
        const std::optional<DecodedText> text = decodeText(bytes);
        if (!text)
            return 0;
        reading = readListPaste(text->text, separator);
    }
    if (!reading.refusal.empty()) {
        require(reading.rows.empty() && reading.notes.empty(), "a refusal with rows or notes");
        return 0;
    }
    require(reading.rows.size() <= listRowLimit, "more rows than a list holds");
    bool problems = false;
    for (std::size_t r = 0; r < reading.rows.size(); ++r) {
        checkRow(reading.rows[r], separator, r);
        for (const std::string &problem : reading.rows[r].problems)
            problems = problems || !problem.empty();
    }
    if (problems)
        return 0;

    MemberList list(separator);
    list.insert(0, reading.rows);
    const std::string csv = listCsv(list.entries(), list.outcomes(), separator);
    std::size_t written = 0;
    for (const ListOutcome &outcome : list.outcomes())
        written += std::holds_alternative<std::monostate>(outcome) ? 0 : 1;
    const ListReading again = readListText(csv, separator);
    if (written == 0)
        return 0;
    require(again.refusal.empty(), "the saved list does not open");
    require(again.rows.size() == written, "the saved list opens with other rows");
    std::size_t at = 0;
    for (std::size_t r = 0; r < list.size(); ++r) {
        if (std::holds_alternative<std::monostate>(list.outcome(r)))
            continue;
        require(again.rows[at].cells == list.entry(r).cells, "a saved row opens otherwise", r);
        ++at;
    }
    return 0;
}
