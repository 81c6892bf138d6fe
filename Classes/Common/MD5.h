// The MD5 message digest (RFC 1321): the login password digest and the updater's file check sums.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Running state of one digest.
typedef struct MD5_CTX2 {
    uint32_t state[4];
    uint64_t count;          // bytes hashed so far
    unsigned char buffer[64];
} MD5_CTX2;

void MD5_Init2(MD5_CTX2* context);
void MD5_Update2(MD5_CTX2* context, const void* data, size_t size);
// Writes the 16-byte digest and wipes the state.
void MD5_Final2(MD5_CTX2* context, unsigned char digest[16]);

// The digest of size bytes as 32 lower-case hex digits and a terminating zero (33 bytes).
void GetMD5Code(const void* data, size_t size, char out[33]);
// The same for a file's content, read in 1024-byte blocks; adds the bytes read to *counter
// (when given). -1 when the file cannot be opened, else 0.
int GetFileMD5Code(const char* path, char out[33], long long* counter);

}
