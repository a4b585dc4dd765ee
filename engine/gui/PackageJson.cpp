/*
 * Turns nodes of a parsed JSON tree into checked C++ values and reports a mismatch by throwing a
 * PackageError that starts with the node's path. The getters that take a fallback return it for a
 * missing field and otherwise step into the field with At, so that a failure carries the field's
 * own path and not its parent's. A PackageJson keeps a pointer to its node, so the parsed document
 * must outlive the readers made from it.
 */
#include "engine/gui/PackageJson.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace engine::gui {

void PackageJson::Fail(const std::string& problem) const {
    throw PackageError(path_ + ": " + problem);
}

void PackageJson::ExpectObject(const std::vector<const char*>& known) const {
    if (!node_->is_object()) Fail("expected an object");
    for (const auto& item : node_->items()) {
        const std::string& key = item.key();
        const bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return key == k; });
        if (!ok) PackageJson(item.value(), Join(key.c_str())).Fail("unknown field");
    }
}

// A field set to null counts as present, so the typed getters refuse it instead of using their
// fallback. For a node that is no object the answer is false.
bool PackageJson::Has(const char* key) const {
    return node_->is_object() && node_->contains(key);
}

PackageJson PackageJson::At(const char* key) const {
    // This check must come first: the const operator[] of nlohmann::json has undefined behaviour
    // for a missing key.
    if (!Has(key)) Fail(std::string("missing \"") + key + "\"");
    return PackageJson((*node_)[key], Join(key));
}

std::vector<PackageJson> PackageJson::Array(const char* key) const {
    std::vector<PackageJson> out;
    if (!Has(key)) return out;
    PackageJson a = At(key);
    if (!a.node_->is_array()) a.Fail("expected an array");
    for (size_t i = 0; i < a.node_->size(); ++i) {
        const nlohmann::json& e = (*a.node_)[i];
        std::string p = a.path_ + "[" + std::to_string(i) + "]";
        // A name that is no string is left out of the path, since get would throw on it.
        if (e.is_object() && e.contains("name") && e["name"].is_string())
            p += " (" + e["name"].get<std::string>() + ")";
        out.emplace_back(e, std::move(p));
    }
    return out;
}

std::string PackageJson::String(const char* key, std::string fallback) const {
    if (!Has(key)) return fallback;
    PackageJson v = At(key);
    if (!v.node_->is_string()) v.Fail("expected a string");
    return v.node_->get<std::string>();
}

std::string PackageJson::RequiredString(const char* key) const {
    // At reports a missing field as missing; String alone would return its empty fallback and the
    // complaint would be about emptiness.
    const PackageJson v = At(key);
    std::string s = String(key);
    if (s.empty()) v.Fail("must not be empty");
    return s;
}

float PackageJson::AsNumber() const {
    if (!node_->is_number()) Fail("expected a number");
    float v = 0;
    if (!JsonText::Number(*node_, v)) Fail("expected a finite number");
    return v;
}

float PackageJson::Number(const char* key, float fallback) const {
    return Has(key) ? At(key).AsNumber() : fallback;
}

int PackageJson::Int(const char* key, int fallback) const {
    if (!Has(key)) return fallback;
    PackageJson v = At(key);
    int n = 0;
    // The JSON library treats 1.0 as a floating-point number, so it is refused here although its
    // value is whole.
    if (!v.node_->is_number_integer()) v.Fail("expected a whole number");
    if (!JsonText::Number(*v.node_, n)) v.Fail("whole number out of range");
    return n;
}

bool PackageJson::Bool(const char* key, bool fallback) const {
    if (!Has(key)) return fallback;
    PackageJson v = At(key);
    if (!v.node_->is_boolean()) v.Fail("expected true or false");
    return v.node_->get<bool>();
}

Vector2 PackageJson::AsVec2() const {
    if (!node_->is_array() || node_->size() != 2) Fail("expected [x, y]");
    return {PackageJson((*node_)[0], path_ + "[0]").AsNumber(),
            PackageJson((*node_)[1], path_ + "[1]").AsNumber()};
}

Vector2 PackageJson::Vec2(const char* key, Vector2 fallback) const {
    return Has(key) ? At(key).AsVec2() : fallback;
}

Rect PackageJson::RectOf(const char* key) const {
    PackageJson v = At(key);
    if (!v.node_->is_array() || v.node_->size() != 4) v.Fail("expected [x, y, width, height]");
    float f[4];
    for (size_t i = 0; i < 4; ++i)
        f[i] = PackageJson((*v.node_)[i], v.path_ + "[" + std::to_string(i) + "]").AsNumber();
    // Negative x and y pass; a caller that needs the rectangle inside an image checks that itself.
    if (f[2] < 0 || f[3] < 0) v.Fail("width and height must not be negative");
    return Rect(f[0], f[1], f[2], f[3]);
}

Color PackageJson::AsColor() const {
    Color c;
    // The string test has to stay on the left, because get throws a library exception, without the
    // path, for other node types.
    if (!node_->is_string() || !Color::TryParseHtml(node_->get<std::string>().c_str(), c))
        Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return c;
}

Color PackageJson::ColorOf(const char* key, Color fallback) const {
    return Has(key) ? At(key).AsColor() : fallback;
}

std::vector<std::string> PackageJson::Strings(const char* key) const {
    std::vector<std::string> out;
    // Unlike in Array, a missing field is an error here; an empty array gives an empty list.
    PackageJson a = At(key);
    if (!a.node_->is_array()) a.Fail("expected an array of strings");
    for (size_t i = 0; i < a.node_->size(); ++i) {
        const nlohmann::json& e = (*a.node_)[i];
        if (!e.is_string()) PackageJson(e, a.path_ + "[" + std::to_string(i) + "]").Fail("expected a string");
        out.push_back(e.get<std::string>());
    }
    return out;
}

}  // namespace engine::gui
