#pragma once
// The relations of one object to its targets. When a target moves or resizes, the owner moves or
// resizes by the matching amount. A parent's own moves do not concern its children (they move with
// it); a sibling's do.
#include <memory>
#include <vector>

#include "engine/gui/RelationType.h"

namespace engine::gui {

class GObject;

class Relations {
public:
    explicit Relations(GObject& owner) : owner_(owner) {}

    // Size adds Width and Height. Adding a relation twice keeps one.
    void Add(GObject* target, RelationType type);
    void ClearAll();
    bool empty() const { return items_.empty(); }

    // Called by a target after it changed; deltas in the target's own units.
    void OnTargetMoved(const GObject& target, float dx, float dy);
    void OnTargetResized(const GObject& target, float dw, float dh);

private:
    struct Item {
        std::weak_ptr<GObject> target;
        const GObject* raw;
        std::vector<RelationType> types;
    };
    Item* Find(const GObject* target);
    void Apply(const Item& item, bool isParent, float dx, float dy, float dw, float dh);

    GObject& owner_;
    std::vector<Item> items_;
    bool applying_ = false;
};

}  // namespace engine::gui
