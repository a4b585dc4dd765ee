/*
 * Checks that a Replay survives encoding and decoding, in memory and through a file, and that
 * altered bytes or values are refused with a message naming the place. Both tests start from the
 * run built by ARun. The refusal cases either damage the encoded bytes or change the run before
 * encoding, which reaches different checks in Decode.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Input.h"
#include "main/replay/ReplayFile.h"

using engine::InputEvent;
using engine::InputEventKind;
using wreckcrew::Replay;
using wreckcrew::ReplayFile;

namespace {
// Builds a valid run that the refusal cases alter by index, so reordering prefs or events here
// changes what those cases test. Events stay in step order, and several may share a step, as the
// two at step 2 do.
Replay ARun() {
    Replay r;
    r.gameVersion = "1.0.0";
    r.assetHash = "ab12";
    // 2^40 does not fit in 32 bits, so a seed cut to that width would not compare equal after
    // decoding.
    r.seed = 1ull << 40;
    r.lang = "de";
    r.country = "DE";
    r.windowWidth = 540;
    r.windowHeight = 960;
    r.preloadSeconds = 0.5f;
    // A double holds the quarter second exactly; a float near 1.8 billion has steps of 128 and
    // would lose it.
    r.startUtc = 1798761600.25;
    r.showsFrames = false;
    r.dev = true;
    r.inputBy = "bot";
    r.prefs = {{"LevelCount", "int", "3"}, {"Scale", "float", "0.1"}, {"langue_code", "string", "de"}};
    r.steps = 100;
    r.levels = {{1, "won", 25, 223, 69.5f}, {2, "running", 3, 40, 0}};
    r.events = {
        {1, InputEventKind::Resize, 0, 0, 540, 960},
        {2, InputEventKind::Touch, static_cast<uint8_t>(engine::TouchPhase::Began), 0, 200.5f, 100.25f},
        {2, InputEventKind::MouseButton, 0, 1, 0, 0},
        {3, InputEventKind::Touch, static_cast<uint8_t>(engine::TouchPhase::Ended), 0, 200.5f, 100.25f},
        {40, InputEventKind::Key, static_cast<uint8_t>(engine::KeyCode::Escape), 1, 0, 0},
        {41, InputEventKind::Focus, 0, 0, 0, 0},
        {41, InputEventKind::MousePosition, 0, 0, -3, 2000},
    };
    return r;
}
}  // namespace

TEST(ReplayFile, ARunComesBackAsItWasWrittenAndStaysSmall) {
    const Replay r = ARun();
    const std::string bytes = ReplayFile::Encode(r);
    Replay back;
    std::string error;
    ASSERT_TRUE(ReplayFile::Decode(bytes, back, error)) << error;
    EXPECT_EQ(back, r);
    EXPECT_LT(bytes.size(), 600u);

    // A level's worth of pointer motion (a minute at 60 steps a second) stays a few kilobytes.
    Replay busy = ARun();
    // The steps run from 42 to 3641, following the last event of ARun at 41 so the order holds.
    // The limit of 16384 bytes leaves about 4.5 bytes for an event.
    for (uint32_t s = 42; s < 42 + 3600; ++s)
        busy.events.push_back({s, InputEventKind::MousePosition, 0, 0, static_cast<float>(s % 540), 300});
    // The count is raised past the last event at 3641, since an event beyond the run's end is
    // refused on decoding.
    busy.steps = 42 + 3600;
    EXPECT_LT(ReplayFile::Encode(busy).size(), 16u * 1024);

    // The process id keeps test processes running at the same time from writing to one file.
    const auto path = std::filesystem::temp_directory_path() / ("wc_replay_" + std::to_string(::getpid()));
    ASSERT_TRUE(ReplayFile::Save(path.string(), r, error)) << error;
    ASSERT_TRUE(ReplayFile::Load(path.string(), back, error)) << error;
    EXPECT_EQ(back, r);
    std::filesystem::remove(path);
    EXPECT_FALSE(ReplayFile::Load(path.string(), back, error));
    EXPECT_EQ(error, "cannot be opened");
}

TEST(ReplayFile, ADamagedFileIsRefusedWithThePlaceNamed) {
    const std::string good = ReplayFile::Encode(ARun());
    // XOR with a nonzero value changes the byte whatever it held, so the damage is real at any
    // position.
    auto flipped = [&](size_t at) {
        std::string b = good;
        b[at] = static_cast<char>(b[at] ^ 0x5A);
        return b;
    };
    // Index 8 is the byte right after the eight letters WCREPLAY, where the format number is read.
    auto withFormat = [&](char f) {
        std::string b = good;
        b[8] = f;
        return b;
    };
    // Changes the run first and encodes it afterwards, so the checksum fits the bad value and the
    // refusal has to come from the checks on metadata and events.
    auto encoded = [](auto change) {
        Replay r = ARun();
        change(r);
        return ReplayFile::Encode(r);
    };
    struct Case {
        std::string bytes;
        const char* error;
    };
    // Event numbers in the messages count from 0. With steps cut to 30, events 0 to 3 (steps 1, 2,
    // 2, 3) still fit and event 4 at step 40 is the first refused.
    const Case cases[] = {
        {"", "header: not a replay file"},
        {"WCREPLAY", "header: not a replay file"},
        {std::string(64, 'x'), "header: not a replay file"},
        {withFormat(2), "header: replay format 2 (this game reads format 1)"},
        {good.substr(0, good.size() - 1), "header: the file is cut short or has bytes past its end"},
        {good + "x", "header: the file is cut short or has bytes past its end"},
        {flipped(15), "header: impossible content size"},
        {flipped(16), "content: the checksum does not match"},
        {flipped(good.size() - 3), "content: "},
        {encoded([](Replay& r) { r.windowWidth = 10; }), "metadata: window is not 64..8192 on each side"},
        {encoded([](Replay& r) { r.prefs[0].type = "blob"; }), "metadata: prefs 0 has the unknown type blob"},
        {encoded([](Replay& r) { r.events[0].kind = InputEventKind::Count; }), "event 0: unknown kind 6"},
        {encoded([](Replay& r) { r.events[2].step = 1; }),
         "event 2: step 1 comes before the one listed earlier"},
        {encoded([](Replay& r) { r.steps = 30; }), "event 4: step 40 is past the run's end"},
        {encoded([](Replay& r) { r.events[1].x = std::numeric_limits<float>::quiet_NaN(); }),
         "event 1: position is not finite"},
        {encoded([](Replay& r) { r.events[1].code = 9; }), "event 1: unknown touch phase"},
        {encoded([](Replay& r) { r.events[4].code = 0; }), "event 4: unknown key"},
        {encoded([](Replay& r) { r.events[0].x = 0.5f; }),
         "event 0: window size is not 1..8192 whole pixels"},
    };
    for (const Case& c : cases) {
        Replay out;
        std::string error;
        EXPECT_FALSE(ReplayFile::Decode(c.bytes, out, error)) << c.error;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error << " / wanted: " << c.error;
    }
}
