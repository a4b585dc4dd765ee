#pragma once
// A value record of 4 floats read from the keys "x", "y", "z", "w". No table of this game refers to it.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace cfg {

class Tables;

// NOLINTNEXTLINE(readability-identifier-naming): the design's name
class vector4 {
public:
    vector4() = default;
    explicit vector4(const nlohmann::json& node);

    void ResolveRef(const Tables&) {}
    std::string ToString() const;

    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;
};

}  // namespace cfg
