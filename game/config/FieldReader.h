#pragma once
// Strict reads of record fields from a JSON object: a field must be present with the JSON type its
// record declares, else DataError names the field and what was found.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "game/config/DataError.h"

namespace cfg {

class FieldReader {
public:
    // The node itself must be an object.
    static void RequireObject(const nlohmann::json& node, const std::string& what);

    static int32_t Int(const nlohmann::json& node, const char* key);
    static float Float(const nlohmann::json& node, const char* key);
    static std::string String(const nlohmann::json& node, const char* key);

    template <class E>
    static E Enum(const nlohmann::json& node, const char* key) {
        // Taken as a plain integer without range check.
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(Int(node, key)));
    }

    // A list of records, each built from its object.
    template <class R>
    static std::vector<R> Records(const nlohmann::json& node, const char* key) {
        const nlohmann::json& list = Array(node, key);
        std::vector<R> out;
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
            if (!list[i].is_object()) throw DataError(at + ": expected an object, found " + Shown(list[i]));
            try {
                out.emplace_back(list[i]);
            } catch (const DataError& e) {
                throw e.Within(at);
            }
        }
        return out;
    }

    template <class E>
    static std::vector<E> Enums(const nlohmann::json& node, const char* key) {
        const nlohmann::json& list = Array(node, key);
        std::vector<E> out;
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_number())
                throw DataError(std::string(key) + "[" + std::to_string(i) + "]: expected a number, found " +
                                Shown(list[i]));
            out.push_back(static_cast<E>(static_cast<std::underlying_type_t<E>>(ToInt32(list[i]))));
        }
        return out;
    }

    // A short rendering of a value for error lines.
    static std::string Shown(const nlohmann::json& value);

private:
    static const nlohmann::json& Field(const nlohmann::json& node, const char* key);
    static const nlohmann::json& Array(const nlohmann::json& node, const char* key);
    static int32_t ToInt32(const nlohmann::json& number);
};

}  // namespace cfg
