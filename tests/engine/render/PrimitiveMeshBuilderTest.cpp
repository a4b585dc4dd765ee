/*
 * Builds primitive meshes and checks them as plain vertex and index data, without a GL context.
 * The parameterised fixture builds a fresh mesh for each test and case from the kind and detail in
 * MeshCase, and the TEST_P bodies check its bounds and its winding. The plain TESTs cover what
 * spans several meshes or needs no case: the quad's facing, the choice of detail level and the
 * half extents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/render/PrimitiveMeshBuilder.h"

namespace engine {
namespace {

struct MeshCase {
    const char* name;
    PrimitiveMesh kind;
    Vector3 size;
    // Says whether the surface encloses a volume, which the area sum in the winding test depends
    // on; the quad is the one case where it is false.
    bool closed;
    int detail = 0;
};

void PrintTo(const MeshCase& c, std::ostream* os) {
    *os << c.name;
}

class PrimitiveMeshBuilderTest : public ::testing::TestWithParam<MeshCase> {
protected:
    MeshData mesh_ = PrimitiveMeshBuilder::Build(GetParam().kind, GetParam().detail);
};

TEST_P(PrimitiveMeshBuilderTest, IsCentredWithTheUsualSize) {
    // Starts from a real vertex rather than the origin, so a mesh lying off to one side can't have
    // the origin counted into its bounds.
    Bounds b(mesh_.vertices[0].position, Vector3::zero());
    for (const MeshVertex& v : mesh_.vertices) b.Encapsulate(v.position);
    EXPECT_TRUE(b.center == Vector3::zero()) << b.center;
    EXPECT_TRUE(b.size() == GetParam().size) << b.size();
}

TEST_P(PrimitiveMeshBuilderTest, TrianglesFaceAlongTheirUnitNormals) {
    ASSERT_FALSE(mesh_.indices.empty());
    ASSERT_EQ(mesh_.indices.size() % 3, 0u);
    // Stops here on a bad index, because the loop below reads vertices through these indices
    // without a check.
    for (uint16_t i : mesh_.indices) ASSERT_LT(i, mesh_.vertices.size());
    for (const MeshVertex& v : mesh_.vertices) EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
    Vector3 areaSum;
    for (size_t t = 0; t < mesh_.indices.size(); t += 3) {
        const MeshVertex &a = mesh_.vertices[mesh_.indices[t]], &b = mesh_.vertices[mesh_.indices[t + 1]],
                         &c = mesh_.vertices[mesh_.indices[t + 2]];
        // The cross product points to the side the winding faces and is twice the triangle's area
        // long. A triangle with no area gives zero, so it fails the strict comparison too.
        Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << t / 3;
        areaSum += face;
    }
    // A closed surface's oriented areas cancel: no hole, no triangle turned inside out.
    if (GetParam().closed) {
        EXPECT_LT(areaSum.magnitude(), 1e-3f) << areaSum;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, PrimitiveMeshBuilderTest,
    ::testing::Values(MeshCase{"Box", PrimitiveMesh::Box, {1, 1, 1}, true},
                      MeshCase{"Sphere", PrimitiveMesh::Sphere, {1, 1, 1}, true},
                      MeshCase{"Capsule", PrimitiveMesh::Capsule, {1, 2, 1}, true},
                      MeshCase{"Cylinder", PrimitiveMesh::Cylinder, {1, 2, 1}, true},
                      MeshCase{"Quad", PrimitiveMesh::Quad, {1, 1, 0}, false},
                      MeshCase{"SphereMiddle", PrimitiveMesh::Sphere, {1, 1, 1}, true, 1},
                      MeshCase{"SphereCoarse", PrimitiveMesh::Sphere, {1, 1, 1}, true, 2},
                      MeshCase{"CapsuleMiddle", PrimitiveMesh::Capsule, {1, 2, 1}, true, 1},
                      MeshCase{"CapsuleCoarse", PrimitiveMesh::Capsule, {1, 2, 1}, true, 2}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PrimitiveMeshBuilder, QuadFacesTheDefaultCamera) {
    MeshData quad = PrimitiveMeshBuilder::Build(PrimitiveMesh::Quad);
    for (const MeshVertex& v : quad.vertices) EXPECT_TRUE(v.normal == Vector3::back());
}

TEST(PrimitiveMeshBuilder, SmallerOnScreenTakesCoarserRoundMeshes) {
    // Radius on screen in pixels → the level of detail whose facets stay within half a pixel.
    const std::pair<float, int> cases[] = {{500, 0}, {60, 0}, {15, 0},   {14, 1},
                                           {7, 1},   {6, 2},  {0.5f, 2}, {0, 2}};
    // The steps lie between 15 and 14 pixels and between 7 and 6, and a radius of 0 still gets the
    // coarsest level instead of one past the end.
    for (auto [pixels, detail] : cases)
        EXPECT_EQ(PrimitiveMeshBuilder::DetailFor(pixels), detail) << pixels << " px";
    for (PrimitiveMesh kind : {PrimitiveMesh::Sphere, PrimitiveMesh::Capsule})
        for (int d = 1; d < PrimitiveMeshBuilder::kDetailLevels; ++d)
            EXPECT_LT(PrimitiveMeshBuilder::Build(kind, d).indices.size(),
                      PrimitiveMeshBuilder::Build(kind, d - 1).indices.size());
}

TEST(PrimitiveMeshBuilder, HalfExtentsHoldEveryVertex) {
    for (int k = 0; k < static_cast<int>(PrimitiveMesh::Count); ++k) {
        const auto kind = static_cast<PrimitiveMesh>(k);
        const Vector3 e = PrimitiveMeshBuilder::HalfExtents(kind);
        // Ends as the largest distance from the origin on each axis, so a 1 by 2 by 1 capsule
        // reaches (0.5, 1, 0.5).
        Vector3 reach;
        for (const MeshVertex& v : PrimitiveMeshBuilder::Build(kind).vertices)
            reach = Vector3::Max(
                reach, Vector3(std::fabs(v.position.x), std::fabs(v.position.y), std::fabs(v.position.z)));
        EXPECT_TRUE(reach == e) << "mesh " << k << ": " << reach << " vs " << e;
    }
}

}  // namespace
}  // namespace engine
