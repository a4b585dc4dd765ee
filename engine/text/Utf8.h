#pragma once
// UTF-8 decoding and encoding. Malformed bytes decode to U+FFFD one byte at a time, so that a broken
// text still lays out instead of stopping.
#include <string>
#include <string_view>

namespace engine::text {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;
    // The code point starting at `i`; advances `i` past it. `i` must be below `s.size()`.
    static char32_t Decode(std::string_view s, size_t& i);
    static void Append(std::string& out, char32_t cp);
};

}  // namespace engine::text
