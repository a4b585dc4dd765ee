#pragma once
// Turns a component item's description into objects: the component's own settings, its controllers,
// children (with relations and gears), transitions and button parts, the strings of the translation
// source, and finally OnConstruct().
#include <memory>

namespace engine::gui {

class GComponent;
class GObject;
struct ChildDesc;
struct PackageItem;

class ComponentBuilder {
public:
    // Components nest no deeper than this (a guard against packages that contain each other).
    static constexpr int kMaxDepth = 32;

    static void Construct(GComponent& target, const PackageItem& item, int depth);

private:
    static std::shared_ptr<GObject> BuildChild(const ChildDesc& desc, const PackageItem& owner, int depth);
};

}  // namespace engine::gui
