/*
 * Turns the environment's locale name into a region or a row of kLanguages. LocaleName picks the
 * name, Subtags cuts it into lower-case parts, and Region and Parse read those parts, the first
 * always being the language. Nothing is cached, so a change to the environment shows on the next
 * call.
 */
#include "engine/platform/DeviceLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Neutral names carry no language; the last test covers forms such as "C.UTF-8".
bool IsNeutral(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

// "zh_TW.UTF-8@euro" → {"zh", "tw"}; "zh-Hant-HK" → {"zh", "hant", "hk"}.
std::vector<std::string> Subtags(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::vector<std::string> tags;
    while (!name.empty()) {
        // With no separator left, find_first_of gives npos; the min turns that into the rest of
        // the text, so the last tag is taken too and the loop ends.
        const size_t cut = std::min(name.find_first_of("_-"), name.size());
        if (cut > 0) tags.push_back(Lower(name.substr(0, cut)));
        name.remove_prefix(std::min(cut + 1, name.size()));
    }
    return tags;
}

// The entries of a row's `locales` ("zh zh-hant zh-tw") one by one.
template <typename Visit>
void ForEachLocale(const Language& language, Visit visit) {
    std::string_view rest = language.locales;
    while (!rest.empty()) {
        const size_t cut = std::min(rest.find(' '), rest.size());
        if (cut > 0) visit(rest.substr(0, cut));
        rest.remove_prefix(std::min(cut + 1, rest.size()));
    }
}

bool Names(const Language& language, std::string_view entry) {
    bool found = false;
    ForEachLocale(language, [&](std::string_view e) { found = found || e == entry; });
    return found;
}

}  // namespace

// Neutral entries of LANGUAGE are skipped, not obeyed: "C:de_DE" gives "de_DE". A list with
// nothing else in it falls through to the other variables.
std::string DeviceLocale::LocaleName() {
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const size_t colon = std::min(rest.find(':'), rest.size());
            const std::string_view first = rest.substr(0, colon);
            if (!IsNeutral(first)) return std::string(first);
            rest.remove_prefix(std::min(colon + 1, rest.size()));
        }
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // The first variable that is set and not empty decides, even when neutral: LC_ALL=C gives
        // an empty name although LANG may be "de_DE".
        if (v && *v) return IsNeutral(v) ? std::string() : std::string(v);
    }
    return {};
}

std::string DeviceLocale::Region(std::string_view localeName) {
    const std::vector<std::string> tags = Subtags(localeName);
    // Starts after the language, which may have two letters as well. A script ("hant") or a
    // numeric region ("419") fails the two-letter test and is skipped.
    for (size_t i = 1; i < tags.size(); ++i) {
        const std::string& t = tags[i];
        const bool letters = t.size() == 2 && std::isalpha(static_cast<unsigned char>(t[0])) &&
                             std::isalpha(static_cast<unsigned char>(t[1]));
        if (!letters) continue;
        std::string up = t;
        std::transform(up.begin(), up.end(), up.begin(), [](unsigned char c) { return std::toupper(c); });
        return up;
    }
    return {};
}

// The first pass over the table notes the row that lists the bare language and whether any entry
// adds a script or region to it. Only in the latter case do the further tags matter: "pt_BR" ends
// at the pt row without its region being looked at. A language in no row gives a null row.
SystemLanguage DeviceLocale::Parse(std::string_view localeName) {
    const std::vector<std::string> tags = Subtags(localeName);
    if (tags.empty()) return {};
    const std::string_view subtag = tags[0];
    const Language* bare = nullptr;
    bool shared = false;  // rows are told apart by a script or region
    for (const Language& language : kLanguages)
        ForEachLocale(language, [&](std::string_view entry) {
            const std::string_view entrySubtag = entry.substr(0, entry.find('-'));
            if (entrySubtag != subtag) return;
            if (entry.size() == entrySubtag.size())
                bare = &language;
            else
                shared = true;
        });
    if (!shared) return {bare, false};
    // A script says it outright; otherwise the region decides.
    for (const bool script : {true, false})
        for (size_t i = 1; i < tags.size(); ++i) {
            // Four characters mark a script. Scripts are tried first, so "zh-Hans-TW" finds
            // "zh-hans" and gives zh_CN, although "zh-tw" belongs to zh_TW.
            if ((tags[i].size() == 4) != script) continue;
            const std::string entry = std::string(subtag) + "-" + tags[i];
            for (const Language& language : kLanguages)
                if (Names(language, entry)) return {&language, false};
        }
    // No tag told the rows apart: plain "zh" gives the zh_TW row, which lists the bare subtag,
    // with the flag set to mark the choice as open.
    return bare ? SystemLanguage{bare, true} : SystemLanguage{};
}

}  // namespace engine
