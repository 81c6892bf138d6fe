// Reused memory for the socket layer's per-message objects: requests, responses, their bytes and
// the queues' segments.
#pragma once

#include <cstddef>

// Blocks in power-of-two classes from 64 bytes to 128 KiB, each class a free list over slabs that
// are never handed back to the heap. A burst of messages is made on the receive thread and freed
// on the main thread, a block each; through the heap, those frees filled its fast lists with the
// whole burst, and the next large free or allocation walked them all (tens of milliseconds in one
// dispatch tick). Here a free is a push under a lock and never reaches the heap, and the producer
// (the receive side) makes the blocks a tick will need beforehand (keepFree), so a tick neither
// frees nor allocates heap memory. The classes keep the largest burst's blocks for later bursts.
// Thread-safe.
namespace SocketMemory {

constexpr size_t kLargestBlock = 128 * 1024;

// The block size that serves a request of bytes (at least 64; 0 beyond the largest class).
size_t blockSize(size_t bytes);
// A block of blockSize(bytes) bytes; beyond the largest class, plain heap memory of bytes.
void* take(size_t bytes);
// Back to its class; bytes is what take was asked for (or the block size).
void give(void* block, size_t bytes);
// Makes sure count blocks of bytes' class are free, making them now, on the calling thread.
void keepFree(size_t bytes, size_t count);
size_t freeBlocks(size_t bytes);

// Tests: a function called with the block size each time a block is given back (a clock that
// charges for frees). One at a time; null to remove it.
using GiveHook = void (*)(void* context, size_t blockBytes);
void setGiveHook(GiveHook hook, void* context);

}  // namespace SocketMemory
