/*
 * Reads record fields out of parsed JSON and stops at the first fault with a DataError. The typed
 * readers share one path: look the key up, check the JSON type, then convert. Messages gain their
 * place on the way out, as enclosing readers put their own key or index in front.
 */
#include "game/config/FieldReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace cfg {

void FieldReader::RequireObject(const nlohmann::json& node, const std::string& what) {
    if (!node.is_object()) throw DataError(what + ": expected an object, found " + Shown(node));
}

// The result refers into `node`, which must outlive it. A JSON null counts as present and fails
// later, at the caller's type check.
const nlohmann::json& FieldReader::Field(const nlohmann::json& node, const char* key) {
    auto it = node.find(key);
    if (it == node.end()) throw DataError(std::string(key) + ": missing");
    return *it;
}

const nlohmann::json& FieldReader::Array(const nlohmann::json& node, const char* key) {
    const nlohmann::json& v = Field(node, key);
    if (!v.is_array()) throw DataError(std::string(key) + ": expected an array, found " + Shown(v));
    return v;
}

int32_t FieldReader::ToInt32(const nlohmann::json& number) {
    // Out-of-range integers would wrap silently; a table that big is a typo.
    int32_t v = 0;
    if (!engine::JsonText::Number(number, v)) throw DataError("integer out of range: " + Shown(number));
    return v;
}

int32_t FieldReader::Int(const nlohmann::json& node, const char* key) {
    const nlohmann::json& v = Field(node, key);
    if (!v.is_number()) throw DataError(std::string(key) + ": expected a number, found " + Shown(v));
    try {
        return ToInt32(v);
    } catch (const DataError& e) {
        // Gives for instance "initial_coin: integer out of range: ...", as ToInt32() does not know
        // which field it converts.
        throw e.Within(key);
    }
}

float FieldReader::Float(const nlohmann::json& node, const char* key) {
    const nlohmann::json& v = Field(node, key);
    if (!v.is_number()) throw DataError(std::string(key) + ": expected a number, found " + Shown(v));
    float f = 0;
    if (!engine::JsonText::Number(v, f))
        throw DataError(std::string(key) + ": number out of range: " + Shown(v));
    return f;
}

std::string FieldReader::String(const nlohmann::json& node, const char* key) {
    const nlohmann::json& v = Field(node, key);
    if (!v.is_string()) throw DataError(std::string(key) + ": expected a string, found " + Shown(v));
    return v.get<std::string>();
}

std::string FieldReader::Shown(const nlohmann::json& value) {
    return engine::JsonText::Shown(value);
}

}  // namespace cfg
