#pragma once
// An executable's own malloc family, which tells OnCountedAllocation of every heap allocation at malloc
// itself (operator new, C code, Bullet's allocator and the libraries all end there) and hands the work
// on to glibc's entry points. Include it in one source file of the executable, which defines
// OnCountedAllocation; not under a sanitizer, whose allocator replaces malloc (it has hooks instead).
#include <cerrno>
#include <cstddef>

void OnCountedAllocation();

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t n) {
    OnCountedAllocation();
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    OnCountedAllocation();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
    OnCountedAllocation();
    return __libc_realloc(p, n);
}
void* memalign(std::size_t alignment, std::size_t n) {
    OnCountedAllocation();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
    OnCountedAllocation();
    void* p = __libc_memalign(alignment, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* aligned_alloc(std::size_t alignment, std::size_t n) {
    OnCountedAllocation();
    return __libc_memalign(alignment, n);
}
}
