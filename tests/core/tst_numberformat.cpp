// SPDX-License-Identifier: MIT
// Rounding and the general number form in which every coefficient reaches the screen.
#include "core/numberformat.h"
#include "core/tables.h"
#include "tests/requiretools.h"

#include <QTest>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <limits>

using namespace vornel;

// Checks how doubles are rounded half to even, written as text with a chosen decimal separator,
// and parsed back. In the data-driven tests QTest runs the `_data` slot first, then the slot of
// the same name once per row, where QFETCH reads the columns by name and type. Two tests change
// state of the whole process, the rounding mode and the C locale. They collect their results,
// restore the state and only then compare, because a failing QCOMPARE returns from the slot at
// once and would leave the change in place for later tests.
class NumberFormatTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toInt16HalfEven_data()
    {
        // Where `fits` is false the expected 0 is only a filler and is not compared.
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<int>("expected");
        QTest::newRow("14.5 rounds down to even 14") << 14.5 << true << 14;
        QTest::newRow("15.5 rounds up to even 16") << 15.5 << true << 16;
        QTest::newRow("16.5 rounds down to even 16") << 16.5 << true << 16;
        QTest::newRow("220.4 rounds to 220") << 220.4 << true << 220;
        // The next double above 14.5 is no longer a tie, so a rounding that treated near-halves as
        // halves would give 14 here.
        QTest::newRow("just above a half rounds up") << std::nextafter(14.5, 15.0) << true << 15;
        QTest::newRow("-2.5 rounds to -2") << -2.5 << true << -2;
        QTest::newRow("32767 fits") << 32767.0 << true << 32767;
        QTest::newRow("32767.4 fits") << 32767.4 << true << 32767;
        // A tie between 32767 and 32768 goes to the even 32768, one past the largest 16-bit value.
        // A range check that truncated first would wrongly accept it.
        QTest::newRow("32767.5 rounds out of range") << 32767.5 << false << 0;
        QTest::newRow("-32768 fits") << -32768.0 << true << -32768;
        // The mirror case: the value lies below the range, but its tie goes to the even -32768,
        // which fits. The range therefore has to be judged on the rounded number, not on the
        // input.
        QTest::newRow("-32768.5 rounds to even -32768") << -32768.5 << true << -32768;
        QTest::newRow("-32769 is out of range") << -32769.0 << false << 0;
        QTest::newRow("NaN does not fit") << std::numeric_limits<double>::quiet_NaN() << false << 0;
        QTest::newRow("infinity does not fit")
            << std::numeric_limits<double>::infinity() << false << 0;
    }
    void toInt16HalfEven()
    {
        QFETCH(double, value);
        QFETCH(bool, fits);
        QFETCH(int, expected);
        // The qualification is needed: inside the class the plain name finds this slot, which
        // hides the function of the namespace.
        const auto whole = vornel::toInt16HalfEven(value);
        QCOMPARE(whole.has_value(), fits);
        if (fits)
            QCOMPARE(int(*whole), expected);
    }

    // The rounding must not follow the floating-point environment: a library elsewhere in the
    // process that switches the rounding mode must not move a shown digit.
    void roundingIgnoresTheRoundingMode()
    {
        // Each mode is set against the expected result: a rounding that followed the mode would
        // turn 14.5 into 15 under FE_UPWARD and 15.5 into 15 under FE_DOWNWARD.
        const int saved = std::fegetround();
        std::fesetround(FE_UPWARD);
        const double down = roundHalfEven(14.5);
        std::fesetround(FE_DOWNWARD);
        const double up = roundHalfEven(15.5);
        std::fesetround(saved);
        QCOMPARE(down, 14.0);
        QCOMPARE(up, 16.0);
    }

    void formatGeneral_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("leading zero, comma") << 0.9775 << ","
                                             << "0,9775";
        QTest::newRow("leading zero, point") << 0.9775 << "."
                                             << "0.9775";
        QTest::newRow("no trailing zeros") << 0.8 << "."
                                           << "0.8";
        QTest::newRow("whole number has no separator") << 988.0 << ","
                                                       << "988";
        QTest::newRow("zero") << 0.0 << ","
                              << "0";
        QTest::newRow("negative") << -0.25 << ","
                                  << "-0,25";
        // This is 5.7e-5, and printf's %g goes over to an exponent below 1e-4, so plain %g output
        // would fail here.
        QTest::newRow("small stays plain") << 0.000057 << "."
                                           << "0.000057";
        // The other end of the same rule: with fifteen digits %g would write 1.5e+20.
        QTest::newRow("large stays plain") << 1.5e20 << "."
                                           << "150000000000000000000";
        // The sum is the double 0.30000000000000004. At fifteen significant digits the stray 4 is
        // cut off and the zeros left behind are dropped.
        QTest::newRow("15 significant digits") << 0.1 + 0.2 << "."
                                               << "0.3";
        QTest::newRow("15 digits kept") << 0.123456789012345 << "."
                                        << "0.123456789012345";
        QTest::newRow("16th digit rounded") << 0.1234567890123456 << "."
                                            << "0.123456789012346";
        QTest::newRow("single-precision 0.1 widened") << double(0.1f) << "."
                                                      << "0.100000001490116";
        // This separator takes two bytes in UTF-8, so it has to be handled as a string and not as
        // a single char.
        QTest::newRow("multi-byte separator") << 1.5 << "٫"
                                              << "1٫5";
    }
    void formatGeneral()
    {
        QFETCH(double, value);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(vornel::formatGeneral(value, separator.toStdString())),
                 expected);
    }

    // Fewer significant digits, as a derivation line writes its intermediate values: correctly
    // rounded, a carry reaching a new digit, no trailing zeros, never an exponent.
    void formatSignificant_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");
        QTest::newRow("single-precision intermediate, 6") << 908.39999675750732 << 6 << "908,4";
        QTest::newRow("unrounded phi_e, 6") << 0.89383999324798583 << 6 << "0,89384";
        QTest::newRow("the sixth digit rounded up") << 0.7659999 << 6 << "0,766";
        // Six digits of 0.99999951 round to 1.00000: the carry runs through all the nines, and
        // then the zeros and the separator go.
        QTest::newRow("a carry into a new digit") << 0.99999951 << 6 << "1";
        // The final 0 stands before the separator and holds the tens in place, so dropping
        // trailing zeros must not touch it.
        QTest::newRow("whole, rounded to tens") << 1234.5 << 3 << "1230";
        QTest::newRow("small stays plain") << 0.0000123456 << 2 << "0,000012";
        QTest::newRow("an exact half goes to even") << 0.25 << 1 << "0,2";
        // The double nearest 0.35 is about 0.34999999999999998, so it rounds down. Multiplying by
        // 10 first would give exactly 3.5, a false tie that goes to 4.
        QTest::newRow("0.35 is a hair below its half") << 0.35 << 1 << "0,3";
        QTest::newRow("15 digits as formatGeneral")
            << 0.1234567890123456 << 15 << "0,123456789012346";
    }
    void formatSignificant()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(vornel::formatSignificant(value, digits, ",")), expected);
    }

    // Shown coefficients: r / 1000, fifteen digits, read back, three decimals half to even.
    void shownCoefficient_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("comma");
        QTest::addColumn<QString>("point");
        // 0.9775 has no exact double, so the tie cannot be seen in the quotient itself; its
        // fifteen-digit text shows it again. The digits 977|5 then go to the even 978, while 802|5
        // in the next row stays at 802.
        QTest::newRow("977.5 half up to even") << 977.5 << "0,978"
                                               << "0.978";
        QTest::newRow("802.5 half down to even") << 802.5 << "0,802"
                                                 << "0.802";
        QTest::newRow("634.5 half down to even") << 634.5 << "0,634"
                                                 << "0.634";
        QTest::newRow("27.5 half up to even") << 27.5 << "0,028"
                                              << "0.028";
        QTest::newRow("979.6 drops the trailing zero") << 979.6 << "0,98"
                                                       << "0.98";
        QTest::newRow("290") << 290.0 << "0,29"
                             << "0.29";
        QTest::newRow("800") << 800.0 << "0,8"
                             << "0.8";
        QTest::newRow("57") << 57.0 << "0,057"
                            << "0.057";
        QTest::newRow("427.25") << 427.25 << "0,427"
                                << "0.427";
        // The quotient 0.6344999999 has ten digits, so the fifteen-digit step keeps it below the
        // tie and does not turn it into 0.6345.
        QTest::newRow("a hair under a tie stays under") << 634.4999999 << "0,634"
                                                        << "0.634";
        QTest::newRow("a hair over a tie goes over") << 634.5000001 << "0,635"
                                                     << "0.635";
        // 966.99999955 / 1000 written with fifteen digits is 0.96699999955: rounds to 0.967.
        QTest::newRow("just under a node value") << 966.99999955 << "0,967"
                                                 << "0.967";
        QTest::newRow("999.6 rounds to a whole 1") << 999.6 << "1"
                                                   << "1";
    }
    void shownCoefficient()
    {
        QFETCH(double, r);
        QFETCH(QString, comma);
        QFETCH(QString, point);
        QCOMPARE(QString::fromStdString(vornel::shownCoefficient(r, ",")), comma);
        QCOMPARE(QString::fromStdString(vornel::shownCoefficient(r, ".")), point);
    }

    // Each computed quantity in its decimals, trailing zeros kept, wherever it is written; k in
    // as many more as keep it on its side of 1, which decides the verdict.
    void quantityTexts_data()
    {
        QTest::addColumn<QString>("quantity"); // "λ", "λ̄" or "k"
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("λ whole: 80,00") << "λ" << 80.0 << "80,00";
        QTest::newRow("λ one decimal: 111,30") << "λ" << 111.3 << "111,30";
        QTest::newRow("λ rounded: 62,44") << "λ" << 100 * 5.52 / 8.84 << "62,44";
        QTest::newRow("λ̄ one decimal: 5,100") << "λ̄" << 5.1 << "5,100";
        QTest::newRow("λ̄ rounded: 2,131") << "λ̄" << 2.13136987630108 << "2,131";
        QTest::newRow("λ̄ below one: 0,372") << "λ̄" << 0.3719 << "0,372";
        QTest::newRow("k below 1") << "k" << 0.952 << "0,952";
        QTest::newRow("k 1 exactly") << "k" << 1.0 << "1,000";
        // Three decimals are enough here: the value is not above 1, and 1,000 does not put it
        // there.
        QTest::newRow("k just below 1 is 1,000 and holds") << "k" << 0.99996 << "1,000";
        // With three decimals this would read 1,000 and look as if it held, so a fourth is added.
        // The next row needs five for the same reason.
        QTest::newRow("k 1,0004 above 1") << "k" << 1.0004 << "1,0004";
        QTest::newRow("k 1,00004 above 1") << "k" << 1.00004 << "1,00004";
        QTest::newRow("k the double after 1")
            << "k" << 1 + std::numeric_limits<double>::epsilon() << "1,0000000000000002";
        // The excess is about 3.8e-15: fourteen decimals still show only zeros, and the fifteenth
        // rounds to 4.
        QTest::newRow("k above 1 in its fifteenth decimal")
            << "k" << 1 + 17 * std::numeric_limits<double>::epsilon() << "1,000000000000004";
        QTest::newRow("k large") << "k" << 12.5 << "12,500";
    }
    void quantityTexts()
    {
        QFETCH(QString, quantity);
        QFETCH(double, value);
        QFETCH(QString, expected);
        // A quantity that is neither λ nor k falls through to the λ̄ function, so a mistyped name
        // in a row would be tested as λ̄.
        const std::string text = quantity == QStringLiteral("λ") ? slendernessText(value, ",")
            : quantity == QStringLiteral("k")                    ? utilisationText(value, ",")
                                              : conditionalSlendernessText(value, ",");
        QCOMPARE(QString::fromStdString(text), expected);
        // The expected count is the number of characters after the comma: for "80,00" it is 5 - 2
        // - 1 = 2. Each row's text must contain a comma for this to hold.
        QCOMPARE(decimalsShown(text, ","), int(expected.size() - expected.indexOf(',') - 1));
        if (quantity == QStringLiteral("λ"))
            QCOMPARE(QString::fromStdString(slendernessText(value, ".")),
                     QString(expected).replace(',', '.'));
    }

    // A GUI application takes the user's locale into the C library too, whose printf then writes
    // a decimal comma; the shown text must not change with it.
    void formatIgnoresTheCLibraryLocale()
    {
        // A null locale only queries the current one. The name is copied because a later setlocale
        // call may overwrite the returned string.
        const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        // the C library's name of the Russian locale: glibc's, then the Windows C run-time's
        const char *russian = nullptr;
        // The first name that setlocale accepts stays in force, and the test of `russian` keeps
        // the second from being tried after it.
        for (const char *name : {"ru_RU.UTF-8", "Russian_Russia.1251"})
            if (!russian && std::setlocale(LC_NUMERIC, name))
                russian = name;
        // A failed setlocale changes nothing, so there is no locale to restore on this path.
        if (!russian)
            VORNEL_SKIP_OR_FAIL("the ru_RU.UTF-8 locale is not generated on this machine "
                                "(scripts/test generates it)");
        char probe[16];
        // The probe proves that printf really writes a comma now; without it the test could pass
        // under a locale that changes nothing.
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        const std::string comma = vornel::formatGeneral(0.9775, ",");
        const std::string point = vornel::shownCoefficient(634.5, ".");
        std::setlocale(LC_NUMERIC, saved.c_str());
        QCOMPARE(QString::fromLatin1(probe), QStringLiteral("0,5"));
        QCOMPARE(QString::fromStdString(comma), QStringLiteral("0,9775"));
        QCOMPARE(QString::fromStdString(point), QStringLiteral("0.634"));
    }

    void parseGeneralReadsBackWhatWasWritten_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("0.9775") << 0.9775;
        QTest::newRow("0.1 in single precision") << double(0.1f);
        QTest::newRow("0.000057") << 0.000057;
        QTest::newRow("negative") << -12.25;
    }
    void parseGeneralReadsBackWhatWasWritten()
    {
        QFETCH(double, value);
        for (const char *separator : {",", "."}) {
            const auto text = vornel::formatGeneral(value, separator);
            const auto back = vornel::parseGeneral(text, separator);
            QVERIFY(back.has_value());
            // The texts are compared, not the doubles: 0.1 in single precision has more than
            // fifteen digits, so the parsed number differs from the original although it is
            // written the same.
            QCOMPARE(vornel::formatGeneral(*back, separator), text);
        }
    }

    // Refused are an empty text, the separator not asked for, an exponent, and characters left
    // over after a valid number.
    void parseGeneralRefusesOtherTexts()
    {
        QVERIFY(!vornel::parseGeneral("", ",").has_value());
        QVERIFY(!vornel::parseGeneral("0.5", ",").has_value());
        QVERIFY(!vornel::parseGeneral("1e5", ".").has_value());
        QVERIFY(!vornel::parseGeneral("0,5x", ",").has_value());
    }
};

// The APPLESS main creates no application object, as these tests need no event loop.
QTEST_APPLESS_MAIN(NumberFormatTest)
#include "tst_numberformat.moc"
