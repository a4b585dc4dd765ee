#pragma once
// Per-page looks of an object under one controller of its parent: on the listed pages the object is
// visible only there ("display"), and takes the values given for the current page (position, size,
// scale, alpha, rotation, grey, colour, text, icon); other pages restore the values it had when the
// gear was added.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::gui {

class GObject;

struct GearValues {
    std::optional<Vector2> xy, size, scale;
    std::optional<float> alpha, rotation;
    std::optional<bool> grayed;
    std::optional<Color> color;
    std::optional<std::string> text, icon;
};

class Gear {
public:
    Gear(std::string controller, std::optional<std::vector<std::string>> displayPages,
         std::map<std::string, GearValues> pages);

    const std::string& controller() const { return controller_; }
    bool hasDisplay() const { return display_.has_value(); }
    bool VisibleOn(const std::string& page) const;
    // Remembers the owner's current values of every property some page sets.
    void CaptureDefaults(const GObject& owner);
    void Apply(GObject& owner, const std::string& page) const;

private:
    std::string controller_;
    std::optional<std::vector<std::string>> display_;
    std::map<std::string, GearValues> pages_;
    GearValues defaults_;
};

}  // namespace engine::gui
