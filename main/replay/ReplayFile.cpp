/*
 * Turns a Replay into the bytes of a replay file and back. Encode builds a payload of JSON
 * metadata followed by fixed-size event records, compresses it and puts a header with sizes and a
 * checksum in front; Save and Load add the disk. Decode goes the other way and checks each layer
 * before relying on it: header, decompression, checksum, metadata, then events. Metadata comes
 * before events because its step count bounds them. On failure the output may be partly filled, so
 * callers must look at the result first.
 */
#include "main/replay/ReplayFile.h"

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/FileOutput.h"
#include "engine/core/Input.h"

namespace wreckcrew {
namespace {
constexpr char MAGIC[8] = {'W', 'C', 'R', 'E', 'P', 'L', 'A', 'Y'};
// MAGIC's 8 bytes plus four 32-bit fields: format at 8, payload size at 12, checksum at 16, packed
// size at 20.
constexpr size_t HEADER_BYTES = 24;
// Step 4, kind 1, code 1, value 2, x 4 and y 4 bytes. Encode and Decode both spell this layout
// out, so a change to it has to be made in both.
constexpr size_t EVENT_BYTES = 16;

// Least significant byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
void PutU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}
// The caller must have checked that four bytes exist at `at`. Without the cast to unsigned char, a
// byte such as 0x80 could be sign-extended and set all the higher bits.
uint32_t GetU32(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
    return v;
}
void PutF32(std::string& s, float f) {
    uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    PutU32(s, v);
}
float GetF32(const std::string& s, size_t at) {
    const uint32_t v = GetU32(s, at);
    float f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

// The names here are the ones ReadMeta looks up, and it refuses a file that lacks one, so both
// have to change together.
nlohmann::json MetaJson(const Replay& r) {
    nlohmann::json prefs = nlohmann::json::array();
    for (const ReplayPref& p : r.prefs) prefs.push_back({p.key, p.type, p.value});
    nlohmann::json levels = nlohmann::json::array();
    for (const ReplayLevel& l : r.levels)
        levels.push_back({{"level", l.level},
                          {"outcome", l.outcome},
                          {"rooms_destroyed", l.roomsDestroyed},
                          {"coins", l.coins},
                          {"seconds", l.seconds}});
    return {{"game_version", r.gameVersion},
            {"asset_hash", r.assetHash},
            {"seed", r.seed},
            {"lang", r.lang},
            {"country", r.country},
            {"window", {r.windowWidth, r.windowHeight}},
            {"scene", r.scene},
            {"preload_seconds", r.preloadSeconds},
            {"start_utc", r.startUtc},
            {"input_by", r.inputBy},
            {"shows_frames", r.showsFrames},
            {"dev", r.dev},
            {"prefs", std::move(prefs)},
            {"steps", r.steps},
            {"levels", std::move(levels)}};
}

// Reads the metadata's fields with their types checked; the first wrong one names itself.
class MetaReader {
public:
    explicit MetaReader(const nlohmann::json& j) : j_(j) {}
    const std::string& error() const { return error_; }

    template <class T>
    void Field(const char* name, T& out) {
        // After a failure the later calls do nothing, so ReadMeta can list its fields without
        // testing each one.
        if (!error_.empty()) return;
        const auto it = j_.find(name);
        if (it == j_.end()) return Fail(std::string(name) + " is missing");
        Read(*it, out, name);
    }
    template <class T>
    void Read(const nlohmann::json& v, T& out, const std::string& where) {
        if (!error_.empty()) return;
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return Fail(where + " is not true or false");
            out = v.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return Fail(where + " is not a text");
            out = v.get<std::string>();
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            if (!v.is_number()) return Fail(where + " is not a number");
            const double d = v.get<double>();
            // The float limit holds for double targets too, so a number such as 1e300 is refused
            // before the cast.
            if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
                return Fail(where + " is out of range");
            out = static_cast<T>(d);
        } else {
            if (!v.is_number_integer()) return Fail(where + " is not a whole number");
            // The parser holds non-negative whole numbers as unsigned and negative ones as signed.
            // For an int, 2147483648 is refused here, while -1 takes the other branch and passes;
            // for an unsigned field -1 falls below the minimum of 0.
            if (v.is_number_unsigned()) {
                const uint64_t u = v.get<uint64_t>();
                if (u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    return Fail(where + " is out of range");
                out = static_cast<T>(u);
            } else {
                const int64_t s = v.get<int64_t>();
                if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    (s > 0 &&
                     static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                    return Fail(where + " is out of range");
                out = static_cast<T>(s);
            }
        }
    }
    // Returns a pointer into the metadata, valid as long as that lives, or null after an earlier
    // failure, for a missing name or for a value of another type.
    const nlohmann::json* Array(const char* name) {
        if (!error_.empty()) return nullptr;
        const auto it = j_.find(name);
        if (it == j_.end() || !it->is_array()) {
            Fail(std::string(name) + " is not a list");
            return nullptr;
        }
        return &*it;
    }
    void Fail(std::string what) {
        if (error_.empty()) error_ = std::move(what);
    }

private:
    const nlohmann::json& j_;
    std::string error_;
};

// The plain fields are read without checks in between; the lists follow, each touched only while
// no error is recorded. r is filled along the way and counts only if this returns true.
bool ReadMeta(const nlohmann::json& j, Replay& r, std::string& error) {
    if (!j.is_object()) return error = "the metadata is not an object", false;
    MetaReader m(j);
    m.Field("game_version", r.gameVersion);
    m.Field("asset_hash", r.assetHash);
    m.Field("seed", r.seed);
    m.Field("lang", r.lang);
    m.Field("country", r.country);
    m.Field("scene", r.scene);
    m.Field("preload_seconds", r.preloadSeconds);
    m.Field("start_utc", r.startUtc);
    m.Field("input_by", r.inputBy);
    m.Field("shows_frames", r.showsFrames);
    m.Field("dev", r.dev);
    m.Field("steps", r.steps);
    if (const nlohmann::json* w = m.Array("window")) {
        if (w->size() != 2)
            m.Fail("window is not [width, height]");
        else {
            m.Read((*w)[0], r.windowWidth, "window width");
            m.Read((*w)[1], r.windowHeight, "window height");
            if (r.windowWidth < 64 || r.windowHeight < 64 || r.windowWidth > 8192 || r.windowHeight > 8192)
                m.Fail("window is not 64..8192 on each side");
        }
    }
    if (const nlohmann::json* prefs = m.Array("prefs")) {
        for (size_t i = 0; i < prefs->size() && m.error().empty(); ++i) {
            const nlohmann::json& p = (*prefs)[i];
            const std::string where = "prefs " + std::to_string(i);
            // Has to precede p[0] to p[2]: indexing past the end of a const JSON array is
            // undefined.
            if (!p.is_array() || p.size() != 3) {
                m.Fail(where + " is not [key, type, value]");
                break;
            }
            ReplayPref pref;
            m.Read(p[0], pref.key, where + " key");
            m.Read(p[1], pref.type, where + " type");
            m.Read(p[2], pref.value, where + " value");
            if (pref.type != "int" && pref.type != "float" && pref.type != "string")
                m.Fail(where + " has the unknown type " + pref.type);
            r.prefs.push_back(std::move(pref));
        }
    }
    if (const nlohmann::json* levels = m.Array("levels")) {
        for (size_t i = 0; i < levels->size() && m.error().empty(); ++i) {
            const nlohmann::json& l = (*levels)[i];
            if (!l.is_object()) {
                m.Fail("levels " + std::to_string(i) + " is not an object");
                break;
            }
            MetaReader lr(l);
            ReplayLevel level;
            lr.Field("level", level.level);
            lr.Field("outcome", level.outcome);
            lr.Field("rooms_destroyed", level.roomsDestroyed);
            lr.Field("coins", level.coins);
            lr.Field("seconds", level.seconds);
            if (!lr.error().empty()) m.Fail("levels " + std::to_string(i) + ": " + lr.error());
            r.levels.push_back(std::move(level));
        }
    }
    if (!m.error().empty()) return error = m.error(), false;
    return true;
}

// Checks that an event is one the game could have recorded.
std::string EventProblem(const engine::InputEvent& e, uint32_t steps, uint32_t previousStep) {
    using K = engine::InputEventKind;
    // Decode casts a raw byte to the enum, so values outside it can arrive here.
    if (e.kind >= K::Count) return "unknown kind " + std::to_string(static_cast<int>(e.kind));
    // Equal steps pass, as one step can hold several events. ReplayInput::Feed depends on this
    // order, because it only moves forward.
    if (e.step < previousStep)
        return "step " + std::to_string(e.step) + " comes before the one listed earlier";
    // One step beyond the count is allowed: with 100 steps an event at 101 passes and one at 102
    // does not.
    if (e.step > steps + 1) return "step " + std::to_string(e.step) + " is past the run's end";
    if (!std::isfinite(e.x) || !std::isfinite(e.y)) return "position is not finite";
    switch (e.kind) {
        case K::Key:
            if (e.code == 0 || e.code >= static_cast<int>(engine::KeyCode::Count)) return "unknown key";
            if (e.value != 0 && e.value != 1) return "key state is not 0 or 1";
            break;
        case K::MouseButton:
            if (e.code >= 3) return "unknown mouse button";
            if (e.value != 0 && e.value != 1) return "button state is not 0 or 1";
            break;
        case K::Touch:
            if (e.code > static_cast<int>(engine::TouchPhase::Canceled)) return "unknown touch phase";
            break;
        case K::Focus:
            if (e.value != 0 && e.value != 1) return "focus is not 0 or 1";
            break;
        case K::Resize:
            // Whole pixels matter because ReplayInput casts the size to int for Screen.
            if (e.x < 1 || e.y < 1 || e.x > 8192 || e.y > 8192 || e.x != std::floor(e.x) ||
                e.y != std::floor(e.y))
                return "window size is not 1..8192 whole pixels";
            break;
        default:
            break;
    }
    return {};
}
}  // namespace

std::string ReplayFile::Encode(const Replay& replay) {
    std::string payload;
    const std::string meta = MetaJson(replay).dump();
    PutU32(payload, static_cast<uint32_t>(meta.size()));
    payload += meta;
    PutU32(payload, static_cast<uint32_t>(replay.events.size()));
    payload.reserve(payload.size() + replay.events.size() * EVENT_BYTES);
    for (const engine::InputEvent& e : replay.events) {
        PutU32(payload, e.step);
        payload.push_back(static_cast<char>(e.kind));
        payload.push_back(static_cast<char>(e.code));
        // Goes through uint16_t so that the shift works on the bit pattern: -1 becomes FF FF, and
        // Decode's cast to int16_t gives -1 again.
        const auto v = static_cast<uint16_t>(e.value);
        payload.push_back(static_cast<char>(v & 0xFFu));
        payload.push_back(static_cast<char>(v >> 8));
        PutF32(payload, e.x);
        PutF32(payload, e.y);
    }
    // compressBound gives the largest size the packed data can reach; compress2 then sets
    // packedSize to the real one and the string is cut to it.
    uLongf packedSize = compressBound(static_cast<uLong>(payload.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(payload.data()), static_cast<uLong>(payload.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::string out(MAGIC, sizeof MAGIC);
    PutU32(out, Replay::FORMAT);
    PutU32(out, static_cast<uint32_t>(payload.size()));
    // Taken over the uncompressed payload, so that Decode can check the result of its own
    // decompression.
    PutU32(out, static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(payload.data()),
                                            static_cast<uInt>(payload.size()))));
    PutU32(out, static_cast<uint32_t>(packed.size()));
    out += packed;
    return out;
}

bool ReplayFile::Decode(const std::string& bytes, Replay& out, std::string& error) {
    // Clears what a reused Replay held; ReadMeta appends to prefs and levels.
    out = Replay{};
    if (bytes.size() < HEADER_BYTES || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0)
        return error = "header: not a replay file", false;
    if (bytes.size() > MAX_FILE_BYTES) return error = "header: the file is larger than any replay", false;
    const uint32_t format = GetU32(bytes, 8);
    if (format != Replay::FORMAT)
        return error = "header: replay format " + std::to_string(format) + " (this game reads format " +
                       std::to_string(Replay::FORMAT) + ")",
               false;
    const uint32_t payloadSize = GetU32(bytes, 12);
    const uint32_t crc = GetU32(bytes, 16);
    const uint32_t packedSize = GetU32(bytes, 20);
    // The subtraction cannot wrap, as the length was tested above. The packed data must fill the
    // rest of the file exactly.
    if (packedSize != bytes.size() - HEADER_BYTES)
        return error = "header: the file is cut short or has bytes past its end", false;
    // Tested before the buffer is allocated, since the size comes from the file. Eight bytes is
    // the minimum: a metadata length and an event count, four each.
    if (payloadSize > MAX_PAYLOAD_BYTES || payloadSize < 8)
        return error = "header: impossible content size", false;

    std::string payload(payloadSize, '\0');
    uLongf got = payloadSize;
    // `got` goes in as the buffer's capacity and comes out as the bytes written, so a stream that
    // unpacks to less than the header says is caught by the second test.
    if (uncompress(reinterpret_cast<Bytef*>(payload.data()), &got,
                   reinterpret_cast<const Bytef*>(bytes.data() + HEADER_BYTES), packedSize) != Z_OK ||
        got != payloadSize)
        return error = "content: the compressed data is damaged", false;
    if (static_cast<uint32_t>(
            crc32(0L, reinterpret_cast<const Bytef*>(payload.data()), static_cast<uInt>(got))) != crc)
        return error = "content: the checksum does not match", false;

    const uint32_t metaSize = GetU32(payload, 0);
    // payloadSize is at least 8, so this cannot wrap, and it leaves room for both length fields.
    // In a payload of 100 bytes the longest metadata is 92, and the event count then sits at 96.
    if (metaSize > payloadSize - 8) return error = "metadata: its length runs past the content", false;
    const nlohmann::json meta = nlohmann::json::parse(payload.substr(4, metaSize), nullptr, false);
    if (meta.is_discarded()) return error = "metadata: not valid JSON", false;
    std::string why;
    if (!ReadMeta(meta, out, why)) return error = "metadata: " + why, false;

    const size_t eventsAt = 4 + size_t{metaSize};
    const uint32_t count = GetU32(payload, eventsAt);
    // Compared before the resize, so that a wrong count cannot ask for a huge allocation. With a
    // payload of 100 bytes and eventsAt at 32, 64 bytes remain after the count, which must then be
    // 4.
    if ((payload.size() - eventsAt - 4) != size_t{count} * EVENT_BYTES)
        return error = "events: the count does not match the content's length", false;
    out.events.resize(count);
    uint32_t previousStep = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = eventsAt + 4 + size_t{i} * EVENT_BYTES;
        engine::InputEvent& e = out.events[i];
        e.step = GetU32(payload, at);
        e.kind = static_cast<engine::InputEventKind>(static_cast<unsigned char>(payload[at + 4]));
        e.code = static_cast<uint8_t>(payload[at + 5]);
        e.value =
            static_cast<int16_t>(static_cast<uint16_t>(static_cast<unsigned char>(payload[at + 6]) |
                                                       (static_cast<unsigned char>(payload[at + 7]) << 8)));
        e.x = GetF32(payload, at + 8);
        e.y = GetF32(payload, at + 12);
        const std::string problem = EventProblem(e, out.steps, previousStep);
        if (!problem.empty()) return error = "event " + std::to_string(i) + ": " + problem, false;
        previousStep = e.step;
    }
    return true;
}

bool ReplayFile::Save(const std::string& path, const Replay& replay, std::string& error) {
    const std::string bytes = Encode(replay);
    // Encode returns an empty string only when compression failed; a real file has at least its 24
    // header bytes.
    if (bytes.empty()) return error = "could not compress the replay", false;
    return engine::FileOutput::Write(path, bytes, error);
}

bool ReplayFile::Load(const std::string& path, Replay& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = "cannot be opened", false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return error = "cannot be read", false;
    if (static_cast<uint64_t>(size) > MAX_FILE_BYTES)
        return error = "header: the file is larger than any replay", false;
    in.seekg(0);
    // An empty file gets through here with zero bytes and is refused by Decode as too short for a
    // header.
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.read(bytes.data(), size)) return error = "cannot be read", false;
    return Decode(bytes, out, error);
}

}  // namespace wreckcrew
