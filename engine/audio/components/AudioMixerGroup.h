#pragma once
// A group of the process's mixer that audio sources send into: a name, a volume and an optional parent
// group. Made in code, or loaded as a resource (".mixer": {"volume": 0.8, "parent": "Audio/Master"},
// both optional; the group is named after its resource path).
#include <memory>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class AudioMixerGroup : public Asset {
public:
    // None, with an error, when the mixer has no room for another group.
    static std::shared_ptr<AudioMixerGroup> Create(std::string name,
                                                   const std::shared_ptr<AudioMixerGroup>& parent = nullptr);
    // Out of line so that this file, and with it the resource kind ".mixer", is linked wherever groups are
    // used.
    ~AudioMixerGroup() override;

    int id() const { return id_; }
    float volume() const;
    void setVolume(float v);  // 0..1
    // Turns the group (and the groups under it) down to `gain` for `holdSeconds`, then back up.
    void Duck(float gain, float holdSeconds);
    float duck() const;
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }

private:
    AudioMixerGroup(std::string name, int id, std::shared_ptr<AudioMixerGroup> parent);
    int id_;
    std::shared_ptr<AudioMixerGroup> parent_;
};

}  // namespace engine
