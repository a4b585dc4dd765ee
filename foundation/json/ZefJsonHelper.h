#pragma once
// Lists as JSON: the array wrapped in an object with the single field "Items".
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/json/JsonCodec.h"

namespace foundation {

class ZefJsonHelper {
public:
    template <class T>
    struct ArryWrapper {
        std::vector<T> Items;
        template <class V>
        void Fields(V& v) {
            v("Items", Items);
        }
    };

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return JsonCodec::ToText(ArryWrapper<T>{array}, prettyPrint);
    }
    // The wrapped list; none with the reason in `error` when the text is not such a list.
    template <class T>
    static std::optional<std::vector<T>> FromJson(const std::string& json, std::string& error) {
        auto w = JsonCodec::FromText<ArryWrapper<T>>(json, error);
        if (!w) return std::nullopt;
        return std::move(w->Items);
    }
    // As above, with a bad text logged as an error.
    template <class T>
    static std::optional<std::vector<T>> FromJson(const std::string& json) {
        std::string error;
        auto v = FromJson<T>(json, error);
        if (!v) engine::Log::Error("ZefJsonHelper: not a wrapped list: ", error);
        return v;
    }
};

}  // namespace foundation
