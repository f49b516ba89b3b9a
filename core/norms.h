// SPDX-License-Identifier: MIT
#pragma once

// What every calculation names alike, each once: the design codes with their editions, the types
// of section of table D.1 and the units of Ry. A new edition of a code, or another spelling of a
// unit, is a change of one line here; every title, line, warning, list and journal cell takes it
// from here. Texts are UTF-8.
//
// joinedText<...>::text puts such constants together at compile time, for the texts that must stay
// constants themselves (a description's message, a window's title).

#include <array>
#include <cstddef>
#include <string_view>

namespace vornel {

// The design codes, as a report, a title and the journal name them, edition included.
inline constexpr std::string_view snipName = "СНиП II-23-81*";
inline constexpr std::string_view sp16Name = "СП 16.13330.2011";

// The types of section of table D.1, in the order of its columns, which is the order of every
// list of them; the code's table 7 assigns them by the section's shape and buckling axis.
inline constexpr std::array<std::string_view, 3> sectionTypeLetters {"a", "b", "c"};

// The units of Ry: as a report writes them, and as the Table 72 window's units list names kgf/cm2
// (a plain 2, as the list has always taken it typed).
inline constexpr std::string_view mpaSymbol = "МПа";
inline constexpr std::string_view kgfPerCm2Symbol = "кгс/см²";
inline constexpr std::string_view kgfPerCm2Item = "кгс/см2";

// The texts `parts` one after the other, as one constant.
template<const std::string_view &...parts>
struct joinedText
{
private:
    static constexpr auto storage = [] {
        std::array<char, (parts.size() + ... + 0) + 1> chars {};
        std::size_t at = 0;
        for (const std::string_view part : {parts...}) {
            for (const char c : part)
                chars[at++] = c;
        }
        return chars;
    }();

public:
    static constexpr std::string_view text {storage.data(), storage.size() - 1};
};

} // namespace vornel
