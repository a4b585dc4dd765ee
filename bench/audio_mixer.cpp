// Cost of mixing one second of 48000 Hz stereo output with N looping voices (mono and stereo 44100 Hz
// clips at assorted pitches, so every voice resamples), in the 512-frame blocks a sound card asks for.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {
using engine::AudioClip;
using engine::AudioMixer;

std::shared_ptr<const AudioClip> Tone(int channels, float hz) {
    const int rate = 44100;
    std::vector<float> data(static_cast<size_t>(rate * channels));
    for (int i = 0; i < rate; ++i)
        for (int c = 0; c < channels; ++c)
            data[i * channels + c] =
                0.2f * std::sin(6.2831853f * hz * static_cast<float>(i) / rate + static_cast<float>(c));
    return AudioClip::Create("tone", channels, rate, std::move(data));
}

void BM_MixOneSecond(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    constexpr int kRate = 48000, kBlock = 512;
    AudioMixer mixer(kRate);
    const int sfx = mixer.CreateGroup("SFX");
    for (int i = 0; i < voices; ++i) {
        AudioMixer::Voice v = mixer.CreateVoice();
        mixer.SetClip(v, Tone(1 + i % 2, 220.0f + 40.0f * static_cast<float>(i)));
        mixer.Configure(v, {.loop = true,
                            .volume = 0.8f,
                            .pitch = 0.8f + 0.03f * static_cast<float>(i),
                            .pan = static_cast<float>(i % 3) - 1.0f,
                            .group = sfx});
        mixer.Play(v);
    }
    std::vector<float> out(2 * kBlock);
    for (auto _ : state) {
        for (int done = 0; done < kRate; done += kBlock) {
            mixer.Mix(out.data(), std::min(kBlock, kRate - done));
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::ClobberMemory();
    }
    // One iteration is one second of audio: the time per iteration is the share of a core the mix takes.
    state.counters["audio_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
