#include "engine/AnimationCache.h"

#include <algorithm>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/PlistReader.h"
#include "engine/SpriteFrameCache.h"

namespace engine {

namespace {
AnimationCache* g_cache = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!g_cache) g_cache = new AnimationCache();
    return g_cache;
}

void AnimationCache::destroyInstance() {
    delete g_cache;
    g_cache = nullptr;
}

AnimationCache::~AnimationCache() { removeAll(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    animation->retain();
    auto it = m_animations.find(name);
    if (it != m_animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        m_animations[name] = animation;
    }
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    auto it = m_animations.find(name);
    if (it == m_animations.end()) return;
    it->second->release();
    m_animations.erase(it);
}

void AnimationCache::removeAll() {
    for (auto& kv : m_animations) kv.second->release();
    m_animations.clear();
}

// Format 2 (the root's "properties" may list "spritesheets" to load first): "animations" maps a
// name to {"frames": [{"spriteframe": name, "delayUnits": n}], "delayPerUnit": seconds, "loops": n,
// "restoreOriginalFrame": bool}. Format 1: {"frames": [name, ...], "delay": seconds per frame}.
// Frame names go through the frame resolver (the sprite-frame cache unless one was set); a name that
// resolves to nothing is logged and skipped, and an animation left without frames is not added.
bool AnimationCache::addAnimationsWithFile(const std::string& plistName) {
    PlistValue root;
    if (!PlistReader::readFile(plistName, root)) return false;
    const PlistValue& animations = root["animations"];
    if (!animations.isDict()) {
        log("AnimationCache: \"%s\" has no animations", plistName.c_str());
        return false;
    }
    for (const PlistValue& sheet : root["properties"]["spritesheets"].items())
        if (sheet.isString()) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.asString());
    FrameResolver resolve = m_resolver;
    if (!resolve)
        resolve = [](const std::string& name) { return SpriteFrameCache::getInstance()->spriteFrameByName(name); };
    for (size_t i = 0; i < animations.size(); ++i) {
        const std::string& name = animations.keyAt(i);
        const PlistValue& a = animations.at(i);
        Animation* animation = Animation::create();
        bool format1 = a.has("delay");
        animation->setDelayPerUnit(format1 ? a["delay"].asFloat() : a["delayPerUnit"].asFloat());
        animation->setLoops(static_cast<unsigned>(std::max(1, a["loops"].asInt(1))));
        animation->setRestoreOriginalFrame(a["restoreOriginalFrame"].asBool());
        for (const PlistValue& f : a["frames"].items()) {
            const std::string& frameName = f.isString() ? f.asString() : f["spriteframe"].asString();
            SpriteFrame* frame = frameName.empty() ? nullptr : resolve(frameName);
            if (!frame) {
                log("AnimationCache: animation \"%s\" refers to unknown frame \"%s\"", name.c_str(), frameName.c_str());
                continue;
            }
            animation->addSpriteFrame(frame, f.isDict() ? f["delayUnits"].asFloat(1.0f) : 1.0f);
        }
        if (animation->getFrames().empty()) {
            log("AnimationCache: animation \"%s\" has no frames", name.c_str());
            continue;
        }
        addAnimation(animation, name);
    }
    return true;
}

}  // namespace engine
