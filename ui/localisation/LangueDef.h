#pragma once
// Language code → display name.
#include <string>
#include <string_view>

namespace ui {

class LangueDef {
public:
    // "" (and an error logged) for a code without a name, "default" included.
    static std::string GetLangueName(std::string_view langueCode);
};

}  // namespace ui
