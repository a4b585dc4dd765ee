#pragma once
// The switches of the level's development components (EventTrigger, Trigger) found on the objects of a
// scene tree, in tree order, so that the overlay can show and flip them while the game plays.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "main/dev/SceneTree.h"

namespace wreckcrew {

struct DevSwitch {
    engine::Ref<engine::Component> owner;
    bool* value = nullptr;  // a field of `owner`: read only while it is alive
    const char* name = "";
};

class DevSwitchList {
public:
    // Reuses the list's storage.
    void Collect(const SceneTree& tree);
    const std::vector<DevSwitch>& switches() const { return switches_; }
    // Flips switch `index`; false when there is no such switch or its component has gone.
    bool Flip(size_t index);

private:
    void Add(engine::Component* owner, bool& value, const char* name);

    std::vector<DevSwitch> switches_;
};

}  // namespace wreckcrew
