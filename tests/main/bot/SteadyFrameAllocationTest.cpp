// A frame of steady play (nothing created or destroyed) allocates nothing on the heap: the bot plays the
// first levels headless, and every allocation such a frame makes on the main thread, at malloc itself
// (operator new, C code, Bullet and the libraries all end there), fails the test with its stack and the
// frame it came in.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FileRoots.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/Stage.h"
#include "engine/physics/Physics.h"
#include "game/config/ConfigManager.h"
#include "main/RunReport.h"
#include "main/bot/AutoPlay.h"
#include "main/bot/BotStrategy.h"
#include "ui/framework/WinTool.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define WRECKCREW_SANITIZER_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define WRECKCREW_SANITIZER_HOOKS 1
#endif
#endif

#ifdef WRECKCREW_SANITIZER_HOOKS
#include <sanitizer/common_interface_defs.h>
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#else
#include <cxxabi.h>
#include <dlfcn.h>
#endif

namespace {

// The distinct stacks of the allocations seen while counting, each with its count and first frame.
// Filled from inside malloc, so it never allocates itself.
class AllocationLog {
public:
    static constexpr int kDepth = 40;
    static constexpr int kStacks = 256;

    struct Site {
        std::array<void*, kDepth> pcs;
        int depth;
        long long count;
        long long firstFrame;
    };

    void Record(long long frame) {
        Site site{{}, 0, 1, frame};
        site.depth = ::backtrace(site.pcs.data(), kDepth);
        Add(site);
    }
    void Merge(const AllocationLog& other) {
        for (int i = 0; i < other.used_; ++i) Add(other.sites_[static_cast<size_t>(i)]);
        dropped_ += other.dropped_;
    }
    void Clear() {
        used_ = 0;
        total_ = 0;
        dropped_ = 0;
    }
    long long total() const { return total_; }
    // Allocations whose stack found no room in the log.
    long long dropped() const { return dropped_; }
    std::span<const Site> sites() const { return {sites_.data(), static_cast<size_t>(used_)}; }

private:
    void Add(const Site& site) {
        total_ += site.count;
        for (int i = 0; i < used_; ++i) {
            Site& s = sites_[static_cast<size_t>(i)];
            if (s.depth == site.depth && s.pcs == site.pcs) {
                s.count += site.count;
                return;
            }
        }
        if (used_ < kStacks)
            sites_[static_cast<size_t>(used_++)] = site;
        else
            dropped_ += site.count;
    }

    std::array<Site, kStacks> sites_{};
    int used_ = 0;
    long long total_ = 0;
    long long dropped_ = 0;
};

std::string Symbol(void* pc) {
#ifdef WRECKCREW_SANITIZER_HOOKS
    std::array<char, 4096> buf{};
    // The return address is past the call; one byte back names the calling line.
    __sanitizer_symbolize_pc(static_cast<char*>(pc) - 1, "%F %L", buf.data(), buf.size());
    return buf.data();
#else
    Dl_info info{};
    if (::dladdr(pc, &info) == 0) return "?";
    std::string name = info.dli_sname ? info.dli_sname : "?";
    int status = 0;
    if (char* readable = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status)) {
        name = readable;
        std::free(readable);
    }
    return name + " (" + (info.dli_fname ? info.dli_fname : "?") + ")";
#endif
}

// A site's stack from the code that called the allocator, one symbol a frame.
std::vector<std::string> CallerStack(const AllocationLog::Site& s) {
    std::vector<std::string> frames;
    for (int f = 0; f < s.depth; ++f) frames.push_back(Symbol(s.pcs[static_cast<size_t>(f)]));
    size_t first = 0;
    for (size_t f = 0; f < frames.size(); ++f)
        for (const char* entry : {"operator new", "malloc", "calloc", "realloc", "memalign", "aligned_alloc"})
            if (frames[f].find(entry) != std::string::npos) first = f + 1;
    frames.erase(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(first));
    return frames;
}

AllocationLog g_frameLog;   // the frame being run
AllocationLog g_steadyLog;  // the steady frames so far
long long g_frame = 0;
// Only the main thread's allocations during a counted frame; the flag also keeps Record from counting
// anything the unwinder might allocate.
thread_local bool t_counting = false;

void OnAllocation() {
    if (!t_counting) return;
    t_counting = false;
    g_frameLog.Record(g_frame);
    t_counting = true;
}

}  // namespace

#ifdef WRECKCREW_SANITIZER_HOOKS
namespace {
void MallocHook(const volatile void*, size_t) {
    OnAllocation();
}
void FreeHook(const volatile void*) {}
void InstallHooks() {
    __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook);
}
}  // namespace
#else
// Without a sanitizer the executable's own malloc family counts.
#include "support/CountingMalloc.h"

void OnCountedAllocation() {
    OnAllocation();
}

namespace {
void InstallHooks() {}
}  // namespace
#endif

namespace {

// The first frames load the level and fill the pools; counting starts after them.
constexpr long long kWarmUpFrames = 120;
// The first levels, as a new player meets them: each adds what the one before did not have.
constexpr int kLevels = 3;

struct Mode {
    const char* name;
    bool cosmetics;  // what only shows kept moving, as a drawn run has it
};

void PrintTo(const Mode& m, std::ostream* os) {
    *os << m.name;
}

class SteadyFrames : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override {
        // The game's own level, whatever an earlier test of this process played.
        savedRoot_ = engine::FileRoots::ResourcePath();
        engine::FileRoots::SetResourcePath(std::filesystem::path(WRECKCREW_SOURCE_DIR) / "assets");
        prefs_ =
            std::filesystem::temp_directory_path() / ("wc_alloc_" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(prefs_);
        engine::PlayerPrefs::OpenAt(prefs_);
        std::string error;
        ASSERT_TRUE(cfg::ConfigManager::Validate(error)) << error;
        cfg::ConfigManager::inst().Reload();
        // As the runner has it: the windows the bot waits for, the stage taking its touches, the report.
        ui::WinTool::RegisterWindows();
        engine::Runtime::inst().AddSystem(engine::Phase::AfterLateUpdate, 0, [] {
            engine::gui::Stage::inst().Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        wreckcrew::RunReport::inst().Listen();
        wreckcrew::AutoPlay::Enable(true);
        wreckcrew::BotStrategy::Set(wreckcrew::BotStrategy::Kind::Greedy);
        engine::Random::InitState(1);
        engine::Application::setShowsCosmetics(GetParam().cosmetics);
        engine::Physics::setSimulateCosmetic(GetParam().cosmetics);
        g_frameLog.Clear();
        g_steadyLog.Clear();
        // The unwinder loads its library on its first use, which allocates: not inside a counted frame.
        std::array<void*, 4> warm{};
        ::backtrace(warm.data(), static_cast<int>(warm.size()));
        static const bool installed [[maybe_unused]] = (InstallHooks(), true);
    }
    void TearDown() override {
        engine::gui::Stage::Reset();
        engine::Runtime::inst().Shutdown();
        engine::PlayerPrefs::Close();
        std::filesystem::remove(prefs_);
        engine::FileRoots::SetResourcePath(savedRoot_);
    }

private:
    std::filesystem::path prefs_, savedRoot_;
};

TEST_P(SteadyFrames, OfALevelAllocateNothing) {
    engine::Runtime& runtime = engine::Runtime::inst();
    wreckcrew::RunReport& report = wreckcrew::RunReport::inst();
    engine::SceneManager::LoadSceneNow("Game");
    const int endedAtStart = report.endedLevels();
    const double runStart = engine::Time::time();
    const float dt = 1.0f / 60.0f;
    long long steadyFrames = 0;
    for (g_frame = 1;
         report.endedLevels() < endedAtStart + kLevels && engine::Time::time() - runStart < 600.0 * kLevels;
         ++g_frame) {
        const int endedBefore = report.endedLevels();
        const size_t objectsBefore = runtime.liveObjectCount();
        const uint64_t createdBefore = runtime.createdObjectCount();
        g_frameLog.Clear();
        const bool counting = g_frame > kWarmUpFrames;
        t_counting = counting;
        runtime.Tick(dt, static_cast<float>(engine::Time::realtimeSinceStartup() + dt));
        t_counting = false;
        if (!counting) continue;
        // Only a level's play is steady: not a frame that made or destroyed an object, nor one that ended
        // the level (its result window opening), nor the frames between a level's end and the next.
        const bool inPlay = report.levels().size() > static_cast<size_t>(report.endedLevels());
        if (!inPlay || runtime.liveObjectCount() != objectsBefore ||
            runtime.createdObjectCount() != createdBefore || report.endedLevels() != endedBefore)
            continue;
        ++steadyFrames;
        g_steadyLog.Merge(g_frameLog);
    }
    ASSERT_EQ(report.endedLevels(), endedAtStart + kLevels) << "the levels did not end within 600 s each";
    EXPECT_GT(steadyFrames, 500);
    // Every allocation is a failure, shown with its stack.
    std::ostringstream found;
    for (const AllocationLog::Site& site : g_steadyLog.sites()) {
        found << site.count << " allocation(s), first in frame " << site.firstFrame << ":\n";
        for (const std::string& frame : CallerStack(site)) found << "    " << frame << "\n";
    }
    std::cout << g_steadyLog.total() << " allocations in " << steadyFrames << " steady frames\n";
    EXPECT_EQ(g_steadyLog.total(), 0)
        << "allocations in steady frames (frames counted from the first load):\n"
        << found.str();
    EXPECT_EQ(g_steadyLog.dropped(), 0) << "allocations whose stacks the log had no room for";
}

INSTANTIATE_TEST_SUITE_P(Modes, SteadyFrames,
                         ::testing::Values(Mode{"LeftStill", false}, Mode{"Shown", true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
