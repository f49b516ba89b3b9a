// SPDX-License-Identifier: MIT
#include "windowtestkit.h"

#include "core/membercheck.h"
#include "expectedtexts.h"
#include "platform/messagebox.h"
#include "windows/calculators.h"
#include "windows/form2.h"
#include "windows/form4.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace vornel::test {

namespace {
// Gives null for a list that takes no typing, for a widget that is neither kind and for a null
// `field`, so each caller has to test the result.
QLineEdit *lineEditOf(QWidget *field)
{
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(field);
}

// What `owner` showed while its box was up.
RecordedBox recordBox(QWidget *owner, const QString &text, const QString &caption)
{
    // Text3 is found by its object name. Without an owner, or without such a field in it, the
    // result is noted as empty, just as a cleared one would be.
    const auto *result = owner ? owner->findChild<QLineEdit *>(QStringLiteral("Text3")) : nullptr;
    return {owner, text, caption, result ? result->text() : QString(), clipboardText()};
}

QMessageBox *shownMessageBox()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(window);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

void closeWithOk(QMessageBox *box)
{
    // A box made without an OK button is rejected instead, so that its exec() still returns.
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

void failUnexpectedBox(const QString &text, const QString &caption)
{
    // This is the function and not the QFAIL macro: it records the failure and does not make the
    // caller return. The place reported is this helper, hence the caption and text in the message.
    QTest::qFail(
        qUtf8Printable(
            QStringLiteral("a message box no test expects came up: «%1»: %2").arg(caption, text)),
        __FILE__, __LINE__);
}

// Between beginGuiTest() and endGuiTest(): whether a test runs, and the poll that closes a real
// box no closer expects. A box's exec() runs an event loop of its own; the poll runs in it.
struct Guard
{
    bool running = false;
    int closers = 0; // BoxClosers alive: the real box is theirs
    // Made by the first beginGuiTest() and kept from then on; each test only starts and stops it.
    std::unique_ptr<QTimer> poll;
};

Guard &guard()
{
    static Guard current;
    return current;
}

// What stands in for the message box when no recorder does: the unexpected-box failure while a
// test runs, the real box otherwise.
platform::WarningBoxHandler defaultHandler()
{
    // An empty handler lets the real box come up. The state is read when the handler is installed,
    // so `running` and `closers` must be up to date before this is called.
    if (!guard().running || guard().closers > 0)
        return {};
    return [](QWidget *, const QString &text, const QString &caption) {
        failUnexpectedBox(text, caption);
    };
}

// Windows that outlive the widget they served by design: Qt's tool tip label, and the save
// dialog of the run, which is never destroyed (platform/filesave.h).
bool outlivesByDesign(const QWidget *window)
{
    // Compared by class name, because QTipLabel is private to Qt and has no public header to cast
    // with.
    return window->inherits("QTipLabel") || window->inherits("QFileDialog");
}
} // namespace

// Sets two nets: the handler fails the test in place of the program's warning box, and the poll
// catches a QMessageBox that comes up without going through the handler.
void beginGuiTest()
{
    Guard &current = guard();
    // Set before defaultHandler() is called below, which would otherwise return the empty handler.
    current.running = true;
    // Connected only when the timer is made; connecting at each call would run the slot several
    // times per tick.
    if (!current.poll) {
        current.poll = std::make_unique<QTimer>();
        // A zero interval fires at each pass of the event loop, so a box is met as soon as its own
        // loop turns.
        current.poll->setInterval(0);
        QObject::connect(current.poll.get(), &QTimer::timeout, current.poll.get(), [] {
            // A living BoxCloser has a poll of its own, which has to note the box before closing
            // it.
            if (guard().closers > 0)
                return;
            if (QMessageBox *box = shownMessageBox()) {
                // Both texts are copied first, so that nothing is read from the box after it has
                // been closed.
                const QString text = box->text();
                const QString caption = box->windowTitle();
                closeWithOk(box);
                failUnexpectedBox(text, caption);
            }
        });
    }
    current.poll->start();
    platform::setWarningBoxHandler(defaultHandler());
}

// The guard is taken down before the windows are examined, and the failure is reported only after
// they are deleted, since QFAIL returns from the function.
void endGuiTest()
{
    Guard &current = guard();
    if (current.poll)
        current.poll->stop();
    current.running = false;
    platform::setWarningBoxHandler({});

    // Windows closed with a deferred deletion still exist at this point; carrying it out now keeps
    // them from being counted as left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList leftBehind;
    // Deleting one window may destroy another in this list. Its QPointer then turns null, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A window with a parent goes when its parent is deleted, so only the parentless ones are
        // reported.
        if (window->parentWidget() || outlivesByDesign(window))
            continue;
        leftBehind << QStringLiteral("%1 «%2»%3")
                          .arg(QString::fromLatin1(window->metaObject()->className()),
                               window->windowTitle(),
                               window->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        windows << window;
    }
    for (const QPointer<QWidget> &window : std::as_const(windows))
        delete window.data();
    // The destructors just run may have asked for further deferred deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!leftBehind.isEmpty())
        QFAIL(qUtf8Printable(QStringLiteral("the test left these windows behind: ") +
                             leftBehind.join(QStringLiteral(", "))));
}

BoxRecorder::BoxRecorder()
{
    // The handler holds `this`, so it must be replaced before the recorder is gone, as the
    // destructor does. It returns at once, and the code that asked for the box goes on as if the
    // user had closed it.
    platform::setWarningBoxHandler(
        [this](QWidget *owner, const QString &text, const QString &caption) {
            boxes.append(recordBox(owner, text, caption));
        });
}

BoxRecorder::~BoxRecorder()
{
    // Worked out afresh from the guard: the failing handler in a running test, the real box
    // outside one or while a BoxCloser lives.
    platform::setWarningBoxHandler(defaultHandler());
}

BoxCloser::BoxCloser(WhileUp whileUp)
    : m_whileUp(std::move(whileUp))
    , m_poll(std::make_unique<QTimer>())
{
    // Counted before any box can come up, so that the guard's poll leaves it to this closer.
    ++guard().closers;
    platform::setWarningBoxHandler({});
    // A box's exec() runs an event loop of its own; the poll runs in it.
    m_poll->setInterval(0);
    // The timer is also the connection's context and belongs to this object, so the slot cannot
    // run after the closer is destroyed.
    QObject::connect(m_poll.get(), &QTimer::timeout, m_poll.get(), [this] { closeShownBox(); });
    m_poll->start();
}

BoxCloser::~BoxCloser()
{
    // Lowered before defaultHandler() reads it: with the last closer gone, a box in a running test
    // is a failure again.
    --guard().closers;
    platform::setWarningBoxHandler(defaultHandler());
}

void BoxCloser::closeShownBox()
{
    QMessageBox *box = shownMessageBox();
    if (!box)
        return;
    // `whileUp` may process events; the poll must not find this box again meanwhile.
    m_poll->stop();
    // Noted before `whileUp` runs, so what that does to the box or the window does not show in the
    // record.
    boxes.append({recordBox(box->parentWidget(), box->text(), box->windowTitle()), box->icon(),
                  int(box->buttons().size()), box->windowModality()});
    if (m_whileUp)
        m_whileUp(box);
    // The box is used again here, so `whileUp` must not delete it.
    closeWithOk(box);
    // Polling goes on, so a later box is noted and closed too and shows up in the count of
    // `boxes`.
    m_poll->start();
}

void verifyOneProgramBox(const BoxCloser &closer, QWidget *owner, const QString &text,
                         const QString &caption)
{
    // A failed QCOMPARE returns from this helper, which keeps first() from being reached on an
    // empty list. The calling test itself goes on to its next statement.
    QCOMPARE(closer.boxes.size(), 1);
    const ShownBox &box = closer.boxes.first();
    QCOMPARE(box.recorded.owner, owner);
    QCOMPARE(box.modality, Qt::WindowModal);
    QCOMPARE(box.recorded.text, text);
    QCOMPARE(box.recorded.caption, caption);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, 1);
}

void verifyRefused(const BoxRecorder &recorder, QWidget *window, const QString &text,
                   QWidget *field, const QString &fieldBefore)
{
    QCOMPARE(recorder.boxes.size(), 1);
    const RecordedBox &box = recorder.boxes.first();
    QCOMPARE(box.owner, window);
    QCOMPARE(box.text, text);
    QCOMPARE(box.caption, texts::inputErrorCaption);
    // Taken while the box was up, so this tells a result cleared before the warning from one
    // cleared after it.
    QCOMPARE(box.resultShown, QString());
    QCOMPARE(box.clipboard, QString());

    QVERIFY(field);
    QCOMPARE(QApplication::focusWidget(), field);
    if (const auto *list = qobject_cast<QComboBox *>(field); list && !list->isEditable()) {
        // A list that takes no typing has no text to select: it keeps its choice.
        QCOMPARE(list->currentText(), fieldBefore);
    } else {
        QCOMPARE(selectedText(field), fieldBefore);
        // A caret at 0 with everything selected means the selection was made from the end
        // backwards; selectAll() would leave the caret at the end.
        QCOMPARE(caretPosition(field), 0);
    }
    // fieldText() gives a marker text when there is no Text3, so a window lacking that field fails
    // here, although its recorded result above is empty.
    QCOMPARE(fieldText(window->findChild<QLineEdit *>(QStringLiteral("Text3"))), QString());
    QCOMPARE(clipboardText(), QString());
    QVERIFY(window->isVisible());
}

CalculatorWindow *newForm2()
{
    return new Form2;
}

CalculatorWindow *newForm4()
{
    return new Form4;
}

Form3 *newForm3For(Table table)
{
    // The table is a run-time argument here; newForm3<table>() wraps this into a function without
    // parameters, of the same type as newForm2 and newForm4.
    return new Form3(table);
}

std::unique_ptr<CalculatorWindow> openExampleCalculator(const Example &example)
{
    const std::optional<Table> table = tableOfNumber(example.table.toStdString());
    // qFatal ends the whole test program, not just the current test: with no table there is no
    // calculator to return.
    if (!table)
        qFatal("no table %s", qPrintable(example.table));
    return std::unique_ptr<CalculatorWindow>(newCalculator(*table));
}

void typeExampleAndEnter(QWidget *window, const Example &example)
{
    const auto field = [window](const char *name) {
        return window->findChild<QLineEdit *>(QString::fromLatin1(name));
    };
    field("Text1")->setText(example.first);
    // Text1 must exist, while a calculator without Text2 is accepted and the second input is then
    // left out.
    if (QLineEdit *text2 = field("Text2"))
        text2->setText(example.second);
    // The units typed into their list; the type of section picked in its list (none for an
    // empty one).
    if (auto *list = window->findChild<QComboBox *>(QStringLiteral("Combo1"))) {
        if (list->isEditable())
            list->setEditText(example.list);
        else
            list->setCurrentIndex(list->findText(example.list));
    }
    field("Text1")->setFocus();
    QTest::keyClick(field("Text1"), Qt::Key_Return);
    settle();
}

void typeMemberExampleAndEnter(QWidget *window, const MemberExample &example)
{
    const auto control = [window](const QString &name) {
        auto *found = window->findChild<QWidget *>(name);
        // Stops the program with the name of the control, rather than letting a null pointer be
        // used later on.
        if (!found)
            qFatal("%s has no %s", qPrintable(window->objectName()), qPrintable(name));
        return found;
    };
    const auto field = [&control](const QString &name) {
        return qobject_cast<QLineEdit *>(control(name));
    };
    const auto list = [&control](const QString &name) {
        return qobject_cast<QComboBox *>(control(name));
    };
    QComboBox *norms = list(QStringLiteral("codeCombo"));
    norms->setFocus();
    // Home takes the first entry and End the last, so this relies on the order of the norms in the
    // list.
    QTest::keyClick(norms, example.sp16() ? Qt::Key_Home : Qt::Key_End);
    field(QStringLiteral("markEdit"))->setText(example.mark);
    // `numbers` runs parallel to memberNumberFields: entry k is typed into the control of field k,
    // so both must keep the same order.
    for (std::size_t k = 0; k < memberNumberFields.size(); ++k) {
        const std::string_view name = memberFieldControl(memberNumberFields[k]);
        // A string_view need not end in a null character, so its length is passed along.
        QLineEdit *number = field(QString::fromUtf8(name.data(), qsizetype(name.size())));
        // Selected so that the first key typed replaces the old content. Typing an empty text
        // would replace nothing, hence the Delete key below.
        number->selectAll();
        // a field the example leaves empty (gamma_c opens as «1») is emptied as a user would
        if (example.numbers[qsizetype(k)].isEmpty())
            QTest::keyClick(number, Qt::Key_Delete);
        typeText(number, example.numbers[qsizetype(k)]);
    }
    if (example.sp16()) {
        for (qsizetype axis = 0; axis < 2; ++axis) {
            QComboBox *types =
                list(axis == 0 ? QStringLiteral("typeXCombo") : QStringLiteral("typeYCombo"));
            // With no type given for an axis, its list keeps the choice it already has.
            if (!example.types[axis].isEmpty()) {
                types->setFocus();
                QTest::keyClicks(types, example.types[axis]);
            }
        }
    }
    QLineEdit *n = field(QStringLiteral("forceEdit"));
    n->setFocus();
    QTest::keyClick(n, Qt::Key_Return);
    settle();
}

void verifyControlsApart(QMainWindow *window, qsizetype count)
{
    QList<QWidget *> placed;
    // The search goes through all levels, so controls inside nested containers count as well.
    for (QWidget *widget : window->centralWidget()->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QLabel *>(widget) || qobject_cast<QLineEdit *>(widget) ||
            qobject_cast<QComboBox *>(widget) || qobject_cast<QPushButton *>(widget);
        // a combo box's own parts are inside it
        if (control && !qobject_cast<QComboBox *>(widget->parentWidget()))
            placed.append(widget);
    }
    QCOMPARE(placed.size(), count);
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const QWidget *a = placed[i];
        // geometry() is in the parent's coordinates, as is the parent's own rect().
        QVERIFY2(a->parentWidget()->rect().contains(a->geometry()), qPrintable(a->objectName()));
        // Starting at i + 1 compares each pair once and no control with itself.
        for (qsizetype j = i + 1; j < placed.size(); ++j) {
            const QWidget *b = placed[j];
            // Positions under different parents have different origins and cannot be compared.
            // Touching is allowed: a control 10 px wide at x = 0 does not intersect one starting
            // at x = 10.
            if (a->parentWidget() == b->parentWidget())
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + QStringLiteral(" over ") + b->objectName()));
        }
    }
}

bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    // False if the window has not become active when the wait times out.
    return QTest::qWaitForWindowActive(window);
}

void settle()
{
    // Work queued while one round runs may queue more in turn; the further rounds give it a chance
    // to run.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

QStringList menuTitles(const QMainWindow *window)
{
    QStringList titles;
    // Unless an icon text was set, Qt derives it from the action's text without the mnemonic mark:
    // "&File" gives "File".
    for (const QAction *menu : window->menuBar()->actions())
        titles << menu->iconText();
    return titles;
}

void verifyCentredOnScreen(const QWidget *window)
{
    QVERIFY(window->screen());
    // Taken in floating point to keep the half pixels. A frame 301 px wide at x = 809 has its
    // centre at 959.5; on an area 1920 px wide from x = 0 the offset is -0.5, which passes.
    const QPointF offset = QRectF(window->frameGeometry()).center() -
        QRectF(window->screen()->availableGeometry()).center();
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
             qPrintable(QStringLiteral("%1 stands %2, %3 px off the centre of its screen")
                            .arg(window->objectName())
                            .arg(offset.x())
                            .arg(offset.y())));
}

QString selectedText(QWidget *field)
{
    const QLineEdit *edit = lineEditOf(field);
    // The marker differs from an empty string, so a missing field cannot pass for one with nothing
    // selected.
    return edit ? edit->selectedText() : QStringLiteral("<no text field>");
}

int caretPosition(QWidget *field)
{
    const QLineEdit *edit = lineEditOf(field);
    return edit ? edit->cursorPosition() : -1;
}

QString fieldText(QWidget *field)
{
    const QLineEdit *edit = lineEditOf(field);
    return edit ? edit->text() : QStringLiteral("<no text field>");
}

namespace {
// Where, from the left edge of `field`, a click starts to land after the first character.
int firstCharacterMiddle(QLineEdit *field)
{
    const int y = field->height() / 2;
    for (int x = 0; x < field->width(); ++x) {
        // cursorPositionAt() gives the nearest gap between characters, so it turns from 0 to 1
        // about halfway across the first one.
        if (field->cursorPositionAt(QPoint(x, y)) >= 1)
            return x;
    }
    // No pixel gave a position past the first character, as in an empty field.
    return -1;
}
} // namespace

bool showsWholeText(QLineEdit *field, const QString &text)
{
    // One character alone gives the unscrolled position to compare with. The field is left holding
    // the full `text` afterwards.
    field->setText(text.left(1));
    const int unscrolled = firstCharacterMiddle(field);
    field->setText(text);
    // setText() leaves the caret at the end, which scrolls a text that is too long and so moves
    // its first character. A caret elsewhere than at text.size() means the field did not take the
    // whole text.
    if (field->cursorPosition() != text.size() || firstCharacterMiddle(field) != unscrolled)
        return false; // scrolled to the tail
    const QFontMetricsF metrics(field->font());
    // Half the first character's width back from its middle. With the middle at 10 and a character
    // 8 px wide, the text starts at 6; 40 px of text end at 46, which fits a field 50 px wide with
    // a 2 px frame (46 <= 48), while 45 px end at 51 and do not.
    const qreal textStart = unscrolled - metrics.horizontalAdvance(text.left(1)) / 2;
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    return textStart + metrics.horizontalAdvance(text) <= field->width() - frame;
}

bool labelsFitTheirText(QWidget *window)
{
    // Hidden labels are measured as well.
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->width() < label->sizeHint().width())
            return false;
    }
    return true;
}

void clickIntoTheMiddle(QLineEdit *field, const QString &text, QWidget *focusedBefore)
{
    field->setText(text);
    // The focus has to be elsewhere first, so that the click is what brings it into `field`.
    focusedBefore->setFocus();
    field->deselect();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    settle();
}

void typeText(QWidget *field, const QString &text)
{
    // No key code is needed, since a text field inserts the text the event carries; this is what
    // lets Cyrillic letters through.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

QString withNumberHint(const QString &message, const QString &example, const QString &separator)
{
    return message + texts::numberHintBefore + example + texts::numberHintBetween + separator +
        texts::numberHintAfter;
}

} // namespace vornel::test
