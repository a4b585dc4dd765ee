#pragma once
// The one way data files become JSON values. Any malformed text (bad syntax, a number beyond double
// range, nesting deeper than kMaxDepth) is an error line naming the place, never an exception; so every
// reader that walks the value afterwards recurses at most kMaxDepth deep.
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class JsonText {
public:
    // Arrays and objects nested deeper than this are refused before parsing.
    static constexpr int kMaxDepth = 256;
    // Object trees built from data (templates, scenes, UI components) nest at most this deep.
    static constexpr int kMaxTreeDepth = 64;

    // The value, or none with `error` set to "<problem> at line L, column C" (without the file name).
    template <class J = nlohmann::json>
    static std::optional<J> Parse(std::string_view text, std::string& error) {
        if (!CheckDepth(text, error)) return std::nullopt;
        try {
            return J::parse(text);
        } catch (const nlohmann::json::exception& e) {
            // Syntax, and numbers beyond double range (whose place nlohmann does not give).
            error = std::string("not valid JSON: ") + e.what();
        } catch (const std::bad_alloc&) {
            error = "not valid JSON: too large";
        }
        return std::nullopt;
    }

    // For readers that only ask is_object() and the like: the value, or a discarded one on any failure.
    template <class J = nlohmann::json>
    static J ParseOrDiscarded(std::string_view text) {
        std::string error;
        std::optional<J> j = Parse<J>(text, error);
        return j ? std::move(*j) : J(J::value_t::discarded);
    }

    // A JSON number as T when it fits: integers in T's range (a fraction is cut off), floating point
    // finite and within T's range. Anything else (another type, out of range) is false.
    template <class T, class J>
    static bool Number(const J& v, T& out) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if (!v.is_number()) return false;
        if constexpr (std::is_integral_v<T>) {
            if (v.is_number_unsigned()) {
                auto u = v.template get<uint64_t>();
                if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
                out = static_cast<T>(u);
                return true;
            }
            if (v.is_number_integer()) {
                auto s = v.template get<int64_t>();
                if constexpr (std::is_unsigned_v<T>) {
                    if (s < 0 ||
                        static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                        return false;
                } else {
                    if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                        s > static_cast<int64_t>(std::numeric_limits<T>::max()))
                        return false;
                }
                out = static_cast<T>(s);
                return true;
            }
            const double d = std::trunc(v.template get<double>());
            // The bounds as doubles: min is exact, max + 1 is a power of two and exact.
            if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0))
                return false;
            out = static_cast<T>(d);
            return true;
        } else {
            const double d = v.template get<double>();
            if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                return false;
            out = static_cast<T>(d);
            return true;
        }
    }
    // A short rendering of a value for error lines: scalars as written (cut to 40 characters),
    // arrays and objects by their size only.
    static std::string Shown(const nlohmann::json& value);

private:
    static bool CheckDepth(std::string_view text, std::string& error);
};

}  // namespace engine
