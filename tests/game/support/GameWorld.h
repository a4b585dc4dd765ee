#pragma once
// A headless world for gameplay tests: preferences in a fresh temporary file, resources from a test data
// folder, the active scene named after the level record to play, and a frame clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "StubWindows.h"
#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/config/ConfigManager.h"

namespace gametest {

inline std::string DataDir(const std::string& name) {
    return std::string(WRECKCREW_TEST_DATA) + "/game/" + name;
}

// Collects log lines of one level while it lives.
class LogLines {
public:
    explicit LogLines(engine::LogLevel level = engine::LogLevel::Error) {
        id_ = engine::Log::AddListener([this, level](engine::LogLevel l, std::string_view text) {
            if (l == level) lines.emplace_back(text);
        });
    }
    ~LogLines() { engine::Log::RemoveListener(id_); }
    bool Has(std::string_view text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int id_;
};

class GameWorld : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        prefsFile_ = std::filesystem::temp_directory_path() /
                     ("wreckcrew_" + std::string(info->test_suite_name()) + "_" + info->name() + ".sqlite");
        std::filesystem::remove(prefsFile_);
        engine::PlayerPrefs::OpenAt(prefsFile_);
        engine::FileRoots::SetResourcePath(DataDir("world"));
        engine::Random::InitState(1);
        RegisterStubWindows();
        UseLevel("Game");
    }
    void TearDown() override {
        engine::Runtime::inst().Shutdown();
        engine::PlayerPrefs::Close();
        std::filesystem::remove(prefsFile_);
    }
    // The active scene's name picks the level record.
    void UseLevel(const std::string& record) {
        engine::Runtime::inst().ResetActiveScene(record);
        cfg::ConfigManager::inst().Reload();
    }
    void Frame(float dt = 1.0f / 60.0f) {
        clock_ += dt;
        engine::Runtime::inst().Tick(dt, clock_);
    }
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) Frame(dt);
    }

private:
    std::filesystem::path prefsFile_;
    float clock_ = 0;
};

}  // namespace gametest
