#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/Check.h"
#include "ui/framework/WindowManager.h"

// Windows open and close on the main thread only; a worker that tries is stopped at the door, before
// any window list changes.
TEST(WindowThreadDeathTest, OpeningOrClosingFromAWorkerIsAFault) {
    if (!engine::Check::aborts()) GTEST_SKIP() << "a release build logs broken checks instead";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([] { ui::WindowManager::Open(ui::WindowId::ASK); }).join(),
                 "called off the main thread");
    EXPECT_DEATH(std::thread([] { ui::WindowManager::Close(std::string("some-uuid"), false); }).join(),
                 "called off the main thread");
}
