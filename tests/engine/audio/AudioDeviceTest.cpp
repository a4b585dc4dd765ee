/*
 * Opens sound outputs over a mixer and checks which device results and that the mix keeps moving
 * on it. The SDL driver is picked through environment variables, which have to be set before the
 * device is opened. One test makes a working output fail and then lets it be opened again,
 * following the voice position through both changes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "support/StepUntil.h"

namespace engine {
namespace {

TEST(AudioDevice, HeadlessRunsGetTheNullDevice) {
    // The mixer starts at 44100 Hz, and after opening, its output rate must equal the device's,
    // whatever that is.
    AudioMixer mixer(44100);
    auto device = AudioDevice::Open(mixer, true);
    EXPECT_EQ(device->name(), "null");
    EXPECT_EQ(mixer.outputRate(), device->sampleRate());
}

TEST(AudioDevice, FallsBackToTheNullDeviceWithAnInfoLineWhenThereIsNoOutput) {
    // No SDL driver has this name, so opening an output fails even on a machine with a sound card.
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
    // Looping keeps the voice from ending, which would put its position back to 0 before the wait
    // could see it move.
    mixer.Configure(v, {.loop = true});
    mixer.Play(v);
    testsupport::StepUntil([&] { return mixer.position(v) > 0; }, [&] { device->Advance(0.01); }, 60,
                           std::chrono::milliseconds(5));
    EXPECT_GT(mixer.position(v), 0);
}

TEST(AudioDevice, ALostOutputPlaysOnSilentlyInStepAndComesBackWhenItCanBeOpenedAgain) {
    // SDL's disk driver stops its device at the first write that fails, as a card that is unplugged.
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "audio_device_back.raw";
    std::filesystem::remove(file);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // Writes to /dev/full fail for lack of space, so the output is lost soon after it opens.
    setenv("SDL_DISKAUDIOFILE", "/dev/full", 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    AudioMixer mixer;
    std::string error;
    // Opening the SDL class directly gives access to outputLost(), and a failure to open shows up
    // as an error.
    auto device = SdlAudioDevice::Open(mixer, error);
    ASSERT_TRUE(device) << error;
    AudioMixer::Voice v = mixer.CreateVoice();
    mixer.SetClip(v, AudioClip::Create("hum", 1, 48000, std::vector<float>(48000, 0.1f)));
    mixer.Configure(v, {.loop = true});
    mixer.Play(v);
    testsupport::StepUntil([&] { return device->outputLost(); }, [&] { device->Advance(0.01); }, 60,
                           std::chrono::milliseconds(5));
    ASSERT_TRUE(device->outputLost());
    // Read after the loss, when no output pulls the mix, so the Advance below accounts for the
    // whole movement.
    const int64_t before = mixer.position(v);
    device->Advance(0.5);
    // Half a second at 48000 Hz is 24000 frames. The remainder covers the wrap: from 30000 the
    // loop arrives at 6000.
    EXPECT_EQ(mixer.position(v), (before + 24000) % 48000);  // half a second of the loop, unheard

    setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);  // the output can be opened again
    // One step of the full retry interval is enough for the reopening to happen inside this call.
    device->Advance(SdlAudioDevice::kRetrySeconds);
    EXPECT_FALSE(device->outputLost());
    // The step does nothing, because the reopened device writes the file without being advanced.
    testsupport::StepUntil([&] { return std::filesystem::file_size(file) > 0; }, [] {}, 60,
                           std::chrono::milliseconds(5));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    // The device is closed before its file is removed, so nothing is still writing to it.
    device.reset();
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
