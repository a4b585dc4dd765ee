/*
 * Keeps a few shared clips in static slots, filled by loads that may finish later and played once
 * through SoundTool.
 */
#include "foundation/audio/SoundCache.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/ProcessState.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/audio/SoundTool.h"

namespace foundation {
namespace {
// The callback writes through the reference, possibly after this call has returned, so the slot
// must outlive the load, as static members do.
void LoadInto(std::shared_ptr<engine::AudioClip>& slot, const char* path) {
    AssetManager::LoadResource<engine::AudioClip>(
        path, [&slot](std::shared_ptr<engine::AudioClip> c) { slot = c; }, true);
}
}  // namespace

// The flag is set before the load, so a second call while the clip is on its way asks for nothing.
void SoundCache::Init() {
    if (_hasInit) return;
    _hasInit = true;
    LoadInto(clock, "Sound/one_min_passed");
}

void SoundCache::InitInGameSound() {
    if (!fly0) LoadInto(fly0, "Sound/windflower");
    if (!fly1) LoadInto(fly1, "Sound/windflower01");
    if (!fly2) LoadInto(fly2, "Sound/windflower02");
    if (!fly3) LoadInto(fly3, "Sound/windflower03");
}

void SoundCache::Play(const std::shared_ptr<engine::AudioClip>& audio) {
    if (audio) SoundTool::inst().PlaySoundEffect(audio, false);
}

void SoundCache::Reset() {
    _hasInit = false;
    click = vip = clock = fly0 = fly1 = fly2 = fly3 = nullptr;
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&SoundCache::Reset);
}  // namespace

}  // namespace foundation
