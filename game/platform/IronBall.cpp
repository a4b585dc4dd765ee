/*
 * Drops the ball and hands the camera over to it. StartMove detaches the ball and lets Update step
 * it towards the rest point, while a routine polls CatchCamera. The RoomDestroyer on the same
 * object reports destroyed rooms, and each report sets the speed back to zero.
 */
#include "game/platform/IronBall.h"

#include "app/motion/PositionFollower.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "foundation/core/Routines.h"
#include "game/building/RoomDestroyer.h"

namespace Game {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(IronBall);

void IronBall::Serialize(engine::Archive& a) {
    a("_moveSpeed", _moveSpeed);
    a("_acceleration", _acceleration);
    a("_cameraFollowIronBallOffset", _cameraFollowIronBallOffset);
}

void IronBall::Awake() {
    SingletonMonoBase<IronBall>::Awake();
    const Vector3 p = transform()->position();
    // Only the height differs from the starting point, so the fall is vertical as long as x and z
    // are unchanged at release.
    _targetPos = Vector3(p.x, kRestHeight, p.z);
    foundation::Routines::Reserve(1);  // the camera's catch, started at the release
}

void IronBall::Start() {
    if (RoomDestroyer* destroyer = GetComponent<RoomDestroyer>()) {
        _roomDestroyer = engine::Ref<RoomDestroyer>(destroyer);
        destroyer->OnDestroy += foundation::Multicast<void(Room*)>(this, &IronBall::OnRoomDestroyed);
    }
}

void IronBall::OnDestroy() {
    // The destroyer may already be gone, so the handler is removed only while the reference holds.
    if (_roomDestroyer)
        _roomDestroyer->OnDestroy -= foundation::Multicast<void(Room*)>(this, &IronBall::OnRoomDestroyed);
    SingletonMonoBase<IronBall>::OnDestroy();
}

void IronBall::OnRoomDestroyed(Room* /*room*/) {
    _moveSpeed = 0;
}

void IronBall::Update() {
    if (_isMoving) Move();
}

void IronBall::Move() {
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    // Moves with the old speed before accelerating: after a halt, at 9.8 and a 0.02 s frame, the
    // first step covers nothing and the second about 0.004.
    t->setPosition(Vector3::MoveTowards(t->position(), _targetPos, _moveSpeed * dt));
    _moveSpeed += _acceleration * dt;
}

void IronBall::StartMove() {
    transform()->SetParent(nullptr, true);
    _isMoving = true;
    // Otherwise the follower could keep setting the position that Move is changing.
    if (app::PositionFollower* follower = GetComponent<app::PositionFollower>()) follower->setEnabled(false);
    foundation::Routines::Start(this, [this] { return CatchCamera(); });
    IsReleased = true;
}

bool IronBall::CatchCamera() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    // True keeps the routine polling. With an offset of 10 and the camera at height 40, a ball at
    // 35 waits and one at 30 is caught.
    if (cam->transform()->position().y - transform()->position().y < _cameraFollowIronBallOffset) return true;
    if (app::PositionFollower* follower = cam->GetComponentInParent<app::PositionFollower>())
        follower->SetTarget(transform());
    return false;
}

}  // namespace Game
