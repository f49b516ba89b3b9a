// SPDX-License-Identifier: MIT
// The member check's window: every worked check of examples.tsv typed in and run from the
// keyboard in its locale, with the outputs, the clipboard, the copied line and the announced check,
// or the one warning box with the focus on the control to correct; how it opens and what New
// keeps; the lists, which answer Home, End, Up and Down without their popup and Enter by checking;
// the types, disabled under SNiP; and a result withdrawn by every edit.
#include "core/membercheck.h"
#include "examples.h"
#include "expectedtexts.h"
#include "platform/clipboard.h"
#include "windows/form5.h"
#include "windowtestkit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace vornel;
using namespace vornel::test;

Q_DECLARE_METATYPE(vornel::MemberCheck)

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The numbers' fields in tab order, N to gamma_c.
QStringList numberFields()
{
    QStringList names;
    for (const MemberField field : memberNumberFields)
        names << utf8(memberFieldControl(field));
    return names;
}

const QStringList outputFields {"slendernessXEdit", "slendernessYEdit",
                                "conditionalSlendernessXEdit", "conditionalSlendernessYEdit",
                                "phiEdit"};

} // namespace

class Form5Test : public QObject
{
    Q_OBJECT
private:
    QPointer<Form5> window;

    template<class Control = QLineEdit>
    Control *get(const QString &name) const
    {
        auto *found = window->findChild<Control *>(name);
        if (!found)
            qFatal("Form5 has no %s", qPrintable(name));
        return found;
    }

private Q_SLOTS:
    void init()
    {
        beginGuiTest();
        window = new Form5;
        QVERIFY(showActive(window));
    }

    void cleanup()
    {
        delete window;
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    void examples_data() { addMemberExampleRows(); }
    void examples()
    {
        QFETCH(int, example);
        const MemberExample &e = memberExamples().at(example);
        QLocale::setDefault(QLocale(e.locale));
        // A previous result on the clipboard, which a refusal must take away.
        platform::setClipboardText(QStringLiteral("0,5"));
        QSignalSpy announced(window.data(), &Form5::checked);
        BoxRecorder recorder;
        typeMemberExampleAndEnter(window, e);
        QAction *copy = window->findChild<QAction *>(QStringLiteral("mnuReportCopy"));
        QVERIFY(copy);
        if (e.refused()) {
            QCOMPARE(recorder.boxes.size(), 1);
            QCOMPARE(recorder.boxes.first().owner, window.data());
            QCOMPARE(recorder.boxes.first().text, e.text);
            QCOMPARE(recorder.boxes.first().caption, texts::inputErrorCaption);
            QCOMPARE(recorder.boxes.first().clipboard, QString());
            // The refusal gives the focus at once and selects the text once its handler has
            // returned, which typing the example waited for: a wrong control fails at once, not
            // after a wait for a state that never comes.
            QWidget *field = get<QWidget>(e.focus);
            QCOMPARE(QApplication::focusWidget(), field);
            if (auto *text = qobject_cast<QLineEdit *>(field))
                QCOMPARE(text->selectedText(), text->text());
            QCOMPARE(get(QStringLiteral("kEdit"))->text(), QString());
            QCOMPARE(clipboardText(), QString());
            QVERIFY(!copy->isEnabled());
            QCOMPARE(announced.size(), 0);
            return;
        }
        QCOMPARE(recorder.boxes.size(), 0);
        for (qsizetype k = 0; k < outputFields.size(); ++k)
            QCOMPARE(get(outputFields[k])->text(), e.outputs[k]);
        QCOMPARE(get(QStringLiteral("kEdit"))->text(), e.result);
        QVERIFY(e.text.contains(get(QStringLiteral("verdictEdit"))->text()));
        QCOMPARE(clipboardText(), e.result);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(utf8(memberCheckLine(announced.first().first().value<MemberCheck>(),
                                      e.separator().toStdString())),
                 e.text);
        QVERIFY(copy->isEnabled());
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // the clipboard leaves k for the line, whatever line that is
        QTRY_VERIFY(clipboardText() != e.result);
        QCOMPARE(clipboardText(), e.text);
    }

    void opensReady()
    {
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Проверка устойчивости при центральном сжатии"));
        QTRY_COMPARE(QApplication::focusWidget(), get<QWidget>(QStringLiteral("forceEdit")));
        QCOMPARE(get<QComboBox>(QStringLiteral("codeCombo"))->currentText(),
                 QStringLiteral("СП 16.13330.2011"));
        QCOMPARE(get<QComboBox>(QStringLiteral("codeCombo"))->count(), 2);
        QCOMPARE(get(QStringLiteral("gammaEdit"))->text(), QStringLiteral("1"));
        for (const char *name : {"codeCombo", "typeXCombo", "typeYCombo"})
            QVERIFY(!get<QComboBox>(QString::fromLatin1(name))->isEditable());
        for (const char *name : {"typeXCombo", "typeYCombo"}) {
            auto *types = get<QComboBox>(QString::fromLatin1(name));
            QCOMPARE(types->currentIndex(), -1);
            QCOMPARE(types->count(), 3);
            QVERIFY(types->isEnabled());
        }
        for (const QString &name : outputFields + QStringList {"kEdit", "verdictEdit"}) {
            QVERIFY(get(name)->isReadOnly());
            QCOMPARE(get(name)->text(), QString());
        }
    }

    // No control stands over another, and each lies inside its frame: the design's rows and
    // columns, whatever room the texts took.
    void noControlOverlapsAnother()
    {
        verifyControlsApart(window, 39); // 19 labels, 16 fields, 3 lists, Command1
    }

    // The tab order is the order of the inputs: norms, mark, the numbers, the two types, then
    // the button.
    void tabOrder()
    {
        QStringList expected {"codeCombo", "markEdit"};
        expected << numberFields() << "typeXCombo"
                 << "typeYCombo"
                 << "Command1";
        QWidget *at = get<QWidget>(QStringLiteral("codeCombo"));
        for (qsizetype k = 1; k < expected.size(); ++k) {
            at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || !at->isEnabled())
                at = at->nextInFocusChain();
            QCOMPARE(at->objectName(), expected[k]);
        }
    }

    // The lists choose with Home, End, Up and Down, their popup closed.
    void listKeysChoose_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("types: Down from none is a")
            << "typeXCombo" << QList<int> {Qt::Key_Down} << "a";
        QTest::newRow("types: End is c") << "typeYCombo" << QList<int> {Qt::Key_End} << "c";
        QTest::newRow("types: End, Up is b")
            << "typeXCombo" << QList<int> {Qt::Key_End, Qt::Key_Up} << "b";
        QTest::newRow("types: End, Home is a")
            << "typeYCombo" << QList<int> {Qt::Key_End, Qt::Key_Home} << "a";
        QTest::newRow("norms: Down is SNiP")
            << "codeCombo" << QList<int> {Qt::Key_Down} << "СНиП II-23-81*";
        QTest::newRow("norms: End, Home is SP 16")
            << "codeCombo" << QList<int> {Qt::Key_End, Qt::Key_Home} << "СП 16.13330.2011";
    }
    void listKeysChoose()
    {
        QFETCH(QString, list);
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        auto *combo = get<QComboBox>(list);
        combo->setFocus();
        for (const int key : keys)
            QTest::keyClick(combo, Qt::Key(key));
        QCOMPARE(combo->currentText(), chosen);
        QVERIFY(!combo->view()->isVisible());
    }

    // Enter in a list checks, as in the calculators' lists; under SNiP the types are disabled and
    // not asked for.
    void enterInAListChecks()
    {
        const MemberExample *snip = nullptr;
        for (const MemberExample &e : memberExamples()) {
            if (!e.sp16() && !e.refused() && e.locale == u"ru_RU")
                snip = &e;
        }
        QVERIFY(snip);
        QLocale::setDefault(QLocale(snip->locale));
        const QStringList fields = numberFields();
        for (qsizetype k = 0; k < fields.size(); ++k)
            get(fields[k])->setText(snip->numbers[k]);
        auto *norms = get<QComboBox>(QStringLiteral("codeCombo"));
        norms->setFocus();
        QTest::keyClick(norms, Qt::Key_End);
        for (const char *name : {"typeXCombo", "typeYCombo", "typeXLabel", "typeYLabel"})
            QVERIFY(!get<QWidget>(QString::fromLatin1(name))->isEnabled());
        QTest::keyClick(norms, Qt::Key_Return);
        settle();
        QCOMPARE(get(QStringLiteral("kEdit"))->text(), snip->result);
        QCOMPARE(get(QStringLiteral("conditionalSlendernessXEdit"))->text(), QString());
        QTest::keyClick(norms, Qt::Key_Home);
        QVERIFY(get<QComboBox>(QStringLiteral("typeXCombo"))->isEnabled());
    }

    // Every edit of an input takes the result away, and with it the copy command and the result
    // on the clipboard.
    void everyEditWithdraws_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("the mark") << "markEdit";
        for (const QString &name : numberFields())
            QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("the norms") << "codeCombo";
        QTest::newRow("type x") << "typeXCombo";
        QTest::newRow("type y") << "typeYCombo";
    }
    void everyEditWithdraws()
    {
        QFETCH(QString, control);
        const MemberExample &e = memberExamples().first();
        QLocale::setDefault(QLocale(e.locale));
        typeMemberExampleAndEnter(window, e);
        QCOMPARE(get(QStringLiteral("kEdit"))->text(), e.result);
        QWidget *input = get<QWidget>(control);
        if (auto *field = qobject_cast<QLineEdit *>(input))
            field->setText(field->text() + QStringLiteral("1"));
        else if (auto *list = qobject_cast<QComboBox *>(input))
            list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
        for (const QString &name : outputFields + QStringList {"kEdit", "verdictEdit"})
            QCOMPARE(get(name)->text(), QString());
        QVERIFY(!window->findChild<QAction *>(QStringLiteral("mnuReportCopy"))->isEnabled());
        QCOMPARE(clipboardText(), QString());
    }

    // The keypad's decimal key types the user's separator into a number, and a point into the
    // mark, which is text: «К.1» is no number to convert.
    void keypadSeparatorInNumbersOnly()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QLineEdit *n = get(QStringLiteral("forceEdit"));
        n->setFocus();
        QTest::keyClick(n, Qt::Key_1);
        QTest::keyClick(n, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(n, Qt::Key_5);
        QCOMPARE(n->text(), QStringLiteral("1,5"));
        QLineEdit *mark = get(QStringLiteral("markEdit"));
        mark->setFocus();
        QTest::keyClick(mark, Qt::Key_1);
        QTest::keyClick(mark, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(mark, Qt::Key_2);
        QCOMPARE(mark->text(), QStringLiteral("1.2"));
    }

    // New empties the numbers and the mark, puts gamma_c back to 1 and the focus on N, and keeps
    // the norms and both types, for a run of members of one kind.
    void newKeepsNormsAndTypes()
    {
        const MemberExample &e = memberExamples().first();
        QLocale::setDefault(QLocale(e.locale));
        typeMemberExampleAndEnter(window, e);
        get(QStringLiteral("gammaEdit"))->setText(QStringLiteral("0,9"));
        auto *norms = get<QComboBox>(QStringLiteral("codeCombo"));
        QAction *newCommand = window->findChild<QAction *>(QStringLiteral("mnuFileNew"));
        QVERIFY(newCommand);
        newCommand->trigger();
        QCOMPARE(get(QStringLiteral("markEdit"))->text(), QString());
        const QStringList fields = numberFields();
        for (qsizetype k = 0; k + 1 < fields.size(); ++k)
            QCOMPARE(get(fields[k])->text(), QString());
        QCOMPARE(get(QStringLiteral("gammaEdit"))->text(), QStringLiteral("1"));
        QCOMPARE(norms->currentIndex(), 0);
        QCOMPARE(get<QComboBox>(QStringLiteral("typeXCombo"))->currentText(), e.types[0]);
        QCOMPARE(get<QComboBox>(QStringLiteral("typeYCombo"))->currentText(), e.types[1]);
        QCOMPARE(get(QStringLiteral("kEdit"))->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), get<QWidget>(QStringLiteral("forceEdit")));
    }
};

QTEST_MAIN(Form5Test)
#include "tst_form5.moc"
