#include "engine/platform/LoadedLibraries.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace engine {
namespace {
// A library with text relocations had its code pages written by the loader; releasing them would bring
// back the file's unpatched bytes.
bool CodeWasPatched(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info.dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC) continue;
        const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + header.p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL) return true;
            if (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0) return true;
        }
    }
    return false;
}

// Only whole pages inside the segment: a page it shares with a writable neighbour stays.
std::size_t ReleaseSegment(std::uintptr_t start, std::uintptr_t end, std::uintptr_t page) {
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t last = end / page * page;
    if (last <= first) return 0;
    // A private mapping of a file that was never written: dropping the pages brings back the file's bytes.
    if (madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0) return 0;
    return last - first;
}

struct Release {
    const std::vector<std::uintptr_t>* before;
    std::uintptr_t page;
    std::size_t released = 0;
};
}  // namespace

LoadedLibraries LoadedLibraries::Current() {
    LoadedLibraries loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            static_cast<LoadedLibraries*>(data)->bases_.push_back(info->dlpi_addr);
            return 0;
        },
        &loaded);
    return loaded;
}

std::size_t LoadedLibraries::ReleaseUnwrittenPagesSince(const LoadedLibraries& before) const {
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) return 0;
    Release release{&before.bases_, static_cast<std::uintptr_t>(page)};
    // The list walked is the loader's own at this moment, so a library closed since `Current` is not
    // touched; one loaded since then counts as new.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& r = *static_cast<Release*>(data);
            if (std::find(r.before->begin(), r.before->end(), info->dlpi_addr) != r.before->end()) return 0;
            if (CodeWasPatched(*info)) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& header = info->dlpi_phdr[i];
                if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0) continue;
                const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
                r.released += ReleaseSegment(start, start + header.p_filesz, r.page);
            }
            return 0;
        },
        &release);
    return release.released;
}

}  // namespace engine
