#include "engine/AnimationCache.h"

#include "engine/Animation.h"
#include "engine/Log.h"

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

// TODO: read the file through the property-list reader once it is in the engine: the root's
// "animations" dictionary maps a name to {"frames": [{"spriteframe": name, "delayUnits": n}],
// "delayPerUnit": seconds, "loops": n, "restoreOriginalFrame": bool}; each frame name goes through
// the frame resolver, and a name that resolves to nothing is logged and skipped.
bool AnimationCache::addAnimationsWithFile(const std::string& plistName) {
    log("AnimationCache: cannot read \"%s\": property-list reading is not available yet", plistName.c_str());
    return false;
}

}  // namespace engine
