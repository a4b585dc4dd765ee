/*
 * Reads typed values out of parsed JSON and logs what is wrong, with source and place. The readers
 * return false only for an error; an optional key that is missing counts as success and leaves the
 * output alone, so the caller's initial value serves as the default. ReadList differs in that it
 * sets its pointer to null first.
 */
#include "engine/animation/AssetJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Wants exactly n numbers. On failure, out may already hold the leading ones.
bool Floats(const nlohmann::json& v, float* out, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (!JsonText::Number(v[i], out[i])) return false;
    return true;
}
}  // namespace

// The text is moved into out before its root is checked, so out may hold a non-object when this
// returns false.
bool AssetJson::ParseObject(const std::string& text, nlohmann::json& out) {
    std::string why;
    std::optional<nlohmann::json> parsed = JsonText::Parse(text, why);
    if (!parsed) {
        Log::Error(source_, ": ", why);
        return false;
    }
    out = std::move(*parsed);
    if (!out.is_object()) return Fail("root", "an object is expected");
    return true;
}

// Returns false in every case, which lets the readers log and leave in one statement.
bool AssetJson::Fail(const std::string& where, const std::string& what) {
    Log::Error(source_, ": ", where, ": ", what);
    return false;
}

bool AssetJson::ReadFloat(const nlohmann::json& obj, const char* key, float& out, const std::string& where,
                          bool required, float minValue) {
    auto it = obj.find(key);
    if (it == obj.end()) return required ? Fail(where, std::string("needs \"") + key + "\"") : true;
    float v = 0;
    // Parsed into a local, so out keeps its old value on failure. The minimum itself is allowed:
    // with a limit of 0, 0 passes and -0.5 does not.
    if (!JsonText::Number(*it, v) || v < minValue) {
        std::string what = std::string("\"") + key + "\" must be a number";
        if (minValue > -Mathf::Infinity) what += Log::Concat(" of at least ", minValue);
        return Fail(where, what);
    }
    out = v;
    return true;
}

bool AssetJson::ReadInt(const nlohmann::json& obj, const char* key, int& out, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    // The JSON library stores 3.0 as a floating-point number, so it is refused although its value
    // is whole.
    if (!it->is_number_integer() || !JsonText::Number(*it, out))
        return Fail(where, std::string("\"") + key + "\" must be an integer in range");
    return true;
}

bool AssetJson::ReadBool(const nlohmann::json& obj, const char* key, bool& out, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    // No conversion takes place: 0, 1 and "true" in quotes are errors.
    if (!it->is_boolean()) return Fail(where, std::string("\"") + key + "\" must be true or false");
    out = it->get<bool>();
    return true;
}

bool AssetJson::ReadString(const nlohmann::json& obj, const char* key, std::string& out,
                           const std::string& where, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) return required ? Fail(where, std::string("needs a \"") + key + "\" string") : true;
    if (!it->is_string()) return Fail(where, std::string("\"") + key + "\" must be a string");
    out = it->get<std::string>();
    // Only required strings must have content. An optional one may be empty, and callers can treat
    // that like a missing key.
    if (required && out.empty()) return Fail(where, std::string("\"") + key + "\" must not be empty");
    return true;
}

// The result points into obj, so it is valid only while that document lives unchanged. A missing
// key gives null, an empty list a valid pointer.
bool AssetJson::ReadList(const nlohmann::json& obj, const char* key, const nlohmann::json*& out,
                         const std::string& where) {
    out = nullptr;
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_array()) return Fail(where, std::string("\"") + key + "\" must be a list");
    out = &*it;
    return true;
}

bool AssetJson::ReadVector3(const nlohmann::json& value, Vector3& out, const std::string& where) {
    // Writing three floats from &out.x relies on x, y and z lying side by side in Vector3.
    if (!Floats(value, &out.x, 3)) return Fail(where, "three numbers [x, y, z] are expected");
    return true;
}

// The number of elements picks the form: three are Euler angles, four a quaternion in x, y, z, w
// order.
bool AssetJson::ReadRotation(const nlohmann::json& value, Quaternion& out, const std::string& where) {
    float f[4];
    if (value.is_array() && value.size() == 3 && Floats(value, f, 3)) {
        out = Quaternion::Euler(f[0], f[1], f[2]);
        return true;
    }
    if (value.is_array() && value.size() == 4 && Floats(value, f, 4)) {
        Quaternion q(f[0], f[1], f[2], f[3]);
        // The dot product is the squared length, so this refuses lengths below about 0.000001,
        // which cannot be normalized sensibly. Other lengths are accepted: [0, 0, 0, 2] becomes
        // [0, 0, 0, 1].
        if (Quaternion::Dot(q, q) < 1e-12f) return Fail(where, "a zero quaternion is not a rotation");
        out = q.normalized();
        return true;
    }
    return Fail(where, "Euler angles [x, y, z] or a quaternion [x, y, z, w] are expected");
}

}  // namespace engine
