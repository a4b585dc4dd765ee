/*
 * Pins down how a stack of named services shuts down: each is registered with its stop function,
 * and StopAll runs these from the newest to the oldest.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ServiceStack.h"

TEST(ServiceStack, StopsInReverseOrderOnceEvenWhenOneThrows) {
    std::vector<std::string> stopped;
    {
        engine::ServiceStack stack;
        stack.Started("audio", [&] { stopped.push_back("audio"); });
        stack.Started("sdk", [&] {
            stopped.push_back("sdk");
            // The exception must end this one stop only: it may not leave StopAll, and audio still
            // has to be stopped after it.
            throw std::runtime_error("worker stuck");
        });
        stack.Started("web", [&] { stopped.push_back("web"); });
        stack.StopAll();
        EXPECT_TRUE(stack.empty());
    }  // the destructor finds nothing left to stop
    EXPECT_EQ(stopped, (std::vector<std::string>{"web", "sdk", "audio"}));
}

TEST(ServiceStack, ARestartKeepsItsFirstPlaceAndAStopThatStartsAnotherStopsItToo) {
    std::vector<std::string> stopped;
    engine::ServiceStack stack;
    stack.Started("decode", [&] { stopped.push_back("decode"); });
    stack.Started("sdk", [&] {
        stopped.push_back("sdk");
        // The worker's last tasks open a transfer while it stops.
        stack.Started("web", [&] { stopped.push_back("web"); });
    });
    // The name is already running, so this neither moves decode to the top nor replaces its stop
    // function: the list below ends with "decode", not "decode again".
    stack.Started("decode", [&] { stopped.push_back("decode again"); });
    EXPECT_TRUE(stack.running("decode"));
    stack.StopAll();
    EXPECT_EQ(stopped, (std::vector<std::string>{"sdk", "web", "decode"}));
    EXPECT_FALSE(stack.running("decode"));
}
