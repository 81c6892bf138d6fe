/*
 * Reads sprite sheets into named, retained frames and looks them up by name or alias. Loading from
 * a file picks the texture name, lets addSpriteFramesWithDictionary turn each entry into a frame
 * in points, then notes which sheet every name came from. Those notes tie removal to loading:
 * dropping a frame also marks its sheet as not loaded, so the next request reads it again. Lookups
 * hand out the cache's own pointer without an extra retain.
 */
#include "engine/SpriteFrameCache.h"

#include <cstdlib>
#include <vector>

#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/PlistReader.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
SpriteFrameCache* g_cache = nullptr;

// The numbers of a text such as "{{1,2},{3,4}}", in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone sign or dot starts no number; stepping over it keeps the loop from standing
            // still.
            if (end == p) {
                ++p;
                continue;
            }
            out.push_back(v);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

Rect rectFrom(const PlistValue& v) {
    std::vector<float> n = numbersIn(v.asString());
    // Missing numbers become 0 and extra ones are cut, so "{{1,2}}" gives (1, 2, 0, 0) and the
    // indexing below stays in range.
    n.resize(4, 0.0f);
    return Rect(n[0], n[1], n[2], n[3]);
}

Point pointFrom(const PlistValue& v) {
    std::vector<float> n = numbersIn(v.asString());
    n.resize(2, 0.0f);
    return Point(n[0], n[1]);
}

Size sizeFrom(const PlistValue& v) {
    Point p = pointFrom(v);
    return Size(p.x, p.y);
}

// Keeps the trailing slash: "ui/a.plist" gives "ui/", and a path without a slash gives "".
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A dot counts as an extension only after the last slash: "ui/icons.plist" gives "ui/icons.png",
// while "ui.v2/icons" gives "ui.v2/icons.png".
std::string defaultTextureFor(const std::string& plistName) {
    size_t dot = plistName.rfind('.');
    size_t slash = plistName.rfind('/');
    std::string base = (dot == std::string::npos || (slash != std::string::npos && dot < slash))
                           ? plistName
                           : plistName.substr(0, dot);
    return base + ".png";
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_cache) g_cache = new SpriteFrameCache();
    return g_cache;
}

void SpriteFrameCache::destroyInstance() {
    delete g_cache;
    g_cache = nullptr;
}

// The resolver captures nothing and fetches the cache at each call, so it keeps no pointer to a
// destroyed cache; a lookup after destroyInstance makes a new, empty one.
SpriteFrameCache::SpriteFrameCache() {
    AnimationCache::getInstance()->setFrameResolver(
        [](const std::string& name) { return SpriteFrameCache::getInstance()->spriteFrameByName(name); });
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    return addSpriteFramesWithFile(plistName, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName) {
    // The sheet name alone decides, so asking again with a different textureName has no effect
    // while the sheet counts as loaded.
    if (m_loadedSheets.count(plistName)) return true;
    PlistValue sheet;
    if (!PlistReader::readFile(plistName, sheet)) return false;
    std::string texture = textureName;
    if (texture.empty()) {
        const std::string& named = sheet["metadata"]["textureFileName"].asString();
        // The name in the metadata is relative to the sheet: "ui/a.plist" naming "b.png" gives
        // "ui/b.png". A texture name given by the caller is used as it stands.
        texture = named.empty() ? defaultTextureFor(plistName) : folderOf(plistName) + named;
    }
    if (!addSpriteFramesWithDictionary(sheet, texture)) {
        log("SpriteFrameCache: \"%s\" holds no frames", plistName.c_str());
        return false;
    }
    // When two sheets list the same frame name, the one loaded last is noted.
    for (const std::string& name : sheet["frames"].keys()) m_frameSheet[name] = plistName;
    m_loadedSheets.insert(plistName);
    return true;
}

// Frames added by calling this directly get no sheet note, so removing one does not touch
// m_loadedSheets.
bool SpriteFrameCache::addSpriteFramesWithDictionary(const PlistValue& sheet, const std::string& textureName) {
    const PlistValue& frames = sheet["frames"];
    if (!frames.isDict()) return false;
    int format = sheet["metadata"]["format"].asInt(0);
    float scale = Director::getInstance()->getContentScaleFactor();
    if (scale <= 0.0f) scale = 1.0f;
    // The texture is loaded now so that frames hold it; a missing image leaves them named only.
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string& name = frames.keyAt(i);
        const PlistValue& f = frames.at(i);
        if (!f.isDict()) continue;
        Rect rect;
        Point offset;
        Size original;
        bool rotated = false;
        if (format == 0) {
            rect = Rect(f["x"].asFloat(), f["y"].asFloat(), f["width"].asFloat(), f["height"].asFloat());
            offset = Point(f["offsetX"].asFloat(), f["offsetY"].asFloat());
            original = Size(std::abs(f["originalWidth"].asFloat()), std::abs(f["originalHeight"].asFloat()));
        } else if (format == 1 || format == 2) {
            rect = rectFrom(f["frame"]);
            offset = pointFrom(f["offset"]);
            original = sizeFrom(f["sourceSize"]);
            rotated = format == 2 && f["rotated"].asBool();
        } else if (format == 3) {
            rect = rectFrom(f["textureRect"]);
            offset = pointFrom(f["spriteOffset"]);
            original = sizeFrom(f["spriteSourceSize"]);
            rotated = f["textureRotated"].asBool();
            for (const PlistValue& alias : f["aliases"].items())
                if (alias.isString()) m_aliases[alias.asString()] = name;
        } else {
            log("SpriteFrameCache: sheet format %d is not supported", format);
            // The format is shared by the whole sheet, so this stops at the first dictionary
            // entry, before a frame has been added.
            return false;
        }
        // Without a usable original size the frame counts as untrimmed in size. This is done in
        // pixels, before the division by scale.
        if (original.width <= 0.0f || original.height <= 0.0f) original = rect.size;
        // At scale 2, a pixel rectangle {{10,20},{64,32}} becomes origin (5, 10) and size 32x16 in
        // points.
        SpriteFrame* frame = SpriteFrame::create(textureName, Rect(rect.origin / scale, rect.size / scale), rotated,
                                                 offset / scale, original / scale);
        frame->setName(name);
        frame->setTexture(texture);
        addSpriteFrame(frame, name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old frame is released, so adding the same frame again under its name
    // cannot free it.
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames[name] = frame;
    }
}

// A real frame name wins over an equal alias. An alias is followed one step only, and it outlives
// the removal of its frame, giving null until a frame of that name is added again.
SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it != m_frames.end()) return it->second;
    auto alias = m_aliases.find(name);
    if (alias == m_aliases.end()) return nullptr;
    it = m_frames.find(alias->second);
    return it == m_frames.end() ? nullptr : it->second;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    SpriteFrame* f = findSpriteFrame(name);
    if (!f) log("SpriteFrameCache: frame \"%s\" not found", name.c_str());
    return f;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    it->second->release();
    m_frames.erase(it);
    auto sheet = m_frameSheet.find(name);
    if (sheet != m_frameSheet.end()) {
        // Lets addSpriteFramesWithFile read the sheet again to bring the frame back; the sheet's
        // other frames stay cached until then.
        m_loadedSheets.erase(sheet->second);
        m_frameSheet.erase(sheet);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistName) {
    PlistValue sheet;
    // If the file cannot be read, its names are unknown and nothing is removed.
    if (!PlistReader::readFile(plistName, sheet)) return;
    for (const std::string& name : sheet["frames"].keys()) removeSpriteFrameByName(name);
    m_loadedSheets.erase(plistName);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> unused;
    // A count of 1 is the cache's own reference. Names are gathered first because removal erases
    // from m_frames, which must not happen under this loop.
    for (const auto& kv : m_frames)
        if (kv.second->getReferenceCount() == 1) unused.push_back(kv.first);
    for (const auto& name : unused) removeSpriteFrameByName(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& kv : m_frames) kv.second->release();
    m_frames.clear();
    m_aliases.clear();
    m_loadedSheets.clear();
    m_frameSheet.clear();
}

}  // namespace engine
