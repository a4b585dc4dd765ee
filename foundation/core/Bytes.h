#pragma once
// A byte array as the library passes it around: shared and read-only, null when there is none
// (a failed read or download), distinct from an empty array.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace foundation {

using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

inline Bytes MakeBytes(std::vector<uint8_t> v) {
    return std::make_shared<const std::vector<uint8_t>>(std::move(v));
}
inline Bytes MakeBytes(std::string_view s) {
    return MakeBytes(std::vector<uint8_t>(s.begin(), s.end()));
}

}  // namespace foundation
