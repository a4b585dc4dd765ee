/*
 * Parses JSON clip text into a validated AnimationClip and samples its bone curves. Parse collects
 * curves and events, takes the latest time among them as the length unless the text gives one, and
 * passes the result to the constructor. Both samplers find their keys by binary search, so they
 * rely on the sort done by ReadKeys; the events are sorted later, in the constructor. ClipTime
 * turns the running time of a state, which may span many loops, into a time within the clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/AssetJson.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

// Index of the first key strictly later than t, so keys i - 1 and i enclose t. 0 means t lies
// before the first key, keys.size() that it is at or after the last. With keys at 0, 1 and 2, t =
// 1 gives 2: the segment that starts at 1 is used, with weight 0.
template <class Key>
size_t UpperKey(const std::vector<Key>& keys, float t) {
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    return static_cast<size_t>(it - keys.begin());
}

// One bad entry fails the whole list and, through Parse, the whole clip. An absent list is no
// failure: `out` stays empty and the samplers then return zero or identity.
template <class Key>
bool ReadKeys(const nlohmann::json& curve, const char* key, std::vector<Key>& out, AssetJson& in,
              const std::string& where) {
    const nlohmann::json* list = nullptr;
    if (!in.ReadList(curve, key, list, where)) return false;
    if (!list) return true;
    out.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
        const nlohmann::json& k = (*list)[i];
        Key item;
        if (!k.is_object()) return in.Fail(at, "a key {\"time\", \"value\"} is expected");
        if (!in.ReadFloat(k, "time", item.time, at, true, 0.0f)) return false;
        if (!k.contains("value")) return in.Fail(at, "needs a \"value\"");
        bool ok;
        if constexpr (std::is_same_v<Key, RotationKey>)
            ok = in.ReadRotation(k["value"], item.value, at + ".value");
        else
            ok = in.ReadVector3(k["value"], item.value, at + ".value");
        if (!ok) return false;
        out.push_back(item);
    }
    // The text may list keys in any order. Stability matters for equal times: of two keys at 1,
    // the earlier listed one ends the segment before 1, and the later listed one is the value from
    // 1 on, which makes a sudden jump.
    std::stable_sort(out.begin(), out.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return true;
}

}  // namespace

Vector3 BoneCurve::SamplePosition(float t) const {
    if (position.empty()) return Vector3::zero();
    size_t i = UpperKey(position, t);
    if (i == 0) return position.front().value;
    if (i == position.size()) return position.back().value;
    const PositionKey& a = position[i - 1];
    const PositionKey& b = position[i];
    float span = b.time - a.time;
    // UpperKey guarantees a.time <= t < b.time here, so the weight stays in 0..1 without clamping:
    // keys at 1 and 3 with t = 1.5 give 0.25.
    return Vector3::LerpUnclamped(a.value, b.value, span > 0 ? (t - a.time) / span : 1.0f);
}

Quaternion BoneCurve::SampleRotation(float t) const {
    if (rotation.empty()) return Quaternion::identity();
    size_t i = UpperKey(rotation, t);
    if (i == 0) return rotation.front().value;
    if (i == rotation.size()) return rotation.back().value;
    const RotationKey& a = rotation[i - 1];
    const RotationKey& b = rotation[i];
    float span = b.time - a.time;
    return Quaternion::SlerpUnclamped(a.value, b.value, span > 0 ? (t - a.time) / span : 1.0f);
}

// Sorting here gives ForEachEventIn its time order; events at the same time keep the order they
// were passed in. The length must be positive for a looping clip, since wrapping divides by it;
// Parse checks this before constructing.
AnimationClip::AnimationClip(float length, bool loop, std::vector<BoneCurve> curves,
                             std::vector<AnimationEvent> events)
    : length_(length), loop_(loop), curves_(std::move(curves)), events_(std::move(events)) {
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

float AnimationClip::ClipTime(double stateTime) const {
    if (stateTime <= 0) return 0.0f;
    if (!loop_) return stateTime >= length_ ? length_ : static_cast<float>(stateTime);
    // A looping clip of length 2 maps 5 to 1 and 4 to 0, whereas a clip that does not loop would
    // stay at 2. The division is done in double, so a long-running state keeps its precision until
    // the wrapped value is small.
    double wrapped = std::fmod(stateTime, static_cast<double>(length_));
    return static_cast<float>(wrapped);
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const std::string& text, const std::string& source) {
    AssetJson in(source);
    nlohmann::json j;
    if (!in.ParseObject(text, j)) return nullptr;

    bool loop = false;
    if (!in.ReadBool(j, "loop", loop, "clip")) return nullptr;

    std::vector<BoneCurve> curves;
    float lastTime = 0.0f;
    const nlohmann::json* list = nullptr;
    if (!in.ReadList(j, "curves", list, "clip")) return nullptr;
    for (size_t i = 0; list && i < list->size(); ++i) {
        const std::string at = "curves[" + std::to_string(i) + "]";
        const nlohmann::json& c = (*list)[i];
        BoneCurve curve;
        if (!c.is_object()) return in.FailNull<AnimationClip>(at, "an object is expected");
        if (!c.contains("path")) return in.FailNull<AnimationClip>(at, "needs a \"path\" string");
        if (!in.ReadString(c, "path", curve.path, at)) return nullptr;
        if (!ReadKeys(c, "position", curve.position, in, at) ||
            !ReadKeys(c, "rotation", curve.rotation, in, at))
            return nullptr;
        // back() is the latest key only because ReadKeys has sorted the list.
        if (!curve.position.empty()) lastTime = std::max(lastTime, curve.position.back().time);
        if (!curve.rotation.empty()) lastTime = std::max(lastTime, curve.rotation.back().time);
        curves.push_back(std::move(curve));
    }

    std::vector<AnimationEvent> events;
    if (!in.ReadList(j, "events", list, "clip")) return nullptr;
    for (size_t i = 0; list && i < list->size(); ++i) {
        const std::string at = "events[" + std::to_string(i) + "]";
        const nlohmann::json& e = (*list)[i];
        AnimationEvent ev;
        if (!e.is_object()) return in.FailNull<AnimationClip>(at, "an object is expected");
        if (!in.ReadFloat(e, "time", ev.time, at, true, 0.0f) ||
            !in.ReadString(e, "function", ev.functionName, at, true) ||
            !in.ReadString(e, "argument", ev.stringParameter, at))
            return nullptr;
        lastTime = std::max(lastTime, ev.time);
        events.push_back(std::move(ev));
    }

    // The time of the last key or event serves as the default: keys up to 1.5 and an event at 2
    // give 2. A clip whose only keys are at 0 therefore has to state its length.
    float length = lastTime;
    if (!in.ReadFloat(j, "length", length, "clip")) return nullptr;
    // Written as a negation so that NaN is refused as well.
    if (!(length > 0.0f))
        return in.FailNull<AnimationClip>("clip", "needs a positive \"length\" (or keys after 0)");
    // Runs before the constructor sorts, so i is still the event's position in the text and the
    // message names the right entry. An event exactly at the length is accepted.
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].time > length)
            return in.FailNull<AnimationClip>("events[" + std::to_string(i) + "]",
                                              "lies after the clip's length");

    return std::make_shared<AnimationClip>(length, loop, std::move(curves), std::move(events));
}

namespace {
// The initialiser of this constant does the registration during static initialisation, before any
// code asks for a clip by its extension.
const bool kClipKind = [] {
    Resources::RegisterTextKind<AnimationClip>({".anim"}, Resources::ParseSource::File);
    return true;
}();
}  // namespace

}  // namespace engine
