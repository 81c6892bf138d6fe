/*
 * Computes MD5 digests of memory blocks and files as lower-case hex. A context goes through
 * MD5_Init2, any number of MD5_Update2 calls and one MD5_Final2. Update feeds full 64-byte blocks
 * to transform and keeps the remainder in the context's buffer, so the way the input is split does
 * not change the digest. Both Get functions run this sequence on a local context.
 */
#include "Common/MD5.h"

#include <cstdio>
#include <cstring>

namespace {

const uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// One row per round of 16 steps. The amounts run from 4 to 23, which rotl relies on: n = 0 would
// shift a 32-bit value by 32, which is undefined.
const int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

inline uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void transform(uint32_t state[4], const unsigned char block[64]) {
    uint32_t m[16];
    // Builds each word with the lowest byte first whatever the host's byte order: 01 02 03 04
    // becomes 0x04030201. The casts keep a high byte from being shifted into a signed int's sign
    // bit.
    for (int i = 0; i < 16; ++i)
        m[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16 |
               uint32_t(block[i * 4 + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // The index formulas visit each of the 16 words once per round, in a different order:
            // here i = 16 gives 81 % 16 = 1 and i = 17 gives 6.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // Computed before the registers move, since it needs the old a and b; the unsigned sums
        // wrap modulo 2^32 as the algorithm requires.
        uint32_t next = b + rotl(a + f + kSine[i] + m[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void toHex(const unsigned char digest[16], char out[33]) {
    static const char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        out[i * 2] = kHex[digest[i] >> 4];
        out[i * 2 + 1] = kHex[digest[i] & 15];
    }
    out[32] = '\0';
}

}  // namespace

extern "C" {

void MD5_Init2(MD5_CTX2* context) {
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
    context->count = 0;
}

void MD5_Update2(MD5_CTX2* context, const void* data, size_t size) {
    const unsigned char* in = static_cast<const unsigned char*>(data);
    // Taken before count grows, as it is the number of bytes already waiting in the buffer. After
    // 100 bytes 36 wait; adding 50 takes 28 to complete the block and leaves 22.
    size_t used = context->count % 64;
    context->count += size;
    if (used) {
        size_t take = 64 - used < size ? 64 - used : size;
        std::memcpy(context->buffer + used, in, take);
        in += take;
        size -= take;
        if (used + take < 64) return;
        transform(context->state, context->buffer);
    }
    for (; size >= 64; in += 64, size -= 64) transform(context->state, in);
    if (size) std::memcpy(context->buffer, in, size);
}

void MD5_Final2(MD5_CTX2* context, unsigned char digest[16]) {
    // Saved before padding, because MD5_Update2 also counts the padding bytes.
    uint64_t bits = context->count * 8;
    static const unsigned char kPad[64] = {0x80};
    size_t used = context->count % 64;
    // Pads to 56 bytes past a block boundary, leaving room for the 8-byte length. With 3 bytes
    // used it adds 53; with 60 used it adds 60 and spills into another block. The most it takes is
    // 64, the size of kPad.
    MD5_Update2(context, kPad, used < 56 ? 56 - used : 120 - used);
    unsigned char length[8];
    for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(bits >> (8 * i));
    MD5_Update2(context, length, 8);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) digest[i * 4 + k] = static_cast<unsigned char>(context->state[i] >> (8 * k));
    std::memset(context, 0, sizeof *context);
}

void GetMD5Code(const void* data, size_t size, char out[33]) {
    MD5_CTX2 ctx;
    MD5_Init2(&ctx);
    MD5_Update2(&ctx, data, size);
    unsigned char digest[16];
    MD5_Final2(&ctx, digest);
    toHex(digest, out);
}

int GetFileMD5Code(const char* path, char out[33], long long* counter) {
    // A null path is handled like a file that cannot be opened: out and the counter stay
    // untouched.
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return -1;
    MD5_CTX2 ctx;
    MD5_Init2(&ctx);
    unsigned char block[1024];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0) {
        MD5_Update2(&ctx, block, n);
        if (counter) *counter += static_cast<long long>(n);
    }
    std::fclose(f);
    unsigned char digest[16];
    MD5_Final2(&ctx, digest);
    toHex(digest, out);
    return 0;
}

}  // extern "C"
