// SPDX-License-Identifier: MIT
// The windows as a keyboard user meets them, in the Fusion and the Windows style: F10 opens the
// menu bar, Alt and a title's access key open its menu, the focus shows on every control that
// takes it, and the keypad's decimal key types the user's separator into the number fields.
#include "shelltestkit.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form5.h"
#include "windows/journalmodel.h"
#include "windows/journalwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

using namespace vornel;
using namespace vornel::test;

namespace {

// The windows a keyboard user works in: the help takes no focus, and Form3's two looks share their
// controls.
bool takesKeys(const NamedWindow &window)
{
    const QByteArray name(window.name);
    return name != "FormText" && name != "Form3, table 75";
}

// The journal of an empty run, which a journal window shows.
JournalModel &emptyJournal()
{
    static JournalModel journal;
    return journal;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT
private:
    QString m_defaultStyle;

    static void addWindowsInStyles(bool mainWindowsOnly)
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<WindowFactory>("create");
        for (const char *style : {"Fusion", "Windows"})
            for (const NamedWindow &window : everyWindow())
                if (takesKeys(window) &&
                    (!mainWindowsOnly || QByteArray(window.name).startsWith("Form")))
                    QTest::addRow("%s, %s", window.name, style)
                        << QString::fromLatin1(style) << window.create;
    }

private Q_SLOTS:
    void initTestCase() { m_defaultStyle = QApplication::style()->name(); }
    void init() { beginGuiTest(); }

    void cleanup()
    {
        QApplication::setStyle(QStyleFactory::create(m_defaultStyle));
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    void f10OpensTheMenuBar_data() { addWindowsInStyles(true); }
    void f10OpensTheMenuBar()
    {
        QFETCH(QString, style);
        QFETCH(WindowFactory, create);
        QApplication::setStyle(QStyleFactory::create(style));
        const std::unique_ptr<QWidget> window(create());
        QVERIFY(showActive(window.get()));
        auto *bar = window->findChild<QMenuBar *>();
        QVERIFY(bar);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        auto *file = window->findChild<QMenu *>(QStringLiteral("mnuFile"));
        QVERIFY(file);
        QTRY_VERIFY_WITH_TIMEOUT(file->isVisible(), 2000);
        QCOMPARE(bar->activeAction(), file->menuAction());
        // From there the arrow keys reach the other menus in their order, «Отчёт» then «?» with
        // "О программе".
        QTest::keyClick(file, Qt::Key_Right);
        auto *report = window->findChild<QMenu *>(QStringLiteral("mnuReport"));
        QVERIFY(report);
        QTRY_VERIFY_WITH_TIMEOUT(report->isVisible(), 2000);
        QTest::keyClick(report, Qt::Key_Right);
        auto *help = window->findChild<QMenu *>(QStringLiteral("mnuHelp"));
        QTRY_VERIFY_WITH_TIMEOUT(help->isVisible(), 2000);
        QVERIFY(!report->isVisible());
        help->close();
    }

    // Every menu bar of the program, the journal's too: each title has an access key, no two of
    // one bar share one, and Alt with it opens that menu.
    void accessKeysOpenEveryMenu_data()
    {
        QTest::addColumn<WindowFactory>("create");
        for (const NamedWindow &window : everyWindow())
            if (QByteArray(window.name).startsWith("Form") && takesKeys(window))
                QTest::newRow(window.name) << window.create;
        QTest::newRow("Form5") << WindowFactory([] { return new Form5; });
        QTest::newRow("the journal")
            << WindowFactory([] { return new JournalWindow(&emptyJournal()); });
    }
    void accessKeysOpenEveryMenu()
    {
        QFETCH(WindowFactory, create);
        const std::unique_ptr<QWidget> window(create());
        QVERIFY(showActive(window.get()));
        auto *bar = window->findChild<QMenuBar *>();
        QVERIFY(bar);
        QList<QKeySequence> keys;
        for (QAction *title : bar->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(title->text());
            QVERIFY2(!key.isEmpty(), qPrintable(title->iconText() + QStringLiteral(": no key")));
            QVERIFY2(!keys.contains(key),
                     qPrintable(title->iconText() + QStringLiteral(": a key of another menu")));
            keys << key;

            // A Cyrillic letter's key, with the text it types, as a keyboard in that layout sends
            // it.
            const Qt::Key letter = key[0].key();
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), letter,
                                QString(QChar(letter)).toLower(), key[0].keyboardModifiers());
            QTRY_VERIFY2_WITH_TIMEOUT(
                title->menu()->isVisible(),
                qPrintable(key.toString() + QStringLiteral(" opens no ") + title->iconText()),
                2000);
            title->menu()->close();
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        }
        QVERIFY(!keys.isEmpty());
    }

    // Every control that takes the focus looks different with it: moved there by Tab as a
    // keyboard user does, then with the focus taken away.
    void focusShowsOnEveryControl_data() { addWindowsInStyles(false); }
    void focusShowsOnEveryControl()
    {
        QFETCH(QString, style);
        QFETCH(WindowFactory, create);
        QApplication::setStyle(QStyleFactory::create(style));
        const std::unique_ptr<QWidget> window(create());
        QVERIFY(showActive(window.get()));

        // The styles show the focus once the keyboard has moved it, as a keyboard user's first
        // Tab does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QList<QWidget *> visited;
        for (int step = 0; step < 12; ++step) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            // An editable combo box holds the focus in its own line edit.
            QWidget *control = focused;
            if (auto *edit = qobject_cast<QLineEdit *>(focused);
                edit && edit->parentWidget() && edit->parentWidget()->focusProxy() == edit)
                control = edit->parentWidget();
            if (visited.contains(control))
                break;
            visited.append(control);

            settle();
            const QImage withFocus = control->grab().toImage();
            focused->clearFocus();
            settle();
            const QImage withoutFocus = control->grab().toImage();
            QVERIFY2(withFocus != withoutFocus,
                     qPrintable(control->objectName() + QStringLiteral(" shows no focus")));

            focused->setFocus(Qt::TabFocusReason);
            QTest::keyClick(focused, Qt::Key_Tab);
            settle();
        }
        QVERIFY(!visited.isEmpty());
    }

    void keypadDecimalKeyTypesTheUserSeparator_data()
    {
        QTest::addColumn<bool>("table72");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("typed");
        for (const bool table72 : {true, false})
            for (const char *field : {"Text1", "Text2"}) {
                const char *form = table72 ? "Form2" : "Form3";
                QTest::addRow("%s %s, ru, keypad point", form, field)
                    << table72 << field << "ru_RU" << int(Qt::Key_Period) << true << "0,5";
                QTest::addRow("%s %s, ru, keypad comma", form, field)
                    << table72 << field << "ru_RU" << int(Qt::Key_Comma) << true << "0,5";
                QTest::addRow("%s %s, en, keypad comma", form, field)
                    << table72 << field << "en_US" << int(Qt::Key_Comma) << true << "0.5";
                // The main keyboard's keys type what they show.
                QTest::addRow("%s %s, ru, main point", form, field)
                    << table72 << field << "ru_RU" << int(Qt::Key_Period) << false << "0.5";
                QTest::addRow("%s %s, en, main comma", form, field)
                    << table72 << field << "en_US" << int(Qt::Key_Comma) << false << "0,5";
            }
    }
    void keypadDecimalKeyTypesTheUserSeparator()
    {
        QFETCH(bool, table72);
        QFETCH(QString, field);
        QFETCH(QString, locale);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(QString, typed);
        QLocale::setDefault(QLocale(locale));
        const std::unique_ptr<QWidget> window(table72 ? static_cast<QWidget *>(new Form2)
                                                      : new Form3(vornel::Table::Table74));
        QVERIFY(showActive(window.get()));
        auto *edit = window->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        edit->setFocus();

        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(edit, Qt::Key_0, modifiers);
        QTest::keyClick(edit, static_cast<Qt::Key>(key), modifiers);
        QTest::keyClick(edit, Qt::Key_5, modifiers);
        QCOMPARE(edit->text(), typed);
    }

    void pastedTextIsLeftAlone()
    {
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        Form2 window;
        QVERIFY(showActive(&window));
        auto *edit = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
        edit->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("12.5"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("12.5"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
