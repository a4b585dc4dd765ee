/*
 * Renders small scenes into the 64 by 64 offscreen target and checks the pixels that come back. A
 * test fills scene_, calls Draw(), which renders and then reads the frame back, and samples points
 * with Pixel(). The camera stands at the origin looking along +Z unless a test turns it, so a box
 * on the Z axis covers the middle pixel. Lit colours are compared with each other or against wide
 * margins, while colours that light does not alter can be checked to within a few steps of 255.
 */
#include <cmath>

#include "OffscreenGLTest.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer3D.h"

namespace engine::test {
namespace {

constexpr int kMid = OffscreenGLTest::kSize / 2;

class Renderer3DTest : public OffscreenGLTest {
protected:
    void SetUp() override {
        OffscreenGLTest::SetUp();
        // GTEST_SKIP leaves the base SetUp() alone, so without this check the code below would go
        // on to create a renderer with no GL context.
        if (IsSkipped()) return;
        std::string error;
        renderer_ = Renderer3D::Create(&error);
        ASSERT_TRUE(renderer_) << error;
        scene_.cameraPosition = Vector3::zero();
        scene_.cameraRotation = Quaternion::identity();
        scene_.skyTop = {0.1f, 0.2f, 0.7f, 1};
        scene_.skyHorizon = {0.8f, 0.85f, 0.9f, 1};
        scene_.lightDirection = {0, -1, 1};
        scene_.fog = false;
    }
    void TearDown() override { renderer_.reset(); }

    // Adds a lit instance of any mesh kind, a box unless told otherwise; tests that need an unlit
    // one push it onto scene_.instances themselves.
    void AddBox(Vector3 position, Color color, Quaternion rotation = Quaternion::identity(),
                Vector3 scale = Vector3::one(), PrimitiveMesh mesh = PrimitiveMesh::Box) {
        scene_.instances.push_back({Matrix4x4::TRS(position, rotation, scale), color, mesh, false});
    }
    // Replaces frame_, so a test comparing two frames has to take its pixels from the first before
    // drawing the second.
    void Draw() {
        renderer_->Render(scene_, target());
        Capture();
    }

    RenderScene scene_;
    std::unique_ptr<Renderer3D> renderer_;
};

TEST_F(Renderer3DTest, SkyIsDarkerAndBluerOverheadThanAtTheHorizon) {
    Draw();
    Rgba top = Pixel(kMid, 0), horizon = Pixel(kMid, kMid);
    EXPECT_LT(top.r + top.g + top.b, horizon.r + horizon.g + horizon.b) << top << " vs " << horizon;
    EXPECT_GT(top.b - top.r, horizon.b - horizon.r) << top << " vs " << horizon;
    // Below the horizon the sky keeps the horizon colour.
    EXPECT_NEAR(Pixel(kMid, kSize - 1).r, 0.8 * 255, 2);

    scene_.skyTop = {0.9f, 0.2f, 0.1f, 1};
    Draw();
    Rgba red = Pixel(kMid, 0);
    EXPECT_GT(red.r, red.b + 60) << "a new sky colour shows: " << red;
}

TEST_F(Renderer3DTest, WithoutSkyTheFrameIsClearedToTheClearColour) {
    scene_.skyEnabled = false;
    scene_.clearColor = {0.2f, 0.4f, 0.6f, 1};
    Draw();
    Rgba c = Pixel(3, 3);
    EXPECT_NEAR(c.r, 51, 1);
    EXPECT_NEAR(c.g, 102, 1);
    EXPECT_NEAR(c.b, 153, 1);
}

TEST_F(Renderer3DTest, FaceTurnedToTheLightIsBrighter) {
    // Turned 45° about Y the box shows two faces, the left one turned towards -X and the right one towards
    // +X; light travelling along +X reaches only the left one.
    scene_.lightDirection = {1, 0, 0};
    scene_.ambient = {0.3f, 0.3f, 0.3f, 1};
    AddBox({0, 0, 4}, {0.8f, 0.8f, 0.8f, 1}, Quaternion::Euler(0, 45, 0), {1.5f, 1.5f, 1.5f});
    Draw();
    // The edge between the two faces stands at the middle column, so 8 pixels to each side lands
    // on one face each.
    Rgba left = Pixel(kMid - 8, kMid), right = Pixel(kMid + 8, kMid);
    EXPECT_GT(left.r, right.r + 40) << left << " vs " << right;
    EXPECT_GT(right.r, 20) << "the unlit face still gets ambient";
}

TEST_F(Renderer3DTest, FogPullsAFarBoxTowardTheFogColour) {
    scene_.fog = true;
    scene_.fogColor = {0.9f, 0.5f, 0.2f, 1};
    scene_.fogStart = 2;
    scene_.fogEnd = 40;
    scene_.lightDirection = {0, 0, 1};
    const Color green{0.1f, 0.7f, 0.2f, 1};
    // The front faces of the three boxes lie at depths 3.5, 18 and 40: just past fogStart, part of
    // the way through the fog, and at fogEnd itself.
    AddBox({-1.2f, 0, 4}, green);
    AddBox({6, 0, 20}, green, Quaternion::identity(), {4, 4, 4});
    AddBox({30, 0, 50}, green, Quaternion::identity(), {20, 20, 20});
    Draw();
    Rgba fogged = Pixel(kSize - 3, kMid);  // past fogEnd: fog colour only
    EXPECT_NEAR(fogged.r, 230, 3) << fogged;
    EXPECT_NEAR(fogged.g, 128, 3) << fogged;
    Rgba partly = Pixel(kMid + 18, kMid), near = Pixel(kMid - 16, kMid);
    EXPECT_GT(near.g, near.r + 60) << "the near box keeps its green: " << near;
    EXPECT_GT(partly.r, near.r + 60) << partly << " vs " << near;
    EXPECT_LT(partly.r, fogged.r) << partly;
}

TEST_F(Renderer3DTest, ObjectsRightOfAndAboveTheCameraAppearRightAndUp) {
    // Left-handed, Y up, looking along +Z: +X is to the right of the screen.
    AddBox({1.5f, 0, 5}, {1, 0, 0, 1});
    AddBox({0, 1.5f, 5}, {0, 0, 1, 1});
    scene_.lightDirection = {0, 0, 1};
    Draw();
    Rgba right = Pixel(kMid + 14, kMid), left = Pixel(kMid - 14, kMid);
    EXPECT_GT(right.r - right.g, 100) << right;
    EXPECT_LT(std::abs(left.r - left.g), 30) << "sky: " << left;
    EXPECT_GT(Pixel(kMid, kMid - 14).b - Pixel(kMid, kMid - 14).r, 60);
}

TEST_F(Renderer3DTest, CameraRotationTurnsTheView) {
    // Looks along -X, which brings the box at x = -5 to the middle of the frame; the light travels
    // the same way, so it strikes the face the camera sees.
    scene_.cameraRotation = Quaternion::LookRotation(Vector3::left());
    AddBox({-5, 0, 0}, {1, 0, 0, 1});
    scene_.lightDirection = {-1, 0, 0};
    Draw();
    Rgba c = Pixel(kMid, kMid);
    EXPECT_GT(c.r, 150) << c;
    EXPECT_LT(c.g, 40) << c;
}

TEST_F(Renderer3DTest, BackFacesAreCulledSoACameraInsideABoxSeesTheSky) {
    AddBox({0, 0, 0}, {1, 0, 0, 1}, Quaternion::identity(), {10, 10, 10});
    Draw();
    Rgba inside = Pixel(kMid, kMid);
    EXPECT_LT(inside.r, inside.b) << "sky, not the box: " << inside;
}

TEST_F(Renderer3DTest, MirroredInstanceLooksLikeTheUnmirroredOne) {
    scene_.lightDirection = {1, -1, 1};
    AddBox({0, 0, 4}, {0.9f, 0.6f, 0.3f, 1}, Quaternion::Euler(0, 30, 0));
    Draw();
    Rgba plain[2] = {Pixel(kMid - 6, kMid), Pixel(kMid + 6, kMid)};
    // A cube mirrored is the same cube: it must not turn inside out (showing its far faces) or change
    // shading.
    scene_.instances[0].localToWorld = Matrix4x4::TRS({0, 0, 4}, Quaternion::Euler(0, 30, 0), {-1, 1, 1});
    // The negative X scale reverses the winding of the triangles, so culling has to allow for it
    // or the near faces would vanish and the far ones show.
    Draw();
    Rgba mirrored[2] = {Pixel(kMid - 6, kMid), Pixel(kMid + 6, kMid)};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(mirrored[i].r, plain[i].r, 3) << mirrored[i] << " vs " << plain[i];
        EXPECT_NEAR(mirrored[i].b, plain[i].b, 3) << mirrored[i] << " vs " << plain[i];
    }
    // Makes sure the comparison above could catch a shading change: two equally lit faces would
    // look the same even if they were swapped.
    EXPECT_GT(std::abs(plain[0].r - plain[1].r), 20) << "the two faces are shaded apart";
}

TEST_F(Renderer3DTest, EveryMeshKindDrawsInOneCallWhateverItsCountBesidesTheOpaqueHalfFlushedEarly) {
    // With 300 boxes and 40 spheres there are 340 opaque instances; half of them, 170, falls among
    // the boxes, which therefore take two draw calls and the spheres one.
    for (int i = 0; i < 300; ++i)
        AddBox({static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 7.0f, 30}, {1, 1, 1, 1});
    for (int i = 0; i < 40; ++i)
        AddBox({static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) - 2.0f, 20}, {1, 1, 0, 1}, {},
               Vector3::one(), PrimitiveMesh::Sphere);
    scene_.particles.push_back({{0, 0, 10}, 1.0f, {1, 1, 1, 0.5f}});
    Draw();
    // sky, boxes (cut where the first half of the opaque instances is flushed), spheres, particles
    EXPECT_EQ(renderer_->drawCalls(), 1 + 2 + 1 + 1);
}

TEST_F(Renderer3DTest, EachPrimitiveMeshIsDrawnWhereItStands) {
    const PrimitiveMesh kinds[] = {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Capsule,
                                   PrimitiveMesh::Cylinder, PrimitiveMesh::Quad};
    for (PrimitiveMesh kind : kinds) {
        // Without this the earlier meshes would still stand in the middle and hide one that draws
        // nothing.
        scene_.instances.clear();
        AddBox({0, 0, 4}, {1, 0, 0, 1}, Quaternion::identity(), Vector3::one(), kind);
        Draw();
        Rgba c = Pixel(kMid, kMid);
        EXPECT_GT(c.r, c.b + 40) << "mesh " << static_cast<int>(kind) << ": " << c;
    }
}

TEST_F(Renderer3DTest, BrokenInstancesAreLeftOutAndTheRestDrawn) {
    const float nan = std::nanf("");
    for (int i = 0; i < 50; ++i) AddBox({nan, 0, nan}, {0, 1, 0, 1});
    scene_.instances.push_back(
        {Matrix4x4::TRS({0, 0, 4}, {}, Vector3::one()), {1, 1, 1, 1}, static_cast<PrimitiveMesh>(42), false});
    AddBox({0, 0, 4}, {1, 0, 0, 1});
    scene_.particles.push_back({{nan, nan, nan}, 1, {0, 1, 0, 1}});
    int warnings = 0;
    int id =
        Log::AddListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    // Two frames with the same bad instance, so that a warning given per frame would be counted
    // twice.
    Draw();
    Draw();
    // The listener refers to the local warnings, so it must be gone before the test returns.
    Log::RemoveListener(id);
    Rgba c = Pixel(kMid, kMid);
    EXPECT_GT(c.r, c.g + 100) << c;
    EXPECT_EQ(warnings, 1) << "the unknown mesh kind is reported once";
}

TEST_F(Renderer3DTest, UnlitInstanceShowsItsOwnColour) {
    scene_.instances.push_back(
        {Matrix4x4::TRS({0, 0, 4}, {}, Vector3::one()), {0.2f, 0.6f, 0.4f, 1}, PrimitiveMesh::Box, true});
    scene_.lightIntensity = 3;
    Draw();
    Rgba c = Pixel(kMid, kMid);
    EXPECT_NEAR(c.r, 51, 1);
    EXPECT_NEAR(c.g, 153, 1);
    EXPECT_NEAR(c.b, 102, 1);
}

TEST_F(Renderer3DTest, TranslucentInstanceBlendsWithWhatIsBehind) {
    scene_.skyEnabled = false;
    scene_.clearColor = {0, 0, 1, 1};
    scene_.instances.push_back(
        {Matrix4x4::TRS({0, 0, 4}, {}, Vector3::one()), {1, 0, 0, 0.5f}, PrimitiveMesh::Box, true});
    // Half red over blue leaves 127.5 of each. Were the box's far face blended in as well, red
    // would come to 0.75 * 255, about 191.
    Draw();
    Rgba c = Pixel(kMid, kMid);
    EXPECT_NEAR(c.r, 128, 2) << c;
    EXPECT_NEAR(c.b, 128, 2) << c;
}

TEST_F(Renderer3DTest, ParticlesAreSoftRoundSpritesHiddenBehindSolids) {
    scene_.skyEnabled = false;
    scene_.clearColor = {0, 0, 0, 1};
    scene_.particles.push_back({{0, 0, 5}, 4.0f, {1, 1, 1, 1}});
    Draw();
    EXPECT_GT(Pixel(kMid, kMid).r, 240) << "opaque centre";
    // 4 units wide at 5 units away spans about 44 pixels: the corners of the quad stay clear.
    EXPECT_LT(Pixel(kMid - 19, kMid - 19).r, 10) << "round, not square";
    // A point 19 pixels out both ways is about 27 from the centre, beyond the sprite's radius of
    // 22, yet inside its square.
    EXPECT_LT(Pixel(kMid + 19, kMid + 19).r, 10);

    // The box's front face is at depth 2.5, nearer than the particle at 5, and being unlit it
    // shows exactly (0, 255, 0).
    scene_.instances.push_back(
        {Matrix4x4::TRS({0, 0, 3}, {}, Vector3::one()), {0, 1, 0, 1}, PrimitiveMesh::Box, true});
    Draw();
    Rgba c = Pixel(kMid, kMid);
    EXPECT_EQ(c.r, 0) << "behind the box: " << c;
    EXPECT_EQ(c.g, 255);
}

}  // namespace
}  // namespace engine::test
