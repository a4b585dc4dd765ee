/*
 * Runs three headless frames against a worker job that takes 30 ms and expects its answer in frame
 * 1.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "foundation/time/CodePipeline.h"
#include "sdk/backend/SdkWorker.h"

using ThirdInnerSdk::SdkWorker;

TEST(SdkWorker, HeadlessFramesWaitForTheWorkerSoItsAnswersLandInTheSameFrame) {
    engine::Application::setHeadless(true);
    foundation::CodePipeline::Init(std::this_thread::get_id());
    SdkWorker& worker = SdkWorker::inst();
    worker.Start();
    int answeredInFrame = -1;
    int frame = 0;
    worker.Post([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // slower than many headless frames
        foundation::CodePipeline::Push4Invoke([&] { answeredInFrame = frame; });
    });
    for (frame = 1; frame <= 3; ++frame) {
        // Tick has to wait for the job. Otherwise the loop would be over long before the 30 ms and
        // answeredInFrame would stay -1. The queue is run after Tick, so an answer pushed during
        // that wait still sees this frame's number.
        engine::Runtime::inst().Tick(1.0f / 60.0f, static_cast<float>(frame) / 60.0f);
        foundation::CodePipeline::OnMainThreadUpdate();
    }
    EXPECT_EQ(answeredInFrame, 1);
    worker.Stop();
    engine::Runtime::inst().Shutdown();
    engine::Application::setHeadless(false);
}
