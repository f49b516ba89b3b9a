// SPDX-License-Identifier: MIT
// The eccentric check's window: every worked check of examples.tsv typed in and run from the
// keyboard in its locale, with the outputs, the clipboard, the copied line and the announced
// check, or the one warning box with the focus on the control to correct and the clipboard
// emptied; how it opens, its labels from the core's description, its tab order and what New
// keeps; a result withdrawn by every edit.
#include "core/eccentriccheck.h"
#include "examples.h"
#include "expectedtexts.h"
#include "platform/clipboard.h"
#include "windows/form6.h"
#include "windowtestkit.h"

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

Q_DECLARE_METATYPE(vornel::EccentricCheck)

namespace {

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The numbers' fields in tab order, N to eta.
QStringList numberFields()
{
    QStringList names;
    for (const EccentricInput &input : eccentricCheckInputs)
        names << utf8(input.control);
    return names;
}

// The outputs in their order, k and the verdict last.
const QStringList outputFields {"lambdaEdit",
                                "lambdaBarEdit",
                                "eccentricityEdit",
                                "relativeEccentricityEdit",
                                "reducedEccentricityEdit",
                                "phiEdit"};
const QString resultField = QStringLiteral("resultEdit");
const QString verdictField = QStringLiteral("verdictEdit");

} // namespace

class Form6Test : public QObject
{
    Q_OBJECT
private:
    QPointer<Form6> window;

    template<class Control = QLineEdit>
    Control *get(const QString &name) const
    {
        auto *found = window->findChild<Control *>(name);
        if (!found)
            qFatal("Form6 has no %s", qPrintable(name));
        return found;
    }

    // Chooses the example's norms with the keys, types its mark and numbers as a user would, and
    // presses Enter in N.
    void typeAndEnter(const EccentricExample &example)
    {
        auto *norms = get<QComboBox>(QStringLiteral("codeCombo"));
        norms->setFocus();
        QTest::keyClick(norms, example.sp16() ? Qt::Key_Home : Qt::Key_End);
        get(QStringLiteral("markEdit"))->setText(example.mark);
        const QStringList fields = numberFields();
        for (qsizetype k = 0; k < fields.size(); ++k) {
            QLineEdit *number = get(fields[k]);
            number->clear();
            typeText(number, example.numbers[k]);
        }
        QLineEdit *n = get(QStringLiteral("forceEdit"));
        n->setFocus();
        QTest::keyClick(n, Qt::Key_Return);
        settle();
    }

private Q_SLOTS:
    void init()
    {
        beginGuiTest();
        window = new Form6;
        QVERIFY(showActive(window));
    }

    void cleanup()
    {
        delete window;
        QLocale::setDefault(QLocale::c());
        endGuiTest();
    }

    void examples_data()
    {
        addEccentricExampleRows([](const EccentricExample &) { return true; });
    }
    void examples()
    {
        QFETCH(int, example);
        const EccentricExample &e = eccentricExamples().at(example);
        QLocale::setDefault(QLocale(e.locale));
        // A previous result on the clipboard, which a refusal must take away.
        platform::setClipboardText(QStringLiteral("0,5"));
        QSignalSpy announced(window.data(), &Form6::checked);
        BoxRecorder recorder;
        typeAndEnter(e);
        QAction *copy = window->findChild<QAction *>(QStringLiteral("mnuReportCopy"));
        QVERIFY(copy);
        if (e.refused()) {
            QCOMPARE(recorder.boxes.size(), 1);
            QCOMPARE(recorder.boxes.first().owner, window.data());
            QCOMPARE(recorder.boxes.first().text, e.text);
            QCOMPARE(recorder.boxes.first().caption, texts::inputErrorCaption);
            QCOMPARE(recorder.boxes.first().clipboard, QString());
            auto *field = get(e.focus);
            QTRY_COMPARE(QApplication::focusWidget(), field);
            QTRY_COMPARE(field->selectedText(), field->text());
            QCOMPARE(get(resultField)->text(), QString());
            QCOMPARE(clipboardText(), QString());
            QVERIFY(!copy->isEnabled());
            QCOMPARE(announced.size(), 0);
            return;
        }
        QCOMPARE(recorder.boxes.size(), 0);
        for (qsizetype k = 0; k < outputFields.size(); ++k)
            QCOMPARE(get(outputFields[k])->text(), e.outputs[k]);
        QCOMPARE(get(resultField)->text(), e.result);
        QVERIFY(e.text.contains(get(verdictField)->text()));
        QCOMPARE(clipboardText(), e.result);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(utf8(eccentricCheckLine(announced.first().first().value<EccentricCheck>(),
                                         e.separator().toStdString())),
                 e.text);
        QVERIFY(copy->isEnabled());
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(clipboardText(), e.text);
    }

    void opensReady()
    {
        QCOMPARE(
            window->windowTitle(),
            QStringLiteral("Проверка устойчивости при внецентренном сжатии (в плоскости действия "
                           "момента)"));
        QTRY_COMPARE(QApplication::focusWidget(), get<QWidget>(QStringLiteral("forceEdit")));
        auto *norms = get<QComboBox>(QStringLiteral("codeCombo"));
        QCOMPARE(norms->currentText(), QStringLiteral("СП 16.13330.2011"));
        QCOMPARE(norms->count(), 2);
        QVERIFY(!norms->isEditable());
        QCOMPARE(get(QStringLiteral("gammaEdit"))->text(), QStringLiteral("1"));
        QCOMPARE(get(QStringLiteral("etaEdit"))->text(), QString());
        // η's label names the tables it is taken from: the program holds none.
        QCOMPARE(get<QLabel>(QStringLiteral("etaLabel"))->text(),
                 QStringLiteral("η (табл. Д.2 СП 16 / табл. 73 СНиП)"));
        QCOMPARE(get(QStringLiteral("etaEdit"))->accessibleName(),
                 get<QLabel>(QStringLiteral("etaLabel"))->text());
        for (const QString &name : outputFields + QStringList {resultField, verdictField}) {
            QVERIFY(get(name)->isReadOnly());
            QCOMPARE(get(name)->text(), QString());
        }
    }

    // No control stands over another, and each lies inside its frame.
    void noControlOverlapsAnother()
    {
        verifyControlsApart(window, 39); // 19 labels, 18 fields, the norms, Command1
    }

    // The tab order is the order of the inputs: norms, mark, the numbers, then the button.
    void tabOrder()
    {
        QStringList expected {"codeCombo", "markEdit"};
        expected << numberFields() << "Command1";
        QWidget *at = get<QWidget>(QStringLiteral("codeCombo"));
        for (qsizetype k = 1; k < expected.size(); ++k) {
            at = at->nextInFocusChain();
            while (at->focusPolicy() == Qt::NoFocus || !at->isEnabled())
                at = at->nextInFocusChain();
            QCOMPARE(at->objectName(), expected[k]);
        }
    }

    // Every edit of an input takes the result away, with the copy command and the result on the
    // clipboard.
    void everyEditWithdraws_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("the mark") << "markEdit";
        for (const QString &name : numberFields())
            QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("the norms") << "codeCombo";
    }
    void everyEditWithdraws()
    {
        QFETCH(QString, control);
        const EccentricExample &e = eccentricExamples().first();
        QLocale::setDefault(QLocale(e.locale));
        typeAndEnter(e);
        QCOMPARE(get(resultField)->text(), e.result);
        QWidget *input = get<QWidget>(control);
        if (auto *field = qobject_cast<QLineEdit *>(input))
            field->setText(field->text() + QStringLiteral("1"));
        else if (auto *list = qobject_cast<QComboBox *>(input))
            list->setCurrentIndex(list->currentIndex() == 0 ? 1 : 0);
        for (const QString &name : outputFields + QStringList {resultField, verdictField})
            QCOMPARE(get(name)->text(), QString());
        QVERIFY(!window->findChild<QAction *>(QStringLiteral("mnuReportCopy"))->isEnabled());
        // The clipboard held the result withdrawn, and so holds it no more.
        QCOMPARE(clipboardText(), QString());
    }

    // New empties the numbers and the mark, puts gamma_c back to 1 and the focus on N, and keeps
    // the norms, for a run of members by one code.
    void newKeepsTheNorms()
    {
        const EccentricExample *snip = nullptr;
        for (const EccentricExample &e : eccentricExamples()) {
            if (!e.sp16() && !e.refused())
                snip = &e;
        }
        QVERIFY(snip);
        QLocale::setDefault(QLocale(snip->locale));
        typeAndEnter(*snip);
        QCOMPARE(get(resultField)->text(), snip->result);
        get(QStringLiteral("gammaEdit"))->setText(QStringLiteral("0,9"));
        QAction *newCommand = window->findChild<QAction *>(QStringLiteral("mnuFileNew"));
        QVERIFY(newCommand);
        newCommand->trigger();
        QCOMPARE(get(QStringLiteral("markEdit"))->text(), QString());
        for (const QString &name : numberFields())
            QCOMPARE(get(name)->text(), name == u"gammaEdit" ? QStringLiteral("1") : QString());
        QCOMPARE(get<QComboBox>(QStringLiteral("codeCombo"))->currentIndex(), 1);
        QCOMPARE(get(resultField)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), get<QWidget>(QStringLiteral("forceEdit")));
    }
};

QTEST_MAIN(Form6Test)
#include "tst_form6.moc"
