#include "Common/SocketMemory.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QZ_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QZ_POOL_ASAN 1
#endif
#endif
#ifdef QZ_POOL_ASAN
#include <sanitizer/asan_interface.h>
// A block that is free reads as freed memory, so a use after release is still reported.
#define QZ_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define QZ_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define QZ_POOL_POISON(p, n) ((void)(p), (void)(n))
#define QZ_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace SocketMemory {
namespace {

constexpr size_t kSmallestBlock = 64;
constexpr size_t kClasses = 12;  // 64 B .. 128 KiB
constexpr size_t kSlabBytes = 64 * 1024;

// One class: its free blocks on a stack kept outside the blocks (so a free block can be poisoned
// whole), with room for every block the class ever made, so giving back never allocates.
struct BlockClass {
    std::mutex mutex;
    std::vector<void*> free;
    std::vector<void*> slabs;  // kept for the process's life
    size_t blocks = 0;

    void addSlabLocked(size_t blockBytes) {
        size_t perSlab = blockBytes >= kSlabBytes ? 1 : kSlabBytes / blockBytes;
        char* slab = static_cast<char*>(std::malloc(perSlab * blockBytes));
        if (!slab) throw std::bad_alloc();
        slabs.push_back(slab);
        blocks += perSlab;
        free.reserve(blocks);
        for (size_t i = perSlab; i-- > 0;) {
            void* block = slab + i * blockBytes;
            QZ_POOL_POISON(block, blockBytes);
            free.push_back(block);
        }
    }
};

BlockClass* classes() {
    static BlockClass* all = new BlockClass[kClasses];  // never destroyed: blocks outlive statics
    return all;
}

size_t classIndex(size_t bytes) {
    size_t index = 0;
    for (size_t size = kSmallestBlock; size < bytes; size <<= 1) ++index;
    return index;
}

std::atomic<GiveHook> g_hook{nullptr};
std::atomic<void*> g_hookContext{nullptr};

}  // namespace

size_t blockSize(size_t bytes) {
    if (bytes > kLargestBlock) return 0;
    return kSmallestBlock << classIndex(bytes);
}

void* take(size_t bytes) {
    size_t size = blockSize(bytes);
    if (size == 0) return ::operator new(bytes);
    BlockClass& c = classes()[classIndex(bytes)];
    void* block;
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        if (c.free.empty()) c.addSlabLocked(size);
        block = c.free.back();
        c.free.pop_back();
    }
    QZ_POOL_UNPOISON(block, size);
    return block;
}

void give(void* block, size_t bytes) {
    if (!block) return;
    size_t size = blockSize(bytes);
    if (size == 0) {
        ::operator delete(block);
        return;
    }
    if (GiveHook hook = g_hook.load(std::memory_order_acquire)) hook(g_hookContext.load(), size);
    QZ_POOL_POISON(block, size);
    BlockClass& c = classes()[classIndex(bytes)];
    std::lock_guard<std::mutex> lock(c.mutex);
    c.free.push_back(block);  // within the room reserved when the block was made
}

void keepFree(size_t bytes, size_t count) {
    size_t size = blockSize(bytes);
    if (size == 0) return;
    BlockClass& c = classes()[classIndex(bytes)];
    std::lock_guard<std::mutex> lock(c.mutex);
    while (c.free.size() < count) c.addSlabLocked(size);
}

size_t freeBlocks(size_t bytes) {
    size_t size = blockSize(bytes);
    if (size == 0) return 0;
    BlockClass& c = classes()[classIndex(bytes)];
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.free.size();
}

void setGiveHook(GiveHook hook, void* context) {
    g_hookContext.store(context);
    g_hook.store(hook, std::memory_order_release);
}

}  // namespace SocketMemory
