#pragma once
// A room whose interior is visible: on its first frame it picks one of the furnished interiors under
// "Scene" (each with "Resident" and "Env"), adds the interior's pieces to its own and tells the
// residents about the first hit; they die with the room and fly out when it explodes.
#include <vector>

#include "engine/core/Object.h"
#include "game/building/Room.h"

namespace engine {
class Transform;
}

namespace Game {

class Resident;

class TransparentRoom : public Room {
    ENGINE_COMPONENT(TransparentRoom)
public:
    static constexpr const char* SCENE_NAME = "Scene";
    static constexpr const char* RESIDENT_NAME = "Resident";
    static constexpr const char* ENV_NAME = "Env";

    void Start() override;
    void Hit(int value, engine::Vector3 pos) override;
    void Die() override;
    void Explode() override;
    void SetCollider() override;

    engine::Transform* activeScene() const { return _activeScene.get(); }
    const std::vector<engine::Ref<Resident>>& residents() const { return _lstResident; }
    bool isStartAttacked() const { return _isStartAttacked; }

    void Serialize(engine::Archive& a) override;

private:
    std::vector<engine::Ref<Resident>> _lstResident;
    engine::Ref<engine::Transform> _activeScene;
    float _humanFlyUpForce = 10;
    bool _isStartAttacked = false;
};

}  // namespace Game
