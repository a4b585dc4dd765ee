/*
 * Builds a flat list of pointers to the bool fields of the components in a scene tree and flips
 * them by index. Each Collect rebuilds the list, so an index holds only until the next one.
 */
#include "main/dev/DevSwitchList.h"

#include <cstring>

#include "game/platform/EventTrigger.h"
#include "game/platform/Trigger.h"

namespace wreckcrew {

void DevSwitchList::Collect(const SceneTree& tree) {
    switches_.clear();
    // By type name: a level holds thousands of components, and a cast of each costs more than a compare.
    for (const SceneTree::Row& row : tree.rows()) {
        for (const auto& c : row.object->components()) {
            const char* type = c->typeName();
            if (std::strcmp(type, Game::EventTrigger::TypeName()) == 0) {
                // The matching type name is what justifies the unchecked cast.
                auto* e = static_cast<Game::EventTrigger*>(c.get());
                Add(e, e->genDrill, "genDrill");
                Add(e, e->genChain, "genChain");
                Add(e, e->genBomb, "genBomb");
            } else if (std::strcmp(type, Game::Trigger::TypeName()) == 0) {
                auto* t = static_cast<Game::Trigger*>(c.get());
                Add(t, t->ReleaseIronballTrigger, "ReleaseIronballTrigger");
            }
        }
    }
}

// Takes the field by reference because its address is stored; a copy would leave the component
// unchanged.
void DevSwitchList::Add(engine::Component* owner, bool& value, const char* name) {
    switches_.push_back({engine::Ref<engine::Component>(owner), &value, name});
}

bool DevSwitchList::Flip(size_t index) {
    // The owner is tested before the pointer is followed, since the field goes away with its
    // component.
    if (index >= switches_.size() || !switches_[index].owner) return false;
    *switches_[index].value = !*switches_[index].value;
    return true;
}

}  // namespace wreckcrew
