/*
 * Runs numbered update steps against a preference store in a temporary folder and checks which of
 * them run and what is left under "DataUpdateVersion". Each step pushes its number into the global
 * ran, so the tests read the order off that list. The fixture opens and empties the store before a
 * test and closes it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/data/DataVersionUpdateTool.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/support/TempDir.h"

using app::DataVersionUpdateTool;
using engine::PlayerPrefs;

namespace {
// Steps note into a global: the step list lives as long as the tool.
std::vector<int> ran;

class DataVersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch_.path();
        std::filesystem::create_directories(dir);
        PlayerPrefs::OpenAt(dir / "prefs.sqlite");
        PlayerPrefs::DeleteAll();
        ran.clear();
    }
    void TearDown() override { PlayerPrefs::Close(); }
    void AddSteps() {
        // Registered as 3, 1, 2, so running them in order of registration would not give the
        // ascending lists expected below.
        for (int n : {3, 1, 2}) DataVersionUpdateTool::AddStep(n, [n] { ran.push_back(n); });
    }
    std::filesystem::path dir;
    testing_support::TempDir scratch_{"dataversion"};
};
}  // namespace

TEST_F(DataVersionTest, StepsAboveTheStoredVersionRunOnceInOrder) {
    AddSteps();
    PlayerPrefs::SetInt("DataUpdateVersion", 1);
    DataVersionUpdateTool::inst().DoDataUpdate();
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
    EXPECT_EQ(PlayerPrefs::GetInt("DataUpdateVersion"), 3);
    // The first run left 3 stored, so no step lies above it and ran stays as it was.
    DataVersionUpdateTool::inst().DoDataUpdate();
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
}

TEST_F(DataVersionTest, WithoutAStoredVersionTheDefaultIsStoredFirst) {
    DataVersionUpdateTool::inst().DoDataUpdate();
    EXPECT_TRUE(PlayerPrefs::HasKey("DataUpdateVersion"));
    // The fallback -1 tells a stored 0 from an absent key.
    EXPECT_EQ(PlayerPrefs::GetInt("DataUpdateVersion", -1), 0);
    AddSteps();
    DataVersionUpdateTool::inst().DoDataUpdate();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(DataVersionTest, AFailingStepKeepsTheEarlierOnesDone) {
    DataVersionUpdateTool::AddStep(1, [] { ran.push_back(1); });
    DataVersionUpdateTool::AddStep(2, [] { throw std::runtime_error("step 2 failed"); });
    EXPECT_THROW(DataVersionUpdateTool::inst().DoDataUpdate(), std::runtime_error);
    // Version 1 was stored before step 2 threw, so progress is written step by step, not once at
    // the end.
    EXPECT_EQ(PlayerPrefs::GetInt("DataUpdateVersion"), 1);
}

TEST_F(DataVersionTest, AFreshInstallRunsNoStep) {
    AddSteps();
    DataVersionUpdateTool::inst().OnFirstLogin();
    DataVersionUpdateTool::inst().DoDataUpdate();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("DataUpdateVersion"), 3);
}
