/*
 * Assembles WAV files byte by byte with the WavBytes helpers and checks what WavReader makes of
 * them. Good input must give the channel count, rate and samples in the file's own format, with
 * the other sample vector empty. Bad input comes from a table in which each entry pairs broken
 * bytes with a part of the message it must produce.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "WavBytes.h"
#include "engine/audio/WavReader.h"

namespace engine {
namespace {
using namespace engine::test;

// Lets tests of good input leave out the error text. When asked for, it is copied out whether or
// not decoding succeeds.
std::optional<WavData> Decode(const Bytes& bytes, std::string* error = nullptr) {
    std::string e;
    auto d = WavReader::Decode(bytes, e);
    if (error) *error = e;
    return d;
}

TEST(WavReader, Reads16BitMono) {
    auto d = Decode(Riff({Fmt(1, 1, 22050, 16), Pcm16({0, 16384, -32768, 32767})}));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->channels, 1);
    EXPECT_EQ(d->frequency, 22050);
    EXPECT_EQ(d->pcm16, (std::vector<int16_t>{0, 16384, -32768, 32767}));
    EXPECT_TRUE(d->floats.empty());
}

TEST(WavReader, ReadsFloatStereoInterleaved) {
    auto d = Decode(Riff({Fmt(3, 2, 48000, 32), Float32({0.25f, -0.5f, 1.0f, -1.0f})}));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->channels, 2);
    EXPECT_EQ(d->frequency, 48000);
    EXPECT_EQ(d->floats, (std::vector<float>{0.25f, -0.5f, 1.0f, -1.0f}));
    EXPECT_TRUE(d->pcm16.empty());
}

TEST(WavReader, Reads16BitStereo) {
    auto d = Decode(Riff({Fmt(1, 2, 44100, 16), Pcm16({16384, -16384})}));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->channels, 2);
    EXPECT_EQ(d->pcm16, (std::vector<int16_t>{16384, -16384}));
}

TEST(WavReader, ReadsTheExtensibleHeader) {
    Bytes fmt;
    PutU16(fmt, 0xFFFE);
    PutU16(fmt, 1);
    PutU32(fmt, 8000);
    // Bytes per second: 8000 frames of 4 bytes, the block align that follows.
    PutU32(fmt, 32000);
    PutU16(fmt, 4);
    PutU16(fmt, 32);
    PutU16(fmt, 22);  // extension size
    PutU16(fmt, 32);  // valid bits
    PutU32(fmt, 4);   // channel mask
    PutU16(fmt, 3);   // sub-format: IEEE float
    // These zeros fill the 16-byte sub-format identifier, whose first two bytes carry the format
    // tag, and bring the chunk to 40 bytes.
    fmt.insert(fmt.end(), 14, 0);
    auto d = Decode(Riff({Chunk("fmt ", fmt), Float32({0.75f})}));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->floats, (std::vector<float>{0.75f}));
}

TEST(WavReader, SkipsOtherChunksIncludingOddSizedOnes) {
    // RIFF pads a chunk of odd size to an even offset. A reader that skipped just the 3 bytes of
    // LIST would look for the next chunk one byte early.
    auto d = Decode(Riff(
        {Chunk("LIST", {'a', 'b', 'c'}), Fmt(1, 1, 8000, 16), Chunk("fact", {1, 2, 3, 4}), Pcm16({16384})}));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->pcm16, (std::vector<int16_t>{16384}));
}

TEST(WavReader, KeepsFloatValuesAsTheyAre) {
    // Range and NaN handling belong to the clip; the reader reports what the file holds.
    auto d = Decode(Riff({Fmt(3, 1, 8000, 32), Float32({2.0f, std::numeric_limits<float>::infinity()})}));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->floats[0], 2.0f);
    EXPECT_TRUE(std::isinf(d->floats[1]));
}

struct Malformed {
    const char* what;
    Bytes bytes;
    const char* error;  // a part of the expected message
};

// Without this, GoogleTest would describe a failing case by the raw bytes of the struct.
void PrintTo(const Malformed& m, std::ostream* os) {
    *os << m.what;
}

class WavReaderMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(WavReaderMalformed, AnswersNoneAndSaysWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(Decode(GetParam().bytes, &error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Cuts bytes off the end and leaves the sizes declared in the headers as they were. The cut must
// not exceed the length, or the subtraction wraps.
Bytes Truncated(Bytes b, size_t cut) {
    b.resize(b.size() - cut);
    return b;
}

// Offsets in the messages count from the start of the file: the first chunk begins at 12, after
// the RIFF header, and a 16-byte fmt chunk with its 8-byte header puts data at 36. In the block
// align case the fifth Fmt argument declares 2 where two 16-bit channels need 4. The huge chunk's
// size lies just below 2^32, so a bounds check that added to it in 32 bits would wrap and let it
// through.
INSTANTIATE_TEST_SUITE_P(
    Cases, WavReaderMalformed,
    testing::Values(
        Malformed{"empty", {}, "too short for a RIFF header (0 bytes)"},
        Malformed{"not riff", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF file"},
        Malformed{"not wave", Riff({Fmt(1, 1, 8000, 16), Pcm16({0})}, "AVI "), "RIFF form is \"AVI \""},
        Malformed{"no fmt", Riff({Chunk("LIST", {1, 2})}), "no fmt chunk"},
        Malformed{"no data", Riff({Fmt(1, 1, 8000, 16)}), "no data chunk"},
        Malformed{"data first", Riff({Pcm16({0}), Fmt(1, 1, 8000, 16)}),
                  "data chunk at byte 12 comes before"},
        Malformed{"short fmt", Riff({Chunk("fmt ", Bytes(10, 0))}), "fmt chunk at byte 12 is 10 bytes"},
        Malformed{"24-bit", Riff({Fmt(1, 1, 8000, 24), Pcm16({0, 0, 0})}),
                  "unsupported sample format (format tag 1, 24 bits)"},
        Malformed{"16-bit float", Riff({Fmt(3, 1, 8000, 16), Pcm16({0})}), "format tag 3, 16 bits"},
        Malformed{"a-law", Riff({Fmt(6, 1, 8000, 8), Pcm16({0})}), "format tag 6"},
        Malformed{"6 channels", Riff({Fmt(1, 6, 8000, 16), Pcm16({0, 0, 0, 0, 0, 0})}),
                  "unsupported channel count 6"},
        Malformed{"0 channels", Riff({Fmt(1, 0, 8000, 16), Pcm16({0})}), "unsupported channel count 0"},
        Malformed{"rate 0", Riff({Fmt(1, 1, 0, 16), Pcm16({0})}), "bad sample rate 0"},
        Malformed{"block align", Riff({Fmt(1, 2, 8000, 16, 2), Pcm16({0, 0})}),
                  "block align 2 does not match 2 channels"},
        Malformed{"partial frame", Riff({Fmt(1, 2, 8000, 16), Pcm16({0, 0, 0})}),
                  "holds 6 bytes, not a positive whole number of 4-byte frames"},
        Malformed{"empty data", Riff({Fmt(1, 1, 8000, 16), Pcm16({})}), "holds 0 bytes"},
        Malformed{"data past end", Truncated(Riff({Fmt(1, 1, 8000, 16), Pcm16({1, 2, 3, 4})}), 4),
                  "chunk \"data\" at byte 36 declares 8 bytes but only 4 follow"},
        Malformed{"huge chunk", Riff({Chunk("LIST", {}, 0xFFFFFFF0)}), "declares 4294967280 bytes"}),
    [](const testing::TestParamInfo<Malformed>& testInfo) {
        std::string n = testInfo.param.what;
        // GoogleTest takes only letters, digits and underscores in these names, so "24-bit"
        // becomes "24_bit". Two cases must not end up with the same name. The cast is needed
        // because isalnum is undefined for negative char values.
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

}  // namespace
}  // namespace engine
