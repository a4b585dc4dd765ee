#pragma once
// The shared libraries loaded in the process, and the release of the pages of newly loaded ones that
// nothing writes. Loading a large library touches far more of it than it later runs: the dynamic
// loader reads its symbol and relocation tables once, and its constructors run once. Mesa's shader
// compiler (LLVM) is the case: its load alone leaves about 35 MB of its file resident, most of which the
// game never touches again. Releasing those pages only unmaps them from this process: they stay in the
// system's file cache, and whatever runs again is mapped back on its first touch, with the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class LoadedLibraries {
public:
    // The libraries loaded now (the executable and the system's virtual library among them).
    static LoadedLibraries Current();

    // Unmaps the pages of the segments that are never written (code, constants, the loader's tables) of
    // every library loaded now that was not in `before`. Pages written at load (relocated pointers,
    // data) are kept, and so is a library whose code the loader patched. Returns the bytes released.
    std::size_t ReleaseUnwrittenPagesSince(const LoadedLibraries& before) const;

private:
    // Where each is loaded: two libraries loaded at once never share it.
    std::vector<std::uintptr_t> bases_;
};

}  // namespace engine
