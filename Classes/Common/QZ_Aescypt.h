// The file cipher of the ".xb" table twins and of locally saved files: a one-byte transform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Deciphering a byte swaps its 4-bit halves, then XORs the key; enciphering is the inverse.
// Output is exactly as long as input: no header, padding or check value.
class QZ_Aescypt {
public:
    // The key of every twin and saved file: the setting "FileCipherKey", 0x5D when missing. This
    // is the one place it is read: the client, tests/support, tools/xbtwin (which makes the twins
    // of resources/) and the dev server all use it.
    static uint8_t key();

    static uint8_t decipherByte(uint8_t b) { return static_cast<uint8_t>(((b << 4) | (b >> 4)) ^ key()); }
    static uint8_t encipherByte(uint8_t b) {
        uint8_t x = static_cast<uint8_t>(b ^ key());
        return static_cast<uint8_t>((x << 4) | (x >> 4));
    }
    // In place over n bytes.
    static void decipher(uint8_t* bytes, size_t n);
    static void encipher(uint8_t* bytes, size_t n);

    static unsigned char* decrypt_stream(const unsigned char* bytes, size_t& length);
    static unsigned char* decrypt_stream(FILE* in, size_t& length);
    static int decrypt_stream(FILE* in, FILE* out);
    static int encrypt_stream(FILE* in, FILE* out);
    static int decrypt_stream(const char* inPath, const char* outPath);
    static int encrypt_stream(const char* inPath, const char* outPath);
};
