// The shared texture cache: image files become textures once and are found again by name.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

// Textures are keyed by the file's full path, so two names of one file share a texture. Sizes come
// from the file's header (PNG, JPEG, ".pvr.ccz"); pixels are decoded only when something draws the texture.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // The texture of an image file (made on first use). A missing file gives none and a log line
    // (once per name until the cache is emptied);
    // a file whose size cannot be read from its header still loads, 0 x 0, with a log line.
    Texture2D* addImage(const std::string& name);
    Texture2D* textureForKey(const std::string& name) const;
    // The name a texture was added under, or "".
    std::string getKeyForTexture(const Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    // Drops every texture only the cache holds.
    void removeUnusedTextures();
    // Reads every texture's size from its file again (after a surface loss); counted.
    void reloadAllTextures();
    int getReloadCount() const { return m_reloads; }

    size_t count() const { return m_textures.size(); }
    // "name WxH refs" per texture, in full-path order.
    std::vector<std::string> describe() const;

private:
    TextureCache() = default;
    ~TextureCache();
    static bool readSize(const std::string& fullPath, int& width, int& height);

    std::map<std::string, Texture2D*> m_textures;  // full path -> retained texture
    std::set<std::string> m_reportedMissing;
    int m_reloads = 0;
};

}  // namespace engine
