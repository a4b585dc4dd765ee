#pragma once
// Creates the objects of package components. A generated class binds itself to its package item:
//     UIObjectFactory::SetPackageItemExtension<UIGameMainFrame>("ui://itbhc66yj07r3");
// after which every object of that item (created by name, by address, or as a child of another
// component) is built as that class, and its OnConstruct() takes its children by name.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine::gui {

class GComponent;
class GObject;
struct PackageItem;

class UIObjectFactory {
public:
    using Creator = std::function<std::shared_ptr<GComponent>()>;

    // `url`: "ui://" + package id + item id, or "ui://" + package name + "/" + item name.
    static void SetPackageItemExtension(const std::string& url, Creator creator);
    template <class T>
    static void SetPackageItemExtension(const std::string& url) {
        SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
    }

    static void RemovePackageItemExtension(const std::string& url) { Extensions().erase(url); }

    // A new, built object of a component item; `depth` counts the components being built around it.
    static std::shared_ptr<GObject> Create(const PackageItem& item, int depth = 0);

private:
    static std::map<std::string, Creator>& Extensions();
};

}  // namespace engine::gui
