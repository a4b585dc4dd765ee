/*
 * Checks how transforms combine through parents, and the quaternion and vector maths beneath them.
 * Each test builds a small hierarchy with GameObject::Create, sets world or local values, and
 * reads the other kind back, so the setters and getters have to agree through the parent's
 * position, rotation and scale. Expected values are worked out by hand and compared within a
 * tolerance, except where exact bits are required. The objects belong to the shared Runtime, which
 * the fixture shuts down after each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {
// The tolerance is absolute and per component, so it suits the small coordinates used here.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
class TransformFixture : public ::testing::Test {
protected:
    // The tests hold raw Transform pointers and never free them, so none may be kept from one test
    // to the next.
    void TearDown() override { Runtime::inst().Shutdown(); }
};
}  // namespace

TEST_F(TransformFixture, WorldPlacementThroughParents) {
    Transform* p = GameObject::Create("p")->transform();
    p->setPosition({10, 0, 0});
    p->setRotation(Quaternion::Euler(0, 90, 0));
    p->setLocalScale({2, 2, 2});
    Transform* c = GameObject::Create("c", p)->transform();
    c->setLocalPosition({0, 0, 1});
    // +Z of a parent turned 90° about Y points along +X; scale 2 doubles the offset.
    ExpectNear(c->position(), {12, 0, 0});
    ExpectNear(c->forward(), {1, 0, 0});
    // The inverse undoes each step in turn: (12,0,0) less (10,0,0) is (2,0,0), turned back
    // (0,0,2), divided by the scale (0,0,1).
    ExpectNear(p->InverseTransformPoint(c->position()), {0, 0, 1});
    ExpectNear(c->lossyScale(), {2, 2, 2});
}

TEST_F(TransformFixture, SetParentKeepsOrReplacesWorldPlacement) {
    Transform* p = GameObject::Create("p")->transform();
    p->setPosition({5, 5, 5});
    Transform* a = GameObject::Create("a")->transform();
    a->setPosition({1, 2, 3});
    a->SetParent(p, true);
    ExpectNear(a->position(), {1, 2, 3});
    // Keeping the world place rewrites the local one: 1-5, 2-5, 3-5.
    ExpectNear(a->localPosition(), {-4, -3, -2});
    Transform* b = GameObject::Create("b")->transform();
    b->setPosition({1, 2, 3});
    b->SetParent(p, false);
    ExpectNear(b->localPosition(), {1, 2, 3});
    // Here the local values are kept instead, so the parent's (5,5,5) is added on top.
    ExpectNear(b->position(), {6, 7, 8});
}

TEST_F(TransformFixture, FindByNameAndPathAndSiblingOrder) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    GameObject::Create("B", root);
    Transform* deep = GameObject::Create("Deep", a)->transform();
    EXPECT_EQ(root->Find("A/Deep"), deep);
    EXPECT_EQ(root->Find("Deep"), nullptr);  // direct children only
    EXPECT_EQ(root->Find("A/Missing"), nullptr);
    // The order was A, B; moving A to the end makes it index 1.
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(1), a);
}

TEST_F(TransformFixture, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 e;
    };
    // Rotations are compared, not angles, because several angle triples describe one turn: 350
    // about X may come back as -10.
    for (Case c : {Case{{10, 20, 30}}, Case{{0, 270, 0}}, Case{{45, 0, 90}}, Case{{350, 5, 0}}}) {
        Quaternion q = Quaternion::Euler(c.e);
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_TRUE(q == back) << c.e;
    }
    // No turn is exactly the identity, bit for bit, as the products of the three turns give it.
    const Quaternion none = Quaternion::Euler(0, 0, 0),
                     product = Quaternion::AngleAxis(0, Vector3::up()) *
                               Quaternion::AngleAxis(0, Vector3::right()) *
                               Quaternion::AngleAxis(0, Vector3::forward());
    // Comparing bytes is stricter than ==, since even -0 and +0 differ.
    EXPECT_EQ(std::memcmp(&none, &product, sizeof none), 0);
    const Quaternion identity = Quaternion::identity();
    EXPECT_EQ(std::memcmp(&none, &identity, sizeof none), 0);
    // LookRotation faces its forward; a zero forward gives identity.
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    EXPECT_TRUE(Quaternion::LookRotation({0, 0, 0}) == Quaternion::identity());
    // Tiny vectors normalise to zero.
    ExpectNear(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
}

TEST_F(TransformFixture, LookAtFacesTheTarget) {
    Transform* t = GameObject::Create("t")->transform();
    t->setPosition({0, 0, 0});
    t->LookAt(Vector3{0, 10, 10});
    ExpectNear(t->forward(), Vector3{0, 1, 1}.normalized());
}

TEST_F(TransformFixture, InverseFollowsAParentThatMovesAfterUse) {
    Transform* p = GameObject::Create("p")->transform();
    Transform* c = GameObject::Create("c", p)->transform();
    c->setPosition({1, 2, 3});
    // Reading the local position uses the parent's inverse before the parent moves, so a stale
    // cached inverse would show up below.
    ExpectNear(c->localPosition(), {1, 2, 3});
    p->setPosition({10, 0, 0});
    p->setLocalRotation(Quaternion::Euler(0, 90, 0));
    c->setPosition({1, 2, 3});  // world placement again under the moved parent
    ExpectNear(c->position(), {1, 2, 3});
    ExpectNear(p->InverseTransformPoint({11, 0, 0}), {0, 0, 1});  // its +Z now points along world +X
}
