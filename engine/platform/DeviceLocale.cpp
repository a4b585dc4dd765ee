#include "engine/platform/DeviceLocale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool IsNeutral(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

// "zh_TW.UTF-8@euro" → {"zh", "tw"}; "zh-Hant-HK" → {"zh", "hant", "hk"}.
std::vector<std::string> Subtags(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::vector<std::string> tags;
    while (!name.empty()) {
        const size_t cut = std::min(name.find_first_of("_-"), name.size());
        if (cut > 0) tags.push_back(Lower(name.substr(0, cut)));
        name.remove_prefix(std::min(cut + 1, name.size()));
    }
    return tags;
}

SystemLanguage Chinese(const std::vector<std::string>& tags) {
    // A script says it outright; otherwise the region decides.
    for (size_t i = 1; i < tags.size(); ++i) {
        if (tags[i] == "hans") return SystemLanguage::ChineseSimplified;
        if (tags[i] == "hant") return SystemLanguage::ChineseTraditional;
    }
    for (size_t i = 1; i < tags.size(); ++i) {
        const std::string& r = tags[i];
        if (r == "cn" || r == "sg" || r == "my") return SystemLanguage::ChineseSimplified;
        if (r == "tw" || r == "hk" || r == "mo") return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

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
        if (v && *v) return IsNeutral(v) ? std::string() : std::string(v);
    }
    return {};
}

std::string DeviceLocale::Region(std::string_view localeName) {
    const std::vector<std::string> tags = Subtags(localeName);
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

SystemLanguage DeviceLocale::Parse(std::string_view localeName) {
    const std::vector<std::string> tags = Subtags(localeName);
    if (tags.empty()) return SystemLanguage::Unknown;
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 20> kLanguages{{
        {"ar", SystemLanguage::Arabic},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"ms", SystemLanguage::Malay},      {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese}, {"zh", SystemLanguage::Chinese},
    }};
    for (const auto& [code, language] : kLanguages)
        if (tags[0] == code) return language == SystemLanguage::Chinese ? Chinese(tags) : language;
    return SystemLanguage::Unknown;
}

}  // namespace engine
