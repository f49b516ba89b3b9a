// SPDX-License-Identifier: MIT
#include "platform/formlayout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWidget>
#include <algorithm>
#include <cmath>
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

// A field's style options as the field paints itself.
QStyleOptionFrame lineEditOption(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    return option;
}

QStyleOptionComboBox comboOption(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    return option;
}

// `length`, or the least length above it that covers a whole number of device pixels on the screen
// of `control`: at 125 % a field 19 px tall covers 23.75 device pixels, at 150 % 28.5, and the
// Windows style loses the field's bottom border in the fraction.
int wholeDevicePixels(int length, const QWidget *control)
{
    const qreal ratio = control->devicePixelRatioF();
    for (int whole = length; whole < length + 8; ++whole) {
        const qreal device = whole * ratio;
        if (std::abs(device - std::round(device)) < 1e-6)
            return whole;
    }
    return length;
}

// The height a field needs: the height its style gives a field for one line of its text, frame
// and margins included, or the field's own where that is more. Some styles draw a field lower
// than that without its frame, or a list without its arrow.
int fieldHeightNeeds(const QWidget *field)
{
    const int line = field->fontMetrics().height();
    int styled = field->height();
    if (const auto *list = qobject_cast<const QComboBox *>(field)) {
        const QStyleOptionComboBox option = comboOption(list);
        styled =
            list->style()
                ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(list->width(), line), list)
                .height();
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(field)) {
        const QStyleOptionFrame option = lineEditOption(edit);
        styled =
            edit->style()
                ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(edit->width(), line), edit)
                .height();
    }
    return wholeDevicePixels(std::max(field->height(), styled), field);
}

// Widens `list` so that its field shows its longest item whole at the list's height in its style
// (some styles give the arrow the list's height as its width): a narrower list scrolls
// "кгс/см2" to its tail and cuts its first letter.
void widenListForItems(QComboBox *list)
{
    QLineEdit *line = list->lineEdit();
    const QFontMetrics metrics = line ? line->fontMetrics() : list->fontMetrics();
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i)));
    const QStyleOptionComboBox option = comboOption(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    // the list's line stands in that field; inside it, its style's contents and its own text
    // margins, and QLineEdit's 2 px each side of the text and a pixel for the caret
    int room = field.width() - 5;
    if (line) {
        QStyleOptionFrame lineOption = lineEditOption(line);
        lineOption.rect = QRect(QPoint(0, 0), field.size());
        const QRect contents =
            line->style()->subElementRect(QStyle::SE_LineEditContents, &lineOption, line);
        room = contents.marginsRemoved(line->textMargins()).width() - 5;
    }
    list->resize(list->width() + std::max(0, widest - room), list->height());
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
// `edge` is what the parent's own frame takes at its far end, which nothing may reach into.
int settle(std::vector<Group> &groups, int designLength, int keptGap, int edge,
           Qt::Orientation along)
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
            // nothing starts before the table puts it: a field centred on its line moves the
            // line along rather than reach over what stands before it
            shift = std::max(shift, low(moving.design, along) - low(moving.extent, along));
            for (std::size_t j = 0; j < first; ++j) {
                Group &before = *order[j];
                if (!standsAfter(before.design, moving.design, along))
                    continue;
                const int gap =
                    std::clamp(gapAfter(before.design, moving.design, along), 0, keptGap);
                shift = std::max(shift,
                                 high(before.extent, along) + component(before.shift, along) + gap -
                                     low(moving.extent, along));
            }
        }
        for (std::size_t i = first; i < end; ++i)
            component(order[i]->shift, along) = shift;
        first = end;
    }
    int reach = designLength;
    for (Group &group : groups) {
        const int margin =
            std::max(std::clamp(designLength - high(group.design, along), 0, keptGap), edge);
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

// Where a control starts from: where the table puts it, a field that grew to its style's height
// centred on the line the table gives it, so that it stays in line with the labels beside it;
// the line then moves down by half the growth (settle).
QRect startRect(const ControlEntry &entry, const QWidget *control)
{
    QRect start = designRect(entry, control);
    const bool field = entry.kind == ControlKind::TextField || entry.kind == ControlKind::ComboBox;
    if (field && control->height() > start.height())
        start.adjust(0, -(control->height() - start.height()) / 2, 0, 0);
    return start;
}

// Where a field shows its line of text, from its top: a text field centres it in what its frame
// leaves inside it, a list that takes no typing in its text rectangle.
double textLineOf(const QWidget *field)
{
    if (const auto *list = qobject_cast<const QComboBox *>(field)) {
        const QStyleOptionComboBox option = comboOption(list);
        return QRectF(list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, list))
            .center()
            .y();
    }
    const auto *edit = static_cast<const QLineEdit *>(field);
    const QStyleOptionFrame option = lineEditOption(edit);
    const QRect inside = edit->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                             .marginsRemoved(edit->textMargins());
    const int lineHeight = edit->fontMetrics().height();
    return inside.y() + (inside.height() - lineHeight + 1) / 2 + lineHeight / 2.0;
}

// How far a label of a field's row must move down for its text to stand on the line the field
// shows its text on: labels draw from their top and a field centres its line in its box, so
// "λ =" stood two or three pixels above the "85" beside it. The row's text field sets the line
// where it has one, else its list; zero for a label in no field's row.
int offsetToFieldLine(const ControlEntry &labelEntry, std::span<const ControlEntry> controls,
                      const QHash<QString, QWidget *> &built)
{
    const auto *label = controlNamed<QLabel>(built, labelEntry.name);
    if (label->text().isEmpty())
        return 0;
    const ControlEntry *lineField = nullptr;
    for (const ControlEntry &entry : controls) {
        const bool field =
            entry.kind == ControlKind::TextField || entry.kind == ControlKind::ComboBox;
        if (!field || !sameName(entry.parent, labelEntry.parent) || entry.top != labelEntry.top)
            continue;
        if (!lineField ||
            (entry.kind == ControlKind::TextField && lineField->kind != ControlKind::TextField))
            lineField = &entry;
    }
    if (!lineField)
        return 0;
    const auto *field = controlNamed<QWidget>(built, lineField->name);
    const QRectF text = label->fontMetrics().boundingRect(label->contentsRect(),
                                                          int(label->alignment()), label->text());
    const double fieldLine = startRect(*lineField, field).top() + textLineOf(field);
    const double labelLine = designRect(labelEntry, label).top() + text.center().y();
    return int(std::lround(fieldLine - labelLine));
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
        const QRect start = startRect(entry, control);
        group.members.push_back(control);
        group.memberDesigns.push_back(start);
        group.design |= designRect(entry, control);
        group.extent |= QRect(start.topLeft(), extentOf(control));
    }
    // a label with its marks onto the text line of the field in its row
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto leader = std::find_if(controls.begin(), controls.end(), [&](const auto &entry) {
            return sameName(entry.name, leaders[g]);
        });
        if (leader->kind != ControlKind::Label)
            continue;
        const QPoint down(0, offsetToFieldLine(*leader, controls, built));
        for (QRect &start : groups[g].memberDesigns)
            start.translate(down);
        groups[g].extent.translate(down);
    }
    // a frame's own edges: its border, and its title above
    const QWidget *frame = parent ? controlNamed<QWidget>(built, parent) : nullptr;
    const QMargins edges = frame ? frame->contentsMargins() : QMargins();
    const QSize reach(settle(groups, designSize.width(), keptGap, edges.right(), Qt::Horizontal),
                      settle(groups, designSize.height(), keptGap, edges.bottom(), Qt::Vertical));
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
        if (entry.kind == ControlKind::TextField || entry.kind == ControlKind::ComboBox) {
            auto *field = controlNamed<QWidget>(built, entry.name);
            field->resize(field->width(), fieldHeightNeeds(field));
        }
        if (entry.kind == ControlKind::ComboBox)
            widenListForItems(controlNamed<QComboBox>(built, entry.name));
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
