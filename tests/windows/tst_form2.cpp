// SPDX-License-Identifier: MIT
// The Table 72 calculator as a user drives it: typed inputs, "Расчет" or Enter, the warning, the
// focus and selection afterwards, the clipboard, New, and the window's frame and menus.
#include "platform/clipboard.h"
#include "platform/formbuilder.h"
#include "windows/form2.h"
#include "windowtestkit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <clocale>

using namespace vornel;
using namespace vornel::test;

namespace {
const QString caption = QStringLiteral("Ошибка ввода данных!");
const QString lambdaMessage = QStringLiteral("Значение гибкости находится в пределах от 10 до 220");
const QString ryMpaMessage =
    QStringLiteral("Значение расчетного сопротивления стали находится в пределах от 200 до 640");
const QString ryKgfMessage =
    QStringLiteral("Значение расчетного сопротивления стали находится в пределах от 2050 до 6550");
const QString unitsMessage = QStringLiteral("Некорректно введены единицы измерения");
const QString mpa = QStringLiteral("МПа");
const QString kgf = QStringLiteral("кгс/см2");
} // namespace

class Form2Test : public QObject
{
    Q_OBJECT
private:
    QPointer<Form2> window;
    QLineEdit *text1 = nullptr;
    QLineEdit *text2 = nullptr;
    QLineEdit *text3 = nullptr;
    QComboBox *combo1 = nullptr;
    QPushButton *command1 = nullptr;

    // Fills the inputs as a user leaves them: the units item picked from the list, and then,
    // when `typedUnits` is given, that text typed over it.
    void enter(const QString &lambda, const QString &ry, int unitsIndex,
               const QString &typedUnits = QString())
    {
        text1->setText(lambda);
        text2->setText(ry);
        combo1->setCurrentIndex(unitsIndex);
        if (!typedUnits.isNull())
            combo1->setEditText(typedUnits);
    }

    void clickCalculate()
    {
        QTest::mouseClick(command1, Qt::LeftButton);
        settle();
    }

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        window = new Form2;
        QVERIFY(showActive(window));
        text1 = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
        text2 = window->findChild<QLineEdit *>(QStringLiteral("Text2"));
        text3 = window->findChild<QLineEdit *>(QStringLiteral("Text3"));
        combo1 = window->findChild<QComboBox *>(QStringLiteral("Combo1"));
        command1 = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        QVERIFY(text1 && text2 && text3 && combo1 && command1);
    }

    void cleanup()
    {
        delete window;
        QLocale::setDefault(QLocale::c());
    }

    void opensEmptyWithFocusInLambda()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Таблица 72"));
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(window->centralWidget()->size(), platform::twipsToSize(5310, 2940, window));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(QApplication::focusWidget(), text1);
        for (QLineEdit *field : {text1, text2, text3}) {
            QVERIFY(field->text().isEmpty());
            QVERIFY(!field->validator());
            QVERIFY(field->inputMask().isEmpty());
        }
        QCOMPARE(combo1->currentText(), mpa);
        QCOMPARE(combo1->count(), 2);
        QCOMPARE(combo1->itemText(1), kgf);
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("λ"));
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label6"))->text(),
                 QStringLiteral("φ"));
    }

    void opensCentredOnItsScreen() { verifyCentredOnScreen(window); }

    void labelsAndResultShowTheirWholeText()
    {
        QVERIFY(labelsFitTheirText(window));
        QVERIFY(showsWholeText(text3, QStringLiteral("0,978")));
    }

    void tabOrderSkipsTheResult()
    {
        QWidget *expected[] = {text2, combo1, command1, text1};
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void calculates_data()
    {
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QString>("ry");
        QTest::addColumn<int>("unitsIndex");
        QTest::addColumn<QString>("typedUnits");
        QTest::addColumn<QString>("shown");

        const QString picked; // the units as picked from the list
        QTest::newRow("lowest bounds, MPa") << "10"
                                            << "200" << 0 << picked << "0,988";
        QTest::newRow("highest bounds, MPa") << "220"
                                             << "640" << 0 << picked << "0,057";
        QTest::newRow("highest bounds, kgf/cm2") << "220"
                                                 << "6550" << 1 << picked << "0,057";
        QTest::newRow("lowest Ry, kgf/cm2") << "100"
                                            << "2050" << 1 << picked << "0,599";
        QTest::newRow("half rounds up to even 8") << "15"
                                                  << "200" << 0 << picked << "0,978";
        QTest::newRow("half rounds down to even 2") << "50"
                                                    << "3875" << 1 << picked << "0,802";
        QTest::newRow("lambda 14,5 is looked up as 14") << "14,5"
                                                        << "200" << 0 << picked << "0,98";
        QTest::newRow("no trailing zero") << "160"
                                          << "200" << 0 << picked << "0,29";
        QTest::newRow("last step, kgf/cm2") << "75"
                                            << "6325" << 1 << picked << "0,427";
        QTest::newRow("blanks around a number") << " 160 "
                                                << "200" << 0 << picked << "0,29";
        QTest::newRow("typed kgf/cm2 over the MPa item") << "100"
                                                         << "2050" << 0 << kgf << "0,599";
        QTest::newRow("typed MPa over the kgf/cm2 item") << "10"
                                                         << "200" << 1 << mpa << "0,988";
    }

    void calculates()
    {
        QFETCH(QString, lambda);
        QFETCH(QString, ry);
        QFETCH(int, unitsIndex);
        QFETCH(QString, typedUnits);
        QFETCH(QString, shown);

        BoxRecorder recorder;
        platform::setClipboardText(QStringLiteral("old"));
        enter(lambda, ry, unitsIndex, typedUnits);
        clickCalculate();

        QVERIFY(recorder.boxes.isEmpty());
        QCOMPARE(text3->text(), shown);
        QCOMPARE(clipboardText(), shown);
        QCOMPARE(QApplication::focusWidget(), command1);
    }

    void fiReturnsTheUnroundedValue()
    {
        QCOMPARE(window->fi(2, QStringLiteral("15"), QStringLiteral("200")), 977.5);
        QCOMPARE(text3->text(), QStringLiteral("0,978"));
        QCOMPARE(window->fi(3, QStringLiteral("100"), QStringLiteral("2050")), 599.0);
        // Refused inputs leave the shown result as it was.
        QCOMPARE(window->fi(2, QStringLiteral("9"), QStringLiteral("200")), std::nullopt);
        QCOMPARE(window->fi(2, QStringLiteral("abc"), QStringLiteral("200")), std::nullopt);
        QCOMPARE(text3->text(), QStringLiteral("0,599"));
    }

    // The C library's own locale follows the user's too once the program runs; the shown digits
    // must not depend on it.
    void showsTheSameDigitsUnderARussianCLocale()
    {
        const char *previous = std::setlocale(LC_NUMERIC, nullptr);
        const QByteArray restore(previous ? previous : "C");
        // the C library's name of the Russian locale: glibc's, then the Windows C run-time's
        const char *russian = nullptr;
        for (const char *name : {"ru_RU.UTF-8", "Russian_Russia.1251"})
            if (!russian && std::setlocale(LC_NUMERIC, name))
                russian = name;
        if (!russian)
            QSKIP("the ru_RU.UTF-8 locale is not installed");
        enter(QStringLiteral("15"), QStringLiteral("200"), 0);
        clickCalculate();
        std::setlocale(LC_NUMERIC, restore.constData());
        QCOMPARE(text3->text(), QStringLiteral("0,978"));
    }

    // Every refused input: numbers outside their range, units not recognised, and texts that are
    // no number, which also get a hint with an example in the user's format.
    void refuses_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<QString>("ry");
        QTest::addColumn<int>("unitsIndex");
        QTest::addColumn<QString>("typedUnits");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("example"); // in the hint; none: the message alone
        QTest::addColumn<QString>("focus");

        const QString picked; // the units as picked from the list
        const QString noHint;
        const auto ru = [](const char *what) -> QTestData & {
            return QTest::newRow(what) << QStringLiteral("ru_RU");
        };
        ru("lambda 9") << "9"
                       << "200" << 0 << picked << lambdaMessage << noHint << "Text1";
        ru("lambda 221") << "221"
                         << "200" << 0 << picked << lambdaMessage << noHint << "Text1";
        ru("lambda 220,4") << "220,4"
                           << "200" << 0 << picked << lambdaMessage << noHint << "Text1";
        ru("Ry 199 MPa") << "10"
                         << "199" << 0 << picked << ryMpaMessage << noHint << "Text2";
        ru("Ry 641 MPa") << "10"
                         << "641" << 0 << picked << ryMpaMessage << noHint << "Text2";
        ru("Ry 640 kgf/cm2") << "10"
                             << "640" << 1 << picked << ryKgfMessage << noHint << "Text2";
        ru("Ry 2049 kgf/cm2") << "10"
                              << "2049" << 1 << picked << ryKgfMessage << noHint << "Text2";
        ru("Ry 6551 kgf/cm2") << "10"
                              << "6551" << 1 << picked << ryKgfMessage << noHint << "Text2";
        ru("typed kgf/cm2 decides the range")
            << "10"
            << "640" << 0 << kgf << ryKgfMessage << noHint << "Text2";
        ru("typed MPa decides the range")
            << "10"
            << "2050" << 1 << mpa << ryMpaMessage << noHint << "Text2";
        ru("lambda before Ry") << "9"
                               << "641" << 0 << picked << lambdaMessage << noHint << "Text1";
        ru("units lower case") << "10"
                               << "200" << 0 << "мпа" << unitsMessage << noHint << "Combo1";
        ru("units with a trailing blank")
            << "10"
            << "200" << 0 << "МПа " << unitsMessage << noHint << "Combo1";
        ru("units before lambda and Ry") << "9"
                                         << "1" << 0 << "Па" << unitsMessage << noHint << "Combo1";

        // The example is the field's lower bound, written as the user would type it.
        for (const char *locale : {"ru_RU", "en_US"}) {
            const bool comma = QByteArray(locale) == "ru_RU";
            const auto row = [locale](const char *what) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(locale, what)))
                    << QString::fromLatin1(locale);
            };
            row("empty lambda") << ""
                                << "200" << 0 << picked << lambdaMessage << "10"
                                << "Text1";
            row("empty Ry") << "10"
                            << "" << 0 << picked << ryMpaMessage << "200"
                            << "Text2";
            row("both empty") << ""
                              << "" << 0 << picked << lambdaMessage << "10"
                              << "Text1";
            row("letters") << "abc"
                           << "200" << 0 << picked << lambdaMessage << "10"
                           << "Text1";
            row("the other separator")
                << (comma ? "100.5" : "100,5") << "200" << 0 << picked << lambdaMessage << "10"
                << "Text1";
            row("a group separator")
                << "10" << (comma ? "2\u00a0050" : "2,050") << 1 << picked << ryKgfMessage << "2050"
                << "Text2";
            row("nan") << "nan"
                       << "200" << 0 << picked << lambdaMessage << "10"
                       << "Text1";
            row("inf") << "10"
                       << "inf" << 0 << picked << ryMpaMessage << "200"
                       << "Text2";
            row("units still come first")
                << ""
                << "200" << 0 << "МПа." << unitsMessage << noHint << "Combo1";
        }
    }

    void refuses()
    {
        QFETCH(QString, locale);
        QFETCH(QString, lambda);
        QFETCH(QString, ry);
        QFETCH(int, unitsIndex);
        QFETCH(QString, typedUnits);
        QFETCH(QString, message);
        QFETCH(QString, example);
        QFETCH(QString, focus);

        QLocale::setDefault(QLocale(locale));
        const QString separator =
            locale == QLatin1String("ru_RU") ? QStringLiteral(",") : QStringLiteral(".");
        BoxRecorder recorder;
        text3->setText(QStringLiteral("0,5"));
        platform::setClipboardText(QStringLiteral("0,5"));
        enter(lambda, ry, unitsIndex, typedUnits);
        QWidget *field = window->findChild<QWidget *>(focus);
        const QString fieldBefore = fieldText(field);
        clickCalculate();

        verifyRefused(recorder, window,
                      example.isNull() ? message : withNumberHint(message, example, separator),
                      field, fieldBefore);
    }

    void enterCalculatesFromEveryField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        for (const char *field : {"Text1", "Text2", "Text3", "Combo1", "Command1"}) {
            QTest::newRow(qPrintable(QStringLiteral("Return in %1").arg(field)))
                << field << int(Qt::Key_Return);
            QTest::newRow(qPrintable(QStringLiteral("keypad Enter in %1").arg(field)))
                << field << int(Qt::Key_Enter);
        }
    }

    void enterCalculatesFromEveryField()
    {
        QFETCH(QString, field);
        QFETCH(int, key);

        BoxRecorder recorder;
        enter(QStringLiteral("15"), QStringLiteral("200"), 0);
        QWidget *target = window->findChild<QWidget *>(field);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        settle();

        QVERIFY(recorder.boxes.isEmpty());
        QCOMPARE(text3->text(), QStringLiteral("0,978"));
        QCOMPARE(clipboardText(), QStringLiteral("0,978"));
        QCOMPARE(QApplication::focusWidget(), target);
        QCOMPARE(combo1->count(), 2);
    }

    // Typed units reach the check as typed: no completion to "МПа", no new list item on Enter.
    void typedUnitsAreTakenAsTyped()
    {
        BoxRecorder recorder;
        text1->setText(QStringLiteral("10"));
        text2->setText(QStringLiteral("200"));
        combo1->setFocus();
        combo1->lineEdit()->selectAll();
        typeText(combo1, QStringLiteral("мп"));
        QCOMPARE(combo1->currentText(), QStringLiteral("мп"));
        typeText(combo1, QStringLiteral("а"));
        QTest::keyClick(combo1, Qt::Key_Return);
        settle();

        QCOMPARE(combo1->currentText(), QStringLiteral("мпа"));
        QCOMPARE(combo1->count(), 2);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().text, unitsMessage);
        QCOMPARE(QApplication::focusWidget(), combo1);
        QCOMPARE(selectedText(combo1), QStringLiteral("мпа"));
    }

    void failureEmptiesAnEarlierResult()
    {
        BoxRecorder recorder;
        enter(QStringLiteral("15"), QStringLiteral("200"), 0);
        clickCalculate();
        QCOMPARE(clipboardText(), QStringLiteral("0,978"));
        text2->setText(QStringLiteral("700"));
        clickCalculate();
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(text3->text(), QString());
        QCOMPARE(clipboardText(), QString());
    }

    void newEmptiesTheFieldsAndKeepsTheClipboard()
    {
        text1->setText(QStringLiteral("15"));
        text2->setText(QStringLiteral("200"));
        text3->setText(QStringLiteral("0,978"));
        combo1->setEditText(QStringLiteral("мпа")); // typed over the first item
        platform::setClipboardText(QStringLiteral("0,978"));
        text2->setFocus();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        settle();

        QVERIFY(text1->text().isEmpty());
        QVERIFY(text2->text().isEmpty());
        QVERIFY(text3->text().isEmpty());
        QCOMPARE(combo1->currentIndex(), 0);
        QCOMPARE(combo1->currentText(), mpa);
        QCOMPARE(QApplication::focusWidget(), text1);
        QCOMPARE(clipboardText(), QStringLiteral("0,978"));
    }

    void clickSelectsTheWholeField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("Text1") << "Text1";
        QTest::newRow("Text2") << "Text2";
        QTest::newRow("Text3") << "Text3";
    }

    void clickSelectsTheWholeField()
    {
        QFETCH(QString, field);
        auto *edit = window->findChild<QLineEdit *>(field);
        edit->setText(QStringLiteral("1234"));
        text1->setFocus();
        edit->deselect();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
        settle();
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), QStringLiteral("1234"));
        QCOMPARE(edit->cursorPosition(), 0);
    }

    // The real box: warning icon, the one OK button, owned by the window and modal to it alone,
    // and the focus and selection still land on the field afterwards.
    void realMessageBox()
    {
        BoxCloser closer;
        text1->setText(QStringLiteral("300"));
        text2->setText(QStringLiteral("200"));
        clickCalculate();
        // A desktop's window manager gives the window its activation back when the box is gone;
        // the offscreen platform leaves that to us.
        QCOMPARE(window->focusWidget(), text1);
        QVERIFY(showActive(window));
        QCOMPARE(QApplication::focusWidget(), text1);

        verifyOneProgramBox(closer, window, lambdaMessage, caption);
        QTRY_COMPARE(text1->selectedText(), QStringLiteral("300"));
        QCOMPARE(text1->cursorPosition(), 0);
    }

    void menusAskForHelpAndAbout()
    {
        QSignalSpy help(window.data(), &Form2::helpRequested);
        QSignalSpy about(window.data(), &Form2::aboutRequested);
        window->findChild<QAction *>(QStringLiteral("mnuHelpAbout"))->trigger();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(help.size(), 1);
        QCOMPARE(about.size(), 1);
    }

    void exitClosesAndUnloads()
    {
        QSignalSpy unloaded(window.data(), &Form2::unloaded);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(unloaded.size(), 1);
        QVERIFY(window.isNull());
    }
};

QTEST_MAIN(Form2Test)
#include "tst_form2.moc"
