/*
 * Turns WAV data or generated samples into clips, choosing 16-bit or float storage by the content.
 * The file and byte loaders decode first and meet in FromWavData, which adopts 16-bit samples
 * directly and sends floats through Create for checking and limiting. The constructors do no
 * checks of their own, so a clip must come from one of these factories. At static initialization
 * the code also registers ".wav" as a resource kind that loads in two stages.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
// Whether `s` (within ±1) is a 16-bit step, as every sample read from 16-bit PCM is.
bool Is16BitStep(float s) {
    // The scale is a power of two, so the product is exact: 0.5 gives 16384, a step, while 0.1
    // gives about 3276.8 and fails the comparison with its truncated value.
    const float scaled = s * 32768.0f;
    // The upper bound excludes +1.0, which would need 32768 where int16_t ends at 32767; -1.0
    // becomes -32768 and fits.
    return scaled < 32768.0f && static_cast<float>(static_cast<int32_t>(scaled)) == scaled;
}
}  // namespace

AudioClip::AudioClip(int channels, int frequency, std::vector<float> samples)
    : channels_(channels), frequency_(frequency), frames_(static_cast<int64_t>(samples.size()) / channels) {
    // One sample off the 16-bit grid puts the whole clip in floats_. The samples must already be
    // finite and within ±1, or the integer casts could overflow.
    if (std::all_of(samples.begin(), samples.end(), Is16BitStep)) {
        pcm16_.resize(samples.size());
        std::transform(samples.begin(), samples.end(), pcm16_.begin(),
                       [](float s) { return static_cast<int16_t>(s * 32768.0f); });
    } else {
        floats_ = std::move(samples);
    }
}

AudioClip::AudioClip(int channels, int frequency, std::vector<int16_t> pcm16)
    : channels_(channels),
      frequency_(frequency),
      frames_(static_cast<int64_t>(pcm16.size()) / channels),
      pcm16_(std::move(pcm16)) {}

std::vector<float> AudioClip::Samples() const {
    // An empty clip also takes this path and returns an empty list.
    if (pcm16_.empty()) return floats_;
    std::vector<float> out(pcm16_.size());
    std::transform(pcm16_.begin(), pcm16_.end(), out.begin(),
                   [](int16_t s) { return static_cast<float>(s) / 32768.0f; });
    return out;
}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    // The channel test comes first so that the remainder below never divides by zero.
    if (channels < 1 || channels > 2 || frequency <= 0 ||
        samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("audio clip \"", name, "\": ", samples.size(), " samples of ", channels, " channels at ",
                   frequency, " Hz is not a clip");
        return nullptr;
    }
    // The mixer trusts its input: a NaN here would silence the whole mix through the limiter. Plain
    // comparisons rather than fmin/fmax, which are library calls per sample on a minute of music.
    for (float& s : samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    // Must follow the clean-up above, since the constructor converts samples to integers. The
    // constructor is private, which rules out std::make_shared.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(channels, frequency, std::move(samples)));
    clip->setName(std::move(name));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name) {
    std::string error;
    auto wav = WavReader::Decode(bytes, error);
    if (!wav) {
        Log::Error("malformed WAV \"", name, "\": ", error);
        return nullptr;
    }
    return FromWavData(std::move(name), std::move(*wav));
}

std::shared_ptr<AudioClip> AudioClip::FromWavData(std::string name, WavData wav) {
    // A file without any samples comes this way too, and Create accepts it as a clip of zero
    // frames.
    if (wav.pcm16.empty()) return Create(std::move(name), wav.channels, wav.frequency, std::move(wav.floats));
    // The reader checked the channels, the rate and the whole frames; every 16-bit step is within ±1.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(wav.channels, wav.frequency, std::move(wav.pcm16)));
    clip->setName(std::move(name));
    return clip;
}

namespace {
// The file's samples, or none with an error line.
std::optional<WavData> ReadWav(const std::string& file) {
    auto bytes = ResourcePath::ReadFile(file);
    if (!bytes) {
        Log::Error("cannot read sound file \"", file, "\"");
        return std::nullopt;
    }
    std::string error;
    auto wav =
        WavReader::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), error);
    if (!wav) Log::Error("malformed WAV \"", file, "\": ", error);
    return wav;
}

std::string ClipName(const std::string& file) {
    // "Sound/button_click.wav" gives "button_click".
    return std::filesystem::path(file).stem().string();
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file) {
    auto wav = ReadWav(file);
    if (!wav) return nullptr;
    return FromWavData(ClipName(file), std::move(*wav));
}

namespace {
// The initializer runs for its side effect; the constant only gives the registration a place to
// happen.
const bool kAudioClipKind = [] {
    Resources::RegisterDecodedKind<AudioClip>(
        {".wav"}, [](const std::string&, const std::string& file) -> std::function<std::shared_ptr<Asset>()> {
            // Reading and decoding happen in this first stage; a failure is logged by ReadWav and
            // returns an empty function.
            auto wav = ReadWav(file);
            if (!wav) return nullptr;
            // std::function needs a copyable callable, so the samples sit behind a shared_ptr and
            // copies stay cheap. The call moves them out, so only the first call gets the sound.
            return [w = std::make_shared<WavData>(std::move(*wav)), name = ClipName(file)] {
                return std::static_pointer_cast<Asset>(AudioClip::FromWavData(name, std::move(*w)));
            };
        });
    return true;
}();
}  // namespace

}  // namespace engine
