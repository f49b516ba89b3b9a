// SPDX-License-Identifier: MIT
// The rules that refuse a calculation: each range at its bounds and just outside them, the
// precedence of the fields, the units a text names, and warnings that name the bounds their
// checks use.
#include "core/inputcheck.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <limits>
#include <optional>

using namespace vornel;

// QFETCH and addColumn carry these types through QVariant, so each has to be declared as a
// metatype. Without the declaration the data columns below do not compile.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<vornel::InputFailure>)

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// A typed none: a bare std::nullopt has the type nullopt_t, which does not match a column of
// std::optional<double>.
const std::optional<double> noNumber = std::nullopt;

// The neighbours of a bound: the largest double below it and the smallest above.
double justBelow(double bound)
{
    // One representable step, not a chosen epsilon: below 10 this gives about 9.999999999999998. A
    // check that used <= for <, or allowed a tolerance, would therefore be caught at the bound
    // itself.
    return std::nextafter(bound, -infinity);
}
double justAbove(double bound)
{
    return std::nextafter(bound, infinity);
}

// Held as std::string, the type of the units columns, so that a row can stream it as it is or join
// a blank to it.
const std::string mpa(mpaSymbol);
const std::string kgf(kgfPerCm2Item);

// The wordings are written out here, not taken from core, so a changed warning shows up as a
// failed comparison.
constexpr std::string_view unitsMessage = "Некорректно введены единицы измерения";
// The wording of each range's warning, before its bounds.
constexpr std::string_view lambdaMessage = "Значение гибкости находится в пределах";
constexpr std::string_view ryMessage =
    "Значение расчетного сопротивления стали находится в пределах";
constexpr std::string_view lambdaBarMessage = "Значение условной гибкости находится в пределах";
constexpr std::string_view mefMessage =
    "Значение приведенного относительного эксцентриситета находится в пределах";

std::optional<InputFailure> passes()
{
    return std::nullopt;
}
std::optional<InputFailure> unitsFail()
{
    // The units refusal carries no range, since no pair of numbers bounds a text; describe() then
    // prints no brackets for it.
    return InputFailure {"Combo1", FailureReason::UnitsNotRecognised, unitsMessage, std::nullopt};
}
// The range is part of the expected value. For Ry the control, reason and message are the same in
// both units, and the range alone tells which bounds were applied.
std::optional<InputFailure> fails(std::string_view control, FailureReason reason,
                                  std::string_view message, InputRange range)
{
    return InputFailure {control, reason, message, range};
}

// The check of `table`'s description on `fields`: the refusal, or none where it passes.
std::optional<InputFailure> check(Table table, const FieldInputs &fields)
{
    const TableDescription &description = vornel::describe(table);
    // unitsList is the optional position of the units list among the inputs. Given along with the
    // fields, it lets the check choose the range of Ry by the units' text.
    const auto checked = checkInputs(description.inputs, fields, description.unitsList);
    // The refusal is held inside the local variant, so it is returned as a copy; the pointer would
    // not outlive this function.
    if (const auto *failure = std::get_if<InputFailure>(&checked))
        return *failure;
    return std::nullopt;
}

// Table 72's fields as its window reads them: the units list by its text, lambda, Ry. The
// list's selected item is not read at all, whatever it is: the text alone names the units.
std::optional<InputFailure> checkTable72(int selectedIndex, const std::string &units,
                                         std::optional<double> lambda, std::optional<double> ry)
{
    Q_UNUSED(selectedIndex);
    // The entries have to stand in the order of the description's inputs: units, lambda, Ry. Each
    // one is a number and a text; the units fill only the text, the other two only the number.
    return check(Table::Table72, {{std::nullopt, units}, {lambda, {}}, {ry, {}}});
}

// Tables 74 and 75 check alike.
std::optional<InputFailure> checkTables74And75(std::optional<double> lambdaBar,
                                               std::optional<double> mef)
{
    const auto failure = check(Table::Table74, {{lambdaBar, {}}, {mef, {}}});
    const auto failure75 = check(Table::Table75, {{lambdaBar, {}}, {mef, {}}});
    // This helper returns a value and is also called while data rows are built, where QCOMPARE,
    // which leaves its function by a plain return, cannot be used. qFatal ends the whole test
    // program, so a difference between the tables is not reported as one failed row.
    if (failure != failure75)
        qFatal("tables 74 and 75 check differently");
    return failure;
}

// The units the units list's text names: 2 MPa, 1 kgf/cm2, 0 none.
int unitsNamedBy(const std::string &text)
{
    const TableDescription &table72 = vornel::describe(Table::Table72);
    // Dereferencing unitsList relies on table 72 having a units list; for a table without one this
    // line would be undefined behaviour.
    const auto item = choiceIndex(table72.inputs[*table72.unitsList], text);
    // Two lookups can each give none: the text may match no item, and the item may stand for no
    // units. Either way the function returns 0.
    const auto units = item ? unitsOfItem(double(*item)) : std::nullopt;
    // The enumerator's own value is returned, so the rows' 2 and 1 depend on the numbering of the
    // units enum, and 0 must stay free to mean none.
    return units ? static_cast<int>(*units) : 0;
}

// Both sides of a comparison go through this text, so a failed QCOMPARE prints readable refusals.
// Lambda out of range, for example, reads "Text1: out of range: ..." and ends in " [10, 220]".
QString describe(const std::optional<InputFailure> &failure)
{
    if (!failure)
        return QStringLiteral("passes");
    // The reason's value is the index here, so the entries must keep the order of the
    // FailureReason enumerators. A new reason needs its own entry, or the lookup runs past the
    // array.
    static const char *const reasons[] = {"not a number", "out of range", "units not recognised",
                                          "nothing chosen"};
    // The views need not end in a null, so their sizes are passed along. The message is Cyrillic
    // and has to be read as UTF-8. The three arguments are substituted in one call, so a percent
    // sign inside one of them is not taken for a placeholder.
    QString text = QStringLiteral("%1: %2: %3")
                       .arg(QLatin1String(failure->control.data(),
                                          static_cast<qsizetype>(failure->control.size())),
                            QLatin1String(reasons[static_cast<int>(failure->reason)]),
                            QString::fromUtf8(failure->message.data(),
                                              static_cast<qsizetype>(failure->message.size())));
    if (failure->range)
        text += QStringLiteral(" [%1, %2]").arg(failure->range->low).arg(failure->range->high);
    return text;
}

// The two numbers a warning names, "от A до B", read with a point as the separator.
std::optional<std::pair<double, double>> namedBounds(std::string_view message)
{
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // Anchored at the end, so the bounds must be the last thing in the warning: a text ending in
    // "от 0.5 до 14" gives 0.5 and 14. A decimal comma does not match.
    static const QRegularExpression pattern(QStringLiteral("от ([0-9.]+) до ([0-9.]+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

} // namespace

// Qt Test pairs each slot with the one of the same name plus _data, and runs the slot once for
// each row that one adds. Column names and types must agree with the QFETCH lines, which are
// matched only at run time.
class InputCheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table72_data()
    {
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<std::string>("units");
        QTest::addColumn<std::optional<double>>("lambda");
        QTest::addColumn<std::optional<double>>("ry");
        QTest::addColumn<std::optional<InputFailure>>("expected");

        const auto lambdaOut =
            fails("Text1", FailureReason::OutOfRange, lambdaMessage, slendernessRange);
        const auto ryMpaOut =
            fails("Text2", FailureReason::OutOfRange, ryMessage, resistanceRangeMpa);
        // Differs from ryMpaOut in its range alone, so a row expecting one of them fails if the
        // other units were applied.
        const auto ryKgfOut =
            fails("Text2", FailureReason::OutOfRange, ryMessage, resistanceRangeKgf);

        // Each bound is a valid value; its neighbour outside is not.
        QTest::newRow("lambda 10 passes")
            << 0 << mpa << std::optional(10.0) << std::optional(300.0) << passes();
        QTest::newRow("lambda 220 passes")
            << 0 << mpa << std::optional(220.0) << std::optional(300.0) << passes();
        QTest::newRow("lambda just below 10")
            << 0 << mpa << std::optional(justBelow(10)) << std::optional(300.0) << lambdaOut;
        QTest::newRow("lambda just above 220")
            << 0 << mpa << std::optional(justAbove(220)) << std::optional(300.0) << lambdaOut;
        QTest::newRow("Ry 200 MPa passes")
            << 0 << mpa << std::optional(50.0) << std::optional(200.0) << passes();
        QTest::newRow("Ry 640 MPa passes")
            << 0 << mpa << std::optional(50.0) << std::optional(640.0) << passes();
        QTest::newRow("Ry just below 200 MPa")
            << 0 << mpa << std::optional(50.0) << std::optional(justBelow(200)) << ryMpaOut;
        QTest::newRow("Ry just above 640 MPa")
            << 0 << mpa << std::optional(50.0) << std::optional(justAbove(640)) << ryMpaOut;
        QTest::newRow("Ry 2050 kgf/cm2 passes")
            << 1 << kgf << std::optional(50.0) << std::optional(2050.0) << passes();
        QTest::newRow("Ry 6550 kgf/cm2 passes")
            << 1 << kgf << std::optional(50.0) << std::optional(6550.0) << passes();
        QTest::newRow("Ry just below 2050 kgf/cm2")
            << 1 << kgf << std::optional(50.0) << std::optional(justBelow(2050)) << ryKgfOut;
        QTest::newRow("Ry just above 6550 kgf/cm2")
            << 1 << kgf << std::optional(50.0) << std::optional(justAbove(6550)) << ryKgfOut;
        // 640 is the upper bound in MPa but lies far below 2050, so the number is judged by the
        // units named and not by either range.
        QTest::newRow("Ry 640 in kgf/cm2")
            << 1 << kgf << std::optional(50.0) << std::optional(640.0) << ryKgfOut;

        // The units: the text decides, whatever item is selected.
        QTest::newRow("text MPa over item kgf/cm2")
            << 1 << mpa << std::optional(50.0) << std::optional(3000.0) << ryMpaOut;
        // 300 lies within 200 to 640 but below 2050: the refusal with the kgf/cm2 range can only
        // come from the text.
        QTest::newRow("text kgf/cm2 over item MPa")
            << 0 << kgf << std::optional(50.0) << std::optional(300.0) << ryKgfOut;
        QTest::newRow("lower-case units") << 0 << std::string("мпа") << std::optional(50.0)
                                          << std::optional(300.0) << unitsFail();
        // The text must match an item exactly; blanks are not trimmed, and the row before shows
        // that letter case counts.
        QTest::newRow("units with a trailing blank")
            << 0 << mpa + " " << std::optional(50.0) << std::optional(300.0) << unitsFail();
        QTest::newRow("no units") << 1 << std::string() << std::optional(50.0)
                                  << std::optional(3000.0) << unitsFail();

        // Precedence: the units, then lambda, then Ry; a text that is no number fails its field
        // in the same order.
        QTest::newRow("units and lambda wrong")
            << 0 << std::string("кг") << std::optional(5.0) << std::optional(300.0) << unitsFail();
        // Without units Ry cannot be judged at all, as 3000 is valid in kgf/cm2 and too large in
        // MPa, so the units have to be settled first.
        QTest::newRow("units and Ry wrong") << 0 << std::string("кг") << std::optional(50.0)
                                            << std::optional(3000.0) << unitsFail();
        QTest::newRow("lambda and Ry wrong")
            << 0 << mpa << std::optional(5.0) << std::optional(3000.0) << lambdaOut;
        QTest::newRow("all three wrong")
            << 0 << std::string("кг") << std::optional(5.0) << std::optional(3000.0) << unitsFail();
        QTest::newRow("units wrong, lambda no number")
            << 0 << std::string("кг") << noNumber << std::optional(300.0) << unitsFail();
        // A missing number still carries the field's range, so the warning can name the bounds to
        // keep to.
        QTest::newRow("lambda no number, Ry wrong")
            << 0 << mpa << noNumber << std::optional(3000.0)
            << fails("Text1", FailureReason::NotANumber, lambdaMessage, slendernessRange);
        // Precedence goes by field, not by reason: an out-of-range lambda is named before a later
        // field that holds no number.
        QTest::newRow("lambda wrong, Ry no number")
            << 0 << mpa << std::optional(5.0) << noNumber << lambdaOut;
        // The units are already known when Ry is reached, so even a missing number gets the
        // kgf/cm2 bounds.
        QTest::newRow("Ry no number")
            << 1 << kgf << std::optional(50.0) << noNumber
            << fails("Text2", FailureReason::NotANumber, ryMessage, resistanceRangeKgf);
    }
    void table72()
    {
        QFETCH(int, selectedIndex);
        QFETCH(std::string, units);
        QFETCH(std::optional<double>, lambda);
        QFETCH(std::optional<double>, ry);
        QFETCH(std::optional<InputFailure>, expected);
        QCOMPARE(describe(checkTable72(selectedIndex, units, lambda, ry)), describe(expected));
    }

    void tables74And75_data()
    {
        QTest::addColumn<std::optional<double>>("lambdaBar");
        QTest::addColumn<std::optional<double>>("mef");
        QTest::addColumn<std::optional<InputFailure>>("expected");

        const auto lambdaBarOut = fails("Text1", FailureReason::OutOfRange, lambdaBarMessage,
                                        conditionalSlendernessRange);
        const auto mefOut =
            fails("Text2", FailureReason::OutOfRange, mefMessage, eccentricityRange);

        QTest::newRow("lower bounds pass") << std::optional(0.5) << std::optional(0.1) << passes();
        QTest::newRow("upper bounds pass")
            << std::optional(14.0) << std::optional(20.0) << passes();
        QTest::newRow("lambda-bar just below 0.5")
            << std::optional(justBelow(0.5)) << std::optional(1.0) << lambdaBarOut;
        QTest::newRow("lambda-bar just above 14")
            << std::optional(justAbove(14)) << std::optional(1.0) << lambdaBarOut;
        QTest::newRow("m_ef just below 0.1")
            << std::optional(1.0) << std::optional(justBelow(0.1)) << mefOut;
        QTest::newRow("m_ef just above 20")
            << std::optional(1.0) << std::optional(justAbove(20)) << mefOut;
        // 0.4 is below 0.5 and 21 is above 20; the first field is the one named.
        QTest::newRow("both wrong") << std::optional(0.4) << std::optional(21.0) << lambdaBarOut;
        QTest::newRow("lambda-bar no number, m_ef wrong")
            << noNumber << std::optional(0.05)
            << fails("Text1", FailureReason::NotANumber, lambdaBarMessage,
                     conditionalSlendernessRange);
        QTest::newRow("lambda-bar wrong, m_ef no number")
            << std::optional(14.5) << noNumber << lambdaBarOut;
        QTest::newRow("m_ef no number")
            << std::optional(1.0) << noNumber
            << fails("Text2", FailureReason::NotANumber, mefMessage, eccentricityRange);
    }
    void tables74And75()
    {
        QFETCH(std::optional<double>, lambdaBar);
        QFETCH(std::optional<double>, mef);
        QFETCH(std::optional<InputFailure>, expected);
        // Each row covers both tables, since the helper runs the two checks and returns their
        // common answer.
        QCOMPARE(describe(checkTables74And75(lambdaBar, mef)), describe(expected));
    }

    // A changed range must change its warning too: each warning names exactly the bounds of the
    // check that refused the input.
    void warningsNameTheirBounds_data()
    {
        // The column holds what the check really returned, not a refusal built by hand, so the
        // ranges compared later are those in use.
        QTest::addColumn<std::optional<InputFailure>>("failure");
        QTest::newRow("lambda") << checkTable72(0, mpa, 1.0, 300.0);
        QTest::newRow("Ry in MPa") << checkTable72(0, mpa, 50.0, 1.0);
        // Ry 1 is too small in either units, so this row and the one before differ only in the
        // bounds: 2050 and 6550 here, 200 and 640 there.
        QTest::newRow("Ry in kgf/cm2") << checkTable72(1, kgf, 50.0, 1.0);
        QTest::newRow("lambda-bar") << checkTables74And75(100.0, 1.0);
        // Lambda-bar 1 is within its range, which lets the check get as far as m_ef.
        QTest::newRow("m_ef") << checkTables74And75(1.0, 100.0);
    }
    void warningsNameTheirBounds()
    {
        QFETCH(std::optional<InputFailure>, failure);
        // Both have to be present before they are dereferenced below; a row whose input passed, or
        // whose refusal has no range, fails here.
        QVERIFY(failure && failure->range);
        // The separator must be a point, the only one that namedBounds() reads.
        const std::string text = warningText(*failure, ".");
        const auto named = namedBounds(text);
        QVERIFY2(named, text.c_str());
        // QCOMPARE compares doubles with a small relative tolerance, so a bound such as 0.1 need
        // not survive the way through text bit for bit.
        QCOMPARE(named->first, failure->range->low);
        QCOMPARE(named->second, failure->range->high);
    }

    void unitsNamedByText_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("units"); // 0: none
        QTest::newRow("МПа") << mpa << 2;
        QTest::newRow("кгс/см2") << kgf << 1;
        QTest::newRow("мпа") << std::string("мпа") << 0;
        QTest::newRow("МПа with a blank before") << " " + mpa << 0;
        // The superscript is a different character from the digit 2, so the text equals no item;
        // the Latin letters of the next row fail in the same way.
        QTest::newRow("кгс/см² with a superscript") << std::string("кгс/см²") << 0;
        QTest::newRow("Latin MPa") << std::string("MPa") << 0;
        QTest::newRow("empty") << std::string() << 0;
    }
    void unitsNamedByText()
    {
        QFETCH(std::string, text);
        QFETCH(int, units);
        QCOMPARE(unitsNamedBy(text), units);
    }

    // The list's selected item never names the units: a text that names none is refused, whatever
    // item is selected.
    void unitsOfTheList_data()
    {
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("units"); // 0: refused
        QTest::newRow("item MPa") << 0 << mpa << 2;
        QTest::newRow("item kgf/cm2") << 1 << kgf << 1;
        QTest::newRow("item kgf/cm2, text MPa") << 1 << mpa << 2;
        QTest::newRow("item MPa, text kgf/cm2") << 0 << kgf << 1;
        QTest::newRow("item kgf/cm2, text names none") << 1 << std::string("x") << 0;
        // -1 is Qt's index for a list with nothing selected.
        QTest::newRow("no item, text names none") << -1 << std::string("x") << 0;
    }
    void unitsOfTheList()
    {
        QFETCH(int, selectedIndex);
        QFETCH(std::string, text);
        QFETCH(int, units);
        // Ry 3000 lies in the range of kgf/cm2 only, so the refusal tells which units were read.
        const std::optional<InputFailure> failure = checkTable72(selectedIndex, text, 50.0, 3000.0);
        // Lambda 50 is valid, so three outcomes remain. A pass means 3000 was within 2050 to 6550,
        // thus kgf/cm2 (1); a refusal at Text2 means it was above 640, thus MPa (2); any other
        // refusal is that of the units (0).
        const int read = !failure ? 1 : failure->control == "Text2" ? 2 : 0;
        QCOMPARE(read, units);
    }
};

// Runs the tests without creating an application object, as nothing here needs an event loop. The
// .moc include has to follow the class, because Q_OBJECT is used in a source file and not in a
// header.
QTEST_APPLESS_MAIN(InputCheckTest)
#include "tst_inputcheck.moc"
