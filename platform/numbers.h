// SPDX-License-Identifier: MIT
#pragma once

// Numbers as the user reads and writes them: the one place that knows the decimal separator of
// the user's regional settings (QLocale()). The range checks and the lookups read their fields
// through parseLocaleNumber, and every coefficient is written through the functions below.

#include "core/journaltext.h"

#include <QString>
#include <optional>

namespace vornel {
struct Derivation;
}

namespace vornel::platform {

// The text read as a decimal number in the user's regional format. Blanks around the number are
// accepted. No value for an empty text, letters, the other decimal separator, a group separator
// ("1 000" is not a thousand: a misplaced separator must never be read silently as another
// value), or a non-finite value such as "nan" or "inf" (a NaN would pass every range check).
[[nodiscard]] std::optional<double> parseLocaleNumber(const QString &text);

// The user's decimal separator, as shown to them ("," or ".").
[[nodiscard]] QString decimalSeparator();

// `value` in the general number form with the user's separator: plain decimal, a zero before
// the separator, at most 15 significant digits, no trailing zeros.
[[nodiscard]] QString formatGeneralNumber(double value);

// The shown text of a coefficient r (times 1000), rounded to three decimals: "0,978" for 977.5.
[[nodiscard]] QString formatShownCoefficient(double r);

// The one-line derivation of a result, numbers with the user's separator (core/derivation.h).
[[nodiscard]] QString formatDerivationLine(const Derivation &derivation);
// The same line as the HTML document the clipboard offers beside it (core/linewriter.h).
[[nodiscard]] QString formatDerivationHtml(const Derivation &derivation);

// How the journal writes its cells for this user: the decimal separator and the short date form
// of the user's regional settings ("dd.MM.yyyy"; "M/d/yy" in the USA).
[[nodiscard]] JournalFormat journalFormat();

} // namespace vornel::platform
