/*
 * Swaps the program's global operator new and delete for versions built on malloc and free, with a
 * counter that runs while counting is switched on. The throwing forms go through AllocateOrThrow
 * and the nothrow forms call Allocate directly, so counting, zero sizes and alignment are handled
 * in one place. Each delete form ends in std::free, which takes memory from malloc and
 * aligned_alloc alike. StartCountingAllocations opens the counted span and StopCountingAllocations
 * closes it.
 */
#include "tests/platform/tween/allocation_counter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

// Every form of operator new and delete is replaced, so that each allocation, whichever form
// the library picks (std::stable_sort uses the nothrow one), is counted and freed by its pair.
namespace {
// Off until a test asks, so allocations made by static initialisers and the test framework stay
// out of the count.
bool g_counting = false;
long g_allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment) noexcept {
    if (g_counting) {
        ++g_allocations;
    }
    // malloc(0) may return null, which AllocateOrThrow would take for a failure.
    if (size == 0) {
        size = 1;
    }
    // Forms without an alignment argument pass 0 and so take this branch. Past it the size is
    // rounded up: 100 bytes at alignment 64 become (100 + 63) / 64 * 64 = 128.
    if (alignment <= alignof(std::max_align_t)) {
        return std::malloc(size);
    }
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = Allocate(size, alignment)) {
        return p;
    }
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size, 0);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, 0);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateOrThrow(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateOrThrow(size, static_cast<std::size_t>(align));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(align));
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace platform::testing {

void StartCountingAllocations() {
    g_allocations = 0;
    g_counting = true;
}

long StopCountingAllocations() {
    g_counting = false;
    return g_allocations;
}

}  // namespace platform::testing
