#include "engine/audio/AudioSystem.h"

#include <chrono>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/core/ServiceStack.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem& AudioSystem::inst() {
    static AudioSystem s;
    return s;
}

AudioSystem::AudioSystem() {
    EnsureFrameHook();
    // The groups are made by the templates a run loads, which a process reset unloads.
    ProcessState::inst().OnReset({}, [this] { mixer_.ResetGroups(); });
}

void AudioSystem::EnsureFrameHook() {
    if (system_) return;
    system_ = Runtime::inst().AddSystem(Phase::EndOfFrame, 50, [this] {
        // The zero wait only polls, so a frame does not block on a card still being opened.
        if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            device_ = opening_.get();
        if (!device_) device_ = AudioDevice::Open(mixer_, true);
        device_->Advance(Time::unscaledDeltaTime());
        mixer_.ReleaseFinished();
    });
}

void AudioSystem::Open(bool headless) {
    device_ = AudioDevice::Open(mixer_, headless);
    EnsureFrameHook();
    ServiceStack::inst().Started("the audio device", [this] { Close(); });
}

void AudioSystem::OpenInBackground(bool headless) {
    Close();
    device_ = AudioDevice::Open(mixer_, true);
    EnsureFrameHook();
    ServiceStack::inst().Started("the audio device", [this] { Close(); });
    if (headless) return;
    opening_ = std::async(std::launch::async, [this] {
        std::unique_ptr<AudioDevice> device = AudioDevice::Open(mixer_, false);
        AudioDevice::ReleaseThreadState();
        return device;
    });
}

void AudioSystem::Close() {
    // A device still being opened is closed (on this thread) as soon as it is ready.
    opening_ = {};
    device_.reset();
}

}  // namespace engine
