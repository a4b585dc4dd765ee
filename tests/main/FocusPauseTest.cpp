/*
 * Drives a FocusPause through focus changes and reads the effect from two process-wide objects,
 * engine::Time and the AudioMixer. Both are put back at the end, so later tests do not start
 * slowed or quiet.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "main/FocusPause.h"

namespace wreckcrew {
namespace {

TEST(FocusPause, TheLevelHoldsStillAndSilentInTheBackgroundAndGoesOnAtItsOwnPace) {
    engine::Time::Reset();
    // 0.5 here and 0.8 below both differ from 1, so a resume that wrote a plain 1 instead of the
    // earlier values would fail.
    engine::Time::setTimeScale(0.5f);
    engine::AudioMixer& mixer = engine::AudioSystem::inst().mixer();
    mixer.SetMasterVolume(0.8f);
    {
        FocusPause pause;
        engine::Application::SetFocused(false);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(mixer.masterVolume(), 0.0f);
        engine::Application::SetFocused(true);
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
        EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.8f);
        // Gone while in the background: the game is not left frozen.
        engine::Application::SetFocused(false);
    }
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Application::SetFocused(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.8f);
    mixer.SetMasterVolume(1);
    engine::Time::Reset();
}

}  // namespace
}  // namespace wreckcrew
