// Every quoted include of the sources points at the same layer or one below it. The include root is
// shared by all layers, so nothing but this test stops a header from reaching upwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Top folder → layer, lowest first; the same table stands in docs/ARCHITECTURE.md. Each top folder
// is one layer, so the folder tree itself reads as the layer order.
const std::vector<std::pair<std::string, int>>& LayerTable() {
    static const std::vector<std::pair<std::string, int>> table = {
        {"engine/", 1}, {"foundation/", 2}, {"app/", 3},  {"sdk/", 4},     {"ui/", 5},   {"ads/", 6},
        {"store/", 6},  {"startup/", 6},    {"game/", 7}, {"screens/", 8}, {"main/", 9},
    };
    return table;
}

// Gives nothing for a path outside the table, such as a file directly in "ui/", which has rows
// only for its subfolders.
std::optional<int> LayerOf(const std::string& path) {
    for (const auto& [prefix, layer] : LayerTable()) {
        // Searching backwards from position 0 can only match at the start, so this is a
        // starts-with test.
        if (path.rfind(prefix, 0) == 0) return layer;
    }
    return std::nullopt;
}

// A line of 0 means that the file itself has no layer, rather than that one of its includes is
// wrong.
struct Violation {
    std::string file;
    int line;
    std::string include;
};

std::vector<std::string> SourceFiles(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& layer : LayerTable()) {
        const fs::path dir = root / layer.first.substr(0, layer.first.size() - 1);
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".inl")) {
                files.push_back(fs::relative(entry.path(), root).generic_string());
            }
        }
    }
    return files;
}

}  // namespace

TEST(LayerInclude, NoSourceIncludesAHigherLayerOrAnUnknownFolder) {
    const fs::path root = WRECKCREW_SOURCE_DIR;
    // Only quoted includes match; the group holds the path between the quotes. Spaces around the #
    // are accepted.
    const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Violation> violations;
    size_t includes = 0;
    for (const auto& file : SourceFiles(root)) {
        const auto own = LayerOf(file);
        if (!own) {
            violations.push_back({file, 0, "(the file's folder is in no layer)"});
            continue;
        }
        std::ifstream in(root / file);
        std::string text;
        int lineNo = 0;
        while (std::getline(in, text)) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(text, m, quoted)) continue;
            ++includes;
            const std::string target = m[1].str();
            const auto theirs = LayerOf(target);
            // The same layer is allowed: foundation/ (2) may include engine/ (1) or itself, but
            // not app/data/ (3). An include without a folder has no layer and is reported too.
            if (!theirs || *theirs > *own) violations.push_back({file, lineNo, target});
        }
    }
    // With a wrong root every folder is skipped and no violation is found; this keeps such a run
    // from passing.
    EXPECT_GT(includes, 0u) << "no includes found under " << root;
    for (const auto& v : violations) {
        // Reported after the scan and without stopping, so one run lists them all.
        ADD_FAILURE() << v.file << ":" << v.line << " includes \"" << v.include << "\"";
    }
}

// The SDK layer's public line: its back ends and inner managers are reached through the facade
// (`ThirdSdk::ThirdSDK`) and the public types beside it, from everywhere but the layer itself and its
// own tests.
TEST(LayerInclude, OnlyTheSdkLayerReachesBehindItsFacade) {
    const fs::path root = WRECKCREW_SOURCE_DIR;
    const std::regex hidden(R"re(^\s*#\s*include\s*"(sdk/(inner|backend)/[^"]+)")re");
    std::vector<std::string> files = SourceFiles(root);
    for (const auto& entry : fs::recursive_directory_iterator(root / "tests")) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(fs::relative(entry.path(), root).generic_string());
    }
    for (const auto& file : files) {
        // The layer itself, its tests and the fuzz targets that feed its readers.
        if (file.rfind("sdk/", 0) == 0 || file.rfind("tests/sdk/", 0) == 0 ||
            file == "tests/fuzz/SdkFilesFuzz.cpp")
            continue;
        std::ifstream in(root / file);
        std::string text;
        for (int lineNo = 1; std::getline(in, text); ++lineNo) {
            std::smatch m;
            if (std::regex_search(text, m, hidden))
                ADD_FAILURE() << file << ":" << lineNo << " includes \"" << m[1].str()
                              << "\" from behind the SDK facade";
        }
    }
}

TEST(LayerInclude, TheTableRanksAHigherLayerAboveALowerOne) {
    EXPECT_LT(*LayerOf("engine/core/Log.h"), *LayerOf("foundation/core/SingletonBase.h"));
    EXPECT_LT(*LayerOf("ui/framework/WindowManager.h"), *LayerOf("game/flow/GameManager.h"));
    EXPECT_LT(*LayerOf("game/flow/GameManager.h"), *LayerOf("screens/GameMainWindow.h"));
    EXPECT_FALSE(LayerOf("gui/GameMainWindow.h").has_value());
}
