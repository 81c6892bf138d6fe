#include "Common/QZ_Aescypt.h"

#include <cstring>
#include <vector>

#include "Common/SettingKeys.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace {

// Pipes in through the transform into out in blocks, then closes both. -1 when either is
// missing or a read or write fails, so a cut copy is never reported as done.
int transformFile(FILE* in, FILE* out, bool decipher) {
    if (!in || !out) {
        if (in) fclose(in);
        if (out) fclose(out);
        return -1;
    }
    std::vector<uint8_t> block(64 * 1024);
    bool ok = true;
    for (;;) {
        size_t n = fread(block.data(), 1, block.size(), in);
        if (n) {
            if (decipher)
                QZ_Aescypt::decipher(block.data(), n);
            else
                QZ_Aescypt::encipher(block.data(), n);
            if (fwrite(block.data(), 1, n, out) != n) ok = false;
        }
        if (n < block.size() || !ok) break;
    }
    ok = ok && !ferror(in);
    fclose(in);
    ok = (fclose(out) == 0) && ok;
    return ok ? 1 : -1;
}

// The output is opened (and so created or emptied) only once the input has opened: a missing
// input leaves an existing output file as it was.
int transformPaths(const char* inPath, const char* outPath, bool decipher) {
    FILE* in = inPath ? fopen(inPath, "rb") : nullptr;
    FILE* out = (in && outPath) ? fopen(outPath, "wb") : nullptr;
    return transformFile(in, out, decipher);
}

}  // namespace

// The setting "FileCipherKey", read at each call (a whole buffer or file reads it once); a value
// outside a byte is logged and the shipped key is used.
uint8_t QZ_Aescypt::key() {
    int k = engine::SettingsStore::getInstance()->getIntegerForKey(SettingKeys::kFileCipherKey,
                                                                    SettingKeys::kFileCipherKeyValue);
    if (k < 0 || k > 255) {
        engine::log("QZ_Aescypt: setting %s=%d is not a byte; the shipped key is used", SettingKeys::kFileCipherKey, k);
        k = SettingKeys::kFileCipherKeyValue;
    }
    return static_cast<uint8_t>(k);
}

void QZ_Aescypt::decipher(uint8_t* bytes, size_t n) {
    const uint8_t k = key();
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(((bytes[i] << 4) | (bytes[i] >> 4)) ^ k);
}

void QZ_Aescypt::encipher(uint8_t* bytes, size_t n) {
    const uint8_t k = key();
    for (size_t i = 0; i < n; ++i) {
        uint8_t x = static_cast<uint8_t>(bytes[i] ^ k);
        bytes[i] = static_cast<uint8_t>((x << 4) | (x >> 4));
    }
}

// A new[] buffer of the same length with every byte deciphered; the caller deletes it with
// delete[]. Null when bytes is null.
unsigned char* QZ_Aescypt::decrypt_stream(const unsigned char* bytes, size_t& length) {
    if (!bytes && length) return nullptr;
    unsigned char* out = new unsigned char[length ? length : 1];
    if (length) std::memcpy(out, bytes, length);
    decipher(out, length);
    return out;
}

// Measures the open file, deciphers all of it into a new[] buffer, stores the length and closes
// the file. Null (length 0) when the file is missing or cannot be measured or read.
unsigned char* QZ_Aescypt::decrypt_stream(FILE* in, size_t& length) {
    length = 0;
    if (!in) return nullptr;
    long size = -1;
    if (fseek(in, 0, SEEK_END) == 0) size = ftell(in);
    if (size < 0 || fseek(in, 0, SEEK_SET) != 0) {
        fclose(in);
        return nullptr;
    }
    unsigned char* out = new unsigned char[size ? static_cast<size_t>(size) : 1];
    size_t got = fread(out, 1, static_cast<size_t>(size), in);
    fclose(in);
    if (got != static_cast<size_t>(size)) {
        delete[] out;
        return nullptr;
    }
    decipher(out, got);
    length = got;
    return out;
}

// Deciphers or enciphers one open file into another and closes both: 1, or -1 when either is
// missing or the copy fails.
int QZ_Aescypt::decrypt_stream(FILE* in, FILE* out) { return transformFile(in, out, true); }
int QZ_Aescypt::encrypt_stream(FILE* in, FILE* out) { return transformFile(in, out, false); }

// The same by paths: -1 when either cannot be opened (whichever opened is closed).
int QZ_Aescypt::decrypt_stream(const char* inPath, const char* outPath) { return transformPaths(inPath, outPath, true); }
int QZ_Aescypt::encrypt_stream(const char* inPath, const char* outPath) { return transformPaths(inPath, outPath, false); }
