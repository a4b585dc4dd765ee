#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/BulletMemory.h"

using namespace engine;

namespace {

bool AlignedTo(const void* p, size_t alignment) {
    return reinterpret_cast<uintptr_t>(p) % alignment == 0;
}

// Every size is usable whole (the sanitizer build fails a write past a size class that is too small) and
// comes back aligned as asked, kept or not.
TEST(BulletMemory, BlocksHoldWhatWasAskedAtTheAlignmentAsked) {
    const size_t sizes[] = {1,
                            15,
                            16,
                            17,
                            255,
                            256,
                            257,
                            320,
                            321,
                            511,
                            512,
                            513,
                            4095,
                            4096,
                            4097,
                            40000,
                            BulletMemory::kLargestKept,
                            BulletMemory::kLargestKept + 1,
                            200000};
    for (size_t size : sizes)
        for (int alignment : {1, 16, 64, 128}) {
            void* p = btAlignedAlloc(size, alignment);
            ASSERT_NE(p, nullptr) << size;
            EXPECT_TRUE(AlignedTo(p, static_cast<size_t>(alignment))) << size << " at " << alignment;
            std::memset(p, 0xab, size);
            btAlignedFree(p);
        }
}

TEST(BulletMemory, AFreedBlockServesTheNextRequestOfItsClassWithoutTheSystem) {
    void* first = btAlignedAlloc(700, 16);
    btAlignedFree(first);
    const long long before = BulletMemory::stats().fromSystem;
    void* again = btAlignedAlloc(690, 16);  // the same class as 700
    EXPECT_EQ(again, first);
    EXPECT_EQ(BulletMemory::stats().fromSystem, before);
    btAlignedFree(again);
}

TEST(BulletMemory, WhatItKeepsStaysWithinItsBound) {
    // Freeing more than the bound at once keeps no more than the bound.
    const size_t size = BulletMemory::kLargestKept;
    std::vector<void*> blocks(BulletMemory::kMaxKeptBytes / size + 8);
    for (void*& p : blocks) p = btAlignedAlloc(size, 16);
    for (void* p : blocks) btAlignedFree(p);
    EXPECT_LE(BulletMemory::stats().keptBytes, BulletMemory::kMaxKeptBytes);
}

}  // namespace
