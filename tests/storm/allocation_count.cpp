/*
 * Counts the live heap blocks and bytes by sending every global operator new and delete through
 * malloc and free wrappers. Those wrappers update two atomic counters, and liveAllocations reads
 * both counters. Bytes are counted by malloc_usable_size, so releasing a block subtracts exactly
 * what allocating it added.
 */
#include "tests/storm/allocation_count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace storm {

namespace {

std::atomic<std::int64_t> liveBlocks{0};
std::atomic<std::int64_t> liveBytes{0};

void* allocate(std::size_t size) {
    // A request for 0 bytes still allocates 1, so operator new(0) gives a distinct non-null block
    // that is counted like any other.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) return nullptr;
    ++liveBlocks;
    // The usable size is measured again at release, so the sized deletes can ignore the size the
    // caller passes.
    liveBytes += static_cast<std::int64_t>(malloc_usable_size(block));
    return block;
}

void release(void* block) {
    // Deleting null changes no count.
    if (block == nullptr) return;
    --liveBlocks;
    liveBytes -= static_cast<std::int64_t>(malloc_usable_size(block));
    std::free(block);
}

void* allocateOrThrow(std::size_t size) {
    void* block = allocate(size);
    // The throwing forms turn a failed malloc into bad_alloc, while the nothrow forms return null.
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

}  // namespace

// The two values are loaded separately, so while other threads allocate, the pair can come from
// different moments.
LiveAllocations liveAllocations() { return {liveBlocks.load(), liveBytes.load()}; }

}  // namespace storm

// Every unaligned form of the global allocation functions, so that no block
// is taken by one family and given back by another.
void* operator new(std::size_t size) { return storm::allocateOrThrow(size); }
void* operator new[](std::size_t size) { return storm::allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return storm::allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return storm::allocate(size); }
void operator delete(void* block) noexcept { storm::release(block); }
void operator delete[](void* block) noexcept { storm::release(block); }
void operator delete(void* block, std::size_t) noexcept { storm::release(block); }
void operator delete[](void* block, std::size_t) noexcept { storm::release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { storm::release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { storm::release(block); }
