#pragma once
// A worker hanging below the platform on a rope. It is lowered straight down onto the roof of the top
// room, never further than the level's attack distance below the platform, holds on to the room and
// works it until it breaks, then is lowered to the next one. After the ball release it climbs back.
//
// The strike animation plays while "IsOnGround" is true; its event calls Attack() once per strike.
#include <string_view>

#include "game/platform/Worker.h"

namespace Game {

class HumanKiller;
class WorkerRope;

class RopeWorker : public Worker {
public:
    // The transform all moving rope workers hang under; the work platform sets it when it is created.
    static void SetRopeParent(engine::Transform* parent);
    static engine::Transform* ropeParent();

    void Awake() override;
    void Update() override;
    void Die() override;
    void Attack() override;
    void GetTarget() override;

    void MoveToTarget();
    void Switch2MoveState();
    void Switch2AttackState();
    // The ball was released: let go of the room and climb to the platform's height.
    void StartReturn();

    bool ReceiveMessage(std::string_view method, std::string_view argument) override;
    void Serialize(engine::Archive& a) override;

    float moveSpeed() const { return _moveSpeed; }
    int attackDamage() const { return _attackDamage; }
    bool isReturning() const { return _isReturning; }
    engine::Vector3 attackTargetPos() const { return _attackTargetPos; }
    ICanBeHit* target() const { return _target.get(); }

protected:
    // The living target a strike may hit, or none.
    ICanBeHit* StrikeTarget() const;
    // Where strikes land and effects appear.
    engine::Vector3 StrikePos() const;

    float _moveSpeed = 20.0f;
    engine::Ref<WorkerRope> _rope;
    engine::Ref<HumanKiller> _humanKiller;

private:
    void Climb();

    bool _isReturning = false;
    // Climbed back onto the platform after the release: it touches nothing any more.
    bool _isAboard = false;
};

}  // namespace Game
