/*
 * Resolves image names to full paths and hands out one shared texture per path, reading only the
 * file's header bytes for the size. The map owns one retain on each texture it stores, and each
 * removal path gives that retain back as it drops the entry. A texture that is still held
 * elsewhere therefore outlives its removal, but a later addImage of the same file makes a new
 * object.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/ImageUtils.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {
TextureCache* g_cache = nullptr;

bool endsWith(const std::string& s, const char* tail) {
    size_t n = std::char_traits<char>::length(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}
}  // namespace

TextureCache* TextureCache::getInstance() {
    if (!g_cache) g_cache = new TextureCache();
    return g_cache;
}

void TextureCache::destroyInstance() {
    delete g_cache;
    g_cache = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

// The ".ccz" ending picks the parser and is matched case-sensitively. On false the caller must not
// rely on width and height having been set.
bool TextureCache::readSize(const std::string& fullPath, int& width, int& height) {
    std::string bytes;
    if (!FileUtils::getInstance()->getContents(fullPath, bytes)) return false;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (endsWith(fullPath, ".ccz")) return ImageUtils::readPvrCczSize(data, bytes.size(), width, height);
    return ImageUtils::readImageSize(data, bytes.size(), width, height);
}

// The map is searched before the disk, so a cached texture is still returned after its file has
// gone.
Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(name);
    auto it = m_textures.find(full);
    if (it != m_textures.end()) return it->second;
    if (!files->isFileExist(full)) {
        // insert(...).second is true only for a name not yet in the set, which keeps a lookup
        // repeated every frame from flooding the log.
        if (m_reportedMissing.insert(name).second) log("TextureCache: image \"%s\" not found", name.c_str());
        return nullptr;
    }
    int w = 0, h = 0;
    if (!readSize(full, w, h)) log("TextureCache: cannot read the size of \"%s\"; it loads as 0 x 0", name.c_str());
    Texture2D* texture = Texture2D::createWithImageSize(name, w, h);
    texture->setFilePath(full);
    // This retain is the cache's own reference; removeUnusedTextures relies on it being exactly
    // one.
    texture->retain();
    m_textures[full] = texture;
    return texture;
}

Texture2D* TextureCache::textureForKey(const std::string& name) const {
    auto it = m_textures.find(FileUtils::getInstance()->fullPathForFilename(name));
    return it == m_textures.end() ? nullptr : it->second;
}

// Compares pointers only and reads the texture after a match, so null or an unknown pointer yields
// "". The result is the name of the first addImage call for that file, not the full path used as
// map key.
std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& kv : m_textures)
        if (kv.second == texture) return texture->getName();
    return std::string();
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            it->second->release();
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = m_textures.find(FileUtils::getInstance()->fullPathForFilename(name));
    if (it == m_textures.end()) return;
    it->second->release();
    m_textures.erase(it);
}

void TextureCache::removeAllTextures() {
    for (auto& kv : m_textures) kv.second->release();
    m_textures.clear();
    m_reportedMissing.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own retain. erase invalidates the iterator, so the walk goes
        // on from the one it returns.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

// A file that went away keeps the size it had.
void TextureCache::reloadAllTextures() {
    // Counts calls, including those where some files could not be read. The texture objects stay
    // the same, so whoever holds one sees the new size.
    ++m_reloads;
    for (auto& kv : m_textures) {
        int w = 0, h = 0;
        if (readSize(kv.first, w, h))
            kv.second->updateImageSize(w, h);
        else
            log("TextureCache: cannot reload \"%s\"", kv.second->getName().c_str());
    }
}

std::vector<std::string> TextureCache::describe() const {
    std::vector<std::string> out;
    for (const auto& kv : m_textures)
        out.push_back(formatString("%s %dx%d %d", kv.second->getName().c_str(), kv.second->getPixelsWide(),
                                   kv.second->getPixelsHigh(), kv.second->getReferenceCount()));
    return out;
}

}  // namespace engine
