#include "game/config/FieldReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace cfg {

void FieldReader::RequireObject(const nlohmann::json& node, const std::string& what) {
    if (!node.is_object()) throw DataError(what + ": expected an object, found " + Shown(node));
}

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
    if (number.is_number_integer()) {
        // Out-of-range integers would wrap silently; a table that big is a typo.
        if (number.is_number_unsigned()) {
            auto u = number.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                throw DataError("integer out of range: " + number.dump());
            return static_cast<int32_t>(u);
        }
        auto v = number.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            throw DataError("integer out of range: " + number.dump());
        return static_cast<int32_t>(v);
    }
    double d = number.get<double>();
    if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()))
        throw DataError("integer out of range: " + number.dump());
    return static_cast<int32_t>(std::trunc(d));
}

int32_t FieldReader::Int(const nlohmann::json& node, const char* key) {
    const nlohmann::json& v = Field(node, key);
    if (!v.is_number()) throw DataError(std::string(key) + ": expected a number, found " + Shown(v));
    try {
        return ToInt32(v);
    } catch (const DataError& e) {
        throw e.Within(key);
    }
}

float FieldReader::Float(const nlohmann::json& node, const char* key) {
    const nlohmann::json& v = Field(node, key);
    if (!v.is_number()) throw DataError(std::string(key) + ": expected a number, found " + Shown(v));
    return v.get<float>();
}

std::string FieldReader::String(const nlohmann::json& node, const char* key) {
    const nlohmann::json& v = Field(node, key);
    if (!v.is_string()) throw DataError(std::string(key) + ": expected a string, found " + Shown(v));
    return v.get<std::string>();
}

std::string FieldReader::Shown(const nlohmann::json& value) {
    std::string s = value.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

}  // namespace cfg
