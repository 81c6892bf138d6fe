/*
 * Seals texts under a per-machine key and opens them again. Both directions start with loadKey,
 * which does its work once per object and leaves the result in m_key, then build the same key
 * stream from the nonce, so one XOR both enciphers and deciphers. They must agree on the byte
 * layout (nonce, cipher text, tag) and on the HMAC labels; changing either makes stored texts
 * unreadable.
 */
#include "platform/DesktopSecretBox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/PlatformLog.h"
#include "platform/Sha256.h"

namespace platform {

namespace {

constexpr size_t kNonceBytes = 16;
constexpr size_t kTagBytes = 32;
constexpr size_t kKeyFileBytes = 32;

std::string randomBytes(size_t n) {
    std::string out(n, '\0');
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    // The read counts only if all n bytes arrived; otherwise the whole string is filled from
    // random_device.
    if (urandom.read(&out[0], static_cast<std::streamsize>(n))) return out;
    std::random_device device;
    for (char& c : out) c = static_cast<char>(device());
    return out;
}

std::string hex(const std::string& bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type keeps bytes from 0x80 up from becoming negative indexes: 0xAB gives "ab".
    for (unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

int nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each pair of digits makes one byte: "4f" is 4 << 4 | 15 = 79. After a false return, out may hold
// the bytes decoded before the bad digit.
bool unhex(const std::string& text, std::string& out) {
    if (text.size() % 2) return false;
    out.clear();
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi << 4 | lo);
    }
    return true;
}

std::string digestText(const Sha256::Digest& d) { return std::string(reinterpret_cast<const char*>(d.data()), d.size()); }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the folders of the path, owner-only.
void makeParents(const std::string& path) {
    // Starting at 1 skips the leading slash: "/a/b/key" makes "/a" and "/a/b", not "key". The
    // result of mkdir is ignored, since the folder often exists already.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
}

// Differences are gathered over the full length with no early return, so the time taken doesn't
// tell where the first one is.
bool sameBytes(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

std::string DesktopSecretBox::defaultKeyFile() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/qzgame/device.key";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/qzgame/device.key";
    return std::string();
}

bool DesktopSecretBox::loadKey() {
    // A failed attempt is remembered too: later calls return false without touching the disk
    // again.
    if (m_tried) return !m_key.empty();
    m_tried = true;
    if (m_keyFile.empty()) {
        logPrint(engine::LOG_WARN, "shell", "credential store: no key file");
        return false;
    }
    std::string secret = readFile(m_keyFile);
    // A missing file reads as "" and also lands here. Texts sealed under an earlier secret don't
    // open with the new one.
    if (secret.size() != kKeyFileBytes) {
        secret = randomBytes(kKeyFileBytes);
        makeParents(m_keyFile);
        int fd = open(m_keyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        bool written = fd >= 0 && write(fd, secret.data(), secret.size()) == static_cast<ssize_t>(secret.size());
        if (fd >= 0) close(fd);
        if (!written) {
            logPrint(engine::LOG_WARN, "shell", "credential store: the key file %s cannot be written", m_keyFile.c_str());
            return false;
        }
    }
    std::string machine = readFile("/etc/machine-id");
    // The id file's text goes in exactly as read, so any change to it or to the label gives
    // another key.
    m_key = digestText(Sha256::hmac(secret, "qz desktop credential key|" + machine));
    return true;
}

std::string DesktopSecretBox::keyStream(const std::string& nonce, size_t size) const {
    std::string stream;
    // Each block adds 32 bytes, keyed by a big-endian counter so that no two blocks match. For 40
    // bytes, blocks 0 and 1 give 64, cut to 40 below.
    for (uint32_t block = 0; stream.size() < size; ++block) {
        std::string counter{static_cast<char>(block >> 24), static_cast<char>(block >> 16),
                            static_cast<char>(block >> 8), static_cast<char>(block)};
        stream += digestText(Sha256::hmac(m_key, "enc" + nonce + counter));
    }
    stream.resize(size);
    return stream;
}

std::string DesktopSecretBox::protect(const std::string& plain) {
    if (!loadKey()) return std::string();
    // A fresh nonce for each call keeps two texts from sharing a key stream; sealing the same text
    // twice gives different results.
    std::string nonce = randomBytes(kNonceBytes);
    std::string cipher = plain;
    std::string stream = keyStream(nonce, plain.size());
    for (size_t i = 0; i < cipher.size(); ++i) cipher[i] = static_cast<char>(cipher[i] ^ stream[i]);
    // "mac" and "enc" keep the two uses of one key apart. A 5-byte text becomes 16 + 5 + 32 = 53
    // bytes, or 106 hex digits.
    std::string tag = digestText(Sha256::hmac(m_key, "mac" + nonce + cipher));
    return hex(nonce + cipher + tag);
}

bool DesktopSecretBox::unprotect(const std::string& sealed, std::string& plain) {
    plain.clear();
    std::string bytes;
    // The length test keeps the subtraction below from wrapping. A sealed empty text is exactly 48
    // bytes and passes.
    if (!loadKey() || !unhex(sealed, bytes) || bytes.size() < kNonceBytes + kTagBytes) return false;
    std::string nonce = bytes.substr(0, kNonceBytes);
    std::string cipher = bytes.substr(kNonceBytes, bytes.size() - kNonceBytes - kTagBytes);
    std::string tag = bytes.substr(bytes.size() - kTagBytes);
    // The tag is checked before anything is deciphered, so on failure plain stays empty.
    if (!sameBytes(tag, digestText(Sha256::hmac(m_key, "mac" + nonce + cipher)))) return false;
    std::string stream = keyStream(nonce, cipher.size());
    plain = cipher;
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(plain[i] ^ stream[i]);
    return true;
}

}  // namespace platform
