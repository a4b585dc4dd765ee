/*
 * Checks the world bounds of the collider shapes, the effect of a bouncy material, and the reading
 * of material files. The bounds tests set up a transform, attach a collider and ask for its bounds
 * without stepping the world, whereas the bounce test steps it and watches a ball. The material
 * tests need no physics world: they hand JSON text to the parser and look at the returned object,
 * or at the error log when it is refused. The case tables pair each input with its expected
 * outcome, so a new shape or a new kind of bad file takes just another row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class Colliders : public PhysicsTest {};

// The function attaches and sets up the collider, so one test body can serve every shape.
// expectedSize is the full extent along the world axes once scale is applied, not a half extent.
struct BoundsCase {
    const char* name;
    std::function<void(GameObject*)> add;
    Vector3 scale;
    Vector3 expectedSize;
};
void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

class ColliderBounds : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBounds, CoverTheScaledShape) {
    GameObject* g = GameObject::Create("shape");
    g->transform()->setPosition({1, 2, 3});
    // Scale is in place before the collider is added, so these cases cover a shape created under a
    // scale, not one rescaled afterwards.
    g->transform()->setLocalScale(GetParam().scale);
    GetParam().add(g);
    // Asked for by the base type, which finds whichever kind of collider the case added.
    Bounds b = g->GetComponent<Collider>()->bounds();
    Vector3 size = b.size();
    Vector3 expected = GetParam().expectedSize;
    // Hulls are rounded by a margin that the bounds may count on both sides.
    EXPECT_NEAR(size.x, expected.x, 0.05f);
    EXPECT_NEAR(size.y, expected.y, 0.05f);
    EXPECT_NEAR(size.z, expected.z, 0.05f);
}

// Box: a height of 1 times a scale of 3 gives 3, the other sides being unscaled. Sphere: it cannot
// stretch along one axis, so the largest scale, 2, applies to the radius of 1 and the size is 4 on
// all three axes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderBounds,
    ::testing::Values(BoundsCase{"Box",
                                 [](GameObject* g) {
                                     g->AddComponent<BoxCollider>()->setSize({2, 1, 4});
                                 },
                                 {1, 3, 1},
                                 {2, 3, 4}},
                      BoundsCase{"SphereTakesTheLargestScale",
                                 [](GameObject* g) { g->AddComponent<SphereCollider>()->setRadius(1); },
                                 {1, 2, 1},
                                 {4, 4, 4}},
                      BoundsCase{"CapsuleAlongZ",
                                 [](GameObject* g) {
                                     auto* c = g->AddComponent<CapsuleCollider>();
                                     // Direction 2 is Z. The scale of 2 along it doubles the
                                     // height from 3 to 6, while the radius of 0.5 takes the scale
                                     // across, 1, and gives a width of 1.
                                     c->setDirection(2);
                                     c->setRadius(0.5f);
                                     c->setHeight(3);
                                 },
                                 {1, 1, 2},
                                 {1, 1, 6}},
                      BoundsCase{"MeshHullOfTheCylinder",
                                 [](GameObject* g) {
                                     // The cylinder mesh is 1 wide and 2 high, so scaling by (2,
                                     // 1, 2) should make a hull of 2 in each direction.
                                     g->AddComponent<MeshCollider>()->setSharedMesh(PrimitiveMesh::Cylinder);
                                 },
                                 {2, 1, 2},
                                 {2, 2, 2}},
                      BoundsCase{"FlatMeshBecomesAThinBox",
                                 [](GameObject* g) {
                                     // A quad has no depth and so no volume to build a hull from;
                                     // it is expected to act as a box 0.01 thick.
                                     g->AddComponent<MeshCollider>()->setSharedMesh(PrimitiveMesh::Quad);
                                 },
                                 {3, 1, 1},
                                 {3, 1, 0.01f}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Colliders, BoundsFollowTheCentreAndRotation) {
    GameObject* g = GameObject::Create("room");
    g->transform()->setPosition({0, 10, 0});
    g->transform()->setRotation(Quaternion::Euler(0, 90, 0));
    auto* box = g->AddComponent<BoxCollider>();
    box->setSize({4, 2, 1});
    box->setCenter({1, 1, 0});
    Bounds b = box->bounds();
    // The quarter turn about Y carries local +X to world -Z, so the centre (1, 1, 0) becomes (0,
    // 1, -1), and adding the position gives (0, 11, -1). The sides along X and Z change places:
    // (4, 2, 1) becomes (1, 2, 4).
    EXPECT_EQ(b.center, Vector3(0, 11, -1));
    EXPECT_EQ(b.size(), Vector3(1, 2, 4));
}

TEST_F(Colliders, BouncyMaterialsBounce) {
    auto bouncy = std::make_shared<PhysicMaterial>();
    bouncy->bounciness = 1.0f;
    // The floor has no material set on it. Taking the maximum lets the ball's 1.0 decide the
    // contact, where an average with a less bouncy floor would lower the rebound.
    bouncy->bounceCombine = PhysicMaterialCombine::Maximum;
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->setPosition({0, 2, 0});
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->setSharedMaterial(bouncy);
    Rigidbody* rb = Body(ball);
    float highestAfterBounce = 0.0f;
    bool bounced = false;
    for (int i = 0; i < 150; ++i) {
        Step();
        // Upward speed can only come from the floor, so it marks the bounce. Heights count from
        // then on; the ball starts at 2, so including the fall would satisfy the 1.5 check without
        // any rebound.
        if (rb->velocity().y > 1.0f) bounced = true;
        if (bounced) highestAfterBounce = std::max(highestAfterBounce, ball->transform()->position().y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(highestAfterBounce, 1.5f);
}

// valid says whether the parser should return a material; the text of a refused file must also
// lead to a logged error.
struct MaterialCase {
    const char* name;
    const char* text;
    bool valid;
};
void PrintTo(const MaterialCase& c, std::ostream* os) {
    *os << c.name;
}

class MaterialFiles : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(MaterialFiles, ParseOrNameTheProblem) {
    std::string lastError;
    // The message arrives as a view and is copied into lastError, which is captured by reference.
    // The listener is therefore removed right after parsing, before the checks and before the
    // string goes out of scope.
    int listener = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) lastError = text;
    });
    auto m = PhysicMaterial::Parse(GetParam().text, "Materials/Ice.physicmaterial");
    Log::RemoveListener(listener);
    EXPECT_EQ(m != nullptr, GetParam().valid);
    if (GetParam().valid) {
        EXPECT_TRUE(lastError.empty());
    } else {
        // A refused file must be named in the log, since the null result alone does not tell which
        // one was at fault.
        EXPECT_NE(lastError.find("Materials/Ice.physicmaterial"), std::string::npos) << lastError;
    }
}

// Keys may be left out: "Full" gives no static friction and "{}" gives nothing, yet both are
// valid. The rest fail at different stages: broken syntax, valid JSON that is not an object, a
// bounciness of 2, a combine number with no meaning, and text where a number belongs.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialFiles,
    ::testing::Values(
        MaterialCase{"Full", R"({"dynamicFriction": 0.1, "bounciness": 0.5, "bounceCombine": 3})", true},
        MaterialCase{"Empty", "{}", true}, MaterialCase{"NotJson", "{dynamicFriction", false},
        MaterialCase{"NotAnObject", "[1, 2]", false},
        MaterialCase{"BounceOutOfRange", R"({"bounciness": 2})", false},
        MaterialCase{"UnknownCombine", R"({"frictionCombine": 7})", false},
        MaterialCase{"FrictionNotANumber", R"({"dynamicFriction": "high"})", false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PhysicMaterialResource, ParsedValuesAreKept) {
    auto m = PhysicMaterial::Parse(R"({"dynamicFriction": 0.1, "staticFriction": 0.2, "bounciness": 0.5,
                                       "frictionCombine": 2, "bounceCombine": 3})",
                                   "test");
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->dynamicFriction, 0.1f);
    EXPECT_FLOAT_EQ(m->staticFriction, 0.2f);
    EXPECT_FLOAT_EQ(m->bounciness, 0.5f);
    // Combine modes are stored as numbers, 2 for Minimum and 3 for Maximum. The two fields are
    // given different modes, and the two frictions different values, so a parser that swapped
    // either pair would be caught.
    EXPECT_EQ(m->frictionCombine, PhysicMaterialCombine::Minimum);
    EXPECT_EQ(m->bounceCombine, PhysicMaterialCombine::Maximum);
}

}  // namespace
