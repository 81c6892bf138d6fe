// The named frame animations shared by every screen.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class Animation;
class SpriteFrame;

// Animations by name, added in code or read from a property-list file whose frames name sprite frames.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    // Retained; a name already used is replaced.
    void addAnimation(Animation* animation, const std::string& name);
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    void removeAll();
    size_t count() const { return m_animations.size(); }

    // How a frame name from a file becomes a sprite frame (the sprite-frame cache, unless set).
    using FrameResolver = std::function<SpriteFrame*(const std::string& frameName)>;
    void setFrameResolver(FrameResolver resolver) { m_resolver = std::move(resolver); }

    // Reads "animations" from a property-list file. False with a log line when it cannot.
    bool addAnimationsWithFile(const std::string& plistName);

private:
    AnimationCache() = default;
    ~AnimationCache();
    std::map<std::string, Animation*> m_animations;
    FrameResolver m_resolver;
};

}  // namespace engine
