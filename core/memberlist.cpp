// SPDX-License-Identifier: MIT
#include "core/memberlist.h"

#include "core/numberformat.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace vornel {

namespace {

// The place of a header is the numeric value of its ListColumn, since index() is the only key into
// this array, so the strings must stay in the order of the enum. Fewer strings than
// listColumnCount would still compile and leave empty headers at the end.
constexpr std::array<std::string_view, listColumnCount> headers {
    "Марка",    "Нормы",    "N, кН", "A, см²",        "lef,x, м", "lef,y, м", "ix, см",
    "iy, см",   "Ry, МПа",  "γc",    "Тип x",         "Тип y",    "λx",       "λy",
    "λ\u0304x", "λ\u0304y", "φ",     "Расчётная ось", "k",        "Вывод"};

// The input columns in the order of MemberField, which starts with the norms and the mark.
constexpr std::array<ListColumn, listInputCount> columnOfField {
    ListColumn::Norms,   ListColumn::Mark,           ListColumn::Force,   ListColumn::Area,
    ListColumn::LengthX, ListColumn::LengthY,        ListColumn::RadiusX, ListColumn::RadiusY,
    ListColumn::Ry,      ListColumn::WorkConditions, ListColumn::TypeX,   ListColumn::TypeY};

// The longest mark, as Form5's field takes it.
constexpr std::size_t markLimit = 40;

// Subscripted by the type numbers 0, 1 and 2 that readListType gives; its -1 for an empty cell
// must be filtered out before the lookup.
constexpr std::string_view typeLetters[] = {"a", "b", "c"};

std::size_t index(ListColumn column)
{
    // The same number serves as a subscript into the headers, an entry's cells and its problems,
    // so a change in the enum's order moves all three.
    return static_cast<std::size_t>(column);
}

// The code point at `at` of well-formed or not UTF-8, and the bytes it takes; a stray byte is
// itself.
std::pair<std::uint32_t, std::size_t> codePointAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1
        : (lead & 0xE0) == 0xC0      ? 2
        : (lead & 0xF0) == 0xE0      ? 3
                                     : 4;
    // The chain above gives a continuation byte (0x80 to 0xBF) the length 4, as it matches none of
    // the tests; here it becomes one byte on its own.
    if (lead >= 0x80 && (lead & 0xC0) == 0x80)
        length = 1;
    // A sequence cut off by the end of the text yields its lead byte alone, so nothing is read
    // past the end. The length is at least 1 in each case, which keeps the callers' loops moving.
    if (at + length > text.size())
        return {lead, 1};
    std::uint32_t code = length == 1 ? lead
        : length == 2                ? lead & 0x1F
        : length == 3                ? lead & 0x0F
                                     : lead & 0x07;
    // Each further byte adds six bits. For «γ», bytes CE B3: the lead leaves 0x0E, and (0x0E << 6)
    // | 0x33 is 0x3B3.
    for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    return {code, length};
}

// Steps by whole code points rather than bytes, so a Cyrillic letter counts once: «К1» is three
// bytes but gives 2.
std::size_t codePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += codePointAt(text, at).second)
        ++count;
    return count;
}

// Writes one, two or three bytes, enough for codes up to 0xFFFF; foldedListName passes only Latin
// letters, digits and 0x0430 to 0x045F. «п», 0x043F, becomes 0xC0 | 0x10 and 0x80 | 0x3F, that is
// D0 BF.
void appendCodePoint(std::string &out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Blanks around a cell: ASCII ones, the no-break space and the narrow no-break space, which
// spreadsheets put into numbers they show.
std::string_view trimmed(std::string_view text)
{
    // Gives the byte length of the blank that starts at `at`, or with fromEnd of the one that ends
    // just before `at`; 0 means no blank there. `at` must be below the size going forward and
    // above 0 going back, which both loops below check first.
    const auto blankAt = [&](std::size_t at, bool fromEnd) -> std::size_t {
        constexpr std::string_view wide[] = {"\u00A0", "\u202F"};
        if (fromEnd) {
            const char c = text[at - 1];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v')
                return 1;
            // The whole sequence is compared, not its last byte: «Р» is D0 A0 and ends in the same
            // byte as the no-break space C2 A0, so a test by bytes would cut the letter in half.
            for (const std::string_view blank : wide) {
                if (text.substr(0, at).ends_with(blank))
                    return blank.size();
            }
            return 0;
        }
        const char c = text[at];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v')
            return 1;
        for (const std::string_view blank : wide) {
            if (text.substr(at).starts_with(blank))
                return blank.size();
        }
        return 0;
    };
    std::size_t first = 0;
    while (first < text.size()) {
        const std::size_t blank = blankAt(first, false);
        if (blank == 0)
            break;
        first += blank;
    }
    std::size_t last = text.size();
    // Stopping at `first` matters for a cell of blanks only: the first loop has already reached
    // the end, so the result is empty and nothing is counted twice.
    while (last > first) {
        const std::size_t blank = blankAt(last, true);
        if (blank == 0)
            break;
        last -= blank;
    }
    // The result is a view into the caller's text and is good only as long as that text lives.
    return text.substr(first, last - first);
}

// A number's text as the list reads it: sign, digits, the separator `point`, an exponent.
struct NumberShape
{
    bool negative = false;
    // Digits only; empty for a number such as «,5», where valueOf puts a zero in.
    std::string whole;
    std::string fraction;
    // Kept apart from the fraction, because «5,» has a separator but no digits after it.
    bool hasPoint = false;
    bool hasExponent = false;
    std::string exponent; // with its sign
};

// Reads an optional sign: '+', '-' or the minus sign U+2212.
bool readSign(std::string_view &text, bool &negative)
{
    negative = false;
    if (text.starts_with("+")) {
        text.remove_prefix(1);
    } else if (text.starts_with("-")) {
        negative = true;
        text.remove_prefix(1);
    } else if (text.starts_with("\u2212")) {
        negative = true;
        // U+2212 takes three bytes in UTF-8, unlike the one-byte signs above.
        text.remove_prefix(3);
    }
    return true;
}

// Moves the leading ASCII digits out of `text`, leaving it at the first other character. With no
// digit in front the result is empty and `text` stays as it was, so the caller decides whether
// digits were required.
std::string digitsFrom(std::string_view &text)
{
    std::size_t k = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9')
        ++k;
    std::string digits(text.substr(0, k));
    text.remove_prefix(k);
    return digits;
}

// Eats the text from left to right: sign, digits, separator, digits, exponent. With «,» as the
// point, «-1,5e3» gives negative, whole 1, fraction 5, exponent 3. An empty `point` means no
// separator is accepted.
std::optional<NumberShape> shapeOf(std::string_view text, std::string_view point)
{
    NumberShape shape;
    readSign(text, shape.negative);
    shape.whole = digitsFrom(text);
    if (!point.empty() && text.starts_with(point)) {
        shape.hasPoint = true;
        text.remove_prefix(point.size());
        shape.fraction = digitsFrom(text);
    }
    // Digits on one side of the separator are enough, so «,5» and «5,» pass, while a lone sign, a
    // lone separator or an empty text does not.
    if (shape.whole.empty() && shape.fraction.empty())
        return std::nullopt;
    if (!text.empty() && (text[0] == 'e' || text[0] == 'E')) {
        text.remove_prefix(1);
        bool negative = false;
        readSign(text, negative);
        const std::string digits = digitsFrom(text);
        // An exponent letter must be followed by digits: «5e» is no number, rather than 5 with a
        // tail.
        if (digits.empty())
            return std::nullopt;
        shape.hasExponent = true;
        shape.exponent = (negative ? "-" : "") + digits;
    }
    // Whatever is left over refuses the whole text, for example a unit after the digits, a second
    // separator or a blank inside the number.
    if (!text.empty())
        return std::nullopt;
    return shape;
}

// Rebuilds the number in the notation std::from_chars takes whatever the locale: a point as
// separator, no leading plus, a digit before the point. «+,5» thus goes in as 0.5.
std::optional<double> valueOf(const NumberShape &shape)
{
    std::string text = shape.negative ? "-" : "";
    text += shape.whole.empty() ? "0" : shape.whole;
    if (!shape.fraction.empty())
        text += "." + shape.fraction;
    if (shape.hasExponent)
        text += "e" + shape.exponent;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A well-formed number can still fail here: 1e999 does not fit a double and yields no value.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Whether a separator may be a thousands' one: one to three digits before it, not all zero, and
// exactly three after it, with no exponent («1,850», not «0,850», «1,85» or «1234,5»).
bool mayGroupThousands(const NumberShape &shape)
{
    return shape.hasPoint && !shape.hasExponent && !shape.whole.empty() &&
        shape.whole.size() <= 3 && shape.whole.find_first_not_of('0') != std::string::npos &&
        shape.fraction.size() == 3;
}

// Replaces each occurrence, scanning on after the one just found. `from` must not be empty, or the
// search would find it at the same place without end.
std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(from, at);
        out.append(text.substr(at, found == std::string_view::npos ? found : found - at));
        if (found == std::string_view::npos)
            return out;
        out.append(to);
        at = found + from.size();
    }
}

std::string quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

// The name of an input in a message: the check's name of a number, «Нормы», «Марка элемента»,
// «Тип сечения оси x».
std::string inputName(ListColumn column)
{
    switch (column) {
    case ListColumn::Mark:
        return "Марка элемента";
    case ListColumn::Norms:
        return "Нормы";
    case ListColumn::TypeX:
        return "Тип сечения оси x";
    case ListColumn::TypeY:
        return "Тип сечения оси y";
    default:
        break;
    }
    // The number inputs take their names from the table of the member check, so a refusal from the
    // list calls a field the same way; the column's header is the fallback.
    for (const MemberNumberDescription &each : memberNumbers()) {
        if (listColumnOf(each.field) == column)
            return std::string(each.name);
    }
    return std::string(listHeader(column));
}

bool isNumberColumn(ListColumn column)
{
    // Leans on the enum's order: the number inputs must stand together, from Force to
    // WorkConditions.
    return column >= ListColumn::Force && column <= ListColumn::WorkConditions;
}

std::string governingText(const MemberCheck &check)
{
    // Must come first, because `governing` names just one axis even when both govern.
    if (check.bothGovern)
        return "x и y";
    return check.governing == 0 ? "x" : "y";
}

// Gives nothing for the input columns and for Governing, which is not a MemberOutput; listCellText
// handles those before it dereferences the result.
std::optional<MemberOutput> outputOf(ListColumn column)
{
    switch (column) {
    case ListColumn::SlendernessX:
        return MemberOutput::SlendernessX;
    case ListColumn::SlendernessY:
        return MemberOutput::SlendernessY;
    case ListColumn::ConditionalSlendernessX:
        return MemberOutput::ConditionalSlendernessX;
    case ListColumn::ConditionalSlendernessY:
        return MemberOutput::ConditionalSlendernessY;
    case ListColumn::Phi:
        return MemberOutput::Phi;
    case ListColumn::K:
        return MemberOutput::K;
    case ListColumn::Verdict:
        return MemberOutput::Verdict;
    default:
        return std::nullopt;
    }
}

} // namespace

std::string_view listHeader(ListColumn column)
{
    return headers.at(index(column));
}

std::span<const std::string_view> listHeaders()
{
    return headers;
}

// The inverse of listColumnOf, found by searching the same table, so the two cannot drift apart:
// Force stands at place 2 and gives the field numbered 2. A column that is no input falls back to
// Mark.
MemberField listField(ListColumn input)
{
    for (std::size_t k = 0; k < columnOfField.size(); ++k) {
        if (columnOfField[k] == input)
            return static_cast<MemberField>(k);
    }
    return MemberField::Mark;
}

ListColumn listColumnOf(MemberField field)
{
    return columnOfField.at(static_cast<std::size_t>(field));
}

bool ListEntry::blank() const
{
    // A recorded problem keeps a row from being blank even when its cells are empty, so that
    // checkListEntry still refuses it instead of skipping it.
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string &cell) { return trimmed(cell).empty(); }) &&
        std::all_of(problems.begin(), problems.end(),
                    [](const std::string &problem) { return problem.empty(); });
}

std::string foldedListName(std::string_view text)
{
    std::string folded;
    for (std::size_t at = 0; at < text.size();) {
        auto [code, length] = codePointAt(text, at);
        // Advanced before the switch, since the Greek cases leave by `continue` and would
        // otherwise read the same letter forever.
        at += length;
        // Case goes first so that the switch needs the small letters only: «Ё» becomes «е» here
        // and then a Latin e below.
        if (code >= 'A' && code <= 'Z')
            code += 'a' - 'A';
        else if (code >= 0x0410 && code <= 0x042F) // А to Я
            code += 0x20;
        else if (code == 0x0401 || code == 0x0451) // Ё, ё
            code = 0x0435;
        else if (code == 0x0406) // І
            code = 0x0456;
        switch (code) {
        case 0x0430: // а
            code = 'a';
            break;
        case 0x0435: // е
            code = 'e';
            break;
        case 0x043A: // к
            code = 'k';
            break;
        case 0x043C: // м
            code = 'm';
            break;
        case 0x043E: // о
            code = 'o';
            break;
        case 0x0440: // р
            code = 'p';
            break;
        case 0x0441: // с
            code = 'c';
            break;
        case 0x0443: // у
            code = 'y';
            break;
        case 0x0445: // х
            code = 'x';
            break;
        case 0x0456: // і
            code = 'i';
            break;
        case 0x00B2: // ²
            code = '2';
            break;
        case 0x0393: // Γ
        case 0x03B3: // γ
            folded += "gamma";
            continue;
        case 0x039B: // Λ
        case 0x03BB: // λ
            folded += "lambda";
            continue;
        case 0x03A6: // Φ
        case 0x03C6: // φ
        case 0x03D5: // ϕ
            folded += "phi";
            continue;
        default:
            break;
        }
        // Blanks, points, hyphens, asterisks and combining marks fail both tests and vanish from
        // the key. Cyrillic letters without a Latin twin, such as «п» and «и», stay as they are.
        const bool latin = (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9');
        const bool cyrillic = code >= 0x0430 && code <= 0x045F;
        if (latin || cyrillic)
            appendCodePoint(folded, code);
    }
    return folded;
}

// Tries the expected separator first and the other one second. The result has a value with its
// text in the user's separator, or a problem when the separator is doubtful, or neither when the
// cell is empty or no number; then the text is the trimmed cell.
ListNumber readListNumber(std::string_view text, std::string_view decimalSeparator, DecimalUse use)
{
    const std::string_view cell = trimmed(text);
    ListNumber number;
    number.text = std::string(cell);
    if (cell.empty())
        return number;
    const std::string_view other = decimalSeparator == "," ? "." : ",";
    const std::string_view point = use == DecimalUse::Comma ? ","
        : use == DecimalUse::Point                          ? "."
                                                            : decimalSeparator;
    if (const std::optional<NumberShape> shape = shapeOf(cell, point)) {
        number.value = valueOf(*shape);
        // The text is rewritten only if a separator was there and differs from the user's: in data
        // with points, «1.5» for a user of commas keeps the value 1.5 and shows as «1,5».
        if (number.value && shape->hasPoint && point != decimalSeparator)
            number.text = replaced(cell, point, decimalSeparator);
        return number;
    }
    // The separator these cells do not use, or, for the user's, the other one.
    const std::string_view second = use == DecimalUse::User ? other : point == "," ? "." : ",";
    // A match here does contain the second separator, because a number without any would have
    // matched above.
    const std::optional<NumberShape> shape = shapeOf(cell, second);
    if (!shape || !valueOf(*shape))
        return number;
    // When the data's separator is known, the other one is refused whatever the digits: with Comma
    // even «1.85» gets a problem, not a guess.
    if (use != DecimalUse::User) {
        number.problem = "«" + std::string(cell) + "»: в этих данных десятичный разделитель «" +
            std::string(point) + "», а «" + std::string(second) +
            "» в числе может разделять тысячи";
        return number;
    }
    // With the user's separator «,», «1.850» could be 1850 or 1.85 and is refused, while «0.850»
    // and «1.85» can only be decimals and are read as such.
    if (mayGroupThousands(*shape)) {
        number.problem = "«" + std::string(cell) + "»: «" + std::string(second) +
            "» здесь может разделять тысячи; введите число с десятичным разделителем «" +
            std::string(decimalSeparator) + "»";
        return number;
    }
    number.value = valueOf(*shape);
    number.text = replaced(cell, second, decimalSeparator);
    return number;
}

// The folded name must equal a listed one as a whole. «СНиП II-23-81*» loses its blank, hyphens
// and asterisk and matches; an edition with another year at its end does not and gives nothing.
std::optional<MemberCode> readListNorms(std::string_view text)
{
    const std::string folded = foldedListName(text);
    // «СП» folds to a Latin c and a Cyrillic п; «СНиП» to c, н, и, п.
    constexpr std::string_view sp16[] = {"cп16",      "sp16",          "cп1613330",
                                         "sp1613330", "cп16133302011", "sp16133302011"};
    constexpr std::string_view snip[] = {"cнип",       "snip",      "cнипii2381",
                                         "snipii2381", "cнип22381", "snip22381"};
    for (const std::string_view name : sp16) {
        if (folded == name)
            return MemberCode::Sp16;
    }
    for (const std::string_view name : snip) {
        if (folded == name)
            return MemberCode::Snip;
    }
    return std::nullopt;
}

// Three kinds of answer: 0 to 2 for a known letter, -1 for an empty cell, and nothing for a text
// that is no type. Callers must tell the last two apart, as only an unknown text is refused.
std::optional<int> readListType(std::string_view text)
{
    const std::string_view cell = trimmed(text);
    if (cell.empty())
        return -1;
    // Both alphabets are listed, since the letters look alike or follow their sound. The Cyrillic
    // «в» is left out on purpose of the match: it could mean b or c, and checkListEntry has its
    // own message for it.
    constexpr std::pair<std::string_view, int> letters[] = {{"a", 0}, {"A", 0}, {"а", 0}, {"А", 0},
                                                            {"b", 1}, {"B", 1}, {"б", 1}, {"Б", 1},
                                                            {"c", 2}, {"C", 2}, {"с", 2}, {"С", 2}};
    for (const auto &[letter, type] : letters) {
        if (cell == letter)
            return type;
    }
    return std::nullopt;
}

// Never refuses: unknown norms become Sp16, an unknown type becomes -1, and an unreadable number
// has no value. checkListEntry therefore rules out unknown norms and doubtful separators before it
// calls this.
MemberInputs listMemberInputs(const ListEntry &entry, std::string_view decimalSeparator)
{
    MemberInputs inputs;
    inputs.code = readListNorms(entry.cells[index(ListColumn::Norms)]).value_or(MemberCode::Sp16);
    inputs.mark = std::string(trimmed(entry.cells[index(ListColumn::Mark)]));
    for (const MemberField field : memberNumberFields)
        inputs.setNumber(
            field, readListNumber(entry.cells[index(listColumnOf(field))], decimalSeparator).value);
    inputs.types = {readListType(entry.cells[index(ListColumn::TypeX)]).value_or(-1),
                    readListType(entry.cells[index(ListColumn::TypeY)]).value_or(-1)};
    return inputs;
}

// The checks run in a fixed order and the first failure is the outcome, so a row shows one refusal
// at a time: recorded problems, mark, norms, numbers, types, then checkMember. A blank row gives
// monostate, which the counts and the exports skip.
ListOutcome checkListEntry(const ListEntry &entry, std::string_view decimalSeparator)
{
    if (entry.blank())
        return std::monostate {};
    // The cast relies on the input columns being the first listInputCount values of ListColumn, in
    // the order of `problems`.
    for (std::size_t k = 0; k < listInputCount; ++k) {
        if (!entry.problems[k].empty())
            return ListRefusal {static_cast<ListColumn>(k),
                                inputName(static_cast<ListColumn>(k)) + ": " + entry.problems[k]};
    }
    const std::string_view mark = trimmed(entry.cells[index(ListColumn::Mark)]);
    // Counted in code points, so a mark of 40 Cyrillic letters passes although it takes 80 bytes.
    if (codePointCount(mark) > markLimit)
        return ListRefusal {ListColumn::Mark,
                            "Марка элемента: не более " + std::to_string(markLimit) + " знаков"};
    const std::string_view norms = trimmed(entry.cells[index(ListColumn::Norms)]);
    const std::optional<MemberCode> code = readListNorms(norms);
    // An empty cell lands here as well, since its folded name matches no norms; it is asked for
    // the norms instead of being quoted.
    if (!code)
        return ListRefusal {ListColumn::Norms,
                            norms.empty() ? std::string("Нормы: укажите СП 16 или СНиП")
                                          : "Нормы: " + quoted(norms) + " не узнаны; укажите " +
                                    std::string(memberCodeName(MemberCode::Sp16)) + " или " +
                                    std::string(memberCodeName(MemberCode::Snip))};
    for (const MemberField field : memberNumberFields) {
        const ListColumn column = listColumnOf(field);
        const ListNumber number = readListNumber(entry.cells[index(column)], decimalSeparator);
        // Only a doubtful separator stops here. An empty cell or a text that is no number has no
        // problem and goes on to checkMember as an input without a value.
        if (!number.problem.empty())
            return ListRefusal {column, inputName(column) + ": " + number.problem};
    }
    // Types are checked for Sp16 only; with Snip an unknown letter in these cells does not refuse
    // the row and is passed on as -1.
    if (*code == MemberCode::Sp16) {
        for (const ListColumn column : {ListColumn::TypeX, ListColumn::TypeY}) {
            const std::string_view type = trimmed(entry.cells[index(column)]);
            // Tests whether there is an answer, not its number: an empty cell gives -1, which
            // counts as an answer, and goes on to checkMember.
            if (readListType(type))
                continue;
            const bool ambiguous = type == "в" || type == "В";
            return ListRefusal {column,
                                inputName(column) + ": " + quoted(type) +
                                    (ambiguous ? " может значить и b, и c; введите a, b или c"
                                               : " не тип; введите a, b или c")};
        }
    }
    MemberResult result = checkMember(listMemberInputs(entry, decimalSeparator));
    // The refusal names a MemberField; turning it into a column lets the list point at the cell to
    // correct.
    if (const auto *refusal = std::get_if<MemberRefusal>(&result))
        return ListRefusal {listColumnOf(refusal->field),
                            memberRefusalText(*refusal, decimalSeparator)};
    return std::get<MemberCheck>(std::move(result));
}

// Input columns show the entry's own text whatever the outcome. Of the output columns, a refused
// row fills only the verdict, with the reason, and a blank row fills none.
std::string listCellText(const ListEntry &entry, const ListOutcome &outcome, ListColumn column,
                         std::string_view decimalSeparator)
{
    if (isListInput(column))
        return entry.cells[index(column)];
    if (const auto *refusal = std::get_if<ListRefusal>(&outcome))
        return column == ListColumn::Verdict ? "отказ: " + refusal->text : std::string();
    const auto *check = std::get_if<MemberCheck>(&outcome);
    if (!check)
        return {};
    if (column == ListColumn::Governing)
        return governingText(*check);
    // Dereferencing is sound because the inputs and Governing have returned above, and outputOf
    // covers the columns that remain.
    return memberOutputText(*check, *outputOf(column), decimalSeparator);
}

// Builds a row for export from the same texts listCellText gives, adding a numeric value where the
// column holds numbers.
std::array<JournalCell, listColumnCount>
listFileCells(const ListEntry &entry, const ListOutcome &outcome, std::string_view decimalSeparator)
{
    std::array<JournalCell, listColumnCount> cells;
    for (std::size_t k = 0; k < listColumnCount; ++k) {
        const auto column = static_cast<ListColumn>(k);
        JournalCell &cell = cells[k];
        cell.text = listCellText(entry, outcome, column, decimalSeparator);
        // Decided by column, not by content, so a mark that reads «12» stays text. Of the outputs,
        // the governing axis and the verdict are words.
        const bool number = isNumberColumn(column) ||
            (!isListInput(column) && column != ListColumn::Governing &&
             column != ListColumn::Verdict);
        if (!number || cell.text.empty())
            continue;
        // Inputs are read by the list's own rules for typed numbers, outputs by parseGeneral, as
        // the program formatted them itself. A text that does not parse keeps its kind and is
        // exported as it stands.
        cell.value = isListInput(column) ? readListNumber(cell.text, decimalSeparator).value
                                         : parseGeneral(cell.text, decimalSeparator);
        if (cell.value)
            cell.kind = CellKind::Number;
    }
    return cells;
}

std::string russianCount(std::size_t count, std::string_view one, std::string_view few,
                         std::string_view many)
{
    // The teens need the last two digits and must be tested first: 21 takes `one` and 22 `few`,
    // but 11 and 112 take `many` despite ending in 1 and 2.
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    const std::string_view noun = lastTwo >= 11 && lastTwo <= 14 ? many
        : last == 1                                              ? one
        : last >= 2 && last <= 4                                 ? few
                                                                 : many;
    return std::to_string(count) + " " + std::string(noun);
}

std::string listCountsText(const ListCounts &counts)
{
    std::string text = russianCount(counts.members, "элемент", "элемента", "элементов");
    // An empty list reads just «0 элементов», without a row of zeros after it.
    if (counts.members == 0)
        return text;
    text += ": " + std::to_string(counts.stable) + " обеспечена, " +
        std::to_string(counts.unstable) + " не обеспечена, " +
        russianCount(counts.refused, "отказ", "отказа", "отказов");
    return text;
}

// Puts a typed text into the list's usual form: a number with the user's separator, the full name
// of the norms, a Latin type letter («Б» becomes «b»). A text it cannot read is kept, trimmed, so
// that the check can refuse it and the user sees what was typed.
std::string enteredListText(ListColumn column, std::string_view text,
                            std::string_view decimalSeparator)
{
    // Control characters as blanks, as the member's line has them: a cell is one line of text.
    std::string blanked(text);
    for (char &c : blanked) {
        // The cast is needed where char is signed: the bytes of Cyrillic letters would be negative
        // there, hence below 0x20, and turn into blanks.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    const std::string_view cell = trimmed(blanked);
    if (isNumberColumn(column)) {
        ListNumber number = readListNumber(cell, decimalSeparator);
        // Without a value the typed text stays, so a doubtful «1.850» meets the same problem again
        // in checkListEntry.
        return number.value ? std::move(number.text) : std::string(cell);
    }
    if (column == ListColumn::Norms) {
        if (const std::optional<MemberCode> code = readListNorms(cell))
            return std::string(memberCodeName(*code));
    }
    if (column == ListColumn::TypeX || column == ListColumn::TypeY) {
        // An empty cell gives -1, which must not reach typeLetters; it stays empty.
        if (const std::optional<int> type = readListType(cell); type && *type >= 0)
            return std::string(typeLetters[static_cast<std::size_t>(*type)]);
    }
    return std::string(cell);
}

// The entries and their outcomes are parallel vectors: outcome k belongs to entry k and was worked
// out with this separator. Each method that changes one must change the other in the same place.
MemberList::MemberList(std::string decimalSeparator)
    : m_separator(std::move(decimalSeparator))
{ }

std::string MemberList::cellText(std::size_t row, ListColumn column) const
{
    return listCellText(entry(row), outcome(row), column, m_separator);
}

void MemberList::setCell(std::size_t row, ListColumn input, std::string_view text)
{
    ListEntry &entry = m_entries.at(row);
    entry.cells.at(index(input)) = enteredListText(input, text, m_separator);
    // The recorded problem was about the text just replaced; left in place, it would go on
    // refusing the row whatever is typed.
    entry.problems.at(index(input)).clear();
    // The whole row is checked again, as one cell can alter how others count: new norms decide
    // whether the type cells matter.
    m_outcomes.at(row) = checkListEntry(entry, m_separator);
}

void MemberList::insert(std::size_t at, std::span<const ListEntry> entries)
{
    // A place past the end appends.
    at = std::min(at, m_entries.size());
    std::vector<ListOutcome> outcomes;
    outcomes.reserve(entries.size());
    // All outcomes are ready before either vector changes, so an exception during the checks
    // leaves the list as it was. `entries` must not be a view of this list's own entries, which
    // the insertion may move.
    for (const ListEntry &entry : entries)
        outcomes.push_back(checkListEntry(entry, m_separator));
    const auto offset = static_cast<std::ptrdiff_t>(at);
    m_entries.insert(m_entries.begin() + offset, entries.begin(), entries.end());
    m_outcomes.insert(m_outcomes.begin() + offset, std::make_move_iterator(outcomes.begin()),
                      std::make_move_iterator(outcomes.end()));
}

void MemberList::remove(std::size_t at, std::size_t count)
{
    at = std::min(at, m_entries.size());
    // `at` has to be limited first, or the subtraction would wrap around. Comparing with what is
    // left, not with at + count, also keeps a huge count from overflowing.
    count = std::min(count, m_entries.size() - at);
    const auto first = static_cast<std::ptrdiff_t>(at);
    const auto last = static_cast<std::ptrdiff_t>(at + count);
    m_entries.erase(m_entries.begin() + first, m_entries.begin() + last);
    m_outcomes.erase(m_outcomes.begin() + first, m_outcomes.begin() + last);
}

// Takes the entry whole, with its recorded problems, and does not tidy its texts as setCell does.
void MemberList::replace(std::size_t at, const ListEntry &entry)
{
    m_entries.at(at) = entry;
    m_outcomes.at(at) = checkListEntry(entry, m_separator);
}

// Blank rows are left out, and each other row is one of stable, unstable or refused, so `members`
// is the sum of the three.
ListCounts MemberList::counts() const
{
    ListCounts counts;
    for (const ListOutcome &outcome : m_outcomes) {
        if (std::holds_alternative<std::monostate>(outcome))
            continue;
        ++counts.members;
        if (const auto *check = std::get_if<MemberCheck>(&outcome))
            ++(check->stable() ? counts.stable : counts.unstable);
        else
            ++counts.refused;
    }
    return counts;
}

std::string listCaption(const MemberList &list, std::string_view date)
{
    // Place 0 is for Sp16 and 1 for Snip. Only checked rows mark them, so norms that appear just
    // in refused rows are not named in the caption.
    bool used[2] = {false, false};
    for (const ListOutcome &outcome : list.outcomes()) {
        if (const auto *check = std::get_if<MemberCheck>(&outcome))
            used[check->code == MemberCode::Sp16 ? 0 : 1] = true;
    }
    std::string text = "Список элементов, " + std::string(date) + ".";
    std::string norms;
    for (const MemberCode code : {MemberCode::Sp16, MemberCode::Snip}) {
        if (!used[code == MemberCode::Sp16 ? 0 : 1])
            continue;
        // The first name brings the heading, the next one a semicolon; with no checked row the
        // string stays empty and the sentence is dropped.
        norms += norms.empty() ? " Нормы: " : "; ";
        norms += memberCodeName(code);
    }
    if (!norms.empty())
        text += norms + ".";
    return text + " " + listCountsText(list.counts());
}

namespace {

// Holds the cells of all exported rows in one flat run, listColumnCount to a row, which table()
// pairs with the headers. Both exports go through it and so contain the same rows.
struct ListTable
{
    std::vector<JournalCell> cells;

    ListTable(std::span<const ListEntry> entries, std::span<const ListOutcome> outcomes,
              std::string_view decimalSeparator)
    {
        // Entry k goes with outcome k, and the loop ends with the shorter of the two. Blank rows
        // are skipped, so a table row need not have the same number as its row in the list.
        for (std::size_t k = 0; k < entries.size() && k < outcomes.size(); ++k) {
            if (std::holds_alternative<std::monostate>(outcomes[k]))
                continue;
            const auto row = listFileCells(entries[k], outcomes[k], decimalSeparator);
            cells.insert(cells.end(), row.begin(), row.end());
        }
    }
    [[nodiscard]] CellTable table() const { return {headers, cells}; }
};

} // namespace

std::string listCsv(std::span<const ListEntry> entries, std::span<const ListOutcome> outcomes,
                    std::string_view decimalSeparator)
{
    // The temporary ListTable lives until the end of this expression, so its cells exist while
    // cellTableCsv builds the text.
    return cellTableCsv(ListTable(entries, outcomes, decimalSeparator).table(), decimalSeparator);
}

std::string listHtml(std::span<const ListEntry> entries, std::span<const ListOutcome> outcomes,
                     std::string_view decimalSeparator, std::string_view caption)
{
    // The separator matters only while the cells are made; the HTML is then built from them
    // without it.
    return cellTableHtml(ListTable(entries, outcomes, decimalSeparator).table(), {}, caption);
}

} // namespace vornel
