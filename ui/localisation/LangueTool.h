#pragma once
// Chooses the game's language from the device's.
#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/SystemLanguage.h"

namespace ui {

class LangueTool {
public:
    // The code for the device: the stand-in when one is set, else the desktop language, by LangueFor with
    // the SDK's current country.
    static std::string GetSystemDefaultLangue();
    // The code for a device language: its own where the language table says the device is followed, else
    // Malay in Malaysia ("MY") and English elsewhere; `countryCode` is asked only then, and a query that
    // throws counts as elsewhere.
    static std::string LangueFor(engine::SystemLanguage device,
                                 const std::function<std::string()>& countryCode);
    // Stands in for the device (the command line's --lang, tests, screenshots): a code of
    // LangueCode::kLangues, taken as it is; empty: follow the device.
    static void SetLangueOverride(std::string_view langueCode);

private:
    static inline std::string _override;
};

}  // namespace ui
