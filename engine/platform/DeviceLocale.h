#pragma once
// The desktop's language: the first locale of LANGUAGE, else LC_ALL, LC_MESSAGES, LANG (the order the C
// library reads them in for messages). Locale names are POSIX ("zh_TW.UTF-8@x") or BCP 47 ("zh-Hant-HK").
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace engine {

class DeviceLocale {
public:
    // The locale name the environment gives; empty when none is set or it is "C"/"POSIX".
    static std::string LocaleName();
    static SystemLanguage Parse(std::string_view localeName);
    // The region of a locale name in upper case ("pt_BR.UTF-8" → "BR", "zh-Hant-HK" → "HK"), "" without one.
    static std::string Region(std::string_view localeName);
    static SystemLanguage systemLanguage() { return Parse(LocaleName()); }
};

}  // namespace engine
