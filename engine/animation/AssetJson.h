#pragma once
// Reads the fields of a JSON animation asset. Every failing read logs "<source>: <where>: <what>" once
// and answers false, so that a parser can stop at the first fault and say where it is.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class AssetJson {
public:
    explicit AssetJson(std::string source) : source_(std::move(source)) {}
    const std::string& source() const { return source_; }

    // The text as a JSON object.
    bool ParseObject(const std::string& text, nlohmann::json& out);
    bool Fail(const std::string& where, const std::string& what);
    template <class T>
    std::shared_ptr<T> FailNull(const std::string& where, const std::string& what) {
        Fail(where, what);
        return nullptr;
    }

    // Optional fields keep `out` when the key is absent, unless `required`.
    bool ReadFloat(const nlohmann::json& obj, const char* key, float& out, const std::string& where,
                   bool required = false, float minValue = -Mathf::Infinity);
    bool ReadInt(const nlohmann::json& obj, const char* key, int& out, const std::string& where);
    bool ReadBool(const nlohmann::json& obj, const char* key, bool& out, const std::string& where);
    bool ReadString(const nlohmann::json& obj, const char* key, std::string& out, const std::string& where,
                    bool required = false);
    // The list under `key`, or nullptr when absent; false when present but not a list.
    bool ReadList(const nlohmann::json& obj, const char* key, const nlohmann::json*& out,
                  const std::string& where);
    // Values: [x, y, z]; a rotation is [x, y, z] Euler degrees or [x, y, z, w].
    bool ReadVector3(const nlohmann::json& value, Vector3& out, const std::string& where);
    bool ReadRotation(const nlohmann::json& value, Quaternion& out, const std::string& where);

private:
    std::string source_;
};

}  // namespace engine
