#pragma once
// Particle start values that are either a constant or drawn uniformly between two ends (engine::Random).
// In templates: a constant as usual (5, "#ff8800"), a range as a list of the two ends ([2, 6],
// ["#ff8800", "#ffff00"]).
#include "engine/core/Math.h"

namespace engine {

class Archive;

struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat(float v = 0) : min(v), max(v) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    bool constant() const { return min == max; }
    // A constant draws nothing, so that it leaves the random sequence alone.
    float Draw() const;
};

struct MinMaxColor {
    Color min = Color::white(), max = Color::white();
    MinMaxColor(Color c = Color::white()) : min(c), max(c) {}
    MinMaxColor(Color lo, Color hi) : min(lo), max(hi) {}
    bool constant() const { return min == max; }
    // One draw mixes all channels together, so a colour stays on the line between the two ends.
    Color Draw() const;
};

void SerializeMinMax(Archive& a, const char* key, MinMaxFloat& v);
void SerializeMinMax(Archive& a, const char* key, MinMaxColor& v);

}  // namespace engine
