/*
 * Builds the level's stack of rooms, tracks its remaining height and reports the win. Awake
 * generates the rooms, collects them lowest first and switches them off; Start then activates the
 * upper ones through SetTopRoom. Each break reported to OnRoomBreak shortens the list and calls
 * SetTopRoom again, until the list is empty and a delayed GameSucceed is scheduled. The back of
 * _lstRoom is therefore the current top room, and the list must stay sorted by height.
 */
#include "game/building/Building.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "foundation/time/TimeManager.h"
#include "game/building/Room.h"
#include "game/config/ConfigManager.h"
#include "game/config/EnumText.h"
#include "game/flow/GameManager.h"
#include "game/platform/WorkPlatform.h"
#include "ui/framework/WindowManager.h"

namespace Game {

using engine::Ref;

ENGINE_REGISTER_COMPONENT(Building);

void Building::Serialize(engine::Archive& a) {
    a("_config", _config);
}

void Building::Awake() {
    SingletonMonoBase<Building>::Awake();
    GameManager::inst().BeginLevel();
    GenerateBuilding();
    // GenerateBuilding leaves _lstRoom empty, because GenerateRoom only creates the objects; this
    // call fills, sorts and numbers the list that the loop below needs.
    GetAllRoom();
    for (auto& room : _lstRoom) {
        _initialHeight += room->height;
        // Rooms stay off until SetTopRoom activates those near the top.
        room->gameObject()->SetActive(false);
    }
    _curHeight = _initialHeight;
    // Whatever falls well below the ground floor is out of sight for good: let physics drop it.
    engine::Physics::setKillHeight(transform()->position().y - kFallOutDepth);
    ui::WindowManager::Close(ui::WindowId::PRELOAD);
    ui::WindowManager::Open(ui::WindowId::GAME_MAIN);
}

void Building::Start() {
    SetTopRoom();
    // A level whose rooms could not be built (their templates are broken) would be won at once.
    if (_lstRoom.empty() && !cfg::ConfigManager::inst().CurLevelData().LstRoomData.empty()) {
        engine::Log::Error("Scenes/", engine::SceneManager::GetActiveScene().name(),
                           ": none of the level's rooms could be built");
        engine::Application::QuitOnDataError();
    }
    // Without a platform nothing attacks the rooms and nothing can be lost: the level would never end.
    if (!WorkPlatform::inst() && !_lstRoom.empty()) {
        engine::Log::Error("Scenes/", engine::SceneManager::GetActiveScene().name(),
                           ": the level has rooms but no work platform, so it can never end");
        engine::Application::QuitOnDataError();
    }
}

void Building::OnDestroy() {
    // The timer table survives scene loads, so a pending win must be withdrawn here.
    foundation::TimeManager::Remove(static_cast<const void*>(this));
    SingletonMonoBase<Building>::OnDestroy();
}

void Building::GenerateBuilding() {
    // Rooms already placed under the building are collected first, so that DestroyAllRoom removes
    // them too and they do not mix with the generated ones.
    GetAllRoom();
    DestroyAllRoom();
    engine::Vector3 p = transform()->position();
    for (const cfg::RoomData& data : cfg::ConfigManager::inst().CurLevelData().LstRoomData) {
        Room* room = GenerateRoom(data.RoomType, data.MaxHp, data.Coin, data.Energy, p);
        // Each room stands on the one before: with a base at 0 and heights 10 and 12, the rooms
        // start at 0 and 10 and a third at 22. A skipped room adds no height, so the next one
        // takes its place.
        if (room) p.y += room->height;
    }
}

void Building::GetAllRoom() {
    _lstRoom.clear();
    std::vector<Room*> found = GetComponentsInChildren<Room>();
    // Rooms at equal height keep the order in which they were found.
    std::stable_sort(found.begin(), found.end(), [](Room* a, Room* b) {
        return a->transform()->position().y < b->transform()->position().y;
    });
    for (size_t i = 0; i < found.size(); ++i) {
        // Floors are numbered from 0 at the bottom. Breaking a room does not renumber the others.
        found[i]->floorIndex = static_cast<int32_t>(i);
        _lstRoom.emplace_back(found[i]);
    }
}

void Building::DestroyAllRoom() {
    for (auto& room : _lstRoom)
        if (room) engine::DestroyImmediate(room->gameObject());
    _lstRoom.clear();
}

Room* Building::GenerateRoom(EnumRoomType type, int hp, int coin, int energy, engine::Vector3 pos) {
    const RoomConfig* config = _config ? _config->GetConfig(type) : nullptr;
    if (!config || !config->prefab) {
        // A level naming a room type without a template would leave a hole in the stack; skip it loudly.
        const std::string table =
            _config ? _config->resourcePath() + ".roomconfig" : "Building._config (missing)";
        engine::Log::ErrorOnce(table, ": no room template for the room type ", cfg::ToString(type));
        return nullptr;
    }
    engine::GameObject* g = engine::Instantiate(*config->prefab, transform());
    g->transform()->setPosition(pos);
    Room* room = g->GetComponent<Room>();
    if (!room) {
        engine::Log::ErrorOnce(config->prefab->source(), ": the template for ", cfg::ToString(type),
                               " has no Room");
        engine::DestroyImmediate(g);
        return nullptr;
    }
    room->coin = coin;
    room->energy = energy;
    room->SetHp(hp);
    return room;
}

void Building::SetTopRoom() {
    // Once the win is scheduled, later calls stop here, so it is scheduled only once.
    if (_isEmpty) return;
    if (_lstRoom.empty()) {
        _isEmpty = true;
        // The callable holds a Ref and checks it before use, and the timer carries this as its
        // owner so that OnDestroy can remove it.
        foundation::TimeManager::Schedule(
            1.0f,
            [building = engine::Ref<Building>(this)] {
                if (building) building->GameSucceed();
            },
            this);
        return;
    }
    // Walks down from the top. With rooms 40 high the sum goes 40, 80, 120, so three are
    // activated; the top room is activated however tall it is.
    float walked = 0;
    for (auto it = _lstRoom.rbegin(); it != _lstRoom.rend(); ++it) {
        (*it)->gameObject()->SetActive(true);
        walked += (*it)->height;
        if (walked >= kActiveHeight) break;
    }
    // Called after the activation loop, so the top room is already active when it reacts, for
    // instance by spawning enemies under itself.
    _lstRoom.back()->SetAsTopRoom();
}

Room* Building::GetTopRoom() const {
    return _lstRoom.empty() ? nullptr : _lstRoom.back().get();
}

float Building::GetCurHeight() const {
    Room* top = GetTopRoom();
    return top ? top->transform()->position().y + top->height : 0.0f;
}

// A building generated without rooms counts as fully destroyed rather than dividing by zero.
float Building::GetProgress() const {
    // With 200 units at the start and 150 left, the progress is 0.25.
    return _initialHeight > 0 ? 1.0f - _curHeight / _initialHeight : 1.0f;
}

void Building::OnRoomBreak(Room* room) {
    auto it = std::find_if(_lstRoom.begin(), _lstRoom.end(),
                           [room](const Ref<Room>& r) { return r.get() == room; });
    // A room no longer in the list is ignored, so reporting the same break twice does not subtract
    // its height twice.
    if (it == _lstRoom.end()) return;
    _curHeight -= room->height;
    // The room must leave the list before SetTopRoom, which takes the last entry as the new top.
    _lstRoom.erase(it);
    SetTopRoom();
}

void Building::GameSucceed() {
    GameManager::inst().GameSucceed();
}

}  // namespace Game
