#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/core/ProcessState.h"

#if defined(__SANITIZE_ADDRESS__)
#define WRECKCREW_POISON_KEPT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WRECKCREW_POISON_KEPT 1
#endif
#endif
#ifdef WRECKCREW_POISON_KEPT
#include <sanitizer/asan_interface.h>
#endif

namespace engine::BulletMemory {
namespace {

// Sits just before every block handed out: the kept list's link while the block is kept, or the start of
// what the system gave for a block that is never kept.
struct alignas(16) Header {
    void* link;
    int32_t sizeClass;  // kUnkept for blocks too large or too aligned to keep
};
static_assert(sizeof(Header) == 16);
constexpr int32_t kUnkept = -1;
constexpr size_t kGrain = 16;

// Size classes: multiples of 16 bytes up to 256, then four steps a doubling up to kLargestKept.
constexpr int kFineClasses = 16;
constexpr int kFineLimitLog = 8;  // 256 bytes
constexpr int kClasses =
    kFineClasses + 4 * (static_cast<int>(std::countr_zero(kLargestKept)) - kFineLimitLog);

int ClassOf(size_t n) {
    if (n <= kFineClasses * kGrain)
        return static_cast<int>((std::max<size_t>(n, 1) + kGrain - 1) / kGrain) - 1;
    const int p = static_cast<int>(std::bit_width(n - 1)) - 1;  // 2^p < n <= 2^(p+1)
    const size_t step = (n - 1 - (size_t{1} << p)) >> (p - 2);
    return kFineClasses + 4 * (p - kFineLimitLog) + static_cast<int>(step);
}

size_t ClassSize(int c) {
    if (c < kFineClasses) return static_cast<size_t>(c + 1) * kGrain;
    const int p = kFineLimitLog + (c - kFineClasses) / 4;
    const size_t step = static_cast<size_t>((c - kFineClasses) % 4);
    return (size_t{1} << p) + (step + 1) * (size_t{1} << (p - 2));
}

struct Plan {
    size_t size;
    int count;
};

// Plain data with constant initialisation: blocks are freed into it until the very end of the process.
struct Pool {
    std::mutex mutex;
    std::array<Header*, kClasses> kept{};
    size_t keptBytes = 0;
    long long fromSystem = 0;
    std::vector<Plan> plans;
};
constinit Pool g_pool;

void* UserOf(Header* h) {
    return reinterpret_cast<char*>(h) + sizeof(Header);
}

Header* HeaderOf(void* p) {
    return reinterpret_cast<Header*>(static_cast<char*>(p) - sizeof(Header));
}

void MarkKept([[maybe_unused]] Header* h, [[maybe_unused]] size_t size) {
#ifdef WRECKCREW_POISON_KEPT
    ASAN_POISON_MEMORY_REGION(UserOf(h), size);
#endif
}

void MarkInUse([[maybe_unused]] Header* h, [[maybe_unused]] size_t size) {
#ifdef WRECKCREW_POISON_KEPT
    ASAN_UNPOISON_MEMORY_REGION(UserOf(h), size);
#endif
}

Header* NewBlock(int c) {
    void* raw = std::aligned_alloc(alignof(Header), sizeof(Header) + ClassSize(c));
    if (!raw) return nullptr;
    auto* h = static_cast<Header*>(raw);
    h->link = nullptr;
    h->sizeClass = c;
    return h;
}

// Caller holds the mutex; false when keeping it would pass the bound.
bool Keep(Header* h) {
    const size_t size = ClassSize(h->sizeClass);
    if (g_pool.keptBytes + size > kMaxKeptBytes) return false;
    h->link = g_pool.kept[static_cast<size_t>(h->sizeClass)];
    g_pool.kept[static_cast<size_t>(h->sizeClass)] = h;
    g_pool.keptBytes += size;
    MarkKept(h, size);
    return true;
}

void* AllocUnkept(size_t size, size_t alignment) {
    // The header before the aligned block keeps where the system's block starts.
    const size_t a = std::max(alignment, alignof(Header));
    void* raw = std::malloc(size + a + sizeof(Header));
    if (!raw) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(raw) + sizeof(Header);
    auto* user = reinterpret_cast<void*>((start + a - 1) & ~(uintptr_t{a} - 1));
    Header* h = HeaderOf(user);
    h->link = raw;
    h->sizeClass = kUnkept;
    return user;
}

void* Allocate(size_t size, int alignment) {
    const size_t a = alignment > 0 ? static_cast<size_t>(alignment) : 1;
    if (size > kLargestKept || a > alignof(Header)) return AllocUnkept(size, a);
    const int c = ClassOf(size);
    Header* h = nullptr;
    {
        std::lock_guard lock(g_pool.mutex);
        h = g_pool.kept[static_cast<size_t>(c)];
        if (h) {
            g_pool.kept[static_cast<size_t>(c)] = static_cast<Header*>(h->link);
            g_pool.keptBytes -= ClassSize(c);
        } else {
            ++g_pool.fromSystem;
        }
    }
    if (h)
        MarkInUse(h, ClassSize(c));
    else
        h = NewBlock(c);
    return h ? UserOf(h) : nullptr;
}

void Free(void* p) {
    if (!p) return;
    Header* h = HeaderOf(p);
    if (h->sizeClass == kUnkept) {
        std::free(h->link);
        return;
    }
    bool kept = false;
    {
        std::lock_guard lock(g_pool.mutex);
        kept = Keep(h);
    }
    if (!kept) std::free(h);
}

// Caller holds the mutex.
void Fill(const Plan& plan) {
    const int c = ClassOf(plan.size);
    for (int i = 0; i < plan.count; ++i) {
        Header* h = NewBlock(c);
        if (!h) return;
        if (!Keep(h)) {
            std::free(h);
            return;
        }
    }
}

void ReleaseAll() {
    std::lock_guard lock(g_pool.mutex);
    for (Header*& head : g_pool.kept) {
        while (head) {
            Header* next = static_cast<Header*>(head->link);
            MarkInUse(head, ClassSize(head->sizeClass));
            std::free(head);
            head = next;
        }
    }
    g_pool.keptBytes = 0;
    g_pool.fromSystem = 0;
}

void FillPlans() {
    std::lock_guard lock(g_pool.mutex);
    for (const Plan& plan : g_pool.plans) Fill(plan);
}

// Before any Bullet object exists: a block must be freed by the allocator that made it.
[[maybe_unused]] const bool g_installed = [] {
    btAlignedAllocSetCustomAligned(Allocate, Free);
    ProcessState::inst().OnReset(ReleaseAll, FillPlans);
    return true;
}();

}  // namespace

void Reserve(size_t size, int count) {
    if (size == 0 || size > kLargestKept || count <= 0) return;
    std::lock_guard lock(g_pool.mutex);
    g_pool.plans.push_back({size, count});
    Fill(g_pool.plans.back());
}

Stats stats() {
    std::lock_guard lock(g_pool.mutex);
    return {g_pool.keptBytes, g_pool.fromSystem};
}

}  // namespace engine::BulletMemory
