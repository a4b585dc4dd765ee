/*
 * Checks the camera's combined view and projection matrix by sending world points through it and
 * looking at the clip coordinates. The parameterised cases test only on which side of the screen a
 * point lands, which pins down the handedness and the axes without fixing exact numbers. The other
 * tests cover points behind the camera, the depth range and unusable camera values.
 */
#include <gtest/gtest.h>

#include "engine/render/CameraMatrices.h"

namespace engine {
namespace {

struct ProjectionCase {
    const char* name;
    Vector3 cameraPosition;
    Quaternion cameraRotation;
    Vector3 point;
    int expectX, expectY;  // sign of the point's NDC x and y (0: at the centre)
};

// GoogleTest finds this overload by argument type and prints the case's name in a failure instead
// of its raw bytes.
void PrintTo(const ProjectionCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraMatricesProjection : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraMatricesProjection, PutsThePointOnTheExpectedSideOfTheScreen) {
    const ProjectionCase& c = GetParam();
    RenderScene scene;
    scene.cameraPosition = c.cameraPosition;
    scene.cameraRotation = c.cameraRotation;
    CameraMatrices m = CameraMatrices::From(scene, 9.0f / 16.0f);
    Vector4 clip = m.viewProjection * Vector4(c.point, 1);
    // Dividing by w gives a screen position only for points in front; behind the camera w is
    // negative and the signs would flip.
    ASSERT_GT(clip.w, 0) << "in front of the camera";
    float x = clip.x / clip.w, y = clip.y / clip.w, z = clip.z / clip.w;
    // Rounding leaves tiny values where 0 is expected, so anything within 1e-4 counts as the
    // centre.
    auto sign = [](float v) { return v > 1e-4f ? 1 : (v < -1e-4f ? -1 : 0); };
    EXPECT_EQ(sign(x), c.expectX) << x;
    EXPECT_EQ(sign(y), c.expectY) << y;
    EXPECT_GT(z, -1);
    EXPECT_LT(z, 1);
}

// In "moved" the point is (-1, 1, 10) from the camera, so left and up. In "turnedLeft" the camera
// looks along -X and its right is +Z, so z = 1 lies to the right. Looking straight down, the top
// of the screen points to +Z.
INSTANTIATE_TEST_SUITE_P(
    LeftHandedYUpLookingAlongZ, CameraMatricesProjection,
    ::testing::Values(
        ProjectionCase{"ahead", {0, 0, 0}, Quaternion::identity(), {0, 0, 10}, 0, 0},
        ProjectionCase{"right", {0, 0, 0}, Quaternion::identity(), {2, 0, 10}, 1, 0},
        ProjectionCase{"above", {0, 0, 0}, Quaternion::identity(), {0, 2, 10}, 0, 1},
        ProjectionCase{"moved", {5, 3, -2}, Quaternion::identity(), {4, 4, 8}, -1, 1},
        ProjectionCase{"turnedLeft", {0, 0, 0}, Quaternion::Euler(0, -90, 0), {-10, 0, 1}, 1, 0},
        ProjectionCase{"lookingDown", {0, 10, 0}, Quaternion::Euler(90, 0, 0), {0, 0, 1}, 0, 1},
        ProjectionCase{"lookAt", {3, 4, 5}, Quaternion::LookRotation(Vector3(-3, -4, -5)), {0, 0, 0}, 0, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(CameraMatrices, PointBehindTheCameraIsBehindIt) {
    RenderScene scene;
    CameraMatrices m = CameraMatrices::From(scene, 1);
    EXPECT_LT((m.viewProjection * Vector4(0, 0, -5, 1)).w, 0);
}

TEST(CameraMatrices, NearAndFarPlanesMapToTheDepthRange) {
    RenderScene scene;
    scene.nearClip = 0.5f;
    scene.farClip = 200;
    CameraMatrices m = CameraMatrices::From(scene, 1);
    // The points lie exactly on the two planes, at z = 0.5 and z = 200, and must land on the ends
    // of the -1 to 1 depth range.
    Vector4 n = m.viewProjection * Vector4(0, 0, 0.5f, 1), f = m.viewProjection * Vector4(0, 0, 200, 1);
    EXPECT_NEAR(n.z / n.w, -1, 1e-4);
    EXPECT_NEAR(f.z / f.w, 1, 1e-4);
}

TEST(CameraMatrices, NonsenseCameraValuesStillGiveFiniteMatrices) {
    RenderScene scene;
    scene.nearClip = -1;
    scene.farClip = -5;
    scene.fieldOfView = 0;
    scene.cameraRotation = {0, 0, 0, 0};
    // The aspect of 0 joins a negative near plane, a far plane before it, no field of view and a
    // rotation of zero length. Used as given, several of these would lead to a division by zero.
    CameraMatrices m = CameraMatrices::From(scene, 0);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(m.viewProjection.m[c][r]));
    // The scene has far (-5) below near (-1), so From must have replaced them.
    EXPECT_GT(m.farClip, m.nearClip);
}

}  // namespace
}  // namespace engine
