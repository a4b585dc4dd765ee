#pragma once
// Reads and checks a package file into a UIPackage: every element, every reference inside the package
// (images, components, controllers and their pages, relation and transition targets) and every image
// file. The first problem refuses the whole package.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::gui {

class UIPackage;

class PackageReader {
public:
    // Null with `error` = "<file>: <element>: <problem>" when the package cannot be used.
    // The bytes of a file the package names (its images), by the name it gives; none when missing.
    using FileSource = std::function<std::optional<std::vector<uint8_t>>(const std::string& name)>;

    static std::unique_ptr<UIPackage> Read(const std::filesystem::path& file, const std::string& resourcePath,
                                           std::string& error);
    // A package held in memory; `origin` names it in errors.
    static std::unique_ptr<UIPackage> Read(const std::string& origin, const std::string& text,
                                           FileSource files, std::string& error);
};

}  // namespace engine::gui
