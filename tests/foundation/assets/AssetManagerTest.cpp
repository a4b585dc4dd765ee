/*
 * Loads one small text resource from a temporary directory and checks when the callback runs, what
 * it receives and what is logged. The fixture points the engine's resource root at that directory
 * and collects warning lines through a log listener. Frames are advanced by hand, so a deferred
 * callback cannot arrive until a test pumps one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/FileRoots.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/support/FramePump.h"
#include "foundation/support/TempDir.h"

using namespace foundation;
using engine::TextAsset;

namespace {
class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        res.Write("Langue/en_code.txt", std::string("hello"));
        engine::FileRoots::SetResourcePath(res.path());
        engine::Resources::UnloadAll();
        listener = engine::Log::AddListener([this](engine::LogLevel lv, std::string_view s) {
            if (lv == engine::LogLevel::Warning) warnings.emplace_back(s);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does; a later
        // warning would otherwise write into a destroyed vector.
        engine::Log::RemoveListener(listener);
        engine::Runtime::inst().Shutdown();
    }
    testing_support::TempDir res{"resources"};
    std::vector<std::string> warnings;
    int listener = 0;
};
}  // namespace

TEST_F(AssetManagerTest, AtOnceCallsBackBeforeReturning) {
    std::string got;
    AssetManager::LoadResource<TextAsset>(
        "Langue/en_code", [&](std::shared_ptr<TextAsset> t) { got = t->text(); }, false);
    EXPECT_EQ(got, "hello");
}

TEST_F(AssetManagerTest, OverFramesCallsBackInTheNextFrameWithTheUrl) {
    std::vector<std::string> got;
    AssetManager::LoadResource<TextAsset>(
        "Langue/en_code",
        [&](std::shared_ptr<TextAsset> t, std::string url) {
            got.push_back(url + "=" + (t ? t->text() : "null"));
        },
        true);
    // No frame has been pumped yet, so a result here would mean the callback ran inside the call.
    EXPECT_TRUE(got.empty());
    testing_support::Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Langue/en_code=hello"}));
    // Two more frames would expose a callback that is delivered again.
    testing_support::Frames(2);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(AssetManagerTest, AMissingResourceWarnsAndCallsBackWithNull) {
    int calls = 0;
    // Starts non-null, so the null check at the end proves that a callback assigned it.
    std::shared_ptr<TextAsset> last = std::make_shared<TextAsset>("x");
    auto cb = [&](std::shared_ptr<TextAsset> t) {
        ++calls;
        last = t;
    };
    AssetManager::LoadResource<TextAsset>("Sound/none", cb, false);
    AssetManager::LoadResource<TextAsset>("Sound/none", cb, true);
    testing_support::Frames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(last, nullptr);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Failed to load resource   Sound/none",
                                                  "Failed to load resource   Sound/none"}));
}
