// SPDX-License-Identifier: MIT
// The help window and the about box on their own: their fixed contents, frames and closing.
#include "core/table.h"
#include "expectedtexts.h"
#include "shell/form1.h"
#include "shell/formtext.h"
#include "shell/frmabout.h"
#include "windowtestkit.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <utility>
#include <vector>

using vornel::FormText;
using vornel::frmAbout;

namespace {

// Both are small fixed dialogs out of the taskbar, with a close box and nothing to minimise or
// maximise, owned by no window, destroyed when closed.
void verifyFixedToolWindow(QWidget *window)
{
    // windowType() masks out the hint bits, so equality is needed here: Qt::Tool shares bits with
    // Qt::Window and Qt::Dialog, and a bitwise test would pass for parts of it. A failed check
    // returns from this helper only; the calling test runs on, already marked as failed.
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what makes the window fixed: the user has no range to
    // resize it in.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->parentWidget());
    // With this attribute close() deletes the window, so a test that closes one creates it with
    // new; windows built on the stack here are never closed.
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
}

// The way a row of aboutCloses shuts the box; the row's key column counts only for Key.
enum class Closing { Key, ClickOk, CloseBox };

} // namespace

// Test columns store their values through Qt's meta-type system. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Closing)

class HelpAboutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { vornel::test::beginGuiTest(); }
    void cleanup()
    {
        // Runs after every data row, also when a failed check has left the test early, so a locale
        // set by one test can't change the number format seen by the next.
        QLocale::setDefault(QLocale::c());
        vornel::test::endGuiTest();
    }

    // QTest pairs this with the test of the same name by the _data suffix and runs that test once
    // for each row added here.
    void helpTextLineByLine_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        // Each line as it stands on the screen, its opening blanks included: the thirty lines of
        // the help, then below them, in a label of their own, the report menu's commands.
        const std::pair<const char *, std::vector<const char *>> labels[] = {
            {"Label1",
             {
                 "  1. Общие положения.",
                 "",
                 "        1.1. \"Ворнел\"- программа вычисления значений коэффициентов для расчета",
                 "                    на устойчивость.",
                 "        1.2. Цель: облегчить рутинную работу, связанную с многократным "
                 "интерполи-",
                 "                    рованием значений: таблицы 72, 74, 75 СНиПа II-23-81* и "
                 "Д.1 СП 16.13330.2011;",
                 "                    проверка устойчивости стержня: центральное и внецентренное "
                 "сжатие.",
                 "",
                 "  2. Порядок работы.",
                 "",
                 "        2.1. Выберите таблицу для работы.",
                 "        2.2. Введите значение (условной) гибкости.",
                 "        2.3. Введите значение расчетного сопротивления стали (или значение "
                 "приведен-",
                 "                    ного относительного эксцентриситета).",
                 "        2.4. Нажмите кнопку \"Расчет\" (или клавишу \"Enter\").",
                 "        2.5. Результат расчета - коэффициент для расчета на устойчивость -  "
                 "заносится",
                 "                    в буфер обмена. ",
                 "",
                 "               Примечание: для расчетного сопротивления стали допускается выбор "
                 "еди-",
                 "                     ниц измерения.",
                 "",
                 "  3. Структура меню.",
                 "",
                 "        3.1. <Файл>",
                 "                       <Новый> (очищает ячейки программы, не трогая буфер "
                 "обмена)",
                 "                       <Выход> (выход из таблицы, затем из программы)",
                 "",
                 "        3.2. <?>",
                 "                       <Помощь> (справка)",
                 "                       <О программе> (сведения)",
             }},
            {"Label2",
             {
                 "",
                 "        3.3. <Отчёт>",
                 "                       <Копировать с выводом> (результат с выводом в буфер "
                 "обмена; Ctrl+Shift+C)",
                 "                       <Журнал расчётов> (расчеты сеанса; Ctrl+A, Ctrl+C - "
                 "копирование; Ctrl+H)",
                 "",
                 "  4. Таблица Д.1 СП 16.13330.2011.",
                 "",
                 "        4.1. Коэффициент устойчивости при центральном сжатии φ по условной гиб-",
                 "                    кости (в пределах от 0,4 до 14) и типу сечения a, b или c.",
                 "        4.2. Тип сечения выбирается по таблице 7 СП 16.13330.2011.",
                 "        4.3. Значения - по печатному СП 16.13330.2011. Действует СП "
                 "16.13330.2017",
                 "                    с изменениями № 1-6; его таблица Д.1 с печатью не сверена.",
                 "",
                 "  5. Проверка устойчивости (СП 16.13330.2011, п. 7.1.3; СНиП II-23-81*, п. "
                 "5.3).",
                 "        5.1. N в кН, A в см², lef в м, i в см, Ry в МПа, γc от 0,5 до 1,2: λ = "
                 "100·lef/i,",
                 "                    усл. гибкость λ·√(Ry/E), E = 206000 МПа, φ по табл. Д.1 "
                 "(72), k = "
                 "N/(φ·A·Ry·γc) ≤ 1.",
                 "        5.2. Не проверяются λu, местная устойчивость, выбор lef и типа сечения.",
                 "        5.3. По СНиП φ берётся при λ и Ry, как они вычислены; окно таблицы 72 "
                 "берёт их",
                 "                    целыми: при λ = 131,31 и Ry = 315 МПа проверка даёт φ = "
                 "0,276, окно - 0,277 (λ = 131).",
                 "  6. Список элементов (Ctrl+L): строка - элемент, проверка - п. 5; Ctrl+V - "
                 "вставка",
                 "                    ячеек таблицы, Ctrl+O/Ctrl+S - CSV, Del, Ctrl+Z - отмена, "
                 "Enter - в окно проверки.",
                 "",
                 "  7. Внецентренное сжатие, в плоскости момента (СП 16.13330.2011, п. 9.2.2).",
                 "        7.1. N, M (по модулю), A, Wc, lef, i, Ry, γc, η (задается): усл. "
                 "гибкость, e = M/N, "
                 "m = e·A/Wc,",
                 "                    mef = η·m, φe по табл. 74 (Д.3), k = N/(φe·A·Ry·γc) ≤ 1; из "
                 "плоскости не проверяется.",
             }},
        };
        // One row per line: a changed line fails under its own name while the remaining lines are
        // still compared.
        for (const auto &[label, lines] : labels) {
            // Counts from 1, as a reader counts lines; the test takes 1 off again to index the
            // list.
            int number = 0;
            for (const char *text : lines) {
                ++number;
                QTest::addRow("%s, line %02d", label, number)
                    << QString::fromLatin1(label) << number << QString::fromUtf8(text);
            }
        }
    }

    void helpTextLineByLine()
    {
        QFETCH(QString, label);
        QFETCH(int, line);
        QFETCH(QString, text);
        // Has to come before the window is built, so that its text is made under this locale: the
        // expected lines write 0,4 with a decimal comma.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        FormText help;
        const auto *shown = help.findChild<QLabel *>(label);
        QVERIFY(shown);
        const QStringList lines = shown->text().split(u'\n');
        // Guards at() below, which must not be given an index past the end. Surplus lines in the
        // label go unnoticed here; helpLabelShowsItsWholeLines catches them by counting.
        QVERIFY(line <= lines.size());
        QCOMPARE(lines.at(line - 1), text);
    }

    // Table D.1's range stands in the user's number format, as its warning writes it.
    void tableD1RangeInTheUsersFormat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("range");
        QTest::newRow("decimal comma") << "ru_RU"
                                       << "от 0,4 до 14";
        QTest::newRow("decimal point") << "en_US"
                                       << "от 0.4 до 14";
    }
    void tableD1RangeInTheUsersFormat()
    {
        QFETCH(QString, locale);
        QFETCH(QString, range);
        // Set before the window is created, as in helpTextLineByLine; cleanup() puts the C locale
        // back.
        QLocale::setDefault(QLocale(locale));
        FormText help;
        const auto *label = help.findChild<QLabel *>(QStringLiteral("Label2"));
        QVERIFY(label);
        // The words around the numbers are part of the search, so another range in the same label,
        // such as the one for γc, can't satisfy it. On failure the whole label is printed.
        QVERIFY2(label->text().contains(range), qPrintable(label->text()));
    }

    void helpLabelShowsItsWholeLines_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("lines");
        // These counts equal the lengths of the lists in helpTextLineByLine_data; a line added to
        // or taken from the help changes both places.
        QTest::newRow("the help") << "Label1" << 30;
        QTest::newRow("the report menu's commands, table D.1, the member check, the list and "
                      "the eccentric check")
            << "Label2" << 25;
    }

    // Every line is one screen line: nothing wraps, nothing is read as markup (the menu names
    // stand in angle brackets), and the window shows every line whole, black on white.
    void helpLabelShowsItsWholeLines()
    {
        QFETCH(QString, label);
        QFETCH(int, lines);
        FormText help;
        QCOMPARE(help.windowTitle(), vornel::test::texts::helpTitle);
        verifyFixedToolWindow(&help);
        const auto *shown = help.findChild<QLabel *>(label);
        QVERIFY(shown);
        // split() keeps empty parts, so the blank lines are counted: 29 line feeds make 30 lines.
        QCOMPARE(shown->text().split(u'\n').size(), lines);
        QVERIFY(!shown->wordWrap());
        // The label's box is wider than the window itself, so its size says nothing about whether
        // the text fits. That is why the extent of the drawn text is measured below.
        QVERIFY(shown->width() > help.width());
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QCOMPARE(shown->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!shown->text().contains(u'\r'));

        const QFontMetrics metrics = shown->fontMetrics();
        // contentsRect() is in the label's own coordinates; moving it by pos() gives the parent's,
        // in which the holder's width and height are compared. No wrap flag is passed, so only
        // line feeds start a new line.
        const QRect drawn = metrics.boundingRect(shown->contentsRect().translated(shown->pos()),
                                                 int(Qt::AlignLeft | Qt::AlignTop), shown->text());
        // With a line height of 15 pixels, 25 lines must measure 375; a line more or fewer shows
        // up as a different height.
        QCOMPARE(drawn.height(), lines * metrics.height());
        // Within the window, or within the page it scrolls where it is taller than the screen.
        const QWidget *holder = shown->parentWidget();
        // right() is the last column inside the rectangle, left + width - 1, hence the strict
        // comparison: in a holder 500 pixels wide the text may reach column 499.
        QVERIFY2(drawn.right() < holder->width(), qPrintable(QString::number(drawn.right())));
        QVERIFY2(drawn.bottom() < holder->height(), qPrintable(QString::number(drawn.bottom())));

        // family() returns the name asked for, not the font the system found for it, so this holds
        // on a machine without Times New Roman too.
        QCOMPARE(shown->font().family(), QStringLiteral("Times New Roman"));
        // 9.75 points are 13 pixels at 96 dpi (9.75 × 96 / 72). The value is exact in binary.
        QCOMPARE(shown->font().pointSizeF(), 9.75);
        // A QLabel paints its palette's Window colour only with this set; without it the white
        // checked next would not be drawn by the label.
        QVERIFY(shown->autoFillBackground());
        QCOMPARE(shown->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // The report menu's commands stand below the thirty lines, not over their last one.
    void reportCommandsStandBelowTheHelp()
    {
        FormText help;
        const auto *thirty = help.findChild<QLabel *>(QStringLiteral("Label1"));
        const auto *report = help.findChild<QLabel *>(QStringLiteral("Label2"));
        QVERIFY(thirty && report);
        QVERIFY(report->y() >= thirty->y() + 30 * thirty->fontMetrics().height());
    }

    // Item 1.2 says what the program is based on: it names every calculator the main window
    // opens, each table with its code.
    void helpItem12NamesEveryCalculator()
    {
        // The item's lines, until the next item or an empty line, with words broken at a line's
        // end joined again.
        const QRegularExpression itemNumber(QStringLiteral("^\\d+\\.(\\d+\\.)? "));
        // Stays empty until the line starting with "1.2." is met, and so also serves as the flag
        // for being inside the item.
        QStringList item;
        for (const QString &line : FormText::helpText().split(u'\n')) {
            const QString text = line.trimmed();
            // Tested before the line is added, and only once the item has begun; otherwise the
            // number of 1.2 itself would end the search. Continuation lines carry no number and
            // are collected until the blank line.
            if (!item.isEmpty() && (text.isEmpty() || itemNumber.match(text).hasMatch()))
                break;
            if (text.startsWith(QStringLiteral("1.2.")) || !item.isEmpty())
                item << text;
        }
        QString said = item.join(u' ');
        // Joining leaves "интерполи- рованием", which becomes "интерполированием". A spaced dash
        // goes as well ("a - b" turns into "a b"), while the hyphens in II-23-81* stay, as no
        // blank follows them.
        said.replace(QStringLiteral("- "), QString());
        QVERIFY2(!said.isEmpty(), "no item 1.2");

        vornel::Form1 form1;
        const QList<QPushButton *> buttons =
            form1.findChild<QWidget *>(QStringLiteral("Frame1"))->findChildren<QPushButton *>();
        // Without a minimum, an empty list would let the loop below pass with nothing checked.
        QVERIFY(buttons.size() >= 5);
        for (const QPushButton *button : buttons) {
            const QString caption = button->text();
            const QString tablePrefix = QStringLiteral("Таблица ");
            // A button that isn't named after a table must appear in the item by its full caption;
            // case is ignored because the caption may stand in mid-sentence there.
            if (!caption.startsWith(tablePrefix)) {
                QVERIFY2(said.contains(caption, Qt::CaseInsensitive), qPrintable(caption));
                continue;
            }
            const QString number = caption.mid(tablePrefix.size());
            // Stays empty when no known table has the caption's number. The check after the loop
            // stops the test then, before the value is dereferenced.
            std::optional<vornel::Table> table;
            for (const vornel::Table each : vornel::allTables) {
                if (number.toStdString() == vornel::tableNumber(each))
                    table = each;
            }
            QVERIFY2(table, qPrintable(caption));
            // The code's designation, which the item may decline: «СНиПа II-23-81*».
            const std::string_view code = vornel::describe(*table).source;
            // A string_view need not end in a zero byte, so the length is passed along.
            const QString source = QString::fromUtf8(code.data(), qsizetype(code.size()));
            // Drops the first word, the one that gets declined: "СНиП II-23-81*" leaves
            // "II-23-81*", which is also found after "СНиПа".
            const QString designation = source.section(u' ', 1);
            // The number must stand alone, so 72 is not found inside 172 or 72.1, and the
            // designation must follow it: "72, 74, 75 СНиПа II-23-81*" matches for 72. escape()
            // keeps the dot and the asterisk literal.
            const QRegularExpression named(
                QStringLiteral("(?<![\\w.])") + QRegularExpression::escape(number) +
                QStringLiteral("(?![\\w.]).*") + QRegularExpression::escape(designation));
            QVERIFY2(named.match(said).hasMatch(),
                     qPrintable(caption + QStringLiteral(" of ") + source + QStringLiteral(": ") +
                                said));
        }
    }

    // Esc closes the help, which takes no focus, as it closes the about box.
    void helpClosesByEsc()
    {
        // The window deletes itself on closing, so it lives on the heap, and the QPointer turns
        // null when it is gone.
        QPointer<FormText> help = new FormText;
        help->show();
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help, Qt::Key_Escape);
        // Deletion on close is deferred to the event loop, so the pointer is polled while events
        // are processed.
        QTRY_VERIFY(!help);
    }

    void aboutContents()
    {
        frmAbout about;
        QCOMPARE(about.windowTitle(), vornel::test::texts::aboutTitle);
        verifyFixedToolWindow(&about);
        QVERIFY(!about.isModal());
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(),
                 vornel::test::texts::aboutVersionLine);
        // The month and year of the release, the month's name as Russian writes it standing
        // alone: never the year of the first version, 2004, nor before the release of 1.2.0.
        const QString released = about.findChild<QLabel *>(QStringLiteral("Label2"))->text();
        // "Март 2026 г." gives "Март" and "2026". Without the Unicode option \w would match no
        // Cyrillic letter.
        const QRegularExpressionMatch date =
            QRegularExpression(QStringLiteral("^(\\w+) (\\d{4}) г\\.$"),
                               QRegularExpression::UseUnicodePropertiesOption)
                .match(released);
        QVERIFY2(date.hasMatch(), qPrintable(released));
        QStringList months;
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        // The standalone form is "март", not the "марта" used in full dates, so a declined month
        // fails the lookup.
        for (int month = 1; month <= 12; ++month)
            months << russian.standaloneMonthName(month).toLower();
        // The lookup ignores case, so the capital is checked separately: "март" is in the list but
        // still fails.
        QVERIFY2(months.contains(date.captured(1).toLower()) && date.captured(1).front().isUpper(),
                 qPrintable(released));
        QVERIFY2(date.captured(2).toInt() >= 2026, qPrintable(released));
        const auto *ok = about.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        const auto *icon = about.findChild<QLabel *>(QStringLiteral("picIcon"));
        QVERIFY(!icon->pixmap().isNull());
        // The device-independent size divides out the pixel ratio: a 64-pixel pixmap at ratio 2
        // counts as 32, the size the icon's label must have.
        QCOMPARE(icon->pixmap().deviceIndependentSize().toSize(), icon->size());
    }

    void aboutLabelShowsWhole_data()
    {
        QTest::addColumn<QString>("label");
        for (const char *name : {"lblTitle", "Label2", "lblDescription", "Label1"})
            QTest::newRow(name) << name;
    }

    // The texts fit their boxes: a line that wraps into a box one line high is lost.
    void aboutLabelShowsWhole()
    {
        QFETCH(QString, label);
        frmAbout about;
        const auto *shown = about.findChild<QLabel *>(label);
        QVERIFY(shown && !shown->text().isEmpty());
        // The width is the label's own and 10000 merely leaves room downwards, so the result is
        // the height the wrapped text needs: two lines of 13 pixels need 26 and fail in a box 13
        // high.
        const QRect needed = shown->fontMetrics().boundingRect(QRect(0, 0, shown->width(), 10000),
                                                               Qt::TextWordWrap, shown->text());
        QVERIFY2(
            needed.height() <= shown->height(),
            qPrintable(
                QStringLiteral("needs %1 px, has %2").arg(needed.height()).arg(shown->height())));
    }

    void aboutCloses_data()
    {
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<int>("key"); // for Closing::Key, pressed on the focused OK
        // Key_Enter is the keypad's key and Key_Return the main one; Qt reports them as different
        // keys, hence two rows.
        QTest::newRow("Enter") << Closing::Key << int(Qt::Key_Enter);
        QTest::newRow("Return") << Closing::Key << int(Qt::Key_Return);
        QTest::newRow("Esc") << Closing::Key << int(Qt::Key_Escape);
        QTest::newRow("OK clicked") << Closing::ClickOk << 0;
        QTest::newRow("Space on OK") << Closing::Key << int(Qt::Key_Space);
        QTest::newRow("close box") << Closing::CloseBox << 0;
    }

    void aboutCloses()
    {
        QFETCH(Closing, closing);
        QFETCH(int, key);
        QPointer<frmAbout> about = new frmAbout;
        about->show();
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto *ok = about->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        // Checked before any input: OK must hold the focus as soon as the box opens, without a
        // click or Tab.
        QCOMPARE(QApplication::focusWidget(), ok);

        switch (closing) {
        case Closing::Key:
            // keyClick sends press and release, and a button acts on Space only at the release.
            // Esc means nothing to the button and passes up to the window.
            QTest::keyClick(ok, Qt::Key(key));
            break;
        case Closing::ClickOk:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case Closing::CloseBox:
            // close() sends the same close event as the title bar's box, which a test can't click
            // portably.
            about->close();
            break;
        }

        // However it was closed, the box must be destroyed, not just hidden; a hidden one would
        // leave the pointer set until the wait times out.
        QTRY_VERIFY(!about);
    }
};

// Creates the QApplication that widgets need before the test object. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(HelpAboutTest)
#include "tst_helpabout.moc"
