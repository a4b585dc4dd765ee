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
#include "engine/physics/Rigidbody.h"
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
    }
}

void TransparentRoom::Hit(int value, Vector3 pos) {
    Room::Hit(value, pos);
    if (_isStartAttacked) return;
    _isStartAttacked = true;
    for (auto& resident : _lstResident)
        if (resident) resident->OnRoomBeginAttacked();
}

void TransparentRoom::Die() {
    if (IsDie()) return;
    for (auto& resident : _lstResident)
        if (resident) resident->Die();
    Room::Die();
}

void TransparentRoom::Explode() {
    Room::Explode();
    const Vector3 origin = transform()->position();
    for (auto& resident : _lstResident) {
        if (!resident) continue;
        for (engine::Rigidbody* body : resident->GetComponentsInChildren<engine::Rigidbody>(true)) {
            if (body->gameObject()->name().find("Spine1") == std::string::npos) continue;
            const Vector3 d = (body->transform()->position() - origin).normalized();
            body->AddForceAtPosition(d * engine::Random::Range(_explosionForceRange.x, _explosionForceRange.y), origin,
                                     engine::ForceMode::VelocityChange);
            body->AddForce(Vector3(0, _humanFlyUpForce, 0), engine::ForceMode::VelocityChange);
        }
    }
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
            for (engine::Collider* c : g->GetComponents<engine::Collider>()) engine::DestroyImmediate(c);
            g->AddComponent<engine::BoxCollider>();
        }
    }
}

}  // namespace Game
