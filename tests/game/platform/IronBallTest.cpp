/*
 * Checks the fall of the iron ball: its acceleration, its resting height, the halt at a destroyed
 * room and the moment the camera starts to follow. The tests either start the ball directly with
 * StartMove or go through the platform's ReleaseIronBall, which also takes the camera off the
 * platform. Time advances in ticks of a sixtieth of a second, so speeds and distances can be
 * compared with the formulas of free fall.
 */
#include <gtest/gtest.h>

#include "PlatformWorld.h"
#include "app/motion/PositionFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "game/building/Building.h"
#include "game/building/Room.h"
#include "game/building/RoomDestroyer.h"
#include "game/platform/IronBall.h"
#include "game/platform/WorkPlatform.h"

using engine::Vector3;

namespace {

class IronBallTest : public PlatformWorld {
protected:
    // The camera rig: a follower holding the camera at `height`, following the platform.
    app::PositionFollower* MakeCameraRig(float height) {
        engine::GameObject* rig = engine::GameObject::Create("CameraRig");
        rig->transform()->setPosition(Vector3(0, height, -60));
        auto* follower = rig->AddComponent<app::PositionFollower>();
        // As a child of the rig the camera moves with it, and the tag lets Camera::main() find it.
        engine::GameObject* cam = engine::GameObject::Create("Main Camera", rig->transform());
        cam->setTag("MainCamera");
        cam->AddComponent<engine::Camera>();
        follower->SetTarget(platform->transform());
        return follower;
    }
    float BallY() const { return ball->transform()->position().y; }
};

}  // namespace

TEST_F(IronBallTest, ReleasedFromRestItGainsNinePointEightPerSecond) {
    StartLevel("Empty", true);
    const float start = BallY();
    ball->StartMove();
    RunFor(1.0f);
    EXPECT_NEAR(ball->moveSpeed(), 9.8f, 1e-3f);
    // 0.5 * 9.8 * 1 is 4.9; adding up the speed tick by tick is off by about 0.08, which the
    // tolerance takes in.
    EXPECT_NEAR(start - BallY(), 4.9f, 0.1f);
}

TEST_F(IronBallTest, ItComesToRestExactlyAtHeightFourteen) {
    StartLevel("Empty", true);
    const Vector3 start = ball->transform()->position();
    ball->StartMove();
    RunFor(5.0f);
    const Vector3 end = ball->transform()->position();
    EXPECT_FLOAT_EQ(end.y, 14.0f);
    EXPECT_FLOAT_EQ(end.x, start.x);
    EXPECT_FLOAT_EQ(end.z, start.z);
}

TEST_F(IronBallTest, EveryRoomItDestroysHaltsIt) {
    StartLevel("Game", true);
    ball->StartMove();
    RunFor(0.5f);
    ASSERT_GT(ball->moveSpeed(), 4.0f);
    Game::Room* room = TopRoom();
    ball->GetComponent<Game::RoomDestroyer>()->OnDestroyRoom(room);
    EXPECT_FLOAT_EQ(ball->moveSpeed(), 0.0f);
    Tick();
    // The halt takes the speed but does not end the fall: one tick later the ball has gained a
    // sixtieth of 9.8 again.
    EXPECT_NEAR(ball->moveSpeed(), 9.8f / 60.0f, 1e-4f);
}

TEST_F(IronBallTest, FallingThroughTheBuildingItDestroysEveryRoomAndTheLevelIsWon) {
    StartLevel("Game", true);
    platform->ReleaseIronBall();
    // Allows more time than the empty level, since the speed starts over at each destroyed room.
    RunFor(12.0f);
    EXPECT_TRUE(building->isEmpty());
    EXPECT_FLOAT_EQ(BallY(), 14.0f);
}

TEST_F(IronBallTest, TheCameraFollowsOnlyOnceTheBallIsTenBelowItWithTheOffsetOfThatMoment) {
    StartLevel("Empty", true);
    app::PositionFollower* rig = MakeCameraRig(BallY() + 2.0f);
    platform->ReleaseIronBall();
    EXPECT_EQ(rig->target(), nullptr);
    float lastGap = 0;
    // The time limit ends the loop if the camera is not handed over.
    while (rig->target() == nullptr && engine::Time::time() < 10.0f) {
        // Taken before the tick, so in the end it holds the last gap at which the camera was not
        // yet following.
        lastGap = engine::Camera::main()->transform()->position().y - BallY();
        Tick();
    }
    ASSERT_EQ(rig->target(), ball->transform());
    EXPECT_LT(lastGap, 10.0f);
    const float gap = engine::Camera::main()->transform()->position().y - BallY();
    // The ball starts 2 below the camera and falls 8 more, reaching about 12.5 per second or 0.21
    // per tick, so the first gap of at least 10 stays under 10.5.
    EXPECT_GE(gap, 10.0f);
    EXPECT_LT(gap, 10.5f);
    // From then on the camera keeps that offset while the ball falls on.
    Tick(20);
    EXPECT_NEAR(engine::Camera::main()->transform()->position().y - BallY(), gap, 1e-3f);
}
