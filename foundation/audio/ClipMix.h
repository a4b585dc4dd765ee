#pragma once
// How each gameplay sound sits in the mix: its level on the effects bus, how many copies may sound at
// once, whether requests join one layered loop (a crowd of drills), and how far it ducks the music.
#include "foundation/audio/AudioType.h"

namespace Game {

struct ClipMix {
    float gain = 1.0f;  // on the effects bus, 0..1
    // Audible copies at once; a further request still plays (and times out) on its own source, silently,
    // and for a one-shot the oldest audible copy gives way to it.
    int voices = 3;
    // Requests join one looping sound of a few layers whose level grows only a little with the crowd.
    bool crowd = false;
    float duckGain = 1.0f;  // the music's level under it (1: not ducked)
    float duckSeconds = 0.0f;

    static const ClipMix& Of(AudioType type);

    // The level of a crowd of `count` against one: +2 dB per doubling, at most +6 dB.
    static float CrowdGain(int count);
    static constexpr float kCrowdDbPerDoubling = 2.0f;
    static constexpr float kCrowdMaxDb = 6.0f;
};

}  // namespace Game
