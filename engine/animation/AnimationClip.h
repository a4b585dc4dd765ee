#pragma once
// A clip of bone motion: keyframed local rotations and positions by bone path, and named events.
// Stored as JSON ".anim" files (format in docs/ANIMATION.md).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

struct PositionKey {
    float time = 0;
    Vector3 value;
};

struct RotationKey {
    float time = 0;
    Quaternion value;
};

// The keys of one bone, sorted by time. Outside the keys the first or last value holds.
struct BoneCurve {
    std::string path;  // from the animator's object, names separated by '/'; "" is the object itself
    std::vector<PositionKey> position;
    std::vector<RotationKey> rotation;

    Vector3 SamplePosition(float t) const;
    Quaternion SampleRotation(float t) const;
};

// Calls `functionName` on the animator's object (GameObject::SendMessage) when the clip passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
};

class AnimationClip : public Asset {
public:
    // Loops of a looping clip whose events one step may fire; a longer step skips the rest.
    static constexpr int kMaxLoopsPerStep = 64;

    AnimationClip(float length, bool loop, std::vector<BoneCurve> curves, std::vector<AnimationEvent> events);
    // Parses clip text; none with an error naming `source` and the place when it is malformed.
    static std::shared_ptr<AnimationClip> Parse(const std::string& text, const std::string& source);

    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    const std::vector<BoneCurve>& curves() const { return curves_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // sorted by time

    // The clip time after a state has played `stateTime` seconds: wrapped when looping, else held at the end.
    float ClipTime(double stateTime) const;

    // Calls f(event) for every event whose time the state passes going from `from` (included) to `to`
    // (excluded), in time order and once per loop; stops early when f returns false.
    template <class F>
    void ForEachEventIn(double from, double to, F&& f) const {
        if (events_.empty() || !(to > from)) return;
        if (!loop_) {
            for (const AnimationEvent& e : events_)
                if (e.time >= from && e.time < to && !f(e)) return;
            return;
        }
        const double len = length_;
        const double first = std::floor(from / len);
        const double last = std::min(std::floor(to / len), first + (kMaxLoopsPerStep - 1));
        for (double k = first; k <= last; k += 1.0) {
            for (const AnimationEvent& e : events_) {
                double at = k * len + e.time;
                if (at >= from && at < to && !f(e)) return;
            }
        }
    }

private:
    float length_;
    bool loop_;
    std::vector<BoneCurve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
