#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Check.h"
#include "sdk/ThirdSDK.h"

// The SDK's answers reach the game through the main-thread hand-off; a worker calling the facade itself
// would race the managers' state.
TEST(FacadeThreadDeathTest, AWorkerCallingTheFacadeIsAFault) {
    if (!engine::Check::aborts()) GTEST_SKIP() << "a release build logs broken checks instead";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([] { ThirdSdk::ThirdSDK::inst().SetUserProperty("k", "v"); }).join(),
                 "called off the main thread");
    ThirdSdk::ThirdSDK::inst();  // the main thread passes
}
