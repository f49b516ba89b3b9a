// SPDX-License-Identifier: MIT
#include "platform/numbers.h"

#include "core/derivation.h"
#include "core/linewriter.h"
#include "core/numberformat.h"

#include <QLocale>
#include <cmath>

namespace vornel::platform {

// Converts between the user's text and numbers by the default QLocale, asked anew on each call, so
// a changed default takes effect at the next one. QLocale does the parsing; for writing, the core
// functions build the text around the separator passed to them.
std::optional<double> parseLocaleNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QLocale locale;
    // Added to the options already set; without it "1,000" would read as 1000 where the comma
    // groups digits.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(trimmed, &ok);
    // QLocale reads "nan" and "inf" with `ok` true, so `ok` alone would let them through.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString decimalSeparator()
{
    return QLocale().decimalPoint();
}

QString formatGeneralNumber(double value)
{
    return QString::fromStdString(formatGeneral(value, decimalSeparator().toStdString()));
}

QString formatShownCoefficient(double r)
{
    return QString::fromStdString(shownCoefficient(r, decimalSeparator().toStdString()));
}

QString formatDerivationLine(const Derivation &derivation)
{
    return QString::fromStdString(derivationLine(derivation, decimalSeparator().toStdString()));
}

QString formatDerivationHtml(const Derivation &derivation)
{
    return QString::fromStdString(htmlClipboardDocument(
        derivationLine(derivation, decimalSeparator().toStdString(), LineMarkup::Html)));
}

JournalFormat journalFormat()
{
    return {decimalSeparator().toStdString(),
            journalDatePattern(QLocale().dateFormat(QLocale::ShortFormat).toStdString())};
}

} // namespace vornel::platform
