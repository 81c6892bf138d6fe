// A particle emitter as a node: its settings, its duration and whether it is still active.
#pragma once

#include <string>

#include "engine/BlendProtocol.h"
#include "engine/Node.h"

namespace engine {

class PlistValue;
class Texture2D;

// Duration of a system that emits until stopped.
constexpr float kParticleDurationInfinity = -1.0f;

// How particles already out follow the emitter when it moves (kept for the drawing; nothing moves
// headless): free in the world, relative to the emitter's parent, or grouped with the emitter.
enum ParticlePositionType {
    kParticlePositionTypeFree = 0,
    kParticlePositionTypeRelative = 1,
    kParticlePositionTypeGrouped = 2,
};

// The system keeps time rather than simulating each particle. Once running it counts its elapsed time
// every frame: when a finite duration has passed it stops by itself (inactive), and stopSystem()
// makes it inactive at once. Particles already out live on for their life; getParticleCount() is
// the number alive by that model (emission rate = total / life). A system set to auto-remove removes
// itself from its parent, with cleanup, in the frame its last particle dies.
// Off the scene the clock waits (its update is scheduled while it runs).
// A drawing pass shows the particles alive by that model as discs at their current points: each was
// born at its share of the emission, moves by the file's gravity-mode speed, angle and gravity (or
// circles at its radius in radius mode), within its position variance, and changes colour and
// size from start to finish over its life; the variances are drawn from the particle's number,
// so a particle keeps its path from one picture to the next. The blend function applies
// (additive for most effects).
class ParticleSystem : public Node, public BlendProtocol {
public:
    // From a particle property-list file (read through the file utilities); none when it cannot be
    // read. Keys used: "duration", "maxParticles", "particleLifespan", "particleLifespanVariance",
    // "textureFileName".
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(unsigned totalParticles);
    ParticleSystem();
    ~ParticleSystem() override;
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const PlistValue& dict);
    bool initWithTotalParticles(unsigned totalParticles);

    const std::string& getFileName() const { return m_fileName; }
    const std::string& getTextureFileName() const { return m_textureFileName; }
    // The texture shown (retained); none until one is set.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    void setPositionType(ParticlePositionType type) { m_positionType = type; }
    ParticlePositionType getPositionType() const { return m_positionType; }
    void setBlendFunc(const BlendFunc& blend) override { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const override { return m_blendFunc; }

    // Seconds, or kParticleDurationInfinity.
    void setDuration(float duration) { m_duration = duration; }
    float getDuration() const { return m_duration; }
    void setLife(float life) { m_life = life < 0.0f ? 0.0f : life; }
    float getLife() const { return m_life; }
    void setLifeVar(float lifeVar) { m_lifeVar = lifeVar < 0.0f ? 0.0f : lifeVar; }
    float getLifeVar() const { return m_lifeVar; }
    void setTotalParticles(unsigned total) { m_totalParticles = total; }
    unsigned getTotalParticles() const { return m_totalParticles; }
    // Seconds since the last reset (or since creation).
    float getElapsed() const { return m_elapsed; }

    // Starts again: active, elapsed 0, no particles.
    void resetSystem();
    // Inactive at once; the particles out fade over their life.
    void stopSystem();
    bool isActive() const { return m_active; }
    // The look of the particles as drawn (the file's keys; defaults white, 4 points, still).
    struct Look {
        Color4F startColor{1, 1, 1, 1};
        Color4F finishColor{1, 1, 1, 0};
        float startSize = 4.0f;
        float finishSize = 4.0f;
        float speed = 0.0f, speedVar = 0.0f;
        float angle = 90.0f, angleVar = 0.0f;
        Point gravity;
        Point positionVar;
        int emitterMode = 0;  // 0 gravity, 1 radius
        float maxRadius = 0.0f, minRadius = 0.0f, rotatePerSecond = 0.0f;
    };
    const Look& getLook() const { return m_look; }
    void setLook(const Look& look) { m_look = look; }
    // Forces the flag (tests and the runner): true makes it active with its duration counted from
    // now, false is stopSystem().
    void setActive(bool active);
    bool isFull() const { return getParticleCount() >= m_totalParticles; }
    unsigned getParticleCount() const;

    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw() override;

private:
    std::string m_fileName;
    std::string m_textureFileName;
    Texture2D* m_texture = nullptr;
    ParticlePositionType m_positionType = kParticlePositionTypeFree;
    BlendFunc m_blendFunc;
    float m_duration = kParticleDurationInfinity;
    float m_life = 1.0f;
    float m_lifeVar = 0.0f;
    unsigned m_totalParticles = 0;
    float m_elapsed = 0.0f;
    float m_emitTime = 0.0f;     // time spent emitting since the reset
    float m_sinceStop = 0.0f;  // time since emission ended
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
    Look m_look;
};

// The quad-drawing emitter of the engine is the same node here.
using ParticleSystemQuad = ParticleSystem;

}  // namespace engine
