#include "engine/audio/AudioSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem& AudioSystem::inst() {
    static AudioSystem s;
    return s;
}

AudioSystem::AudioSystem() { EnsureFrameHook(); }

void AudioSystem::EnsureFrameHook() {
    if (system_) return;
    system_ = Runtime::inst().AddSystem(Phase::EndOfFrame, 50, [this] {
        if (!device_) device_ = AudioDevice::Open(mixer_, true);
        device_->Advance(Time::unscaledDeltaTime());
        mixer_.ReleaseFinished();
    });
}

void AudioSystem::Open(bool headless) {
    device_ = AudioDevice::Open(mixer_, headless);
    EnsureFrameHook();
}

void AudioSystem::Close() { device_.reset(); }

}  // namespace engine
