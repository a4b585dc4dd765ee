#pragma once
// The toolkit's default font for the current language: Thai needs its own face, every other language
// takes the heavy display face.
#include <string_view>

namespace ui {

class CustomFontConfig {
public:
    static constexpr std::string_view FONT_SUPPORT = "th";
    static constexpr std::string_view FONT_DEF = "impact";

    // Sets the default font, and the Han forms (simplified, traditional, Japanese, Korean) fallbacks draw.
    static void ValidateFontByLangCode();
};

}  // namespace ui
