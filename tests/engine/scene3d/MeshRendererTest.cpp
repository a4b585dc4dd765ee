/*
 * Checks that MeshRenderer::active() lists enabled renderers in the order they were enabled, while
 * they are switched off, on again or destroyed. ActiveNames() turns the list into object names so
 * that a whole state can be compared at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene3d/MeshRenderer.h"

using namespace engine;

namespace {

std::vector<std::string> ActiveNames() {
    std::vector<std::string> names;
    for (const MeshRenderer* r : MeshRenderer::active()) names.push_back(r->gameObject()->name());
    return names;
}

class EnabledRenderers : public ::testing::Test {
protected:
    void TearDown() override { Runtime::inst().Shutdown(); }
    static GameObject* Make(const char* name) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<MeshRenderer>();
        return g;
    }
};

TEST_F(EnabledRenderers, StayInTheOrderTheyWereEnabledThroughSwitchesAndDestruction) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    GameObject* c = Make("c");
    b->SetActive(false);
    GameObject* d = Make("d");
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"a", "c", "d"}));
    b->SetActive(true);
    a->GetComponent<MeshRenderer>()->setEnabled(false);
    a->GetComponent<MeshRenderer>()->setEnabled(false);  // twice leaves one hole, not two
    DestroyImmediate(c);
    // Before these removals the order was a, c, d, b, since b went to the back when it was
    // switched on again.
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"d", "b"}));
    a->GetComponent<MeshRenderer>()->setEnabled(true);
    d->SetActive(false);
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"b", "a"}));
    // Reads a second time to show that walking the list does not change it.
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
