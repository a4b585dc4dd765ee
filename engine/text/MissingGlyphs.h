#pragma once
// Characters no face of their chain could draw (each would show as a box). Tests and the development
// overlay read it; layout notes each miss as it shapes.
#include <cstddef>
#include <set>

namespace engine::text {

class MissingGlyphs {
public:
    static void Note(char32_t cp);
    // Misses since the start or the last Reset, each occurrence counted.
    static size_t count() { return count_; }
    static const std::set<char32_t>& codepoints() { return codepoints_; }
    static void Reset();

private:
    static inline size_t count_ = 0;
    static inline std::set<char32_t> codepoints_;
};

}  // namespace engine::text
