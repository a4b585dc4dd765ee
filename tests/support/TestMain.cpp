#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests check log lines through listeners; printing only errors keeps the output readable.
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
