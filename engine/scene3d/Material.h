#pragma once
// Surface settings of a renderer, or of the sky: a main colour, named colour and number properties, and
// whether lighting applies. Stored as JSON ".mat" files:
//   { "name": "Skybox_red", "color": "#ffffff", "unlit": false,
//     "colors": { "_TopColor": "#7a2a1a", "_HorizonColor": "#fca268" }, "floats": { "_Exposure": 1 } }
// Colours are "#RRGGBB[AA]" or [r, g, b(, a)] in 0..1.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Material : public Asset {
public:
    static constexpr const char* kColor = "_Color";                // the main colour
    static constexpr const char* kTopColor = "_TopColor";          // sky, straight up
    static constexpr const char* kHorizonColor = "_HorizonColor";  // sky, at the horizon

    explicit Material(std::string name = {});
    // Parses material text; none with an error naming `source` and the place when it is malformed.
    static std::shared_ptr<Material> Parse(const std::string& text, const std::string& source);
    // A new material with the same name and properties, belonging to no resource path.
    static std::shared_ptr<Material> Copy(const Material& source);

    // The main colour; white when not set.
    Color color() const;
    void setColor(Color c) { SetColor(kColor, c); }
    bool unlit() const { return unlit_; }
    void setUnlit(bool on) { unlit_ = on; }

    bool HasColor(std::string_view name) const;
    // Black when the material lacks the colour.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    bool HasFloat(std::string_view name) const;
    // 0 when the material lacks the number.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float v);

    // Every colour and number that both `a` and `b` have becomes their interpolation at t (clamped to 0..1).
    void Lerp(const Material& a, const Material& b, float t);

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
    bool unlit_ = false;
};

}  // namespace engine
