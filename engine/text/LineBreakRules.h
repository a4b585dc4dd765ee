#pragma once
// Where a line may break: after spaces, and between CJK characters except before closing punctuation
// or after opening punctuation.
namespace engine::text {

class LineBreakRules {
public:
    static bool IsSpace(char32_t cp);
    static bool IsCjk(char32_t cp);
    // May a line end between `before` and `after`?
    static bool CanBreakBetween(char32_t before, char32_t after);
};

}  // namespace engine::text
