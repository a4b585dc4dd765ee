#pragma once
// Records and lists kept as JSON text under preference keys. A key never written (or holding "") reads
// as none; text that is not a record of the asked kind reads as none with an error naming the key.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/json/JsonCodec.h"
#include "foundation/json/ZefJsonHelper.h"

namespace foundation {

class PrefsJsonUtil {
public:
    template <class T>
    static void SetObject(const std::string& key, const T& value) {
        engine::PlayerPrefs::SetString(key, JsonCodec::ToText(value));
    }
    // With `error` given, a bad text is reported there instead of the log.
    template <class T>
    static std::optional<T> GetObject(const std::string& key, std::string* error = nullptr) {
        std::string text = engine::PlayerPrefs::GetString(key, "");
        if (text.empty()) return std::nullopt;
        std::string why;
        auto v = JsonCodec::FromText<T>(text, why);
        if (!v) Report(key, why, error);
        return v;
    }
    template <class T>
    static void SetList(const std::string& key, const std::vector<T>& list) {
        engine::PlayerPrefs::SetString(key, ZefJsonHelper::ToJson(list));
    }
    template <class T>
    static std::optional<std::vector<T>> GetList(const std::string& key, std::string* error = nullptr) {
        std::string text = engine::PlayerPrefs::GetString(key, "");
        if (text.empty()) return std::nullopt;
        std::string why;
        auto v = ZefJsonHelper::FromJson<T>(text, why);
        if (!v) Report(key, why, error);
        return v;
    }

private:
    static void Report(const std::string& key, const std::string& why, std::string* error) {
        std::string line = "preference \"" + key + "\" is not a valid record: " + why;
        if (error)
            *error = line;
        else
            engine::Log::Error("PrefsJsonUtil: ", line);
    }
};

}  // namespace foundation
