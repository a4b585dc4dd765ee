/*
 * Keeps the list of targets an object follows and turns a target's move or resize into a change of
 * the owner's place and size. Add stores one item per target and enters the owner with that target
 * as a dependent. Later reports look the item up, and Apply sums the effect of its types on local
 * copies before it touches the owner. The applying_ flag drops reports that arrive while such a
 * change is under way.
 */
#include "engine/gui/Relations.h"

#include <algorithm>

#include "engine/gui/GComponent.h"
#include "engine/gui/GObject.h"

namespace engine::gui {

// The address alone is not enough: a new object may get the address of a destroyed one, so an
// expired item never matches.
Relations::Item* Relations::Find(const GObject* target) {
    for (Item& i : items_)
        if (i.raw == target && !i.target.expired()) return &i;
    return nullptr;
}

void Relations::Add(GObject* target, RelationType type) {
    if (!target || target == &owner_) return;
    std::erase_if(items_, [](const Item& i) { return i.target.expired(); });
    Item* item = Find(target);
    if (!item) {
        items_.push_back({target->weak_from_this(), target, {}});
        item = &items_.back();
        // Reached for a new item only, so a second type for the same target does not enter the
        // owner again.
        target->AddRelationDependent(owner_);
    }
    auto add = [item](RelationType t) {
        if (std::find(item->types.begin(), item->types.end(), t) == item->types.end())
            item->types.push_back(t);
    };
    if (type == RelationType::Size) {
        add(RelationType::Width);
        add(RelationType::Height);
    } else {
        add(type);
    }
}

// The targets are not told here; a later report from one finds no item and changes nothing.
void Relations::ClearAll() {
    items_.clear();
}

void Relations::OnTargetMoved(const GObject& target, float dx, float dy) {
    Item* item = Find(&target);
    // A parent's own moves carry its children already.
    if (!item || owner_.parent() == &target) return;
    Apply(*item, false, dx, dy, 0, 0);
}

void Relations::OnTargetResized(const GObject& target, float dw, float dh) {
    Item* item = Find(&target);
    if (!item) return;
    Apply(*item, owner_.parent() == &target, 0, 0, dw, dh);
}

void Relations::Apply(const Item& item, bool isParent, float dx, float dy, float dw, float dh) {
    // Changing the owner can set off calls that lead back here; a nested one is dropped, not
    // queued.
    if (applying_) return;
    applying_ = true;
    // Each edge of the target moves by its own amount: the near edge by the move, the centre by half
    // the resize more, the far edge by the whole resize more.
    const float left = isParent ? 0 : dx, center = left + dw * 0.5f, right = left + dw;
    const float top = isParent ? 0 : dy, middle = top + dh * 0.5f, bottom = top + dh;
    const float x0 = owner_.x(), y0 = owner_.y();
    float x = x0, y = y0, w = owner_.width(), h = owner_.height();
    // A sibling that grows by 10 without moving gives left 0, center 5 and right 10, so
    // Left_Center shifts the owner by 5 and Right_Right by 10.
    for (RelationType t : item.types) {
        switch (t) {
            case RelationType::Left_Left:
            case RelationType::Right_Left:
                x += left;
                break;
            case RelationType::Left_Center:
            case RelationType::Center_Center:
            case RelationType::Right_Center:
                x += center;
                break;
            case RelationType::Left_Right:
            case RelationType::Right_Right:
                x += right;
                break;
            case RelationType::Top_Top:
            case RelationType::Bottom_Top:
                y += top;
                break;
            case RelationType::Top_Middle:
            case RelationType::Middle_Middle:
            case RelationType::Bottom_Middle:
                y += middle;
                break;
            case RelationType::Top_Bottom:
            case RelationType::Bottom_Bottom:
                y += bottom;
                break;
            case RelationType::Width:
                w += dw;
                break;
            case RelationType::Height:
                h += dh;
                break;
            // Taking the shift off the width holds the right edge still: with left 4, x 20 and
            // width 100 become 24 and 96.
            case RelationType::LeftExt_Left:
                x += left, w -= left;
                break;
            case RelationType::LeftExt_Right:
                x += right, w -= right;
                break;
            case RelationType::RightExt_Left:
                w += left;
                break;
            case RelationType::RightExt_Right:
                w += right;
                break;
            case RelationType::TopExt_Top:
                y += top, h -= top;
                break;
            case RelationType::TopExt_Bottom:
                y += bottom, h -= bottom;
                break;
            case RelationType::BottomExt_Top:
                h += top;
                break;
            case RelationType::BottomExt_Bottom:
                h += bottom;
                break;
            case RelationType::Size:
                break;  // stored as Width and Height
        }
    }
    // The loop over item is finished by now, so a listener that changes items_ cannot disturb it.
    owner_.SetSize(w, h);
    // Only a relation that moves the owner sets its place: a size listener may have placed it.
    if (x != x0 || y != y0) owner_.SetXY(x, y);
    applying_ = false;
}

}  // namespace engine::gui
