#pragma once
// Plain records to and from compact JSON, fields in the order the record lists them.
//
// A record lists its public fields once, for both directions:
//     struct DailyData {
//         int LoginDay = 1;
//         uint32_t LastLoginUtc = 0;
//         template <class V> void Fields(V& v) { v("LoginDay", LoginDay); v("LastLoginUtc", LastLoginUtc); }
//     };
// Field kinds: bool, integers (range checked), floating point, std::string, std::vector of any kind,
// nested records. Reading keeps the default of a field the text does not have; a field of the wrong
// kind fails the whole read with a message naming the field.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/JsonText.h"

namespace foundation {

class JsonCodec {
public:
    using Json = nlohmann::ordered_json;

    template <class T>
    static Json Write(const T& value) {
        Json j;
        Put(j, value);
        return j;
    }
    template <class T>
    static std::string ToText(const T& value, bool prettyPrint = false) {
        return prettyPrint ? Write(value).dump(4) : Write(value).dump();
    }
    // Parses text into a record; none with the reason in `error`.
    template <class T>
    static std::optional<T> FromText(const std::string& text, std::string& error) {
        std::optional<Json> j = engine::JsonText::Parse<Json>(text, error);
        if (!j) return std::nullopt;
        T out{};
        if (!Get(*j, out, "", error)) return std::nullopt;
        return out;
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};

    struct Writer {
        Json& j;
        template <class F>
        void operator()(const char* name, const F& field) {
            Put(j[name], field);
        }
    };
    struct Reader {
        const Json& j;
        const std::string& where;
        std::string& error;
        bool ok = true;
        template <class F>
        void operator()(const char* name, F& field) {
            if (!ok) return;
            auto it = j.find(name);
            if (it == j.end()) return;
            ok = Get(*it, field, where.empty() ? name : where + "." + name, error);
        }
    };

    template <class T>
    static void Put(Json& j, const T& v) {
        if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            j = v;
        } else if constexpr (IsVector<T>::value) {
            j = Json::array();
            for (const auto& e : v) {
                Json item;
                Put(item, static_cast<const typename T::value_type&>(e));
                j.push_back(std::move(item));
            }
        } else {
            j = Json::object();
            Writer w{j};
            const_cast<T&>(v).Fields(w);  // Fields only reads through a Writer
        }
    }

    template <class T>
    static bool Get(const Json& j, T& v, const std::string& where, std::string& error) {
        auto fail = [&](const char* expected) {
            error = (where.empty() ? std::string("value") : "\"" + where + "\"") + ": expected " + expected +
                    ", found " + engine::JsonText::Shown(j);
            return false;
        };
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return fail("a bool");
            v = j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return fail("an integer");
            if (!engine::JsonText::Number(j, v)) return fail("an integer in range");
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return fail("a number");
            if (!engine::JsonText::Number(j, v)) return fail("a finite number in range");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return fail("a string");
            v = j.get<std::string>();
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return fail("a list");
            T out;
            out.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                typename T::value_type e{};
                if (!Get(j[i], e, where + "[" + std::to_string(i) + "]", error)) return false;
                out.push_back(std::move(e));
            }
            v = std::move(out);
        } else {
            if (!j.is_object()) return fail("an object");
            Reader r{j, where, error};
            v.Fields(r);
            return r.ok;
        }
        return true;
    }
};

}  // namespace foundation
