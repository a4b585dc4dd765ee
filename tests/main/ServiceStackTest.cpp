/*
 * Checks that a service stack stops its entries last-in first-out, carries on past one that
 * throws, and is empty afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "main/ServiceStack.h"

TEST(ServiceStack, StopsInReverseOrderOnceEvenWhenOneThrows) {
    // Declared outside the block so that it outlives the stack, whose callbacks hold a reference
    // to it.
    std::vector<std::string> stopped;
    {
        wreckcrew::ServiceStack stack;
        stack.Started("audio", [&] { stopped.push_back("audio"); });
        stack.Started("sdk", [&] {
            stopped.push_back("sdk");
            throw std::runtime_error("worker stuck");
        });
        stack.Started("web", [&] { stopped.push_back("web"); });
        stack.StopAll();
        EXPECT_TRUE(stack.empty());
    }  // the destructor finds nothing left to stop
    EXPECT_EQ(stopped, (std::vector<std::string>{"web", "sdk", "audio"}));
}
