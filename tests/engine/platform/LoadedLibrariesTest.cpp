/*
 * Checks that a freshly loaded library's unwritten pages can be dropped from memory without
 * changing what the library returns. The fixture takes a snapshot, then opens the test library, so
 * that library is what a later Current() has beyond before_. The tests release pages and compare
 * the resident size the kernel reports with the values the library's functions give.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/LoadedLibraries.h"

namespace engine {
namespace {

// This process's resident kilobytes of the mapping that holds `address` (its file pages included).
long ResidentKiB(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        // A mapping's header starts with its range in hex, as in 7f00-7f80. Field lines fail this
        // parse or the dash check, so they keep the state of the header above them.
        if (range >> std::hex >> start >> dash >> end && dash == '-') {
            inside = start <= at && at < end;
        } else if (inside && line.rfind("Rss:", 0) == 0) {
            // stol skips the padding before the number and stops at the unit after it.
            return std::stol(line.substr(4));
        }
    }
    // No mapping holds the address; the negative value fails the minimum asked of residentBefore.
    return -1;
}

class LoadedLibrariesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With RTLD_NOLOAD, dlopen only finds a library that is already loaded. Were it loaded
        // here, the snapshot would contain it and nothing would be released.
        ASSERT_EQ(dlopen(WRECKCREW_PAGES_FIXTURE, RTLD_NOW | RTLD_NOLOAD), nullptr)
            << "loaded before the test";
        before_ = LoadedLibraries::Current();
        handle_ = dlopen(WRECKCREW_PAGES_FIXTURE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        table_ = reinterpret_cast<const unsigned char* (*)()>(dlsym(handle_, "fixture_table"));
        sum_ = reinterpret_cast<unsigned long (*)()>(dlsym(handle_, "fixture_sum"));
        name_ = reinterpret_cast<const char* (*)(int)>(dlsym(handle_, "fixture_name"));
        count_ = reinterpret_cast<int (*)()>(dlsym(handle_, "fixture_count"));
        ASSERT_TRUE(table_ && sum_ && name_ && count_);
    }
    // This also runs when an assertion in SetUp fails, so the handle may still be null. Closing it
    // lets the next test start with the library unloaded.
    void TearDown() override {
        if (handle_) dlclose(handle_);
    }

    LoadedLibraries before_;
    void* handle_ = nullptr;
    const unsigned char* (*table_)() = nullptr;
    unsigned long (*sum_)() = nullptr;
    const char* (*name_)(int) = nullptr;
    int (*count_)() = nullptr;
};

TEST_F(LoadedLibrariesTest, ReleasedConstantsLeaveTheResidentSetAndReadTheSameAfterward) {
    const unsigned long sum = sum_();  // every page of the constants resident
    const long residentBefore = ResidentKiB(table_());
    ASSERT_GE(residentBefore, 256);

    // The return value counts bytes, whereas ResidentKiB counts kilobytes.
    EXPECT_GE(LoadedLibraries::Current().ReleaseUnwrittenPagesSince(before_), 256u * 1024u);
    EXPECT_LT(ResidentKiB(table_()), residentBefore - 128);

    EXPECT_EQ(sum_(), sum);
}

TEST_F(LoadedLibrariesTest, WrittenAndRelocatedDataSurviveTheRelease) {
    // The count goes up by one per call. Had its page been dropped, the library's initial value
    // would be back and the second call would give 42 again.
    ASSERT_EQ(count_(), 42);
    LoadedLibraries::Current().ReleaseUnwrittenPagesSince(before_);
    EXPECT_EQ(count_(), 43);
    EXPECT_STREQ(name_(0), "first");
    EXPECT_STREQ(name_(2048), "middle");
}

TEST_F(LoadedLibrariesTest, LibrariesLoadedBeforeTheSnapshotAreLeftAlone) {
    sum_();
    const long resident = ResidentKiB(table_());
    // Both snapshots are taken after the load, so there is no newer library to release.
    EXPECT_EQ(LoadedLibraries::Current().ReleaseUnwrittenPagesSince(LoadedLibraries::Current()), 0u);
    EXPECT_EQ(ResidentKiB(table_()), resident);
}

}  // namespace
}  // namespace engine
