/*
 * Extends a room with one randomly chosen interior, whose residents share the room's fate. Start
 * fills the resident list and the piece list that the later steps work on. A fatal Hit reaches Die
 * through Room::Hit; Die ends the residents first and then runs Room::Die, which calls back into
 * Explode here to burst the pieces and fling the residents out.
 */
#include "game/building/TransparentRoom.h"

#include <string>

#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene3d/MeshRenderer.h"
#include "game/building/Resident.h"

namespace Game {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(TransparentRoom);

void TransparentRoom::Serialize(engine::Archive& a) {
    Room::Serialize(a);
    a("_humanFlyUpForce", _humanFlyUpForce);
}

void TransparentRoom::Start() {
    Room::Start();
    engine::Transform* scene = transform()->Find(SCENE_NAME);
    if (!scene || scene->childCount() == 0) return;
    // Switching all of them off first leaves exactly one interior active, whichever ones the
    // template had on.
    for (engine::Transform* interior : scene->children()) interior->gameObject()->SetActive(false);
    engine::Transform* chosen = scene->GetChild(engine::Random::Range(0, scene->childCount()));
    chosen->gameObject()->SetActive(true);
    _activeScene = engine::Ref<engine::Transform>(chosen);

    if (engine::Transform* residents = chosen->Find(RESIDENT_NAME)) {
        for (Resident* resident : residents->GetComponentsInChildren<Resident>()) {
            resident->room = engine::Ref<Room>(static_cast<Room*>(this));
            _lstResident.emplace_back(resident);
        }
    }
    if (engine::Transform* env = chosen->Find(ENV_NAME)) {
        for (engine::MeshRenderer* r : env->GetComponentsInChildren<engine::MeshRenderer>())
            _lstPiece.emplace_back(r->transform());
        // Awake reserved flights for the pivot's pieces only; the list has grown since, and
        // Explode sizes the flights to the whole list.
        ReserveFlights();
    }
}

void TransparentRoom::Hit(int value, Vector3 pos) {
    // The damage comes first, so when the first hit is fatal the residents have already been
    // through Die when they are told of the attack.
    Room::Hit(value, pos);
    if (_isStartAttacked) return;
    _isStartAttacked = true;
    for (auto& resident : _lstResident)
        if (resident) resident->OnRoomBeginAttacked();
}

void TransparentRoom::Die() {
    DieWithOccupants(_lstResident);
}

void TransparentRoom::Explode() {
    ExplodeWithOccupants(_lstResident, _humanFlyUpForce);
}

void TransparentRoom::SetCollider() {
    Room::SetCollider();
    engine::Transform* scene = transform()->Find(SCENE_NAME);
    if (!scene) return;
    for (engine::Transform* interior : scene->children()) {
        engine::Transform* env = interior->Find(ENV_NAME);
        if (!env) continue;
        for (engine::MeshRenderer* r : env->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            engine::GameObject* g = r->gameObject();
            // Unlike the base version, which keeps an existing box, this replaces boxes too.
            // Immediate destruction has the old colliders gone before the new one is added.
            for (engine::Collider* c : g->GetComponents<engine::Collider>()) engine::DestroyImmediate(c);
            g->AddComponent<engine::BoxCollider>();
        }
    }
}

}  // namespace Game
