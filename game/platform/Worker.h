#pragma once
// Base of the player's units. A worker finds its animation controller and its model, takes its target
// on its first frame, and turns into a ragdoll when it dies.
#include "engine/core/Object.h"
#include "game/characters/Human.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Game {

class Worker : public Human {
public:
    static constexpr const char* WORK_MODEL_NAME = "Model";

    void Awake() override;
    void Die() override;
    // Workers that strike do it from their animation's events.
    void Attack() override {}
    void Start() override { GetTarget(); }
    void Update() override {}

    engine::Animator* animator() const { return _animator.get(); }

protected:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _workModelTrans;
};

}  // namespace Game
