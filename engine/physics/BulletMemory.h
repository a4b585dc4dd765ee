#pragma once
// Bullet's heap. Every block Bullet asks for (bodies, shapes, joints, its broadphase tree's nodes, its
// pair, manifold and island arrays) comes from here, and a freed block is kept by its size class for the
// next request of that class: bodies that join and leave the world, or are made and destroyed in play,
// reuse memory instead of allocating. Installed as the program starts, before any Bullet object exists.
// Thread-safe. What it keeps is bounded (kMaxKeptBytes; beyond that, freed blocks go back to the system),
// and a process reset returns it to what a fresh process keeps.
#include <cstddef>

namespace engine::BulletMemory {

inline constexpr size_t kMaxKeptBytes = size_t{8} << 20;
// Larger blocks (arrays reserved once) are not kept.
inline constexpr size_t kLargestKept = size_t{64} << 10;

// Keeps `count` more blocks ready for requests of `size` bytes, now and after every process reset (the
// broadphase's nodes for the objects a level holds, the first growth of Bullet's arrays).
void Reserve(size_t size, int count);

struct Stats {
    size_t keptBytes;      // in freed blocks held for reuse
    long long fromSystem;  // requests that found no kept block
};
Stats stats();

}  // namespace engine::BulletMemory
