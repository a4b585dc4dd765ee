/*
 * Gives an object the looks of a controller page. The defaults must be captured before the first
 * page is applied: captured later, they would hold that page's values. Visibility is answered
 * separately and is not changed by applying a page.
 */
#include "engine/gui/Gear.h"

#include <algorithm>

#include "engine/gui/GObject.h"

namespace engine::gui {

Gear::Gear(std::string controller, std::optional<std::vector<std::string>> displayPages,
           std::map<std::string, GearValues> pages)
    : controller_(std::move(controller)), display_(std::move(displayPages)), pages_(std::move(pages)) {}

// Without a page list the object shows on every page; with an empty list it shows on none.
bool Gear::VisibleOn(const std::string& page) const {
    return !display_ || std::find(display_->begin(), display_->end(), page) != display_->end();
}

// Takes the union over the pages: if one page sets alpha and another text, both are remembered,
// and properties that no page sets stay empty.
void Gear::CaptureDefaults(const GObject& o) {
    GearValues d;
    for (const auto& [page, v] : pages_) {
        if (v.xy) d.xy = o.xy();
        if (v.size) d.size = o.size();
        if (v.scale) d.scale = o.scale();
        if (v.alpha) d.alpha = o.alpha();
        if (v.rotation) d.rotation = o.rotation();
        if (v.grayed) d.grayed = o.grayed();
        if (v.color) d.color = o.color();
        if (v.text) d.text = o.text();
        if (v.icon) d.icon = o.icon();
    }
    defaults_ = d;
}

void Gear::Apply(GObject& o, const std::string& page) const {
    auto it = pages_.find(page);
    const GearValues* v = it != pages_.end() ? &it->second : nullptr;
    // Tests whether a value is present, not what it is, so an alpha of 0 or a grayed of false
    // still overrides the default. The result is empty when no page sets the property, and the
    // object's own value is then left alone.
    auto pick = [&](auto member) { return (v && (v->*member)) ? (v->*member) : (defaults_.*member); };
    if (auto xy = pick(&GearValues::xy)) o.SetXY(xy->x, xy->y);
    if (auto size = pick(&GearValues::size)) o.SetSize(size->x, size->y);
    if (auto scale = pick(&GearValues::scale)) o.SetScale(scale->x, scale->y);
    if (auto alpha = pick(&GearValues::alpha)) o.SetAlpha(*alpha);
    if (auto rotation = pick(&GearValues::rotation)) o.SetRotation(*rotation);
    if (auto grayed = pick(&GearValues::grayed)) o.SetGrayed(*grayed);
    if (auto color = pick(&GearValues::color)) o.SetColor(*color);
    if (auto text = pick(&GearValues::text)) o.SetText(*text);
    if (auto icon = pick(&GearValues::icon)) o.SetIcon(*icon);
}

}  // namespace engine::gui
