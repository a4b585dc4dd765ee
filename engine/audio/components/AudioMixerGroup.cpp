/*
 * Makes mixer groups, from code through Create or from a JSON resource through LoadGroup, which
 * ends in Create as well. The object holds only the mixer's id for the group and a share in its
 * parent; volume and ducking live in the process's mixer, and each getter and setter goes there by
 * id.
 */
#include "engine/audio/components/AudioMixerGroup.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
// Returns none after logging the reason. The parent is loaded before the group is created, because
// the mixer wants the parent's id at creation.
std::shared_ptr<Asset> LoadGroup(const std::string& path, const std::string& file) {
    auto text = ResourcePath::ReadFile(file);
    std::string why;
    std::optional<nlohmann::json> parsed = text ? JsonText::Parse(*text, why) : std::nullopt;
    if (!parsed) {
        Log::Error(file, ": ", text ? why : "cannot be read");
        return nullptr;
    }
    const nlohmann::json& j = *parsed;
    if (!j.is_object()) {
        Log::Error(file, ": a mixer group must be a JSON object");
        return nullptr;
    }
    std::shared_ptr<AudioMixerGroup> parent;
    if (auto p = j.find("parent"); p != j.end()) {
        if (!p->is_string()) {
            Log::Error(file, ": \"parent\" must be the resource path of a mixer group");
            return nullptr;
        }
        parent = Resources::Load<AudioMixerGroup>(p->get<std::string>());
        if (!parent) {
            Log::Error(file, ": parent group \"", p->get<std::string>(), "\" not found");
            return nullptr;
        }
    }
    auto g = AudioMixerGroup::Create(path, parent);
    if (!g) return nullptr;
    // Without a "volume" the group keeps the level the mixer gave it at creation.
    if (auto v = j.find("volume"); v != j.end()) {
        float volume = 0;
        if (!JsonText::Number(*v, volume)) {
            Log::Error(file, ": \"volume\" must be a finite number");
            return nullptr;
        }
        g->setVolume(volume);
    }
    return g;
}

// Runs during static initialisation, so the ".mixer" kind is known without a call from elsewhere.
const bool registered [[maybe_unused]] = [] {
    Resources::RegisterKind<AudioMixerGroup>({".mixer"}, LoadGroup);
    return true;
}();
}  // namespace

AudioMixerGroup::AudioMixerGroup(std::string name, int id, std::shared_ptr<AudioMixerGroup> parent)
    : Asset(std::move(name)), id_(id), parent_(std::move(parent)) {}

AudioMixerGroup::~AudioMixerGroup() = default;

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Create(std::string name,
                                                         const std::shared_ptr<AudioMixerGroup>& parent) {
    AudioMixer& m = AudioSystem::inst().mixer();
    // kNoGroup has two meanings here: passed in, it stands for no parent; returned, it says that
    // no group was made.
    int id = m.CreateGroup(name, parent ? parent->id() : AudioMixer::kNoGroup);
    if (id == AudioMixer::kNoGroup) {
        Log::Error("no room in the mixer for the group \"", name, "\"");
        return nullptr;
    }
    // The constructor is private, which rules out make_shared. Holding `parent` keeps the parent
    // object alive as long as this one.
    return std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), id, parent));
}

float AudioMixerGroup::volume() const {
    return AudioSystem::inst().mixer().groupVolume(id_);
}
void AudioMixerGroup::setVolume(float v) {
    AudioSystem::inst().mixer().SetGroupVolume(id_, v);
}
void AudioMixerGroup::Duck(float gain, float holdSeconds) {
    AudioSystem::inst().mixer().DuckGroup(id_, gain, holdSeconds);
}
float AudioMixerGroup::duck() const {
    return AudioSystem::inst().mixer().groupDuck(id_);
}

}  // namespace engine
