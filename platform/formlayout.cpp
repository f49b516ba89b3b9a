// SPDX-License-Identifier: MIT
#include "platform/formlayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <vector>

namespace vornel::platform {

namespace {

// Boxes that overlap by a pixel or less only touch: the design stacks some of its boxes so (a
// description one pixel into the next), and the twips' rounding does as much.
constexpr int touchingPixels = 1;
// As much of the design's gap between two controls, or between a control and its frame's edge,
// as a growing text leaves there.
constexpr int keptGapTwips = 30;

// A control of the table and the marks that belong to it, which move as one.
struct Group
{
    std::vector<QWidget *> members;
    std::vector<QRect> memberDesigns;
    QRect design; // where the table puts them, in pixels relative to their parent
    QRect extent; // what they take up there in the font they are shown in
    QPoint shift; // how far they move from there
};

// What a label's text needs: its lines as they stand, or at its width the height they wrap to.
QSize textNeeds(const QLabel *label)
{
    if (label->wordWrap())
        return {label->width(), label->heightForWidth(label->width())};
    return label->sizeHint();
}

// The size a button needs to show its caption inside the frame its style draws: its own, or
// wider and taller by what the caption lacks.
QSize captionNeeds(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return button->size() +
        QSize(std::max(0, caption.width() - contents.width()),
              std::max(0, caption.height() - contents.height()));
}

// What a control takes up from its top-left corner. A label takes up what its text does, from
// where its alignment starts it: its box may be wider or taller than that, and reach under its
// neighbours as a letter's reaches under its subscript.
QSize extentOf(const QWidget *control)
{
    const auto *label = qobject_cast<const QLabel *>(control);
    if (!label || label->text().isEmpty())
        return control->size();
    const QSize needs = textNeeds(label);
    const Qt::Alignment alignment = label->alignment();
    const bool fromLeft = !label->wordWrap() && !(alignment & (Qt::AlignHCenter | Qt::AlignRight));
    const bool fromTop = alignment & Qt::AlignTop;
    return {fromLeft ? needs.width() : label->width(), fromTop ? needs.height() : label->height()};
}

int low(const QRect &rect, Qt::Orientation along)
{
    return along == Qt::Horizontal ? rect.x() : rect.y();
}

int high(const QRect &rect, Qt::Orientation along) // the first pixel past the rectangle
{
    return along == Qt::Horizontal ? rect.x() + rect.width() : rect.y() + rect.height();
}

int &component(QPoint &point, Qt::Orientation along)
{
    return along == Qt::Horizontal ? point.rx() : point.ry();
}

Qt::Orientation across(Qt::Orientation along)
{
    return along == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
}

// How far `b` begins after `a` ends; less than zero where they overlap.
int gapAfter(const QRect &a, const QRect &b, Qt::Orientation along)
{
    return low(b, along) - high(a, along);
}

// Whether `b` stands after `a` along `along` in the design, so that `a`, growing that way, would
// run into it: side by side (in one row, or one column), or diagonally apart with the wider of
// their two gaps that way.
bool standsAfter(const QRect &a, const QRect &b, Qt::Orientation along)
{
    const int gap = gapAfter(a, b, along);
    if (gap < -touchingPixels || low(b, along) <= low(a, along))
        return false;
    const Qt::Orientation other = across(along);
    const int aside = std::max(gapAfter(a, b, other), gapAfter(b, a, other));
    if (aside < -touchingPixels)
        return true;
    return gap > aside || (gap == aside && along == Qt::Horizontal);
}

// Moves the groups along `along`, each no further than it must to stay clear of those it stands
// after, those that share its design edge by as much as the farthest of them; returns how far
// their parent must then reach, at least `designLength`.
int settle(std::vector<Group> &groups, int designLength, int keptGap, Qt::Orientation along)
{
    std::vector<Group *> order;
    for (Group &group : groups)
        order.push_back(&group);
    std::stable_sort(order.begin(), order.end(), [along](const Group *a, const Group *b) {
        return low(a->design, along) < low(b->design, along);
    });
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first;
        while (end < order.size() &&
               low(order[end]->design, along) == low(order[first]->design, along))
            ++end;
        int shift = 0;
        for (std::size_t i = first; i < end; ++i) {
            const Group &moving = *order[i];
            for (std::size_t j = 0; j < first; ++j) {
                Group &before = *order[j];
                if (!standsAfter(before.design, moving.design, along))
                    continue;
                const int gap =
                    std::clamp(gapAfter(before.design, moving.design, along), 0, keptGap);
                shift = std::max(shift,
                                 high(before.extent, along) + component(before.shift, along) + gap -
                                     low(moving.design, along));
            }
        }
        for (std::size_t i = first; i < end; ++i)
            component(order[i]->shift, along) = shift;
        first = end;
    }
    int reach = designLength;
    for (Group &group : groups) {
        const int margin = std::clamp(designLength - high(group.design, along), 0, keptGap);
        reach = std::max(reach, high(group.extent, along) + component(group.shift, along) + margin);
    }
    return reach;
}

bool sameName(const char *a, const char *b)
{
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

QRect designRect(const ControlEntry &entry, const QWidget *reference)
{
    // as buildControls places it: a line is one pixel thick
    const int height = entry.kind == ControlKind::Line ? 1 : twipsToPixels(entry.height, reference);
    return {twipsToPixels(entry.left, reference), twipsToPixels(entry.top, reference),
            twipsToPixels(entry.width, reference), height};
}

// Lays out the controls placed in the frame `parent` (the client area where it is null) and
// returns the size the frame needs.
QSize layOutChildren(const char *parent, QSize designSize, std::span<const ControlEntry> controls,
                     const QHash<QString, QWidget *> &built, int keptGap)
{
    std::vector<Group> groups;
    std::vector<const char *> leaders;
    for (const ControlEntry &entry : controls) {
        if (!sameName(entry.parent, parent) || entry.belongsTo)
            continue;
        groups.emplace_back();
        leaders.push_back(entry.name);
    }
    for (const ControlEntry &entry : controls) {
        if (!sameName(entry.parent, parent))
            continue;
        const char *leader = entry.belongsTo ? entry.belongsTo : entry.name;
        const auto found = std::find_if(leaders.begin(), leaders.end(), [leader](const char *name) {
            return sameName(name, leader);
        });
        Q_ASSERT(found != leaders.end()); // a mark belongs to a label of its own frame
        Group &group = groups[std::size_t(found - leaders.begin())];
        QWidget *control = controlNamed<QWidget>(built, entry.name);
        const QRect design = designRect(entry, control);
        group.members.push_back(control);
        group.memberDesigns.push_back(design);
        group.design |= design;
        group.extent |= QRect(design.topLeft(), extentOf(control));
    }
    const QSize reach(settle(groups, designSize.width(), keptGap, Qt::Horizontal),
                      settle(groups, designSize.height(), keptGap, Qt::Vertical));
    for (const Group &group : groups)
        for (std::size_t i = 0; i < group.members.size(); ++i)
            group.members[i]->move(group.memberDesigns[i].topLeft() + group.shift);
    return reach;
}

} // namespace

QSize layOutForText(std::span<const ControlEntry> controls, const QHash<QString, QWidget *> &built,
                    QSize clientSize)
{
    // Each label and button first takes the room its text needs; a mark is as big as its text,
    // so that its box reaches under nothing but its label's.
    for (const ControlEntry &entry : controls) {
        if (entry.kind == ControlKind::Button) {
            auto *button = controlNamed<QPushButton>(built, entry.name);
            button->resize(captionNeeds(button));
        }
        if (entry.kind != ControlKind::Label)
            continue;
        auto *label = controlNamed<QLabel>(built, entry.name);
        const QSize needs = textNeeds(label);
        label->resize(entry.belongsTo ? needs : label->size().expandedTo(needs));
    }
    if (controls.empty())
        return clientSize;
    const int keptGap = twipsToPixels(keptGapTwips, controlNamed<QWidget>(built, controls[0].name));

    // Then each frame, the innermost first (a frame comes after the one it stands in), holds
    // what it holds and its title; then the client area holds the frames and the rest.
    for (auto entry = controls.rbegin(); entry != controls.rend(); ++entry) {
        if (entry->kind != ControlKind::Frame)
            continue;
        auto *frame = controlNamed<QGroupBox>(built, entry->name);
        const QSize design = designRect(*entry, frame).size();
        const QSize needs = layOutChildren(entry->name, design, controls, built, keptGap);
        frame->resize(needs.expandedTo(frame->size()).expandedTo(frame->minimumSizeHint()));
    }
    return layOutChildren(nullptr, clientSize, controls, built, keptGap);
}

} // namespace vornel::platform
