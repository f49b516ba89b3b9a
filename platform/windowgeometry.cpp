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

    // The window's frame is centred; before the first show it has none, and the size is that of
    // the window itself.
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
    window->resize(clientSize.width(),
                   clientSize.height() + window->menuBar()->sizeHint().height());
}

} // namespace vornel::platform
