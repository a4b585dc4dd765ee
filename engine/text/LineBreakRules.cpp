/*
 * Decides from two neighbouring characters alone whether a line may end between them, by code
 * point ranges and two punctuation lists.
 */
#include "engine/text/LineBreakRules.h"

#include <string_view>

namespace engine::text {
namespace {

constexpr std::u32string_view kNoBreakBefore =
    U"，。、；：！？）」』】〉》〕”’…・ー～〜ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.;:!?)]}%";
constexpr std::u32string_view kNoBreakAfter = U"（「『【〈《〔“‘([{$";

}  // namespace

bool LineBreakRules::IsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

bool LineBreakRules::IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool LineBreakRules::CanBreakBetween(char32_t before, char32_t after) {
    // The space tests come first, so a break after a space is allowed even before a closing
    // bracket. Two Latin letters reach the end and give false.
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (kNoBreakBefore.find(after) != std::u32string_view::npos) return false;
    if (kNoBreakAfter.find(before) != std::u32string_view::npos) return false;
    return IsCjk(before) || IsCjk(after);
}

}  // namespace engine::text
