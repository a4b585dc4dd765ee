/*
 * Writes window sizes into a real preferences file and checks what WindowPlacement::Remembered
 * makes of them: a usable size is taken over, anything else gives the defaults. The fixture opens
 * a store of its own for the process and gathers the log's warnings, so a case can also check that
 * a refused size is reported.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "main/WindowPlacement.h"

namespace wreckcrew {
namespace {

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = std::filesystem::temp_directory_path() /
                ("wc_placement_" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(file_);
        engine::PlayerPrefs::OpenAt(file_);
        // The listener holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is gone.
        listener_ = engine::Log::AddListener([this](engine::LogLevel l, std::string_view text) {
            if (l == engine::LogLevel::Warning) warnings_.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener_);
        // Closed before the file is deleted, so the store does not keep a removed file open.
        engine::PlayerPrefs::Close();
        std::filesystem::remove(file_);
    }
    std::filesystem::path file_;
    int listener_ = 0;
    std::vector<std::string> warnings_;
};

TEST_F(WindowPlacementTest, OpensAsThePlayerLeftAndIgnoresStoredValuesThatAreNoWindow) {
    const WindowPlacement defaults;
    WindowPlacement p = WindowPlacement::Remembered(defaults);
    EXPECT_EQ(p.width, 540);
    EXPECT_EQ(p.height, 960);
    EXPECT_FALSE(p.fullscreen);

    engine::PlayerPrefs::SetInt(WindowPlacement::kWidthKey, 450);
    engine::PlayerPrefs::SetInt(WindowPlacement::kHeightKey, 600);
    engine::PlayerPrefs::SetInt(WindowPlacement::kFullscreenKey, 1);
    p = WindowPlacement::Remembered(defaults);
    EXPECT_EQ(p.width, 450);
    EXPECT_EQ(p.height, 600);
    EXPECT_TRUE(p.fullscreen);
    // Covers both calls so far: an empty store gives no warning, just as a valid size gives none.
    EXPECT_TRUE(warnings_.empty());

    struct Case {
        int width, height;
    };
    // Each pair has one bad side, and the good one is dropped with it: 450x8193 gives 540x960, not
    // 450x960.
    for (Case c : {Case{0, 600}, Case{450, -3}, Case{100000, 600}, Case{450, 8193}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // Emptied for each pair, so the count of 1 below means one warning for a refused size, not
        // one for each side.
        warnings_.clear();
        engine::PlayerPrefs::SetInt(WindowPlacement::kWidthKey, c.width);
        engine::PlayerPrefs::SetInt(WindowPlacement::kHeightKey, c.height);
        p = WindowPlacement::Remembered(defaults);
        // Both sides stay the defaults: half a stored size is no size the player chose.
        EXPECT_EQ(p.width, 540);
        EXPECT_EQ(p.height, 960);
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find("window_"), std::string::npos) << warnings_[0];
    }
    // Half a size stored (the other key missing) is left out as well.
    engine::PlayerPrefs::DeleteKey(WindowPlacement::kHeightKey);
    // The loop left 8193 as the height; with that key deleted, only the missing side can be why
    // 450 is not used.
    engine::PlayerPrefs::SetInt(WindowPlacement::kWidthKey, 450);
    p = WindowPlacement::Remembered(defaults);
    EXPECT_EQ(p.width, 540);
}

}  // namespace
}  // namespace wreckcrew
