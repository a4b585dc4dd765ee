#pragma once
// The player's finisher. It hangs with the platform until released, then falls straight down through
// the building, accelerating: every room it touches dies at once and halts it, and it speeds up again
// from rest, until it rests at height 14. The camera follows it once it has fallen far enough.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/core/SingletonMonoBase.h"

namespace Game {

class Room;
class RoomDestroyer;

class IronBall : public foundation::SingletonMonoBase<IronBall> {
    ENGINE_COMPONENT(IronBall)
public:
    // Where the ball comes to rest.
    static constexpr float kRestHeight = 14.0f;

    bool IsReleased = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void StartMove();
    void Move();

    float moveSpeed() const { return _moveSpeed; }
    bool isMoving() const { return _isMoving; }
    engine::Vector3 targetPos() const { return _targetPos; }

    void Serialize(engine::Archive& a) override;

private:
    void OnRoomDestroyed(Room* room);
    // One step of the camera catch; false once the camera follows the ball.
    bool CatchCamera();

    float _moveSpeed = 0;
    float _acceleration = 9.8f;
    engine::Vector3 _targetPos;
    float _cameraFollowIronBallOffset = 10.0f;
    bool _isMoving = false;
    engine::Ref<RoomDestroyer> _roomDestroyer;
};

}  // namespace Game
