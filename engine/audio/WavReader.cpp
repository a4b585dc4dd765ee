/*
 * Turns the bytes of a WAV file into samples in memory, walking the RIFF chunks in file order from
 * byte 12. Decode keeps the format of the latest fmt chunk and stops at the first data chunk,
 * whose bytes ReadSamples converts by that format; chunks with other tags are stepped over.
 * ReadFormat turns away what ReadSamples has no branch for, so the conversion itself has no
 * failure path.
 */
#include "engine/audio/WavReader.h"

#include <bit>

namespace engine {
namespace {
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// Also keeps the rate within an int, which is how Decode stores it.
constexpr uint32_t kMaxFrequency = 768000;

uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Little-endian, as RIFF stores numbers. Each byte is widened before its shift: a top byte of 0x80
// or more shifted by 24 would not fit an int.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) {
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}
// For error texts: a byte outside printable ASCII shows as '?', so that a binary file cannot
// garble the log.
std::string TagText(const uint8_t* p) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += (p[i] >= 32 && p[i] < 127) ? static_cast<char>(p[i]) : '?';
    return s;
}

struct Format {
    uint16_t tag = 0;
    int channels = 0;
    uint32_t frequency = 0;
    int bits = 0;
    uint32_t blockAlign = 0;
};

// Checks a fmt chunk body; empty text when it describes a format we read.
std::string ReadFormat(std::span<const uint8_t> body, size_t offset, Format& f) {
    if (body.size() < 16)
        return "fmt chunk at byte " + std::to_string(offset) + " is " + std::to_string(body.size()) +
               " bytes, needs at least 16";
    f.tag = U16(&body[0]);
    f.channels = U16(&body[2]);
    f.frequency = U32(&body[4]);
    f.blockAlign = U16(&body[12]);
    f.bits = U16(&body[14]);
    // The extensible header names the real format in the first two bytes of its sub-format GUID.
    if (f.tag == kFormatExtensible && body.size() >= 26) f.tag = U16(&body[24]);
    if (!((f.tag == kFormatPcm && f.bits == 16) || (f.tag == kFormatFloat && f.bits == 32)))
        return "unsupported sample format (format tag " + std::to_string(f.tag) + ", " +
               std::to_string(f.bits) + " bits); 16-bit PCM and 32-bit float are read";
    if (f.channels < 1 || f.channels > 2)
        return "unsupported channel count " + std::to_string(f.channels) + " (mono and stereo are read)";
    if (f.frequency == 0 || f.frequency > kMaxFrequency)
        return "bad sample rate " + std::to_string(f.frequency);
    // A frame is one sample per channel: 16-bit stereo gives 2 * 16 / 8 = 4 bytes. With channels
    // and bits already checked, a match also means blockAlign is not zero, and Decode divides by
    // it.
    if (f.blockAlign != static_cast<uint32_t>(f.channels * f.bits / 8))
        return "block align " + std::to_string(f.blockAlign) + " does not match " +
               std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits";
    return {};
}

// Relies on Decode having checked that the body is a whole number of frames, so the divisions by 2
// and 4 leave no bytes over. Samples are assembled byte by byte, which needs no alignment of the
// input.
void ReadSamples(std::span<const uint8_t> body, const Format& f, WavData& out) {
    if (f.bits == 16) {
        out.pcm16.resize(body.size() / 2);
        for (size_t i = 0; i < out.pcm16.size(); ++i) out.pcm16[i] = static_cast<int16_t>(U16(&body[i * 2]));
    } else {
        out.floats.resize(body.size() / 4);
        for (size_t i = 0; i < out.floats.size(); ++i)
            out.floats[i] = std::bit_cast<float>(U32(&body[i * 4]));
    }
}
}  // namespace

std::optional<WavData> WavReader::Decode(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12) {
        error = "too short for a RIFF header (" + std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    if (!Tag(&bytes[0], "RIFF")) {
        error = "not a RIFF file (starts with \"" + TagText(&bytes[0]) + "\")";
        return std::nullopt;
    }
    if (!Tag(&bytes[8], "WAVE")) {
        error = "RIFF form is \"" + TagText(&bytes[8]) + "\", not \"WAVE\"";
        return std::nullopt;
    }
    std::optional<Format> format;
    size_t at = 12;
    // A chunk header takes 8 bytes; fewer than that left at the end are ignored.
    while (at + 8 <= bytes.size()) {
        const uint8_t* head = &bytes[at];
        const size_t size = U32(head + 4);
        const size_t left = bytes.size() - at - 8;
        // Must come before subspan, which requires the range to lie inside the file. It also keeps
        // the step to the next chunk from overflowing.
        if (size > left) {
            error = "chunk \"" + TagText(head) + "\" at byte " + std::to_string(at) + " declares " +
                    std::to_string(size) + " bytes but only " + std::to_string(left) + " follow";
            return std::nullopt;
        }
        std::span<const uint8_t> body = bytes.subspan(at + 8, size);
        if (Tag(head, "fmt ")) {
            Format f;
            error = ReadFormat(body, at, f);
            if (!error.empty()) return std::nullopt;
            format = f;
        } else if (Tag(head, "data")) {
            if (!format) {
                error = "data chunk at byte " + std::to_string(at) + " comes before any fmt chunk";
                return std::nullopt;
            }
            // An empty data chunk is an error too, so a decoded WavData has at least one frame.
            if (size == 0 || size % format->blockAlign != 0) {
                error = "data chunk at byte " + std::to_string(at) + " holds " + std::to_string(size) +
                        " bytes, not a positive whole number of " + std::to_string(format->blockAlign) +
                        "-byte frames";
                return std::nullopt;
            }
            WavData d;
            d.channels = format->channels;
            d.frequency = static_cast<int>(format->frequency);
            ReadSamples(body, *format, d);
            return d;
        }
        // A body of 5 bytes moves on by 8 + 5 + 1 = 14. If the pad byte is absent at the end of
        // the file, `at` lands one past the end and the loop stops.
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    error = format ? "no data chunk" : "no fmt chunk";
    return std::nullopt;
}

}  // namespace engine
