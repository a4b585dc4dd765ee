#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace {

// Tests check log lines through listeners; printing only errors keeps the output readable.
void QuietLog() {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
}

// The cases' saves go to a folder of this process (made on first use), never to the player's, and
// each case finds it empty.
class CaseDataFolder {
public:
    CaseDataFolder()
        : path_(std::filesystem::temp_directory_path() / ("wreckcrew-tests-" + std::to_string(::getpid()))) {
        // Registered before any case makes a singleton, so it is in place before they begin again.
        engine::ProcessState::inst().OnReset({}, [this] { Empty(); });
        Empty();
    }
    ~CaseDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    CaseDataFolder(const CaseDataFolder&) = delete;
    CaseDataFolder& operator=(const CaseDataFolder&) = delete;

private:
    void Empty() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        engine::FileRoots::SetPersistentDataPath(path_);
    }
    std::filesystem::path path_;
};

// Every case of an executable runs in one process, in any order: each one leaves behind the state of a
// fresh process, whatever it changed.
class FreshProcessPerCase : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::ProcessState::inst().Reset();
        QuietLog();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The process runs threads (decode, SDK worker) by the time a death test starts: the child runs
    // afresh instead of forking them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QuietLog();
    const CaseDataFolder data;
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessPerCase);
    const int failed = RUN_ALL_TESTS();
    engine::ProcessState::inst().Reset();
    return failed;
}
