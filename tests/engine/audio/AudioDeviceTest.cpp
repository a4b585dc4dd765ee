/*
 * Checks which device AudioDevice::Open hands back: the null one for a headless run or when SDL
 * finds no driver, and the SDL one when its dummy driver is selected. The tests that ask for real
 * output steer the choice through SDL_AUDIODRIVER, which stays set for the whole process, so they
 * set it before opening.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(AudioDevice, HeadlessRunsGetTheNullDevice) {
    AudioMixer mixer(44100);
    auto device = AudioDevice::Open(mixer, true);
    EXPECT_EQ(device->name(), "null");
    // The mixer was built for 44100, so this holds only if opening leaves mixer and device at one
    // common rate.
    EXPECT_EQ(mixer.outputRate(), device->sampleRate());
}

TEST(AudioDevice, FallsBackToTheNullDeviceWithAnInfoLineWhenThereIsNoOutput) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::string info;
    const int id = Log::AddListener([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Info) info += text;
    });
    AudioMixer mixer;
    auto device = AudioDevice::Open(mixer, false);
    Log::RemoveListener(id);
    EXPECT_EQ(device->name(), "null");
    EXPECT_NE(info.find("no sound output"), std::string::npos) << info;
}

TEST(AudioDevice, TheSdlDevicePullsTheMixFromItsOwnThread) {
    // SDL's dummy driver consumes audio in real time without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioMixer mixer;
    auto device = AudioDevice::Open(mixer, false);
    ASSERT_EQ(device->name(), "SDL dummy");
    AudioMixer::Voice v = mixer.CreateVoice();
    mixer.SetClip(v, AudioClip::Create("hum", 1, 48000, std::vector<float>(48000, 0.1f)));
    mixer.Configure(v, {.loop = true});
    mixer.Play(v);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The wait ends as soon as the position moves; five seconds is just the limit for giving up.
    while (mixer.position(v) == 0 && std::chrono::steady_clock::now() < until) {
        device->Advance(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(mixer.position(v), 0);
}

}  // namespace
}  // namespace engine
