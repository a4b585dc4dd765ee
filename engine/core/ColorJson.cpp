/*
 * Converts a JSON colour to a Color, collecting list numbers in a temporary so that a bad element
 * leaves the caller's value alone.
 */
#include "engine/core/ColorJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace engine {

bool ReadColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) return Color::TryParseHtml(j.get<std::string>().c_str(), out);
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    // The fourth slot supplies the missing alpha: [1, 0.5, 0] gives (1, 0.5, 0, 1).
    float f[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i)
        if (!JsonText::Number(j[i], f[i])) return false;
    out = Color(f[0], f[1], f[2], f[3]);
    return true;
}

}  // namespace engine
