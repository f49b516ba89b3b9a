// SPDX-License-Identifier: MIT
#include "shell/frmabout.h"

#include "core/version.h"
#include "platform/formbuilder.h"
#include "platform/formlayout.h"
#include "shell/programicon.h"
#include "shell/toolwindow.h"

#include <QLabel>
#include <QPushButton>

namespace vornel {

namespace {

using platform::ControlEntry;
using platform::ControlKind;

// Positions and sizes are in twips, 1440 to the inch, so the 480 of the picture is 32 pixels at 96
// dpi. The constructor finds the controls by these names, so a name changed here must be changed
// there too.
constexpr ControlEntry controls[] = {
    {"picIcon", ControlKind::Picture, nullptr, 360, 240, 480, 480},
    {"lblTitle", ControlKind::Label, nullptr, 1200, 240, 3675, 240,
     "Ворнел, версия " VORNEL_VERSION_SHORT "."},
    // the month and year of the release, from the time of its sources
    {"Label2", ControlKind::Label, nullptr, 1200, 480, 3675, 240, VORNEL_RELEASE_MONTH},
    {"lblDescription", ControlKind::Label, nullptr, 1080, 720, 3885, 450,
     "Разработчики программы Ворнел"},
    {"Label1", ControlKind::Label, nullptr, 1680, 1200, 2415, 255, "См. файл README"},
    {"cmdOK", ControlKind::Button, nullptr, 2280, 1560, 1260, 345, "OK"},
};

// The button ends at 1560 + 345 = 1905 twips, which leaves 75 below it in the height of 1980.
constexpr int clientWidthTwips = 5805; // twips
constexpr int clientHeightTwips = 1980;

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    // The other windows stay usable while the box is open.
    setModal(false);

    const auto built = platform::buildControls(this, controls);

    auto *picture = platform::controlNamed<QLabel>(built, "picIcon");
    // The designed size is read before the pixmap is set and fixed afterwards, so the picture
    // keeps its box. The pixel ratio keeps it sharp: at a ratio of 2, a 32 by 32 box asks for 64
    // by 64 pixels.
    const QSize pictureSize = picture->size();
    picture->setPixmap(programIcon().pixmap(pictureSize, devicePixelRatioF()));
    picture->setFixedSize(pictureSize);

    // Wrapping is set before layOutForText runs below, because the height a text needs depends on
    // it.
    for (const char *name : {"lblTitle", "Label2", "lblDescription", "Label1"}) {
        auto *label = platform::controlNamed<QLabel>(built, name);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
    }
    makeFixedToolWindow(
        this,
        platform::layOutForText(controls, built,
                                platform::twipsToSize(clientWidthTwips, clientHeightTwips, this)));

    auto *ok = platform::controlNamed<QPushButton>(built, "cmdOK");
    // As the default button it answers Enter.
    ok->setDefault(true);
    ok->setFocus();
    // Esc is QDialog's reject, which closes the box like "OK" does.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace vornel
