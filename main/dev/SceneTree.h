#pragma once
// The objects of a scene flattened depth first into rows with their depth, and the text of a row. The
// rows point at live objects: rebuild them before use in a frame in which objects may have gone.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace wreckcrew {

class SceneTree {
public:
    struct Row {
        const engine::GameObject* object = nullptr;
        int depth = 0;
    };

    // Reuses the rows' storage, so that a tree of unchanged size costs no allocation.
    void Rebuild(const engine::Scene& scene);
    const std::vector<Row>& rows() const { return rows_; }

    // "  Name (TypeA, TypeB)": two spaces per level, then the components other than the transform
    // (every object has one). Overwrites `out`, keeping its capacity.
    static void FormatRow(const Row& row, std::string& out);

private:
    void Add(const engine::GameObject* object, int depth);

    std::vector<Row> rows_;
};

}  // namespace wreckcrew
