// SPDX-License-Identifier: MIT
// How a line writes what a report writes: symbols with their subscripts in plain text and HTML,
// coefficients with three decimals at least, and the value before rounding only where rounding
// changed it, a tie named as one.
#include "core/linewriter.h"

#include <QTest>

using namespace vornel;

namespace {

// QString::fromStdString reads its input as UTF-8, so the Greek letters and Cyrillic words
// survive, and a failed QCOMPARE prints them readably.
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds.
// QFETCH finds a column by its name and type, so a column renamed or retyped in one must change in
// the other. htmlLine has no data slot and runs once.
class LineWriterTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The underscore marks where the subscript starts and appears in neither form: plain text
    // joins the two parts, HTML wraps the second in <sub>.
    void symbols_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("html");
        QTest::newRow("m_ef") << "m_ef"
                              << "mef"
                              << "m<sub>ef</sub>";
        // the bar is the combining macron after λ, in both forms, and stays outside the <sub>
        QTest::newRow("λ̄_ef") << QStringLiteral("λ\u0304_ef") << QStringLiteral("λ\u0304ef")
                              << QStringLiteral("λ\u0304<sub>ef</sub>");
        // The comma is part of the subscript, so a symbol with two indices keeps both inside one
        // <sub>.
        QTest::newRow("l_ef,x: the subscript runs to the end") << "l_ef,x"
                                                               << "lef,x"
                                                               << "l<sub>ef,x</sub>";
        QTest::newRow("φ_e") << "φ_e"
                             << "φe"
                             << "φ<sub>e</sub>";
        QTest::newRow("no subscript") << "λ"
                                      << "λ"
                                      << "λ";
        // Escaping belongs to the HTML form alone; plain text must keep "<" and "&" as they are.
        QTest::newRow("a word, escaped in HTML") << "a<b&c"
                                                 << "a<b&c"
                                                 << "a&lt;b&amp;c";
    }
    void symbols()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, plain);
        QFETCH(QString, html);
        const std::string utf8 = symbol.toStdString();
        QCOMPARE(text(symbolText(utf8, LineMarkup::PlainText)), plain);
        QCOMPARE(text(symbolText(utf8, LineMarkup::Html)), html);
    }

    // Two limits act together: at most six significant digits, then zeros added up to three
    // decimals. So 0.98 becomes "0,98" and then "0,980".
    void coefficients_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.98 gets its third decimal") << 0.98 << ","
                                                     << "0,980";
        QTest::newRow("0.29") << 0.29 << ","
                              << "0,290";
        QTest::newRow("a table value") << 0.794 << ","
                                       << "0,794";
        QTest::newRow("1 is 1,000") << 1.0 << ","
                                    << "1,000";
        // Three decimals are a minimum, not a cap: the five of 0.60275 all stay.
        QTest::newRow("an intermediate keeps its digits") << 0.60275 << ","
                                                          << "0,60275";
        QTest::newRow("six significant digits at most") << 0.567125004 << ","
                                                        << "0,567125";
        QTest::newRow("small: six significant, not six decimals") << 0.0395 << ","
                                                                  << "0,0395";
        // Six significant digits give 0.744500, whose trailing zeros go, since "0,7445" already
        // has more than three decimals.
        QTest::newRow("rounded to 0.7445 in six digits") << 0.744499999999 << ","
                                                         << "0,7445";
        QTest::newRow("the user's point") << 0.98 << "."
                                          << "0.980";
    }
    void coefficients()
    {
        QFETCH(double, value);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(text(coefficientText(value, separator.toStdString())), expected);
    }

    // The clause has three outcomes: empty where rounding changed nothing, the unrounded value
    // alone, or that value with the rounded one and the note on the even digit for a tie.
    void rounding_data()
    {
        QTest::addColumn<double>("unrounded");
        QTest::addColumn<double>("rounded");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rounded down") << 0.567125 << 0.567 << "; без округления φ = 0,567125";
        QTest::newRow("rounded up, four digits do")
            << 0.9796 << 0.98 << "; без округления φ = 0,9796";
        // 0.2265 would be a tie and round to 0.226: the digits that show why it goes up
        QTest::newRow("just above a half: the digits that show it")
            << 0.226500003 << 0.227 << "; без округления φ = 0,226500003";
        // 0.6345 lies midway between 0.634 and 0.635, and the even last digit 4 wins. A double
        // cannot hold 0.6345 exactly, so the tie has to be recognised despite a tiny binary error.
        QTest::newRow("a tie to the even neighbour, down")
            << 0.6345 << 0.634
            << "; без округления φ = 0,6345 ≈ 0,634 (округление до чётной цифры)";
        // Here the even neighbour is the upper one: 0.8035 lies between 0.803 and 0.804.
        QTest::newRow("a tie to the even neighbour, up")
            << 0.8035 << 0.804
            << "; без округления φ = 0,8035 ≈ 0,804 (округление до чётной цифры)";
        QTest::newRow("nothing rounded") << 0.777 << 0.777 << "";
        // The two differ by 1e-13, so a plain test for inequality would add a clause here.
        QTest::newRow("a node's value that interpolation moved by a hair")
            << 0.7770000000001 << 0.777 << "";
        QTest::newRow("0.98 itself: no clause though it shows as 0,98") << 0.98 << 0.98 << "";
    }
    void rounding()
    {
        QFETCH(double, unrounded);
        QFETCH(double, rounded);
        QFETCH(QString, expected);
        // A fresh writer for each row makes take() return the clause alone, with the leading "; "
        // that joins it to a line.
        LineWriter line(",");
        line.writeRounding(Symbol {"φ"}, unrounded, rounded);
        QCOMPARE(text(line.take()), expected);
    }

    // The writer's pieces in HTML: the text escaped, the symbols marked, the numbers as in plain
    // text, and the same words once the markup is dropped.
    void htmlLine()
    {
        // Both forms come from the same calls, so the expected texts can differ only in markup and
        // escaping.
        const auto write = [](LineMarkup markup) {
            LineWriter line(",", markup);
            // The type passed picks the form: Coefficient pads 0.72 to "0,720", while a bare
            // double stays "0,25".
            line << Symbol {"φ_e"} << " = " << Coefficient {0.72} << " (a < b; " << Symbol {"m"}
                 << " = " << 0.25 << ")";
            line.writeRounding(Symbol {"φ_e"}, 0.6345, 0.634);
            return text(line.take());
        };
        QCOMPARE(write(LineMarkup::PlainText),
                 QStringLiteral("φe = 0,720 (a < b; m = 0,25); без округления φe = 0,6345 ≈ 0,634 "
                                "(округление до чётной цифры)"));
        QCOMPARE(write(LineMarkup::Html),
                 QStringLiteral("φ<sub>e</sub> = 0,720 (a &lt; b; m = 0,25); без округления "
                                "φ<sub>e</sub> = 0,6345 ≈ 0,634 (округление до чётной цифры)"));
    }
};

// This main creates no application object, so tests added here cannot rely on one. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(LineWriterTest)
#include "tst_linewriter.moc"
