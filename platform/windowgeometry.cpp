// SPDX-License-Identifier: MIT
#include "platform/windowgeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <array>
#include <optional>

namespace vornel::platform {

void centreWindow(QWidget *window, const QWidget *owner)
{
    const QScreen *screen = owner ? owner->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QRect reference = owner ? owner->frameGeometry() : available;

    // The window's frame is centred. Created, the window knows its frame where the system decides
    // it (Windows); where the window manager adds it only on mapping (X11), the frame is the
    // window itself until the first show.
    if (!window->testAttribute(Qt::WA_WState_Created))
        static_cast<void>(window->winId());
    const QSize size = window->frameGeometry().size();
    // One halving of the difference of the sizes: QRect::center() and a halved size each round
    // down, and together they put a window up to 1 px above and left of the centre, 2 px for a
    // window centred over one that was centred itself.
    QPoint topLeft = reference.topLeft() +
        QPoint((reference.width() - size.width()) / 2, (reference.height() - size.height()) / 2);
    if (available.isValid()) {
        topLeft.setX(std::clamp(topLeft.x(), available.left(),
                                std::max(available.left(), available.right() - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), available.top(),
                                std::max(available.top(), available.bottom() - size.height())));
    }
    window->move(topLeft);
}

void resizeToClientArea(QMainWindow *window, QSize clientSize)
{
    // The layout gives the menu bar its height for the window's width, which in some styles is
    // not the height of its size hint.
    const QMenuBar *bar = window->menuBar();
    int barHeight = bar->heightForWidth(clientSize.width());
    if (barHeight < 0)
        barHeight = bar->sizeHint().height();
    const QSize size(clientSize.width(), clientSize.height() + barHeight);
    window->setMinimumSize(size);
    window->resize(size);
}

QRect besideRect(const QRect &owner, QSize wanted, QSize minimum, const QRect &available)
{
    const int width = std::min(wanted.width(), available.width());
    const int height = std::min(wanted.height(), available.height());
    // Aligned with the owner's edge, kept inside the screen.
    const auto alignedTop = [&](int h) {
        return std::clamp(owner.top(), available.top(),
                          std::max(available.top(), available.bottom() - h + 1));
    };
    const auto alignedLeft = [&](int w) {
        return std::clamp(owner.left(), available.left(),
                          std::max(available.left(), available.right() - w + 1));
    };
    enum Side { Right, Left, Below, Above };
    const std::array<int, 4> room {
        available.right() - owner.right(), owner.left() - available.left(),
        available.bottom() - owner.bottom(), owner.top() - available.top()};
    // The window of size w × h on `side`.
    const auto on = [&](Side side, int w, int h) {
        switch (side) {
        case Right:
            return QRect(owner.right() + 1, alignedTop(h), w, h);
        case Left:
            return QRect(owner.left() - w, alignedTop(h), w, h);
        case Below:
            return QRect(alignedLeft(w), owner.bottom() + 1, w, h);
        case Above:
            return QRect(alignedLeft(w), owner.top() - h, w, h);
        }
        return QRect();
    };
    const std::array<Side, 4> sides {Right, Left, Below, Above};
    for (const Side side : sides) {
        const bool across = side == Right || side == Left;
        if (room[side] >= (across ? width : height))
            return on(side, width, height);
    }
    // Narrowed to the room of the side where most of it shows.
    std::optional<QRect> best;
    for (const Side side : sides) {
        const bool across = side == Right || side == Left;
        if (room[side] < (across ? minimum.width() : minimum.height()))
            continue;
        const QRect rect = across ? on(side, room[side], height) : on(side, width, room[side]);
        const auto area = [](const QRect &r) {
            return qint64(r.width()) * r.height();
        };
        if (!best || area(rect) > area(*best))
            best = rect;
    }
    if (best)
        return *best;
    // Over the owner, against the screen's edge where it hides the least of it.
    const std::array<QRect, 4> candidates {
        QRect(available.right() - width + 1, alignedTop(height), width, height),
        QRect(available.left(), alignedTop(height), width, height),
        QRect(alignedLeft(width), available.bottom() - height + 1, width, height),
        QRect(alignedLeft(width), available.top(), width, height)};
    const auto hidden = [&](const QRect &r) {
        const QRect common = r.intersected(owner);
        return qint64(common.width()) * common.height();
    };
    return *std::min_element(candidates.begin(), candidates.end(),
                             [&](const QRect &a, const QRect &b) { return hidden(a) < hidden(b); });
}

namespace {

// The window manager's frame around `window`, as Qt knows it. Empty where there is no frame
// (offscreen), but also where Qt has not seen it: on X11 Qt reads the frame once after each time
// the window is configured, and a window moved or resized before its first mapping may be read
// before the window manager has framed it; under a loaded machine that read wins the race, and
// the window then reports no frame until it is next moved or resized. A window being framed may
// also be read in a frame that is not around it yet (1 x 1 pixel, or at the window's own corner):
// a frame is one only where it lies around the window, with a border or a title at its top or
// its left.
QMargins knownFrame(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    const bool around = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
        margins.bottom() >= 0 && (margins.left() > 0 || margins.top() > 0);
    return around ? margins : QMargins();
}

// Every window of the program gets the same frame from the window manager; where one of the two
// has not seen its own yet, the other's stands for it.
QMargins frameOf(const QWidget *window, const QWidget *other)
{
    const QMargins own = knownFrame(window);
    return own.isNull() ? knownFrame(other) : own;
}

void place(QWidget *window, const QWidget *owner, QSize minimum)
{
    const QScreen *screen = owner->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect ownerFrame = owner->geometry().marginsAdded(frameOf(owner, window));
    const QMargins frame = frameOf(window, owner);
    const QRect placed = besideRect(ownerFrame, window->size().grownBy(frame),
                                    minimum.grownBy(frame), screen->availableGeometry());
    window->resize(placed.size().shrunkBy(frame));
    window->move(placed.topLeft());
}

// Places a window that is about to be shown for the first time once more when its first frame
// arrives: the first placement had to guess the window's frame, and perhaps its owner's, and the
// window manager may have put the window where it saw fit. The window is placed again on its first
// move or resize after it is shown in which it knows its frame, before the user can have moved it;
// a window that never gets a frame (offscreen) keeps its first place.
class PlaceWhenFramed : public QObject
{
public:
    PlaceWhenFramed(QWidget *window, const QWidget *owner, QSize minimum)
        : QObject(window)
        , m_owner(owner)
        , m_minimum(minimum)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
            m_shown = true;
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (m_shown && !knownFrame(window).isNull()) {
                window->removeEventFilter(this);
                if (m_owner)
                    place(window, m_owner, m_minimum);
                deleteLater();
            }
            break;
        case QEvent::Hide:
            if (m_shown) {
                window->removeEventFilter(this);
                deleteLater();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<const QWidget> m_owner;
    QSize m_minimum;
    bool m_shown = false;
};

} // namespace

void placeBeside(QWidget *window, const QWidget *owner, QSize minimum)
{
    place(window, owner, minimum);
    // A window shown before knows its frame (the window manager frames it alike each time), and
    // was placed by it; shown again, it passes through frames that are not yet around it.
    if (!window->isVisible() && knownFrame(window).isNull())
        new PlaceWhenFramed(window, owner, minimum);
}

} // namespace vornel::platform
