/*
 * Checks the search by name and the full listing over a small transform tree; both go level by
 * level and begin with the given node itself. The fixture builds the tree anew for each test and
 * shuts the runtime down afterwards. Two nodes named Head at different depths tell breadth first
 * from depth first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/motion/TransformExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using app::TransformExtension;
using engine::GameObject;
using engine::Transform;

namespace {
class TransformExtensionTest : public ::testing::Test {
protected:
    // root ─ a ─ a1 ─ Head (deep)
    //      └ b ─ Head (shallow)
    void SetUp() override {
        root = GameObject::Create("root")->transform();
        a = GameObject::Create("a", root)->transform();
        a1 = GameObject::Create("a1", a)->transform();
        deep = GameObject::Create("Head", a1)->transform();
        b = GameObject::Create("b", root)->transform();
        shallow = GameObject::Create("Head", b)->transform();
    }
    void TearDown() override { engine::Runtime::inst().Shutdown(); }
    Transform *root, *a, *a1, *deep, *b, *shallow;
};
}  // namespace

TEST_F(TransformExtensionTest, FindChildRecursiveTakesTheShallowestMatch) {
    EXPECT_EQ(TransformExtension::FindChildRecursive(root, "Head"),
              shallow);  // depth first would give `deep`
    EXPECT_EQ(TransformExtension::FindChildRecursive(root, "root"), root);
    // Only the deeper Head lies under a, so the search stays inside the subtree it is given.
    EXPECT_EQ(TransformExtension::FindChildRecursive(a, "Head"), deep);
    EXPECT_EQ(TransformExtension::FindChildRecursive(root, "head"), nullptr);  // exact spelling
    EXPECT_EQ(TransformExtension::FindChildRecursive(nullptr, "Head"), nullptr);
}

TEST_F(TransformExtensionTest, AllChildrenLevelByLevel) {
    std::vector<Transform*> all = TransformExtension::GetAllChildrenRecursive(root);
    // b comes before a1 because a level is finished before the next begins; siblings keep their
    // order of creation.
    EXPECT_EQ(all, (std::vector<Transform*>{root, a, b, a1, shallow, deep}));
    EXPECT_EQ(TransformExtension::GetAllChildrenRecursive(deep), (std::vector<Transform*>{deep}));
}
