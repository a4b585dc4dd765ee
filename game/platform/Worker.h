#pragma once
// Base of the player's units. A worker finds its animation controller and its model, takes its target
// on its first frame, and turns into a ragdoll when it dies.
#include "engine/core/Object.h"
#include "game/characters/Human.h"
#include "game/config/Enums.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace cfg {
class WorkerData;
}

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
    // Takes hit points and damage from the current level's statistics of `type`; logs
    // `missingError` (when given) and answers null when the level has none.
    const cfg::WorkerData* SetUpFromLevelData(EnumWorkerType type, const char* missingError);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _workModelTrans;
};

}  // namespace Game
