#pragma once
// The toolkit's default font for the current language, as the language table gives it
// (engine/platform/Languages.h): Thai needs its own face, every other language takes the heavy display
// face.
#include <string_view>

namespace ui {

class CustomFontConfig {
public:
    // Thai's own face.
    static constexpr std::string_view FONT_SUPPORT = "th";
    // The heavy display face, also for a code without a row.
    static constexpr std::string_view FONT_DEF = "impact";

    // Sets the default font, and the Han forms (simplified, traditional, Japanese, Korean) fallbacks draw.
    static void ValidateFontByLangCode();
};

}  // namespace ui
