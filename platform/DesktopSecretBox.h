// The desktop shell's credential protection: texts enciphered and sealed with a key bound to
// the machine.
#pragma once

#include <string>

namespace platform {

// The key is derived from 32 random bytes kept in a key file outside the game's folders (made
// on first use, owner-only) and the machine's id (/etc/machine-id when readable), so a copied
// data folder does not open elsewhere and no key is in the source. A protected text is the hex
// of a random 16-byte nonce, the text XORed with an HMAC-SHA-256 key stream, and an
// HMAC-SHA-256 tag over nonce and cipher text; a changed or foreign text fails to open.
class DesktopSecretBox {
public:
    explicit DesktopSecretBox(std::string keyFile) : m_keyFile(std::move(keyFile)) {}

    // "" when no key can be had.
    std::string protect(const std::string& plain);
    // False for a text this box did not seal (or one that was changed).
    bool unprotect(const std::string& sealed, std::string& plain);

    // The default key file: $XDG_CONFIG_HOME/qzgame/device.key, else ~/.config/qzgame/device.key
    // ("" without either variable).
    static std::string defaultKeyFile();

private:
    bool loadKey();
    std::string keyStream(const std::string& nonce, size_t size) const;

    std::string m_keyFile;
    std::string m_key;
    bool m_tried = false;
};

}  // namespace platform
