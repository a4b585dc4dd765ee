#include "ui/localisation/LangueTool.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/DeviceLocale.h"
#include "sdk/ThirdSDK.h"
#include "ui/localisation/LangueCode.h"

namespace ui {

std::string LangueTool::GetSystemDefaultLangue() {
    if (!_override.empty()) return _override;
    return LangueFor(engine::DeviceLocale::systemLanguage(),
                     [] { return ThirdSdk::ThirdSDK::inst().GetCurCountryCode(); });
}

std::string LangueTool::LangueFor(engine::SystemLanguage language,
                                  const std::function<std::string()>& countryCode) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Chinese:
        case L::ChineseTraditional:
            return std::string(LangueCode::zh_TW);
        case L::ChineseSimplified:
            return std::string(LangueCode::zh_CN);
        case L::French:
            return std::string(LangueCode::fr);
        case L::German:
            return std::string(LangueCode::de);
        case L::Indonesian:
            return std::string(LangueCode::id);
        case L::Japanese:
            return std::string(LangueCode::ja);
        case L::Korean:
            return std::string(LangueCode::ko);
        case L::Portuguese:
            return std::string(LangueCode::pt);
        case L::Russian:
            return std::string(LangueCode::ru);
        case L::Spanish:
            return std::string(LangueCode::es);
        case L::Thai:
            return std::string(LangueCode::th);
        case L::Turkish:
            return std::string(LangueCode::tr);
        case L::Vietnamese:
            return std::string(LangueCode::vi);
        default:
            break;
    }
    try {
        if (countryCode() == "MY") return std::string(LangueCode::ms);
    } catch (const std::exception& e) {
        engine::Log::Warning("Country code unavailable for the language choice: ", e.what());
    }
    return std::string(LangueCode::en_US);
}

void LangueTool::SetLangueOverride(std::string_view langueCode) {
    _override = std::string(langueCode);
}

}  // namespace ui
