#pragma once
// The registry of UI packages and one package: a JSON file under the resources ("UI/GameMain" →
// assets/UI/GameMain.json) with its images beside it. Items are addressed "ui://" + package id + item
// id, or "ui://" + package name + "/" + item name. A package is checked whole when it is added; a
// malformed one is refused with an error naming the file and the element. See docs/UI_PACKAGES.md.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/PackageItem.h"

namespace engine::gui {

class GObject;

class UIPackage {
public:
    // The bytes of a file by the name the package gives it; none when missing.
    using PackageFiles = std::function<std::optional<std::vector<uint8_t>>(const std::string& name)>;

    // The package at a resource path (already added: the same one); null, with an error, when the
    // file is missing or malformed.
    static UIPackage* AddPackage(std::string_view resourcePath);
    // A package held in memory (from an asset bundle): its description text and a source of the files
    // it names. `origin` names it in errors. Null, with an error, when malformed.
    static UIPackage* AddPackageFromMemory(std::string_view origin, const std::string& description,
                                           PackageFiles files);
    // By id or name; objects built from it keep working, its images stay while they are used.
    static bool RemovePackage(std::string_view idOrName);
    static void RemoveAllPackages();
    static UIPackage* GetByName(std::string_view name);

    // A new object of a component of a package, or null with a warning.
    static std::shared_ptr<GObject> CreateObject(std::string_view packageName, std::string_view itemName);
    template <class T>
    static std::shared_ptr<T> CreateObject(std::string_view packageName, std::string_view itemName) {
        return std::dynamic_pointer_cast<T>(CreateObject(packageName, itemName));
    }
    static std::shared_ptr<GObject> CreateObjectFromURL(std::string_view url);
    static const PackageItem* GetItemByURL(std::string_view url);
    static std::string GetItemURL(std::string_view packageName, std::string_view itemName);
    // The toolkit's translation XML (see docs/UI_PACKAGES.md): replaces the texts of every component
    // built afterwards. A malformed document is refused with an error and the strings stay as they were.
    static bool SetStringsSource(std::string_view xml, std::string_view origin = "strings");

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    const PackageItem* GetItem(std::string_view id) const;
    const PackageItem* GetItemByName(std::string_view name) const;

private:
    friend class PackageReader;
    UIPackage() = default;
    static std::vector<std::unique_ptr<UIPackage>>& Registry();
    static UIPackage* Register(std::unique_ptr<UIPackage> pkg, const std::string& error);

    std::string id_, name_, resourcePath_;
    std::filesystem::path file_;
    std::vector<std::unique_ptr<PackageItem>> items_;
};

}  // namespace engine::gui
