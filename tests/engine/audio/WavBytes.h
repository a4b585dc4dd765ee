/*
 * Composes little-endian RIFF data from the inside out: numbers go into chunk bodies, Chunk puts a
 * tag and size in front, and Riff wraps the finished chunks. The helpers do not check their input,
 * which lets a test state wrong sizes, tags or alignments on purpose.
 */
#pragma once
// Builds WAV files byte by byte, so that tests can make both good and broken ones.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine::test {

using Bytes = std::vector<uint8_t>;

inline void PutU16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutU32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A chunk with its header; `declared` overrides the size field.
inline Bytes Chunk(const std::string& tag, const Bytes& body, int64_t declared = -1) {
    Bytes b(tag.begin(), tag.end());
    PutU32(b, static_cast<uint32_t>(declared >= 0 ? declared : static_cast<int64_t>(body.size())));
    b.insert(b.end(), body.begin(), body.end());
    // RIFF pads an odd body to even length without counting the pad byte: a body of 3 bytes
    // declares 3 but takes 4. An overridden size gets no padding.
    if (declared < 0 && body.size() % 2) b.push_back(0);
    return b;
}

inline Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int blockAlign = -1) {
    Bytes b;
    // When not overridden this is the frame size in bytes, such as 2 * 16 / 8 = 4.
    const uint16_t align = static_cast<uint16_t>(blockAlign >= 0 ? blockAlign : channels * bits / 8);
    PutU16(b, tag);
    PutU16(b, channels);
    PutU32(b, rate);
    PutU32(b, rate * align);
    PutU16(b, align);
    PutU16(b, bits);
    return Chunk("fmt ", b);
}

inline Bytes Pcm16(std::initializer_list<int16_t> samples) {
    Bytes b;
    // The cast keeps the two's complement bits, so -32768 is written as 0x8000.
    for (int16_t s : samples) PutU16(b, static_cast<uint16_t>(s));
    return Chunk("data", b);
}

inline Bytes Float32(std::initializer_list<float> samples) {
    Bytes b;
    for (float s : samples) {
        uint32_t u;
        std::memcpy(&u, &s, 4);
        PutU32(b, u);
    }
    return Chunk("data", b);
}

inline Bytes Riff(std::initializer_list<Bytes> chunks, const std::string& form = "WAVE") {
    Bytes body(form.begin(), form.end());
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b = {'R', 'I', 'F', 'F'};
    // The size covers the form tag and the chunks, not the eight bytes of "RIFF" and the size
    // itself.
    PutU32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

}  // namespace engine::test
