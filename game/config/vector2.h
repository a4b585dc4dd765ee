#pragma once
// A value record of 2 floats read from the keys "x", "y". No table of this game refers to it.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace cfg {

class Tables;

// NOLINTNEXTLINE(readability-identifier-naming): the design's name
class vector2 {
public:
    vector2() = default;
    explicit vector2(const nlohmann::json& node);

    void ResolveRef(const Tables&) {}
    std::string ToString() const;

    float X = 0;
    float Y = 0;
};

}  // namespace cfg
