/*
 * Checks when trigger overlaps are reported, to whom and in what order. Listen attaches a
 * ContactLog that writes into the fixture's log_; the cases then move objects, step the world and
 * compare the collected lines, mostly as an exact sequence, so an extra, missing or reordered
 * report fails. Many cases step once before moving anything, because a collider without a body
 * that is moved before its first step counts as placed, not as moving. Parameterised cases cover
 * destruction inside a callback and the layer rules.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PhysicsFixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

using Strings = std::vector<std::string>;

class Triggers : public PhysicsTest {};

TEST_F(Triggers, KinematicBodyMovedIntoATriggerIsReportedOnceToBothSidesThenExits) {
    GameObject* room = Box("room", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* ball = Box("ball", {10, 0, 0});
    Body(ball, true);
    Listen(room);
    Listen(ball);
    // Lets the world see the ball outside the room first, so that the later overlap is an entry.
    Step();
    for (int i = 0; i < 20; ++i) {  // through the room and out, 0.5 per step
        ball->transform()->setPosition({10.0f - 0.5f * static_cast<float>(i + 1), 0, 0});
        Step();
    }
    // The ball now stands at the room's centre after several steps inside, and there is still one
    // entry for each side. The exits follow in the next loop, once x passes -2.5 (half the room
    // plus half the ball).
    EXPECT_EQ(log_, (Strings{"room+ball", "ball+room"}));
    for (int i = 0; i < 20; ++i) {
        ball->transform()->setPosition({-0.5f * static_cast<float>(i + 1), 0, 0});
        Step();
    }
    EXPECT_EQ(log_, (Strings{"room+ball", "ball+room", "room-ball", "ball-room"}));
}

TEST_F(Triggers, ColliderWithoutABodyMovedByItsTransformIsReported) {
    GameObject* room = Box("room", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* platform = Box("platform", {0, 10, 0});
    Listen(room);
    Step();
    // Stops at the first report. The boxes overlap once the centres are closer than 2.5, so with
    // steps of one unit that happens at y = 2.
    for (int i = 0; i < 10 && log_.empty(); ++i) {
        platform->transform()->setPosition({0, 10.0f - static_cast<float>(i + 1), 0});
        Step();
    }
    EXPECT_EQ(log_, (Strings{"room+platform"}));
}

TEST_F(Triggers, CollidersPlacedBeforeTheirFirstStepStayStatic) {
    // Two static colliders overlap from the start: nothing moves, so nothing is reported.
    GameObject* room = Box("room", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* piece = Box("piece", {50, 0, 0});
    // Done before any step, so this is part of the placement. The same call after a step would
    // make the piece a mover, as in the case above.
    piece->transform()->setPosition({0, 0, 0});
    Listen(room);
    Step(5);
    EXPECT_TRUE(log_.empty());
}

TEST_F(Triggers, DynamicBodyFallingThroughATriggerIsReported) {
    GameObject* room = Box("room", {0, 0, 0}, {4, 2, 4}, true);
    GameObject* debris = Box("debris", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
    Body(debris);
    Listen(room);
    // The debris leaves the room at y = -1.25, after about 47 steps of falling from 3; with
    // noticeably fewer steps the exit line would be missing.
    Step(50);
    EXPECT_EQ(log_, (Strings{"room+debris", "room-debris"}));
}

TEST_F(Triggers, ReportsReachTheBodyObjectAboveAChildCollider) {
    GameObject* room = Box("room", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* platform = GameObject::Create("platform");
    platform->transform()->setPosition({0, 10, 0});
    Body(platform, true);
    GameObject* deck = Box("deck", {0, 10, 0});
    deck->transform()->SetParent(platform->transform());
    Listen(room);
    Listen(platform);
    Listen(deck);
    Step();  // the new parent is noticed at the next step
    EXPECT_EQ(deck->GetComponent<BoxCollider>()->attachedRigidbody(), platform->GetComponent<Rigidbody>());
    platform->transform()->setPosition({0, 0, 0});
    Step();
    // The platform has no collider of its own but holds the body, so it is told as well. The
    // room's line names the collider that entered, the deck, and not the body's object.
    EXPECT_EQ(log_, (Strings{"room+deck", "deck+room", "platform+room"}));
}

TEST_F(Triggers, ChildColliderMovingUnderAKinematicBodyIsReportedOnce) {
    GameObject* room = Box("room", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* platform = Box("platform", {0, 10, 0});
    Body(platform, true);
    GameObject* worker = Box("worker", {0, 10, 0}, {0.5f, 0.5f, 0.5f});
    worker->transform()->SetParent(platform->transform());
    Listen(room);
    Listen(platform);
    Step();
    for (int i = 1; i <= 20; ++i) {  // the worker climbs down on its rope, into the room and on below
        worker->transform()->setLocalPosition({0, -0.5f * static_cast<float>(i), 0});
        Step();
    }
    // The worker overlaps the room from y = 2 on, for the last five steps, and is reported once.
    // The platform hears of it as owner of the body, though its own box stays at 10 and does not
    // enter.
    EXPECT_EQ(log_, (Strings{"room+worker", "platform+room"}));
}

struct DestroyCase {
    const char* name;
    bool immediate;
    bool destroyTrigger;  // the room's object, else the entering ball's
};
void PrintTo(const DestroyCase& c, std::ostream* os) {
    *os << c.name;
}

class DestroyInCallback : public PhysicsTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyInCallback, IsSafeAndEndsTheReports) {
    const DestroyCase& c = GetParam();
    GameObject* room = Box("room", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* other = Box("other", {0, 0, 0}, {4, 4, 4}, true);  // a second trigger the ball also enters
    GameObject* ball = Box("ball", {10, 0, 0});
    Body(ball, true);
    // Turns false once the object is destroyed, which both the callback and the check after the
    // step rely on.
    Ref<GameObject> victim(c.destroyTrigger ? room : ball);
    physics_test::ContactLog* roomLog = Listen(room);
    Listen(other);
    Listen(ball);
    // Runs inside the room's enter report, after its line has been written, so "room+ball" is in
    // the log even when the room destroys itself. The captured locals outlive the steps that call
    // it.
    roomLog->onEnter = [&](Collider*) {
        if (!victim) return;
        if (c.immediate)
            DestroyImmediate(victim.get());
        else
            Destroy(victim.get());
    };
    Step();
    ball->transform()->setPosition({0, 0, 0});
    Step();
    EXPECT_FALSE(victim);
    // Destruction ends an overlap without an exit report, whichever side is destroyed.
    for (const std::string& line : log_) EXPECT_EQ(line.find('-'), std::string::npos) << line;
    EXPECT_EQ(log_.front(), "room+ball");
    // Ten more steps with the survivor still in place: nothing is reported again.
    size_t reports = log_.size();
    Step(10);
    EXPECT_EQ(log_.size(), reports);
}

// Both kinds of destruction are combined with both victims; "Trigger" means the room and "Mover"
// the ball.
INSTANTIATE_TEST_SUITE_P(Cases, DestroyInCallback,
                         ::testing::Values(DestroyCase{"DeferredTrigger", false, true},
                                           DestroyCase{"DeferredMover", false, false},
                                           DestroyCase{"ImmediateTrigger", true, true},
                                           DestroyCase{"ImmediateMover", true, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct LayerCase {
    const char* name;
    // Called when both objects exist and have their layers, 8 for the room and 9 for the ball, but
    // before the first step.
    std::function<void(GameObject* room, GameObject* ball)> setUp;
    bool reported;
};
void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.name;
}

class LayerFiltering : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerFiltering, DecidesWhetherTheTriggerSeesTheMover) {
    GameObject* room = Box("room", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* ball = Box("ball", {10, 0, 0});
    Body(ball, true);
    room->setLayer(8);
    ball->setLayer(9);
    GetParam().setUp(room, ball);
    Listen(room);
    Step();
    ball->transform()->setPosition({0, 0, 0});
    Step();
    // Only whether anything was reported matters here, not the text.
    EXPECT_EQ(!log_.empty(), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerFiltering,
    ::testing::Values(LayerCase{"Default", [](GameObject*, GameObject*) {}, true},
                      LayerCase{"IgnoredLayerPair",
                                [](GameObject*, GameObject*) { Physics::IgnoreLayerCollision(8, 9); }, false},
                      LayerCase{"ColliderExcludes",
                                [](GameObject* room, GameObject*) {
                                    // The masks hold one bit per layer, so this names the ball's
                                    // layer.
                                    room->GetComponent<BoxCollider>()->setExcludeLayers(1 << 9);
                                },
                                false},
                      LayerCase{"BodyExcludes",
                                [](GameObject*, GameObject* ball) {
                                    // The same exclusion from the other side, naming the room's
                                    // layer: one side excluding the other is enough.
                                    ball->GetComponent<Rigidbody>()->setExcludeLayers(1 << 8);
                                },
                                false},
                      LayerCase{"IncludeWinsWithHigherPriority",
                                [](GameObject* room, GameObject*) {
                                    Physics::IgnoreLayerCollision(8, 9);
                                    auto* box = room->GetComponent<BoxCollider>();
                                    box->setIncludeLayers(1 << 9);
                                    // The priority now exceeds the ball's untouched one, so the
                                    // include overrides the ignored layer pair. Without this line
                                    // the next case applies and the pair stays ignored.
                                    box->setLayerOverridePriority(1);
                                },
                                true},
                      LayerCase{"IncludeLosesOnATie",
                                [](GameObject* room, GameObject*) {
                                    Physics::IgnoreLayerCollision(8, 9);
                                    room->GetComponent<BoxCollider>()->setIncludeLayers(1 << 9);
                                },
                                false},
                      LayerCase{"LayerChangedAfterJoining",
                                [](GameObject*, GameObject* ball) {
                                    Physics::IgnoreLayerCollision(8, 10);
                                    // Layers 8 and 9 would be reported, so silence shows that the
                                    // new layer is used and not the one the ball had when it was
                                    // created.
                                    ball->setLayer(10);
                                },
                                false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Triggers, DisablingAColliderDropsItsPairWithoutAReport) {
    GameObject* room = Box("room", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* ball = Box("ball", {10, 0, 0});
    Body(ball, true);
    Listen(room);
    Step();
    ball->transform()->setPosition({0, 0, 0});
    Step();
    // The ball is still inside, yet no "room-ball" line follows. The pair is forgotten, which is
    // why enabling the collider again gives a second entry.
    room->GetComponent<BoxCollider>()->setEnabled(false);
    Step(3);
    room->GetComponent<BoxCollider>()->setEnabled(true);
    Step();
    // Enabled again while the ball is inside: a new entry.
    EXPECT_EQ(log_, (Strings{"room+ball", "room+ball"}));
}

}  // namespace
