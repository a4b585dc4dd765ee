/*
 * Stops game time and mutes the mixer while the application reports a pause, then puts back the
 * values saved at its start. The object's lifetime bounds the effect: the constructor subscribes,
 * and the destructor unsubscribes and ends a pause still held.
 */
#include "main/FocusPause.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace wreckcrew {

FocusPause::FocusPause() {
    listener_ = engine::Application::AddPauseListener([this](bool paused) { OnPause(paused); });
}

FocusPause::~FocusPause() {
    engine::Application::RemovePauseListener(listener_);
    OnPause(false);
}

void FocusPause::OnPause(bool paused) {
    // A repeated pause must not get through: it would save the 0 scale and 0 volume, and resuming
    // would restore those.
    if (paused == holding_) return;
    holding_ = paused;
    engine::AudioMixer& mixer = engine::AudioSystem::inst().mixer();
    if (paused) {
        timeScaleBefore_ = engine::Time::timeScale();
        volumeBefore_ = mixer.masterVolume();
        engine::Time::setTimeScale(0);
        mixer.SetMasterVolume(0);
    } else {
        engine::Time::setTimeScale(timeScaleBefore_);
        mixer.SetMasterVolume(volumeBefore_);
    }
    engine::Log::Info(paused ? "paused: the window is in the background" : "resumed: the window is back");
}

}  // namespace wreckcrew
