// SPDX-License-Identifier: MIT
// Every window makes room for its texts in whatever font and style it is shown in: each label
// shows all of its text and each field its line whole inside the frame its style draws, no control
// runs into another, each lies whole inside its frame, each field stands on one line with its
// neighbours, and the window holds them all. CTest runs the suite in the system's serif and again
// with Times New Roman mapped to the wider and taller DejaVu Serif (VORNEL_TEST_SERIF names the
// family that run must get).
#include "platform/formbuilder.h"
#include "shelltestkit.h"
#include "tests/requiretools.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <cmath>
#include <memory>

using namespace vornel;
using namespace vornel::test;

namespace {

QSize neededBy(const QLabel *label)
{
    // A label that wraps needs the height its lines take at its width; its size hint is a guess
    // at a pleasant shape, not what it needs.
    if (label->wordWrap())
        return {label->width(), label->heightForWidth(label->width())};
    return label->sizeHint();
}

// The room inside a button's frame against what its caption needs there.
std::pair<QSize, QSize> captionRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return {contents.size(), button->fontMetrics().size(Qt::TextShowMnemonic, button->text())};
}

// The height a field's style gives a field for one line of its text, its frame and margins
// included, against the field's own. Some styles draw a field lower than that without its frame,
// or a list without its arrow.
std::pair<int, int> styledHeight(const QWidget *field)
{
    QStyle *style = field->style();
    const int line = field->fontMetrics().height();
    if (const auto *list = qobject_cast<const QComboBox *>(field)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        option.subControls = QStyle::SC_All;
        return {
            list->height(),
            style->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(list->width(), line), list)
                .height()};
    }
    const auto *edit = static_cast<const QLineEdit *>(field);
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    return {edit->height(),
            style->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(edit->width(), line), edit)
                .height()};
}

// The fields of `window` a user sees: its text fields and lists, not a list's own line.
QList<QWidget *> fieldsOf(QWidget *window)
{
    QList<QWidget *> fields;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        const bool field = qobject_cast<QComboBox *>(child) ||
            (qobject_cast<QLineEdit *>(child) && !qobject_cast<QComboBox *>(child->parentWidget()));
        if (field && child->isVisibleTo(window))
            fields.append(child);
    }
    return fields;
}

// A mark of a letter, its bar or subscript, which a screen reader reads as part of the letter
// and which stands where the letter puts it, off the letter's line.
bool isMark(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible && accessible->state().invisible;
}

// The area the window's controls are placed in: a main window's central widget, else the window.
QWidget *clientOf(QWidget *window)
{
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->centralWidget();
    return window;
}

// The client area and each frame in it: the widgets whose children the window's table places.
QList<QWidget *> containersOf(QWidget *window)
{
    QWidget *client = clientOf(window);
    QList<QWidget *> containers {client};
    for (QGroupBox *frame : client->findChildren<QGroupBox *>())
        containers.append(frame);
    return containers;
}

// The controls placed directly in `container` that the window shows.
QList<QWidget *> shownChildren(QWidget *container)
{
    QList<QWidget *> shown;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(container->window()))
            shown.append(child);
    return shown;
}

QString describe(const QRect &rect)
{
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

int textFlags(const QLabel *label)
{
    return int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
}

// Where a label lays its text out, in its parent's coordinates: as QLabel draws it, from the
// label's contents by its alignment, whether or not the label is big enough to show it all.
QRect textPlace(const QLabel *label)
{
    const QRect contents = label->contentsRect();
    const QRect laidOut =
        label->fontMetrics().boundingRect(contents, textFlags(label), label->text());
    return laidOut.translated(label->pos());
}

// The pixels a label's letters cover, in its parent's coordinates: those at least half-way from
// the background to the text colour, so that the faint edges of two letters may touch.
QRegion inkOf(QLabel *label)
{
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int background = qGray(label->palette().color(label->backgroundRole()).rgb());
    const int text = qGray(label->palette().color(label->foregroundRole()).rgb());
    QList<QRect> runs; // row by row, left to right, as a region is banded
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int distance = std::abs(qGray(image.pixel(x, y)) - background);
            if (2 * distance < std::abs(text - background))
                continue;
            if (!runs.isEmpty() && runs.last().top() == y && runs.last().right() == x - 1)
                runs.last().setRight(x);
            else
                runs.append(QRect(x, y, 1, 1));
        }
    QRegion deviceInk;
    deviceInk.setRects(runs.constData(), int(runs.size()));
    const qreal ratio = image.devicePixelRatio();
    return QTransform::fromScale(1 / ratio, 1 / ratio).map(deviceInk).translated(label->pos());
}

// How far the style sets a window's contents apart from its edges.
QMargins windowMargins(const QWidget *window)
{
    const QStyle *style = window->style();
    return {style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, window),
            style->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, window),
            style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, window),
            style->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, window)};
}

// What a control takes up in its parent: its letters for a label (a label's box may reach under
// its neighbours, as a letter's does under its subscript), its whole rectangle for the others.
QRegion footprintOf(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control); label && !label->text().isEmpty())
        return inkOf(label);
    return QRegion(control->geometry());
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QWidget> m_window;
    QString m_defaultStyle;

    // Every window in each style at hand: a style's frames and margins take their share of the
    // room as well.
    static void addWindows()
    {
        QTest::addColumn<WindowFactory>("create");
        QTest::addColumn<QString>("style");
        QStringList styles {QStringLiteral("Fusion"), QStringLiteral("Windows")};
        for (const QString &desktop : {QStringLiteral("Adwaita"), QStringLiteral("Adwaita-Dark")})
            if (QStyleFactory::keys().contains(desktop))
                styles << desktop;
        // and the system's own, Windows' "windowsvista" under Wine
        if (!styles.contains(QApplication::style()->name(), Qt::CaseInsensitive))
            styles << QApplication::style()->name();
        for (const QString &style : std::as_const(styles))
            for (const auto &[name, create] : everyWindow())
                QTest::addRow("%s, %s", name, qPrintable(style)) << create << style;
    }

    // The window of the row, shown in the row's style, as a user sees it.
    QWidget *openWindow()
    {
        QFETCH(WindowFactory, create);
        QFETCH(QString, style);
        QApplication::setStyle(QStyleFactory::create(style));
        m_window.reset(create());
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        // What a control queued for later, a list sizing itself to its items, changes the window
        // too: the window is looked at once that has run and moved nothing more.
        if (!settled(m_window.get()))
            return nullptr;
        return m_window.get();
    }

    // Runs what `window` and its controls queued, deferred calls and the short timers a control
    // starts for later (a list that sizes itself to its items does so 20 ms on), until none is
    // left and a round of it moves and resizes nothing; false if they never come to rest.
    static bool settled(QWidget *window)
    {
        const auto geometries = [window] {
            QList<QRect> places {window->geometry()};
            for (const QWidget *child : window->findChildren<QWidget *>())
                places << child->geometry();
            return places;
        };
        // a caret's blinking is no work for later: it runs while the field has the focus
        const auto timerPending = [window] {
            const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
            QList<QObject *> objects = window->findChildren<QObject *>();
            objects << window;
            for (QObject *object : std::as_const(objects))
                for (const auto &timer : dispatcher->registeredTimers(object))
                    if (timer.interval < 100)
                        return true;
            return false;
        };
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            const QList<QRect> before = geometries();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (timerPending())
                QTest::qWait(5);
            else if (geometries() == before)
                return true;
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_defaultStyle = QApplication::style()->name();
        const QString wanted = qEnvironmentVariable("VORNEL_TEST_SERIF");
        const QString shown = QFontInfo(platform::designFont()).family();
        qInfo("the windows' font is shown in %s", qPrintable(shown));
        if (wanted.isEmpty() || shown == wanted)
            return;
        const QString reason =
            QStringLiteral("the windows' font comes out as %1, not %2: is %2 installed? "
                           "(scripts/test installs it)")
                .arg(shown, wanted);
        VORNEL_SKIP_OR_FAIL(qPrintable(reason));
    }

    void init() { beginGuiTest(); }

    void cleanup()
    {
        m_window.reset();
        QApplication::setStyle(QStyleFactory::create(m_defaultStyle));
        endGuiTest();
    }

    void clientAreaIsTheDesignsInItsFont_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << QStringLiteral("Fusion");
        QTest::newRow("Windows") << QStringLiteral("Windows");
    }
    // In the font the twips were drawn for, in a style whose fields are as tall as the table's,
    // nothing grows: Form2's client area is its design's 5310 x 2940 twips, 15 twips to a pixel at
    // 96 dpi, and as many twips at the screen's own dpi. In any other font the area grows where
    // a text needs the room, and never shrinks below the design.
    void clientAreaIsTheDesignsInItsFont()
    {
        QFETCH(QString, style);
        const QString shown = QFontInfo(platform::designFont()).family();
        QApplication::setStyle(QStyleFactory::create(style));
        m_window.reset(newForm2());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(settled(m_window.get()));
        const QSize design = platform::twipsToSize(5310, 2940, m_window.get());
        const QSize client = clientOf(m_window.get())->size();
        qInfo("at %d dpi, %g device pixels a pixel, in %s: the design is %dx%d, the client %dx%d",
              m_window->logicalDpiY(), m_window->devicePixelRatioF(), qPrintable(shown),
              design.width(), design.height(), client.width(), client.height());
        if (m_window->logicalDpiY() == 96)
            QCOMPARE(design, QSize(354, 196));
        if (shown == u"Liberation Serif" || shown == u"Times New Roman")
            QCOMPARE(client, design);
        else
            QVERIFY(client.width() >= design.width() && client.height() >= design.height());
    }

    void everyTextShowsWhole_data() { addWindows(); }
    // A label cut to its box loses the end of its text or its last line; a caption wider than
    // its button runs over the button's frame or is cut there.
    void everyTextShowsWhole()
    {
        QWidget *window = openWindow();
        QVERIFY(window);
        for (const QPushButton *button : window->findChildren<QPushButton *>()) {
            const auto [room, caption] = captionRoom(button);
            QVERIFY2(room.width() >= caption.width() && room.height() >= caption.height(),
                     qPrintable(QStringLiteral("%1 has %2x%3 inside its frame, its caption needs "
                                               "%4x%5")
                                    .arg(button->objectName())
                                    .arg(room.width())
                                    .arg(room.height())
                                    .arg(caption.width())
                                    .arg(caption.height())));
        }
        for (const QWidget *field : fieldsOf(window)) {
            const auto [height, styled] = styledHeight(field);
            QVERIFY2(height >= styled,
                     qPrintable(QStringLiteral("%1 %2 is lower than the %3 px its style gives a "
                                               "field for its line")
                                    .arg(field->objectName(), describe(field->geometry()))
                                    .arg(styled)));
        }
        // A list shows each of its items from its first letter to its last, never scrolled to
        // its tail: unscrolled, the caret moves by the text's width from its start to its end.
        for (QComboBox *list : window->findChildren<QComboBox *>()) {
            QLineEdit *edit = list->lineEdit();
            if (!edit) {
                // A list that takes no typing draws its item itself, in its style's text room: the
                // item is whole when the list draws its text room alike made a good deal wider.
                QStyleOptionComboBox option;
                option.initFrom(list);
                option.editable = false;
                const QRect room = list->style()->subControlRect(
                    QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
                const int shown = list->currentIndex();
                const QSize size = list->size();
                for (int item = 0; item < list->count(); ++item) {
                    list->setCurrentIndex(item);
                    list->resize(size);
                    const QImage asLaidOut = list->grab(room).toImage();
                    list->resize(size.width() + 200, size.height());
                    const QImage wider = list->grab(room).toImage();
                    list->resize(size);
                    QVERIFY2(asLaidOut == wider,
                             qPrintable(QStringLiteral("%1 %2 does not show «%3» whole")
                                            .arg(list->objectName(), describe(list->geometry()),
                                                 list->itemText(item))));
                }
                list->setCurrentIndex(shown);
                continue;
            }
            const int shown = list->currentIndex();
            for (int item = 0; item < list->count(); ++item) {
                list->setCurrentIndex(item);
                const auto caretX = [edit](int position) {
                    edit->setCursorPosition(position);
                    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
                };
                const int start = caretX(0);
                const int end = caretX(int(edit->text().size()));
                QVERIFY2(end - start == edit->fontMetrics().horizontalAdvance(edit->text()) &&
                             end < edit->width(),
                         qPrintable(QStringLiteral("%1 %2 does not show «%3» whole")
                                        .arg(list->objectName(), describe(list->geometry()),
                                             edit->text())));
            }
            list->setCurrentIndex(shown);
        }
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const QSize needed = neededBy(label);
            QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                     qPrintable(QStringLiteral("%1 is %2x%3, its text needs %4x%5")
                                    .arg(label->objectName())
                                    .arg(label->width())
                                    .arg(label->height())
                                    .arg(needed.width())
                                    .arg(needed.height())));
        }
    }

    void noControlRunsIntoAnother_data() { addWindows(); }
    // Neither two texts nor a text and a control, nor two controls, share a pixel.
    void noControlRunsIntoAnother()
    {
        QWidget *window = openWindow();
        QVERIFY(window);
        for (QWidget *container : containersOf(window)) {
            const QList<QWidget *> children = shownChildren(container);
            QList<QRegion> footprints;
            for (QWidget *child : children)
                footprints.append(footprintOf(child));
            for (qsizetype i = 0; i < children.size(); ++i)
                for (qsizetype j = i + 1; j < children.size(); ++j) {
                    const QRegion shared = footprints[i].intersected(footprints[j]);
                    QVERIFY2(shared.isEmpty(),
                             qPrintable(QStringLiteral("%1 %2 and %3 %4 meet at %5")
                                            .arg(children[i]->objectName(),
                                                 describe(children[i]->geometry()),
                                                 children[j]->objectName(),
                                                 describe(children[j]->geometry()),
                                                 describe(shared.boundingRect()))));
                }
        }
    }

    void everyControlInsideItsParent_data() { addWindows(); }
    // A control or text that reaches past its frame or past the window is cut off there; a
    // frame's title is not overwritten by what the frame holds.
    void everyControlInsideItsParent()
    {
        QWidget *window = openWindow();
        QVERIFY(window);
        if (QWidget *client = clientOf(window); client != window)
            QVERIFY2(window->rect().contains(client->geometry()),
                     qPrintable(QStringLiteral("the client area %1 is outside the window %2")
                                    .arg(describe(client->geometry()), describe(window->rect()))));
        for (QWidget *container : containersOf(window)) {
            QRect title;
            if (auto *frame = qobject_cast<QGroupBox *>(container)) {
                QStyleOptionGroupBox option;
                option.initFrom(frame);
                option.text = frame->title();
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                option.textAlignment = frame->alignment();
                title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
                QVERIFY2(frame->rect().contains(title),
                         qPrintable(QStringLiteral("the title of %1 %2 is wider than it")
                                        .arg(frame->objectName(), describe(frame->geometry()))));
            }
            for (QWidget *child : shownChildren(container)) {
                const auto *label = qobject_cast<QLabel *>(child);
                const QRect place =
                    label && !label->text().isEmpty() ? textPlace(label) : child->geometry();
                // inside a frame's own edges, not over them
                const QRect inside = qobject_cast<QGroupBox *>(container)
                    ? container->contentsRect()
                    : container->rect();
                QVERIFY2(
                    inside.contains(place),
                    qPrintable(QStringLiteral("%1 %2 reaches out of %3 %4")
                                   .arg(child->objectName(), describe(place),
                                        container->objectName(), describe(container->rect()))));
                QVERIFY2(!place.intersects(title),
                         qPrintable(QStringLiteral("%1 %2 runs into the title of %3")
                                        .arg(child->objectName(), describe(place),
                                             container->objectName())));
                if (!label || label->text().isEmpty())
                    continue;
                // A text's letters, descenders and all, inside a frame's edges, and in the client
                // area as far from the window's edges as its style sets a window's contents
                // apart from them: a line whose last letters touch the window's edge runs into
                // the border the system draws around it.
                const QRect letters = inkOf(const_cast<QLabel *>(label)).boundingRect();
                const QRect room = qobject_cast<QGroupBox *>(container)
                    ? inside
                    : inside.marginsRemoved(windowMargins(window));
                QVERIFY2(room.contains(letters),
                         qPrintable(QStringLiteral("the letters of %1 %2 reach out of %3 in %4")
                                        .arg(child->objectName(), describe(letters), describe(room),
                                             container->objectName())));
            }
        }
    }

    void paragraphsStandApart_data() { addWindows(); }
    // Texts that wrap to more than a line, stacked in a column (Form1's descriptions of its
    // tables), keep at least half a line between one's last line and the next one's first: closer,
    // two descriptions read as one.
    void paragraphsStandApart()
    {
        QWidget *window = openWindow();
        QVERIFY(window);
        for (QWidget *container : containersOf(window)) {
            QList<const QLabel *> paragraphs;
            for (QWidget *child : shownChildren(container))
                if (const auto *label = qobject_cast<QLabel *>(child); label && label->wordWrap() &&
                    2 * textPlace(label).height() > 3 * label->fontMetrics().height())
                    paragraphs.append(label);
            for (const QLabel *upper : std::as_const(paragraphs))
                for (const QLabel *lower : std::as_const(paragraphs)) {
                    const QRect above = textPlace(upper);
                    const QRect below = textPlace(lower);
                    const bool inColumn =
                        above.left() <= below.right() && below.left() <= above.right();
                    if (upper == lower || !inColumn || below.top() < above.top())
                        continue;
                    const int gap = below.top() - (above.bottom() + 1);
                    const int halfLine = upper->fontMetrics().height() / 2;
                    QVERIFY2(gap >= halfLine,
                             qPrintable(QStringLiteral("%1 %2 and %3 %4 stand %5 px apart, "
                                                       "less than half a line, %6 px")
                                            .arg(upper->objectName(), describe(above),
                                                 lower->objectName(), describe(below))
                                            .arg(gap)
                                            .arg(halfLine)));
                }
        }
    }

    void fieldsShowTheirWholeFrame_data() { addWindows(); }
    // A field's frame shows along its top and its bottom edge, at every scale: at 125 % and 150 %
    // the Windows style lost the bottom border of a field whose height covered a fraction of a
    // device pixel, and some styles draw a field too low for its text without a frame.
    void fieldsShowTheirWholeFrame()
    {
        QFETCH(QString, style);
        QWidget *window = openWindow();
        QVERIFY(window);
        const QImage image = window->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        for (QWidget *widget : fieldsOf(window)) {
            auto *field = qobject_cast<QLineEdit *>(widget);
            if (!field || !field->hasFrame())
                continue;
            const QRect box(field->mapTo(window, QPoint(0, 0)), field->size());
            const int x = int(std::lround(box.center().x() * ratio));
            // the first and the last device rows the field covers, in part or whole
            const int top = int(std::floor(box.top() * ratio));
            const int bottom = int(std::ceil((box.bottom() + 1) * ratio)) - 1;
            const int inside = qGray(image.pixel(x, int(std::lround(box.center().y() * ratio))));
            const auto grey = [&](int y) {
                return qGray(image.pixel(x, y));
            };
            // A frame is a line unlike the field inside it; or, in the classic Windows style,
            // whose sunken frame ends in a button-face line over a light one as light as a white
            // field, a line unlike both its neighbours. A lost border leaves the field's own
            // colour, or the window's, at its edge.
            const auto edgeShows = [&](int from, int step) {
                for (int y = from, n = 0; n < 3; y += step, ++n)
                    if (std::abs(grey(y) - inside) >= 12 ||
                        (std::abs(grey(y) - grey(y - step)) >= 8 &&
                         std::abs(grey(y) - grey(y + step)) >= 8))
                        return true;
                return false;
            };
            QVERIFY2(edgeShows(top, 1) && edgeShows(bottom, -1),
                     qPrintable(QStringLiteral("%1 %2 shows no frame along its %3 edge at %4 %")
                                    .arg(field->objectName(), describe(box),
                                         edgeShows(top, 1) ? QStringLiteral("bottom")
                                                           : QStringLiteral("top"))
                                    .arg(ratio * 100)));
        }
    }

    void fieldsStandOnOneLineWithTheirNeighbours_data() { addWindows(); }
    // A field and the labels and fields beside it in its row share one line: a label's text
    // stands on the field's text line, and the boxes of two fields lie at one height, give or
    // take a quarter of the field's height. A field that grew below its row, or a row that only
    // its field left, reads as a row out of step.
    void fieldsStandOnOneLineWithTheirNeighbours()
    {
        QWidget *window = openWindow();
        QVERIFY(window);
        for (QWidget *field : fieldsOf(window)) {
            QWidget *container = field->parentWidget();
            const QRect box = field->geometry();
            for (QWidget *other : shownChildren(container)) {
                const auto *label = qobject_cast<QLabel *>(other);
                const bool isField = fieldsOf(window).contains(other);
                if (other == field || isMark(other) ||
                    !(isField || (label && !label->text().isEmpty())))
                    continue;
                const QRect place = label ? textPlace(label) : other->geometry();
                // in the field's row: the middle of either within the other's height, and to
                // its left or right
                const auto within = [](const QRect &a, const QRect &b) {
                    const double middle = QRectF(a).center().y();
                    return middle >= b.top() && middle <= b.bottom() + 1;
                };
                const bool beside = (within(place, box) || within(box, place)) &&
                    (place.right() < box.left() || place.left() > box.right());
                if (!beside)
                    continue;
                // A label's text stands on the line its field shows its text on, its middle
                // within a pixel of the line's: "λ =" beside the field's "85". Its field is the
                // first one to its right.
                const auto firstToTheRight = [&](const QRect &text) {
                    QWidget *first = nullptr;
                    for (QWidget *candidate : fieldsOf(window))
                        if (candidate->parentWidget() == container &&
                            candidate->x() > text.right() &&
                            (!first || candidate->x() < first->x()) &&
                            candidate->geometry().top() <= text.bottom() &&
                            candidate->geometry().bottom() >= text.top())
                            first = candidate;
                    return first;
                };
                if (label && firstToTheRight(place) == field) {
                    auto *line = qobject_cast<QLineEdit *>(field);
                    auto *list = qobject_cast<QComboBox *>(field);
                    if (!line)
                        line = list->lineEdit();
                    QRectF textLine;
                    if (line) {
                        textLine = line->inputMethodQuery(Qt::ImCursorRectangle)
                                       .toRectF()
                                       .translated(QPointF(line->mapTo(container, QPoint(0, 0))));
                    } else {
                        // a list that takes no typing centres its item in its text rectangle
                        QStyleOptionComboBox option;
                        option.initFrom(list);
                        textLine = QRectF(list->style()
                                              ->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, list)
                                              .translated(list->pos()));
                    }
                    const double off = QRectF(place).center().y() - textLine.center().y();
                    QVERIFY2(std::abs(off) <= 1,
                             qPrintable(QStringLiteral("the text of %1 %2 stands %3 px off the "
                                                       "text line of %4 %5")
                                            .arg(other->objectName(), describe(place))
                                            .arg(off)
                                            .arg(field->objectName(),
                                                 describe(textLine.toAlignedRect()))));
                    continue;
                }
                const double offset =
                    std::abs(QRectF(place).center().y() - QRectF(box).center().y());
                QVERIFY2(offset <= std::max(2.0, box.height() / 4.0),
                         qPrintable(QStringLiteral("%1 %2 and %3 %4 stand %5 px out of line")
                                        .arg(field->objectName(), describe(box),
                                             other->objectName(), describe(place))
                                        .arg(offset)));
            }
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
