// SPDX-License-Identifier: MIT
#include "platform/windowgeometry.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

namespace vornel::platform {

void centreWindow(QWidget *window, const QWidget *owner)
{
    const QScreen *screen = owner ? owner->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QPoint centre = owner ? owner->frameGeometry().center() : available.center();

    // The window's frame is centred. Created, the window knows its frame where the system decides
    // it (Windows); where the window manager adds it only on mapping (X11), the frame is the
    // window itself until the first show.
    if (!window->testAttribute(Qt::WA_WState_Created))
        static_cast<void>(window->winId());
    const QSize size = window->frameGeometry().size();
    QPoint topLeft = centre - QPoint(size.width() / 2, size.height() / 2);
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

} // namespace vornel::platform
