/*
 * Carries out one `prefs` verb on the stored preferences and returns the exit code. The data
 * folder is claimed first, then the verb lists, reads, sets or clears. Lookups go through Stored,
 * and Set settles the value's type before it writes, so a refused value changes nothing.
 */
#include "main/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/PlayerPrefs.h"
#include "main/DataFolderClaim.h"
#include "main/ExitCodes.h"

namespace wreckcrew {
namespace {
using engine::PlayerPrefs;

const char* TypeName(PlayerPrefs::Type type) {
    return type == PlayerPrefs::Type::Int ? "int" : type == PlayerPrefs::Type::Float ? "float" : "string";
}

std::optional<PlayerPrefs::Entry> Stored(const std::string& key) {
    // A missing key gives nullopt, which keeps it apart from a key that holds an empty string.
    for (auto& e : PlayerPrefs::Entries())
        if (e.key == key) return e;
    return std::nullopt;
}

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12x", " 12", "+12" and empty text fail, as does a number
    // outside int's range.
    return r.ec == std::errc() && r.ptr == end;
}

bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out, std::chars_format::general);
    // from_chars also reads "inf" and "nan"; isfinite turns them away.
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// A key that is not stored yet takes the narrowest type its value reads as.
PlayerPrefs::Type TypeOfValue(const std::string& text) {
    int i;
    float f;
    // Int goes first because "5" reads as a float too. "5" gives int, "5.0" float, "5x" string,
    // and "3000000000", too big for an int, float.
    if (ParseInt(text, i)) return PlayerPrefs::Type::Int;
    if (ParseFloat(text, f)) return PlayerPrefs::Type::Float;
    return PlayerPrefs::Type::String;
}

int Set(const Options& o) {
    const auto stored = Stored(o.prefsKey);
    if (!stored && !o.prefsForce) {
        std::fprintf(stderr, "no such key: %s (--force stores it)\n", o.prefsKey.c_str());
        return kExitNoSuchKey;
    }
    // A stored key keeps its type even with --force: a float key takes "5" as a float, an int key
    // refuses "5.5".
    const PlayerPrefs::Type type = stored ? stored->type : TypeOfValue(o.prefsValue);
    int i = 0;
    float f = 0;
    // The checks also fill `i` and `f` for the writes below. A string value cannot fail.
    if ((type == PlayerPrefs::Type::Int && !ParseInt(o.prefsValue, i)) ||
        (type == PlayerPrefs::Type::Float && !ParseFloat(o.prefsValue, f))) {
        std::fprintf(stderr, "%s holds a%s %s, not \"%s\"\n", o.prefsKey.c_str(),
                     type == PlayerPrefs::Type::Int ? "n" : "", TypeName(type), o.prefsValue.c_str());
        return kExitUsage;
    }
    if (type == PlayerPrefs::Type::Int)
        PlayerPrefs::SetInt(o.prefsKey, i);
    else if (type == PlayerPrefs::Type::Float)
        PlayerPrefs::SetFloat(o.prefsKey, f);
    else
        PlayerPrefs::SetString(o.prefsKey, o.prefsValue);
    // The store logs its own line when the write fails.
    if (!PlayerPrefs::Save()) return kExitDataFolderUnusable;
    return kExitOk;
}
}  // namespace

int RunPrefsCommand(const Options& o) {
    if (int code = ClaimDataFolder()) return code;
    if (o.prefsVerb == "list") {
        for (const auto& e : PlayerPrefs::Entries())
            std::printf("%s\t%s\t%s\n", e.key.c_str(), TypeName(e.type), e.value.c_str());
        return kExitOk;
    }
    if (o.prefsVerb == "get") {
        if (auto e = Stored(o.prefsKey)) {
            std::printf("%s\n", e->value.c_str());
            return kExitOk;
        }
        std::fprintf(stderr, "no such key: %s\n", o.prefsKey.c_str());
        return kExitNoSuchKey;
    }
    if (o.prefsVerb == "set") return Set(o);
    // Any verb not handled above ends up here and clears everything, so unknown verbs must be
    // turned away before this call.
    PlayerPrefs::DeleteAll();
    // The store logs its own line when the write fails.
    if (!PlayerPrefs::Save()) return kExitDataFolderUnusable;
    std::printf("preferences cleared\n");
    return kExitOk;
}

}  // namespace wreckcrew
