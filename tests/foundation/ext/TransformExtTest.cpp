/*
 * Tests the transform helpers on a small tree: searching, ancestry, removing children and copying
 * or changing placement. Layers, prefab tags and vector helpers follow. SetUp builds the tree anew
 * for each fixture test and TearDown shuts the runtime down, so tests are free to move or destroy
 * nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "foundation/ext/ZefSceneObjectExtend.h"
#include "foundation/ext/ZefTagger.h"
#include "foundation/ext/ZefTransformExt.h"
#include "foundation/ext/ZefVector3.h"
#include "foundation/ext/ZefVector3Ext.h"

using namespace foundation;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
// Two nodes share the name "x" at different depths, so a search by name shows in which order it
// walks. Siblings keep the order in which they are created here.
class TransformExtTest : public ::testing::Test {
protected:
    // root ─ a ─ a1 (named "x")
    //      └ x ─ x1
    void SetUp() override {
        root = GameObject::Create("root")->transform();
        a = GameObject::Create("a", root)->transform();
        a1 = GameObject::Create("x", a)->transform();
        x = GameObject::Create("x", root)->transform();
        x1 = GameObject::Create("x1", x)->transform();
    }
    void TearDown() override { engine::Runtime::inst().Shutdown(); }
    Transform *root, *a, *a1, *x, *x1;
};

std::vector<std::string> Names(const std::vector<Transform*>& ts) {
    std::vector<std::string> out;
    // Writes "child<parent", which tells the two nodes named "x" apart; a node without a parent
    // gives its name alone.
    for (auto* t : ts) out.push_back(t->name() + (t->parent() ? "<" + t->parent()->name() : ""));
    return out;
}
}  // namespace

TEST_F(TransformExtTest, Walk2FindIsDepthFirst) {
    // Depth first enters a before reaching its sibling x; a breadth-first search would return x.
    EXPECT_EQ(ZefTransformExt::Walk2Find(root, "x"), a1);
    // The start node itself is tested too.
    EXPECT_EQ(ZefTransformExt::WalkUntilFind(root, "root"), root);
    EXPECT_EQ(ZefTransformExt::Walk2Find(root, "none"), nullptr);
    auto startsWithX = [](Transform* t) { return t->name()[0] == 'x'; };
    EXPECT_EQ(Names(ZefTransformExt::Walk2FindAll(root, startsWithX, true)),
              (std::vector<std::string>{"x<a", "x<root", "x1<x"}));
    // With false the walk does not go below a match, so x1 under x is left out.
    EXPECT_EQ(Names(ZefTransformExt::Walk2FindAll(root, startsWithX, false)),
              (std::vector<std::string>{"x<a", "x<root"}));
}

TEST_F(TransformExtTest, ElderIsAStrictAncestor) {
    EXPECT_TRUE(ZefTransformExt::IsElder(a1, root));
    EXPECT_TRUE(ZefTransformExt::CheckElder(a1, a));
    EXPECT_FALSE(ZefTransformExt::IsElder(a, a));
    EXPECT_FALSE(ZefTransformExt::IsElder(root, a));
}

TEST_F(TransformExtTest, DestroyChildrenAtOnceOrAtTheEndOfTheFrame) {
    ZefTransformExt::DestroyChildrens(root);
    // The children are only marked at this point and still count until the frame has run.
    EXPECT_EQ(root->childCount(), 2);
    engine::Runtime::inst().Tick(1 / 60.f, 0);
    EXPECT_EQ(root->childCount(), 0);
    GameObject::Create("c", root);
    ZefTransformExt::DestroyChildrensImmediate(root);
    EXPECT_EQ(root->childCount(), 0);
}

TEST_F(TransformExtTest, PlacementCopiesAndSetters) {
    x->setPosition({1, 2, 3});
    x->setEulerAngles({0, 90, 0});
    x->setLocalScale({2, 2, 2});
    // The flag includes the scale. The parents of both nodes are unscaled, so 2 is the same
    // locally and globally.
    ZefTransformExt::SyncGlobal(x, a1, true);
    EXPECT_LT(Vector3::Distance(a1->position(), {1, 2, 3}), 1e-4f);
    EXPECT_TRUE(a1->rotation() == x->rotation());
    EXPECT_EQ(a1->localScale(), Vector3(2, 2, 2));

    ZefTransformExt::SetLocalY(a, 5);
    ZefTransformExt::AddY(a, 1);
    EXPECT_FLOAT_EQ(a->localPosition().y, 6);
    ZefTransformExt::ResetLocal(a);
    EXPECT_EQ(a->localPosition(), Vector3::zero());
    ZefTransformExt::SetLocalRotY(a, 350);
    ZefTransformExt::AddRotY(a, 20);
    // 350 + 20 is 370 degrees, which reads back as 10.
    EXPECT_NEAR(a->localEulerAngles().y, 10, 1e-3);
}

TEST_F(TransformExtTest, AglinScaleMatchesTheTargetScaleUnderItsParent) {
    a->setLocalScale({2, 2, 2});   // a1's parent
    x->setLocalScale({3, 3, 3});   // x1's parent
    x1->setLocalScale({1, 1, 1});  // world 3
    ZefTransformExt::AglinScale(a1, x1);
    // a1 takes x1's local scale as if under x: world 3, so local 1.5 under a.
    EXPECT_NEAR(a1->localScale().x, 1.5f, 1e-4);
    // The node must still hang under its own parent after the scale was worked out.
    EXPECT_EQ(a1->parent(), a);
}

TEST_F(TransformExtTest, LayersAndTags) {
    ZefSceneObjectExtend::SetLayerIncludeChildren(root->gameObject(), 12);
    // x1 is a grandchild of root, so the layer has to reach deeper than the direct children.
    EXPECT_EQ(x1->gameObject()->layer(), 12);
    auto prefab = engine::Prefab::Parse(
        R"({"name": "tagged", "components": [{"type": "ZefTagger", "zefTag": "Player"}]})", "test");
    ASSERT_TRUE(prefab);
    // The tag is in place right after instantiation, with no frame in between.
    EXPECT_EQ(engine::Instantiate(prefab)->tag(), "Player");
}

TEST(ZefVector3, InverseLerpProjectsWithoutClamping) {
    // Projects onto the segment: the dot product of (3,5,0) and (2,0,0) is 6, divided by the
    // squared length 4 gives 1.5. The y part has no effect.
    EXPECT_FLOAT_EQ(ZefVector3::InverseLerp({0, 0, 0}, {2, 0, 0}, {3, 5, 0}), 1.5f);
    // Both ends coincide, so the length is zero and the answer is 0.
    EXPECT_FLOAT_EQ(ZefVector3::InverseLerp({1, 1, 1}, {1, 1, 1}, {3, 5, 0}), 0.0f);
    // The order is y, then z, then x: y ties at 1, and z decides with 0 < 2 although x is larger.
    EXPECT_EQ(ZefVector3Ext::CompareToYZX({9, 1, 0}, {0, 1, 2}), -1);
    EXPECT_EQ(ZefVector3Ext::CompareToYZX({0, 2, 0}, {9, 1, 9}), 1);
    // Zero components become 1 and the others 0.
    EXPECT_EQ(ZefVector3Ext::Mask01({0, 2, 0}), Vector3(1, 0, 1));
}
