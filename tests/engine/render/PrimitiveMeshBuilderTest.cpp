#include <gtest/gtest.h>

#include "engine/render/PrimitiveMeshBuilder.h"

namespace engine {
namespace {

struct MeshCase {
    const char* name;
    PrimitiveMesh kind;
    Vector3 size;
    bool closed;
};

void PrintTo(const MeshCase& c, std::ostream* os) {
    *os << c.name;
}

class PrimitiveMeshBuilderTest : public ::testing::TestWithParam<MeshCase> {
protected:
    MeshData mesh_ = PrimitiveMeshBuilder::Build(GetParam().kind);
};

TEST_P(PrimitiveMeshBuilderTest, IsCentredWithTheUsualSize) {
    Bounds b(mesh_.vertices[0].position, Vector3::zero());
    for (const MeshVertex& v : mesh_.vertices) b.Encapsulate(v.position);
    EXPECT_TRUE(b.center == Vector3::zero()) << b.center;
    EXPECT_TRUE(b.size() == GetParam().size) << b.size();
}

TEST_P(PrimitiveMeshBuilderTest, TrianglesFaceAlongTheirUnitNormals) {
    ASSERT_FALSE(mesh_.indices.empty());
    ASSERT_EQ(mesh_.indices.size() % 3, 0u);
    for (uint16_t i : mesh_.indices) ASSERT_LT(i, mesh_.vertices.size());
    for (const MeshVertex& v : mesh_.vertices) EXPECT_NEAR(v.normal.magnitude(), 1.0f, 1e-4f);
    Vector3 areaSum;
    for (size_t t = 0; t < mesh_.indices.size(); t += 3) {
        const MeshVertex &a = mesh_.vertices[mesh_.indices[t]], &b = mesh_.vertices[mesh_.indices[t + 1]],
                         &c = mesh_.vertices[mesh_.indices[t + 2]];
        Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << t / 3;
        areaSum += face;
    }
    // A closed surface's oriented areas cancel: no hole, no triangle turned inside out.
    if (GetParam().closed) {
        EXPECT_LT(areaSum.magnitude(), 1e-3f) << areaSum;
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, PrimitiveMeshBuilderTest,
                         ::testing::Values(MeshCase{"Box", PrimitiveMesh::Box, {1, 1, 1}, true},
                                           MeshCase{"Sphere", PrimitiveMesh::Sphere, {1, 1, 1}, true},
                                           MeshCase{"Capsule", PrimitiveMesh::Capsule, {1, 2, 1}, true},
                                           MeshCase{"Cylinder", PrimitiveMesh::Cylinder, {1, 2, 1}, true},
                                           MeshCase{"Quad", PrimitiveMesh::Quad, {1, 1, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveMeshBuilder, QuadFacesTheDefaultCamera) {
    MeshData quad = PrimitiveMeshBuilder::Build(PrimitiveMesh::Quad);
    for (const MeshVertex& v : quad.vertices) EXPECT_TRUE(v.normal == Vector3::back());
}

}  // namespace
}  // namespace engine
