/*
 * Draws particle start values and moves them between templates and memory. Writing picks the short
 * form for a constant and a list of two ends for a range; reading accepts either, and a value of
 * another form is reported and leaves the old one in place.
 */
#include "engine/particles/MinMaxValue.h"

#include "engine/core/Archive.h"
#include "engine/core/ColorJson.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
nlohmann::json WriteColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}

void Complain(Archive& a, const char* key, const char* expected, const nlohmann::json& found) {
    Log::ErrorOnce(a.context().source(), ": ", a.where(), ".", key, ": expected ", expected, ", found ",
                   JsonText::Shown(found));
}
}  // namespace

float MinMaxFloat::Draw() const {
    return constant() ? min : Random::Range(min, max);
}

Color MinMaxColor::Draw() const {
    return constant() ? min : Color::LerpUnclamped(min, max, Random::value());
}

void SerializeMinMax(Archive& a, const char* key, MinMaxFloat& v) {
    nlohmann::json& node = a.node();
    if (!a.reading()) {
        node[key] = v.constant() ? nlohmann::json(v.min) : nlohmann::json{v.min, v.max};
        return;
    }
    auto it = node.find(key);
    // A missing key keeps the value already in v, such as a module's default.
    if (it == node.end()) return;
    float lo = 0, hi = 0;
    if (JsonText::Number(*it, lo)) {
        v = MinMaxFloat(lo);
    } else if (it->is_array() && it->size() == 2 && JsonText::Number((*it)[0], lo) &&
               JsonText::Number((*it)[1], hi)) {
        v = MinMaxFloat(lo, hi);
    } else {
        Complain(a, key, "a number or [min, max]", *it);
    }
}

void SerializeMinMax(Archive& a, const char* key, MinMaxColor& v) {
    nlohmann::json& node = a.node();
    if (!a.reading()) {
        node[key] = v.constant() ? WriteColor(v.min) : nlohmann::json{WriteColor(v.min), WriteColor(v.max)};
        return;
    }
    auto it = node.find(key);
    if (it == node.end()) return;
    Color lo, hi;
    // A colour may itself be a list of numbers, so a list of two counts as a range only when its
    // first entry is not a number: ["#ff8800", "#ffff00"] is a pair, [1, 0, 0, 1] a single colour.
    const bool pair = it->is_array() && it->size() == 2 && !(*it)[0].is_number();
    if (pair && ReadColor((*it)[0], lo) && ReadColor((*it)[1], hi)) {
        v = MinMaxColor(lo, hi);
    } else if (!pair && ReadColor(*it, lo)) {
        v = MinMaxColor(lo);
    } else {
        Complain(a, key, "a colour or [colour, colour]", *it);
    }
}

}  // namespace engine
