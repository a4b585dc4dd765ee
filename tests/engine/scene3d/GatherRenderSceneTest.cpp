/*
 * Builds small worlds of game objects and checks what GatherRenderScene() copies from them into a
 * plain RenderScene: camera, sky, fog, light, mesh instances and particles. The input comes from
 * the objects alive in the runtime and from static settings in RenderSettings, Screen and
 * RenderInterpolation. GatherWorld shuts the runtime down after each test and resets the first two
 * settings, while the interpolation test switches its own state off at the end. Several tests
 * gather into the same scene more than once, so a call must replace the earlier contents and not
 * add to them.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/GatherRenderScene.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderInterpolation.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/scene3d/Screen.h"

using namespace engine;

namespace {

class GatherWorld : public ::testing::Test {
protected:
    // Both hold static state that outlives a test, so a sky or screen size left by an earlier one
    // would change the results.
    void SetUp() override {
        Screen::Reset();
        RenderSettings::Reset();
    }
    void TearDown() override {
        Runtime::inst().Shutdown();
        RenderSettings::Reset();
    }

    // The pose and field of view decide what is culled, so changing them can drop objects that
    // other tests count on.
    Camera* MakeCamera() {
        GameObject* g = GameObject::Create("Main Camera");
        g->setTag("MainCamera");
        g->transform()->SetPositionAndRotation({0, 10, -20}, Quaternion::Euler(15, 0, 0));
        Camera* c = g->AddComponent<Camera>();
        c->setFieldOfView(40.0f);
        return c;
    }
    MeshRenderer* MakeRenderer(const char* name, Vector3 at, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->setPosition(at);
        return g->AddComponent<MeshRenderer>();
    }

    RenderScene scene;
};

std::shared_ptr<Material> Sky(Color top, Color horizon) {
    auto m = std::make_shared<Material>("sky");
    m->SetColor(Material::kTopColor, top);
    m->SetColor(Material::kHorizonColor, horizon);
    return m;
}

TEST_F(GatherWorld, TakesTheMainCameraAndTheSettings) {
    Camera* cam = MakeCamera();
    RenderSettings::setFog(true);
    RenderSettings::setFogColor(Color::red());
    RenderSettings::setFogStartDistance(80);
    RenderSettings::setFogEndDistance(600);
    RenderSettings::setAmbientLight(Color::gray());
    GatherRenderScene(scene);
    EXPECT_EQ(scene.cameraPosition, Vector3(0, 10, -20));
    EXPECT_TRUE(scene.cameraRotation == cam->transform()->rotation());
    EXPECT_FLOAT_EQ(scene.fieldOfView, 40.0f);
    EXPECT_TRUE(scene.skyEnabled);
    EXPECT_TRUE(scene.skyTop == RenderSettings::skybox()->GetColor(Material::kTopColor));
    EXPECT_TRUE(scene.fog);
    EXPECT_TRUE(scene.fogColor == Color::red());
    EXPECT_FLOAT_EQ(scene.fogStart, 80);
    EXPECT_FLOAT_EQ(scene.fogEnd, 600);
    EXPECT_TRUE(scene.ambient == Color::gray());
    EXPECT_FLOAT_EQ(scene.lightIntensity, 0.0f);  // no light in the scene

    cam->setClearFlags(CameraClearFlags::SolidColor);
    cam->setBackgroundColor(Color::green());
    GatherRenderScene(scene);
    EXPECT_FALSE(scene.skyEnabled);
    EXPECT_TRUE(scene.clearColor == Color::green());
}

TEST_F(GatherWorld, InterpolatingACopyOfTheSkyChangesTheGatheredSky) {
    MakeCamera();
    std::shared_ptr<Material> old = RenderSettings::skybox();
    auto target = Sky(Color(0.5f, 0.1f, 0.1f), Color(1.0f, 0.6f, 0.4f));
    auto copy = Material::Copy(*target);
    // The settings keep this very material and not a snapshot of it, so the Lerp below reaches the
    // next gather without another setSkybox().
    RenderSettings::setSkybox(copy);

    // Writes the blend into the copy and only reads the other two; old and target must keep their
    // colours, because the second Lerp starts from them again.
    copy->Lerp(*old, *target, 0.5f);
    GatherRenderScene(scene);
    Color oldTop = old->GetColor(Material::kTopColor);
    EXPECT_TRUE(scene.skyTop == Color::Lerp(oldTop, Color(0.5f, 0.1f, 0.1f), 0.5f));
    EXPECT_TRUE(scene.skyHorizon ==
                Color::Lerp(old->GetColor(Material::kHorizonColor), Color(1.0f, 0.6f, 0.4f), 0.5f));

    copy->Lerp(*old, *target, 1.0f);
    GatherRenderScene(scene);
    EXPECT_TRUE(scene.skyTop == Color(0.5f, 0.1f, 0.1f));
    EXPECT_TRUE(target->GetColor(Material::kTopColor) ==
                Color(0.5f, 0.1f, 0.1f));  // the target stays as it was
    EXPECT_TRUE(old->GetColor(Material::kTopColor) == oldTop);

    // A destroyed sky draws no sky at all.
    DestroyImmediate(copy.get());
    // copy is still a non-null pointer here, so it is the destroyed state of the material that
    // turns the sky off.
    GatherRenderScene(scene);
    EXPECT_FALSE(scene.skyEnabled);
    RenderSettings::setSkybox(target);
    GatherRenderScene(scene);
    EXPECT_TRUE(scene.skyEnabled);
}

TEST_F(GatherWorld, DrawsOnlyEnabledRenderersOnActiveObjects) {
    MakeCamera();
    MeshRenderer* shown = MakeRenderer("shown", {1, 2, 3});
    shown->setMesh(PrimitiveMesh::Sphere);
    shown->setColor(Color::yellow());
    MeshRenderer* off = MakeRenderer("off", {0, 0, 0});
    off->setEnabled(false);
    MeshRenderer* parentHidden = MakeRenderer("parent", {0, 0, 0});
    MakeRenderer("child", {4, 0, 0}, parentHidden->transform());
    parentHidden->gameObject()->SetActive(false);
    auto mat = std::make_shared<Material>("glass");
    mat->setColor(Color(0, 0, 1, 0.5f));
    mat->setUnlit(true);
    MeshRenderer* glass = MakeRenderer("glass", {0, 5, 0});
    glass->setSharedMaterial(mat);
    glass->transform()->setLocalScale({2, 1, 1});

    GatherRenderScene(scene);
    // That leaves shown and glass: off is disabled, and the child is hidden along with its
    // inactive parent although it is enabled itself.
    ASSERT_EQ(scene.instances.size(), 2u);
    const RenderInstance& a = scene.instances[0];
    EXPECT_EQ(a.mesh, PrimitiveMesh::Sphere);
    EXPECT_TRUE(a.color == Color::yellow());
    EXPECT_EQ(a.localToWorld.MultiplyPoint3x4(Vector3::zero()), Vector3(1, 2, 3));
    const RenderInstance& b = scene.instances[1];
    EXPECT_TRUE(b.color == Color(0, 0, 1, 0.5f));
    EXPECT_TRUE(b.unlit);
    // The local X scale of 2 takes 0.5 to 1 before the position (0, 5, 0) is added.
    EXPECT_EQ(b.localToWorld.MultiplyPoint3x4(Vector3(0.5f, 0, 0)), Vector3(1, 5, 0));

    parentHidden->gameObject()->SetActive(true);
    off->setEnabled(true);
    glass->ClearColor();
    DestroyImmediate(mat.get());  // a destroyed material leaves the renderer white
    GatherRenderScene(scene);
    // Parent, child and off join the two from before. Glass keeps index 1, as the renderers
    // switched back on are added after it.
    ASSERT_EQ(scene.instances.size(), 5u);
    EXPECT_TRUE(scene.instances[1].color == Color::white());
}

TEST_F(GatherWorld, TakesLiveParticlesInWorldSpaceAndTheLight) {
    MakeCamera();
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->setRotation(Quaternion::Euler(90, 0, 0));
    Light* light = sun->AddComponent<Light>();
    light->setColor(Color::yellow());
    light->setIntensity(0.8f);

    GameObject* fx = GameObject::Create("Sparks");
    fx->transform()->setPosition({0, 3, 0});
    ParticleSystem* ps = fx->AddComponent<ParticleSystem>();
    // Without speed or an emission shape the particles stay at the emitter, so their world
    // position is known exactly.
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 0.25f;
    ps->main.startColor = Color::red();
    ps->shape.enabled = false;
    ps->Emit(3);

    GatherRenderScene(scene);
    EXPECT_EQ(scene.lightDirection, Vector3::down());
    EXPECT_TRUE(scene.lightColor == Color::yellow());
    EXPECT_FLOAT_EQ(scene.lightIntensity, 0.8f);
    ASSERT_EQ(scene.particles.size(), 3u);
    EXPECT_EQ(scene.particles[0].position, Vector3(0, 3, 0));
    EXPECT_FLOAT_EQ(scene.particles[0].size, 0.25f);
    EXPECT_TRUE(scene.particles[0].color == Color::red());
}

TEST_F(GatherWorld, ReusesItsListsOnceWarm) {
    MakeCamera();
    // The grid of 5 columns by 10 rows lies within the view, so nothing is culled and the count
    // stays at 50.
    for (int i = 0; i < 50; ++i)
        MakeRenderer("piece", {static_cast<float>(i % 5), static_cast<float>(i / 5), 0});
    GatherRenderScene(scene);
    // Kept only to compare addresses: the same buffer and capacity after more gathers means the
    // list is emptied and refilled without a new allocation.
    const RenderInstance* data = scene.instances.data();
    size_t capacity = scene.instances.capacity();
    for (int frame = 0; frame < 3; ++frame) GatherRenderScene(scene);
    EXPECT_EQ(scene.instances.data(), data);
    EXPECT_EQ(scene.instances.capacity(), capacity);
    EXPECT_EQ(scene.instances.size(), 50u);
}

TEST_F(GatherWorld, LeavesOutRenderersWhollyOutsideTheView) {
    // The camera stands at (0, 10, -20) looking 15° down along +Z; portrait 540×960, 40° high.
    MakeCamera();
    struct Case {
        const char* name;
        Vector3 at, scale;
        bool drawn;
    };
    // At about 20.6 units of depth the view reaches some 4.2 units to each side. The wide box at x
    // = 12 has its centre outside that but spans 2 to 22, so it has to be kept; testing the centre
    // alone would lose it.
    const Case cases[] = {
        {"ahead", {0, 5, 0}, {1, 1, 1}, true},
        {"behind the camera", {0, 10, -30}, {1, 1, 1}, false},
        {"far to the side", {40, 5, 0}, {1, 1, 1}, false},
        {"beyond the far plane", {0, 0, 2000}, {1, 1, 1}, false},
        {"centre outside, edge inside", {12, 5, 0}, {20, 1, 1}, true},
        {"above the view", {0, 60, 0}, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        MeshRenderer* r = MakeRenderer(c.name, c.at);
        r->transform()->setLocalScale(c.scale);
        GatherRenderScene(scene);
        EXPECT_EQ(scene.instances.size(), c.drawn ? 1u : 0u) << c.name;
        DestroyImmediate(r->gameObject());
    }
}

TEST_F(GatherWorld, ASceneSetsItsOwnSkyAndFogWhenItWakes) {
    RenderSettings::setSkybox(Sky(Color::red(), Color::red()));
    auto prefab = Prefab::Parse(R"({ "name": "Lighting", "components": [ { "type": "SceneRenderSettings",
        "fog": true, "fogColor": "#c0d0e0", "fogStartDistance": 20, "fogEndDistance": 250 } ] })",
                                "Scenes/Game");
    ASSERT_TRUE(prefab);
    // Wakes the component, which writes the static settings at once, so they can be read below
    // with no gather.
    Instantiate(prefab);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 20);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 250);
    // No sky material named: the default sky replaces what an earlier level left.
    EXPECT_TRUE(RenderSettings::skybox()->GetColor(Material::kTopColor) ==
                RenderSettings::DefaultSkybox()->GetColor(Material::kTopColor));
}

// A window draws between steps: a quarter of a step after the last one, what moved in it is drawn a
// quarter of the way from where it stood before; what appeared in it, and every kept frame, as it is.
TEST_F(GatherWorld, AWindowDrawsBetweenTheLastTwoSteps) {
    Camera* cam = MakeCamera();
    MeshRenderer* moving = MakeRenderer("Moving", {0, 0, 0});
    RenderInterpolation::Enable(true);
    // Records where things stand before the step; the moves below then play the part of the step
    // itself. Born is created after this call and so has no earlier position to blend from.
    RenderInterpolation::BeforeStep();
    moving->transform()->setPosition({8, 0, 0});
    cam->transform()->setPosition({4, 10, -20});
    MakeRenderer("Born", {0, 0, 5});
    // Moving goes from x = 0 to 8 and the camera from 0 to 4, so a fraction of 0.25 gives 8 * 0.25
    // = 2 and 4 * 0.25 = 1.
    const struct {
        float fraction;
        float movingX, cameraX;
    } cases[] = {{0.25f, 2.0f, 1.0f}, {0.5f, 4.0f, 2.0f}, {1.0f, 8.0f, 4.0f}};
    for (const auto& c : cases) {
        RenderInterpolation::SetFraction(c.fraction);
        GatherRenderScene(scene);
        ASSERT_EQ(scene.instances.size(), 2u);
        // Column 3 of the matrix holds the translation: row 0 is x and row 2 is z.
        EXPECT_FLOAT_EQ(scene.instances[0].localToWorld.at(0, 3), c.movingX) << c.fraction;
        EXPECT_FLOAT_EQ(scene.instances[1].localToWorld.at(2, 3), 5.0f) << "appeared in the step";
        EXPECT_FLOAT_EQ(scene.cameraPosition.x, c.cameraX) << c.fraction;
    }
    // Also matters to the tests that follow, since this switch is static and the fixture does not
    // reset it.
    RenderInterpolation::Enable(false);  // headless: the last step as it is
    RenderInterpolation::SetFraction(0.25f);
    GatherRenderScene(scene);
    EXPECT_FLOAT_EQ(scene.instances[0].localToWorld.at(0, 3), 8.0f);
}

}  // namespace
