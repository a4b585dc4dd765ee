/*
 * Turns the JSON text of a physics material into a PhysicMaterial and registers that type for its
 * file extension during static initialization. Parse fills a new object key by key through two
 * small readers that share one error string. The first bad key ends the reading and the
 * half-filled object is dropped, so a caller gets either a complete material or null with one
 * logged error. Keys that no reader asks for pass unnoticed.
 */
#include "engine/physics/PhysicMaterial.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

bool ReadFloat(const nlohmann::json& j, const char* key, float hi, const char* range, float& out,
               std::string& error) {
    auto it = j.find(key);
    // An absent key is a success that leaves `out` alone, so the class's default stands, such as
    // 0.6 for friction.
    if (it == j.end()) return true;
    float v = 0;
    if (!JsonText::Number(*it, v) || v < 0.0f || v > hi) {
        error = std::string("\"") + key + "\" must be a number " + range + ", found " + JsonText::Shown(*it);
        return false;
    }
    out = v;
    return true;
}

bool ReadCombine(const nlohmann::json& j, const char* key, PhysicMaterialCombine& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    int v = -1;
    // Only whole numbers pass: 1.0 and "1" are refused. The range check must match the enum, since
    // the cast below accepts whatever it is given.
    if (!it->is_number_integer() || !JsonText::Number(*it, v) || v < 0 || v > 3) {
        error = std::string("\"") + key +
                "\" must be 0 (Average), 1 (Multiply), 2 (Minimum) or 3 (Maximum), found " +
                JsonText::Shown(*it);
        return false;
    }
    out = static_cast<PhysicMaterialCombine>(v);
    return true;
}

const bool kRegistered [[maybe_unused]] = [] {
    Resources::RegisterTextKind<PhysicMaterial>({".physicmaterial"}, Resources::ParseSource::File);
    return true;
}();

}  // namespace

std::shared_ptr<PhysicMaterial> PhysicMaterial::Parse(const std::string& text, const std::string& source) {
    std::string why;
    std::optional<nlohmann::json> parsed = JsonText::Parse(text, why);
    if (!parsed) {
        Log::Error(source, ": ", why);
        return nullptr;
    }
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) {
        Log::Error(source, ": a physics material must be a JSON object");
        return nullptr;
    }
    auto m = std::make_shared<PhysicMaterial>();
    std::string error;
    constexpr float kAny = std::numeric_limits<float>::max();
    // The && chain stops at the first failure, so `error` describes the earliest bad key in this
    // order.
    bool ok = ReadFloat(j, "dynamicFriction", kAny, "of at least 0", m->dynamicFriction, error) &&
              ReadFloat(j, "staticFriction", kAny, "of at least 0", m->staticFriction, error) &&
              ReadFloat(j, "bounciness", 1.0f, "from 0 to 1", m->bounciness, error) &&
              ReadCombine(j, "frictionCombine", m->frictionCombine, error) &&
              ReadCombine(j, "bounceCombine", m->bounceCombine, error);
    if (!ok) {
        Log::Error(source, ": ", error);
        return nullptr;
    }
    return m;
}

}  // namespace engine
