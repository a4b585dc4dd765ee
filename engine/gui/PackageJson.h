#pragma once
// Reading one element of a package file with its place in the file, so that every complaint names
// the element ("items[2] (GameMainFrame).children[0] (btnClose).xy: …"). Fields that the element does
// not know are refused, which catches misspelt names in hand-written files.
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine::gui {

struct PackageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class PackageJson {
public:
    PackageJson(const nlohmann::json& node, std::string path) : node_(&node), path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    const nlohmann::json& node() const { return *node_; }
    [[noreturn]] void Fail(const std::string& problem) const;
    // This element is an object whose fields are all among `known`.
    void ExpectObject(const std::vector<const char*>& known) const;

    bool Has(const char* key) const;
    PackageJson At(const char* key) const;
    // The elements of an array field (none when missing), each named by its "name" when it has one.
    std::vector<PackageJson> Array(const char* key) const;
    std::string String(const char* key, std::string fallback = {}) const;
    std::string RequiredString(const char* key) const;
    float Number(const char* key, float fallback) const;
    int Int(const char* key, int fallback) const;
    bool Bool(const char* key, bool fallback) const;
    Vector2 Vec2(const char* key, Vector2 fallback) const;
    Rect RectOf(const char* key) const;
    Color ColorOf(const char* key, Color fallback) const;
    std::vector<std::string> Strings(const char* key) const;

    template <class E>
    E Enum(const char* key, std::initializer_list<std::pair<const char*, E>> names, E fallback) const {
        if (!Has(key)) return fallback;
        const std::string v = String(key);
        std::string options;
        for (const auto& [n, e] : names) {
            if (v == n) return e;
            options += options.empty() ? n : std::string(", ") + n;
        }
        At(key).Fail("\"" + v + "\" is not one of " + options);
    }

    // This element itself as a value.
    float AsNumber() const;
    Vector2 AsVec2() const;
    Color AsColor() const;

private:
    std::string Join(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

    const nlohmann::json* node_;
    std::string path_;
};

}  // namespace engine::gui
