// SPDX-License-Identifier: MIT
#pragma once

// Room for the texts of a window built from its control table, in whatever font it is shown in.
// The twips fit Times New Roman and its metric twin Liberation Serif; a system that substitutes a
// wider or taller serif would cut a label's text off at its box, or let it run into the control
// beside it. So a label grows to what its text needs, a button to what its caption needs inside
// the frame its style draws, a field to the height its style gives a field for a line of text
// (some styles draw a lower field without its frame; the field is centred on its row, which moves
// down by half the growth), and a list to its longest item; the controls they would run into move
// along (right or down),
// a frame grows to hold what it holds and its title, and the window to hold its frames. What
// lines up in the table stays lined up: controls with the same left edge move right together, and
// those with the same top edge move down together, so a row stays a row and a column a column.
//
// Where every text fits its twips, as it does in the design's font and a style whose fields are as
// tall as the table's, nothing moves or grows: only a text or a field that needs more than its box
// takes the room between it and its neighbour, and only what would then overlap moves.

#include "platform/formbuilder.h"

#include <QHash>
#include <QSize>
#include <QString>
#include <span>

class QWidget;

namespace vornel::platform {

// Lays out `controls`, built by buildControls into `built` and set up by the window (texts,
// alignment, word wrap, fonts, sizes it chose), for the font they are shown in, and returns the
// size the client area needs: `clientSize`, the design's, or more where the texts need it.
[[nodiscard]] QSize layOutForText(std::span<const ControlEntry> controls,
                                  const QHash<QString, QWidget *> &built, QSize clientSize);

} // namespace vornel::platform
