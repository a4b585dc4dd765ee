#pragma once
// Reads and checks a package file into a UIPackage: every element, every reference inside the package
// (images, components, controllers and their pages, relation and transition targets) and every image
// file. The first problem refuses the whole package.
#include <filesystem>
#include <memory>
#include <string>

namespace engine::gui {

class UIPackage;

class PackageReader {
public:
    // Null with `error` = "<file>: <element>: <problem>" when the package cannot be used.
    static std::unique_ptr<UIPackage> Read(const std::filesystem::path& file, const std::string& resourcePath,
                                           std::string& error);
};

}  // namespace engine::gui
