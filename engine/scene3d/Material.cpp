/*
 * Stores a material's named colours and numbers in two flat lists and builds materials from JSON
 * text. Reads and writes by name go through Find and Set, which scan a list from the front, so
 * cost grows with the number of properties. Parse fills a new material through the same setters,
 * and a registration at start-up ties it to the ".mat" extension.
 */
#include "engine/scene3d/Material.h"

#include <nlohmann/json.hpp>

#include "engine/core/ColorJson.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
// The pointer leads into the list itself, so it holds only until an entry is added.
template <class V>
const V* Find(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    for (const auto& [k, v] : list)
        if (k == name) return &v;
    return nullptr;
}

// Replaces the value in place when the name exists and appends otherwise, which keeps names unique
// in a list.
template <class V>
void Set(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
    for (auto& [k, v] : list)
        if (k == name) {
            v = value;
            return;
        }
    list.emplace_back(std::string(name), value);
}

}  // namespace

Material::Material(std::string name) : Asset(std::move(name)) {}

// Properties are copied field by field, so a field added to the class has to be added here too.
std::shared_ptr<Material> Material::Copy(const Material& source) {
    auto m = std::make_shared<Material>(source.name());
    m->colors_ = source.colors_;
    m->floats_ = source.floats_;
    m->unlit_ = source.unlit_;
    return m;
}

// Every key is optional: "{}" gives an unnamed, lit material without properties. The first
// malformed value ends parsing with null, so a half-filled material is never returned.
std::shared_ptr<Material> Material::Parse(const std::string& text, const std::string& source) {
    std::string why;
    std::optional<nlohmann::json> parsed = JsonText::Parse(text, why);
    auto fail = [&](const std::string& where, const std::string& what) {
        Log::Error(source, ": ", where, ": ", what);
        return std::shared_ptr<Material>();
    };
    if (!parsed) {
        Log::Error(source, ": ", why);
        return nullptr;
    }
    nlohmann::json& j = *parsed;
    if (!j.is_object()) return fail("root", "an object is expected");
    auto m = std::make_shared<Material>();
    if (j.contains("name")) {
        if (!j["name"].is_string()) return fail("name", "a string is expected");
        m->setName(j["name"].get<std::string>());
    }
    if (j.contains("unlit")) {
        if (!j["unlit"].is_boolean()) return fail("unlit", "true or false is expected");
        m->unlit_ = j["unlit"].get<bool>();
    }
    if (j.contains("color")) {
        Color c;
        if (!ReadColor(j["color"], c))
            return fail("color", "a colour \"#RRGGBB[AA]\" or [r, g, b(, a)] is expected");
        // Stored under "_Color" before "colors" is read, so a "_Color" entry there overrides this
        // one.
        m->setColor(c);
    }
    if (j.contains("colors")) {
        if (!j["colors"].is_object()) return fail("colors", "an object of named colours is expected");
        for (auto& [name, value] : j["colors"].items()) {
            Color c;
            if (!ReadColor(value, c))
                return fail("colors." + name, "a colour \"#RRGGBB[AA]\" or [r, g, b(, a)] is expected");
            m->SetColor(name, c);
        }
    }
    if (j.contains("floats")) {
        if (!j["floats"].is_object()) return fail("floats", "an object of named numbers is expected");
        for (auto& [name, value] : j["floats"].items()) {
            float f = 0;
            if (!JsonText::Number(value, f)) return fail("floats." + name, "a number is expected");
            m->SetFloat(name, f);
        }
    }
    return m;
}

// The fallback differs from GetColor: with no main colour set this gives white, while
// GetColor(kColor) gives black.
Color Material::color() const {
    const Color* c = Find(colors_, kColor);
    return c ? *c : Color::white();
}

bool Material::HasColor(std::string_view name) const {
    return Find(colors_, name) != nullptr;
}
Color Material::GetColor(std::string_view name) const {
    const Color* c = Find(colors_, name);
    return c ? *c : Color::black();
}
void Material::SetColor(std::string_view name, Color c) {
    Set(colors_, name, c);
}

bool Material::HasFloat(std::string_view name) const {
    return Find(floats_, name) != nullptr;
}
float Material::GetFloat(std::string_view name) const {
    const float* f = Find(floats_, name);
    return f ? *f : 0.0f;
}
void Material::SetFloat(std::string_view name, float v) {
    Set(floats_, name, v);
}

// Properties missing from either source keep their present value here. With t = 0.25, a number
// going from 2 to 6 becomes 3. This material may itself be `a` or `b`: the names set are then
// already present, so the list being walked does not grow.
void Material::Lerp(const Material& a, const Material& b, float t) {
    t = Mathf::Clamp01(t);
    for (const auto& [name, from] : a.colors_)
        if (const Color* to = Find(b.colors_, name)) SetColor(name, Color::Lerp(from, *to, t));
    for (const auto& [name, from] : a.floats_)
        if (const float* to = Find(b.floats_, name)) SetFloat(name, Mathf::Lerp(from, *to, t));
}

namespace {
// The initialiser runs during static initialisation, which registers the kind without an explicit
// call; the constant merely carries it.
const bool kMaterialKind = [] {
    Resources::RegisterTextKind<Material>({".mat"}, Resources::ParseSource::File);
    return true;
}();
}  // namespace

}  // namespace engine
