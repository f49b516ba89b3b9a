// SPDX-License-Identifier: MIT
#include "toolwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vornel {

void makeFixedToolWindow(QWidget *window, QSize clientSize)
{
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(clientSize);
}

void centreOver(QWidget *window, const QWidget *owner)
{
    const QRect over = owner ? owner->frameGeometry() : QRect();
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QPoint centre = over.isValid() ? over.center() : available.center();

    QPoint topLeft = centre - QPoint(window->width() / 2, window->height() / 2);
    if (available.isValid()) {
        topLeft.setX(std::clamp(topLeft.x(), available.left(),
                                std::max(available.left(), available.right() - window->width())));
        topLeft.setY(std::clamp(topLeft.y(), available.top(),
                                std::max(available.top(), available.bottom() - window->height())));
    }
    window->move(topLeft);
}

} // namespace vornel
