/*
 * Opens the sound output in the background and checks that a null device serves until the real one
 * is ready. The device is swapped while Runtime ticks, and Close leaves none behind, even when it
 * comes before the opening is done.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "support/StepUntil.h"

namespace engine {
namespace {

TEST(AudioSystem, ABackgroundOpenPlaysOnTheNullDeviceUntilTheCardIsReady) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem& audio = AudioSystem::inst();
    audio.OpenInBackground(false);
    ASSERT_NE(audio.device(), nullptr);
    EXPECT_EQ(audio.device()->name(), "null") << "the card opens off the calling thread";
    // The device is asked for afresh on each check, since the swap replaces the object.
    testsupport::StepUntil([&] { return audio.device()->name() != "null"; },
                           [] { Runtime::inst().Tick(0.01f, 0.01f); });
    EXPECT_EQ(audio.device()->name(), "SDL dummy");
    audio.Close();
    EXPECT_EQ(audio.device(), nullptr);
    Runtime::inst().Shutdown();
}

TEST(AudioSystem, ClosingWhileTheCardIsStillOpeningWaitsForItAndLeavesNoDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem& audio = AudioSystem::inst();
    audio.OpenInBackground(false);
    audio.Close();
    EXPECT_EQ(audio.device(), nullptr);
    // Opening again shows that the early Close left the system usable.
    audio.OpenInBackground(true);
    EXPECT_EQ(audio.device()->name(), "null");
    audio.Close();
}

}  // namespace
}  // namespace engine
