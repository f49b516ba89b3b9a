// SPDX-License-Identifier: MIT
// Reading and writing numbers in the user's regional format.
#include "core/memberlist.h"
#include "platform/numbers.h"

#include <QLocale>
#include <QTest>
#include <bit>

using namespace vornel::platform;

// Each test makes its row's locale the process default and then calls functions that are given
// only a text or a number, so the default locale is how the separator reaches them. The first test
// pins which texts are taken and to which double, the second holds the member list's reader to the
// same answers, and the third goes from a coefficient to its text and back.
class NumbersTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after each data row, a failed one too, so no row's locale leaks into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void parseLocaleNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Compared only in accepted rows; the 0.0 of a refused row is never looked at.
        QTest::addColumn<double>("expected");

        QTest::newRow("ru: decimal comma") << "ru_RU"
                                           << "2,75" << true << 2.75;
        QTest::newRow("ru: whole number") << "ru_RU"
                                          << "220" << true << 220.0;
        QTest::newRow("ru: blanks around") << "ru_RU"
                                           << "  0,5 " << true << 0.5;
        QTest::newRow("ru: negative") << "ru_RU"
                                      << "-3" << true << -3.0;
        QTest::newRow("ru: point is not the separator") << "ru_RU"
                                                        << "2.75" << false << 0.0;
        QTest::newRow("ru: group separator") << "ru_RU"
                                             << "2\u00a0050" << false << 0.0;
        QTest::newRow("ru: blank inside") << "ru_RU"
                                          << "2 050" << false << 0.0;
        QTest::newRow("ru: empty") << "ru_RU"
                                   << "" << false << 0.0;
        QTest::newRow("ru: only blanks") << "ru_RU"
                                         << "   " << false << 0.0;
        QTest::newRow("ru: letters") << "ru_RU"
                                     << "abc" << false << 0.0;
        QTest::newRow("ru: trailing letters") << "ru_RU"
                                              << "10abc" << false << 0.0;
        QTest::newRow("ru: two separators") << "ru_RU"
                                            << "1,2,3" << false << 0.0;
        QTest::newRow("ru: nan") << "ru_RU"
                                 << "nan" << false << 0.0;
        QTest::newRow("ru: inf") << "ru_RU"
                                 << "inf" << false << 0.0;
        QTest::newRow("ru: -inf") << "ru_RU"
                                  << "-inf" << false << 0.0;
        // Well formed, but beyond the largest double (about 1.8e308), so it has no finite value to
        // return.
        QTest::newRow("ru: overflow") << "ru_RU"
                                      << "1e999" << false << 0.0;
        QTest::newRow("en: decimal point") << "en_US"
                                           << "2.75" << true << 2.75;
        // Reading this as 1000 or as 1 would both be guesses; the text is refused instead. "2.050"
        // under de_DE is the same case with the point.
        QTest::newRow("en: comma is a group separator") << "en_US"
                                                        << "1,000" << false << 0.0;
        QTest::newRow("en: comma as decimal") << "en_US"
                                              << "2,75" << false << 0.0;
        QTest::newRow("en: nan") << "en_US"
                                 << "NaN" << false << 0.0;
        QTest::newRow("en: infinity") << "en_US"
                                      << "Infinity" << false << 0.0;
        QTest::newRow("de: decimal comma") << "de_DE"
                                           << "0,1" << true << 0.1;
        QTest::newRow("de: point is a group separator") << "de_DE"
                                                        << "2.050" << false << 0.0;
    }
    void parseLocaleNumber()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(double, expected);
        QLocale::setDefault(QLocale(locale));
        const auto value = vornel::platform::parseLocaleNumber(text);
        // A mismatch returns from the test here, so the dereference below is reached only when
        // there is a value.
        QCOMPARE(value.has_value(), accepted);
        if (accepted)
            QCOMPARE(*value, expected);
    }

    // The member list reads a number in the user's separator exactly as a window's field does:
    // the same texts taken, to the same double, the same refused.
    void listReadsAsTheFields_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        // No outcome is listed, because a row asks only that both readers agree. The texts sit at
        // the edges: a bare separator on either side, a typographic minus, exponents past both
        // ends of a double's range, a signed zero, a non-Latin digit and more digits than a double
        // holds.
        const QStringList texts {
            "2,75",
            ",5",
            "5,",
            "+5",
            "−5",
            "-,5",
            "1e3",
            "1E3",
            "1e+3",
            "1e−3",
            "1,5e3",
            "1,5E-2",
            "1e308",
            "1e309",
            "1e-310",
            "1e-400",
            "4,9e-324",
            "-0",
            "00012",
            " 5 ",
            "	5",
            "0x10",
            "inf",
            "nan",
            "1 000",
            "1 000",
            "1e",
            "e3",
            "++5",
            "1e3e3",
            "1,2,3",
            "٣",
            "0,1000000000000000055511151231257827",
            "2,7500000000000000001",
        };
        // Each text runs twice, once as written and once with its commas turned into points:
        // "1,5e3" under ru_RU becomes "1.5e3" under en_US.
        for (const QString &text : texts) {
            QTest::addRow("ru: %s", qPrintable(text)) << "ru_RU" << text;
            QString point = text;
            point.replace(',', '.');
            QTest::addRow("en: %s", qPrintable(point)) << "en_US" << point;
        }
    }
    void listReadsAsTheFields()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        const std::optional<double> field = vornel::platform::parseLocaleNumber(text);
        // The list's reader is handed its separator, which must be asked for after the row's
        // locale is set. Both strings go over as UTF-8, so the typographic minus arrives as
        // several bytes.
        const std::optional<double> list =
            vornel::readListNumber(text.toStdString(), decimalSeparator().toStdString()).value;
        // A field refuses what is no finite number; the list refuses the same, and the member
        // check refuses the rest alike.
        QCOMPARE(list.has_value(), field.has_value());
        // QCOMPARE allows doubles a small relative difference, and -0 equals 0 by value. Comparing
        // the bits catches a last digit rounded differently and a lost sign of zero.
        if (field)
            QCOMPARE(std::bit_cast<quint64>(*list), std::bit_cast<quint64>(*field));
    }

    void formatsWithTheUsersSeparator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("shown");
        // The coefficient is given in thousandths. The three ties end on an even digit: 634.5 goes
        // down to 0,634, while 977.5 goes up to 0,978 and 27.5 to 0.028. Trailing zeros are
        // dropped, so 800 shows as 0.8.
        QTest::newRow("ru") << "ru_RU" << 634.5 << "0,634";
        QTest::newRow("de") << "de_DE" << 977.5 << "0,978";
        QTest::newRow("en") << "en_US" << 800.0 << "0.8";
        QTest::newRow("C") << "C" << 27.5 << "0.028";
    }
    void formatsWithTheUsersSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(double, r);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(formatShownCoefficient(r), shown);
        // What is shown reads back as the same number in the same locale.
        const auto back = vornel::platform::parseLocaleNumber(shown);
        QVERIFY(back.has_value());
        // This formatter takes the coefficient itself, not its thousandfold: for the first row r
        // is 634.5, but the number read back is 0.634.
        QCOMPARE(formatGeneralNumber(*back), shown);
    }
};

QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
