// SPDX-License-Identifier: MIT
#include "frmabout.h"

#include "platform/formbuilder.h"
#include "programicon.h"
#include "toolwindow.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace vornel {

namespace {

using platform::ControlKind;
using platform::ControlSpec;

constexpr ControlSpec kControls[] = {
    {"picIcon", ControlKind::Picture, nullptr, 360, 240, 480, 480},
    {"lblTitle", ControlKind::Label, nullptr, 1200, 240, 3675, 240, "Ворнел, версия 1.0."},
    {"Label2", ControlKind::Label, nullptr, 1200, 480, 3675, 240, "Декабрь 2004 г."},
    {"lblDescription", ControlKind::Label, nullptr, 1080, 720, 3885, 450,
     "Разработчики программы Ворнел"},
    {"Label1", ControlKind::Label, nullptr, 1680, 1200, 2415, 255, "См. файл README"},
    {"cmdOK", ControlKind::Button, nullptr, 2280, 1560, 1260, 345, "OK"},
};

constexpr int kClientWidth = 5805; // twips
constexpr int kClientHeight = 1980;

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    setModal(false);
    makeFixedToolWindow(this, platform::twipsToSize(kClientWidth, kClientHeight, this));

    const auto controls = platform::buildControls(this, kControls);

    auto *picture = qobject_cast<QLabel *>(controls.value(QStringLiteral("picIcon")));
    const QSize pictureSize = picture->size();
    picture->setPixmap(programIcon().pixmap(pictureSize, devicePixelRatioF()));
    picture->setFixedSize(pictureSize);

    for (const char *name : {"lblTitle", "Label2", "lblDescription", "Label1"}) {
        auto *label = qobject_cast<QLabel *>(controls.value(QString::fromLatin1(name)));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
    }
    for (const char *name : {"lblTitle", "Label2", "lblDescription"}) {
        QWidget *label = controls.value(QString::fromLatin1(name));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }

    auto *ok = qobject_cast<QPushButton *>(controls.value(QStringLiteral("cmdOK")));
    ok->setDefault(true);
    ok->setFocus();
    // Esc is QDialog's reject, which closes the box like "OK" does.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace vornel
