/*
 * Settles the language in a fixed order: the override, then the device's language, then the
 * country. The country query is passed in as a function, so LangueFor itself does not depend on
 * the SDK.
 */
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

std::string LangueTool::LangueFor(engine::SystemLanguage device,
                                  const std::function<std::string()>& countryCode) {
    if (device.language && device.language->followsDevice) return std::string(device.language->code);
    // Only exceptions derived from std::exception are caught here; one of another type would reach
    // the caller.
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
