/*
 * Turns three switches into single worker requests by comparing each with its value in the
 * previous frame. A switch left on does nothing more until it has been off for a frame.
 */
#include "game/platform/EventTrigger.h"

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "game/platform/WorkPlatform.h"

namespace Game {

ENGINE_REGISTER_COMPONENT(EventTrigger);

namespace {
// True when the switch went on since the last frame.
bool RisingEdge(bool now, bool& last) {
    const bool rose = now && !last;
    last = now;
    return rose;
}
}  // namespace

void EventTrigger::Serialize(engine::Archive& a) {
    a("genDrill", genDrill);
    a("genChain", genChain);
    a("genBomb", genBomb);
}

void EventTrigger::Update() {
    // All edges are taken before the platform check, so a switch turned on while there is no
    // platform is used up.
    const bool drill = RisingEdge(genDrill, _lastDrill);
    const bool chain = RisingEdge(genChain, _lastChain);
    const bool bomb = RisingEdge(genBomb, _lastBomb);
    WorkPlatform* platform = WorkPlatform::inst();
    if (!platform) return;
    if (drill) platform->GenerateRopeWorker(0);
    if (chain) platform->GenerateRopeWorker(1);
    if (bomb) platform->GeneratePlatformWorker(0);
}

}  // namespace Game
