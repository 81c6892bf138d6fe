/*
 * Models a particle emitter with clocks instead of stored particles. update() advances the clocks,
 * getParticleCount() derives from them how many particles are out, and draw() recomputes each
 * one's place from its birth number and age. Loading a file goes through the dictionary to
 * initWithTotalParticles(), which resets the clocks. Entering and leaving the scene schedule and
 * unschedule update().
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/PlistReader.h"
#include "engine/PlistValue.h"
#include "engine/Texture2D.h"

namespace engine {

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    ParticleSystem* p = new ParticleSystem();
    return autoreleasedIfInit(p, p->initWithFile(plistFile));
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned totalParticles) {
    ParticleSystem* p = new ParticleSystem();
    return autoreleasedIfInit(p, p->initWithTotalParticles(totalParticles));
}

ParticleSystem::ParticleSystem() { setAnchorPoint(Point(0.5f, 0.5f)); }

ParticleSystem::~ParticleSystem() { safeRelease(m_texture); }

void ParticleSystem::setTexture(Texture2D* texture) {
    // The new texture is retained first, so setting the one already held cannot free it in
    // between.
    safeRetain(texture);
    safeRelease(m_texture);
    m_texture = texture;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    PlistValue dict;
    if (!PlistReader::readFile(plistFile, dict)) return false;  // the reader names the file
    if (!dict.isDict()) {
        log("ParticleSystem: %s is not a particle dictionary", plistFile.c_str());
        return false;
    }
    // Set after both checks, so a failed load keeps the previous name and settings.
    m_fileName = plistFile;
    return initWithDictionary(dict);
}

// A negative or missing life counts as none; a negative count as empty.
bool ParticleSystem::initWithDictionary(const PlistValue& dict) {
    // The clamp comes before the cast because a negative count would turn into a huge unsigned
    // one. This call also resets the clocks, so loading into a running system restarts it.
    if (!initWithTotalParticles(static_cast<unsigned>(std::max<int64_t>(0, dict["maxParticles"].asInt64())))) return false;
    float duration = dict["duration"].asFloat(kParticleDurationInfinity);
    // update() recognises an endless system by equality with the constant. A duration of -2 left
    // as it is would count as finite and stop the system at its first update.
    m_duration = duration < 0.0f ? kParticleDurationInfinity : duration;
    setLife(dict["particleLifespan"].asFloat(1.0f));
    setLifeVar(dict["particleLifespanVariance"].asFloat(0.0f));
    m_textureFileName = dict["textureFileName"].asString();
    Look look;
    // Builds keys such as "startColorRed" from the prefix. Each channel falls back on its own when
    // its key is missing.
    auto color = [&dict](const char* prefix, const Color4F& fallback) {
        std::string p(prefix);
        return Color4F(dict[p + "Red"].asFloat(fallback.r), dict[p + "Green"].asFloat(fallback.g),
                       dict[p + "Blue"].asFloat(fallback.b), dict[p + "Alpha"].asFloat(fallback.a));
    };
    look.startColor = color("startColor", look.startColor);
    look.finishColor = color("finishColor", look.finishColor);
    look.startSize = dict["startParticleSize"].asFloat(look.startSize);
    // The -1 stands for a missing key, and a negative size in the file is treated alike: the size
    // then stays constant, so a start of 30 also finishes at 30.
    float finish = dict["finishParticleSize"].asFloat(-1.0f);
    look.finishSize = finish < 0.0f ? look.startSize : finish;
    look.speed = dict["speed"].asFloat(0.0f);
    look.speedVar = dict["speedVariance"].asFloat(0.0f);
    look.angle = dict["angle"].asFloat(90.0f);
    look.angleVar = dict["angleVariance"].asFloat(0.0f);
    look.gravity = Point(dict["gravityx"].asFloat(0.0f), dict["gravityy"].asFloat(0.0f));
    look.positionVar = Point(dict["sourcePositionVariancex"].asFloat(0.0f), dict["sourcePositionVariancey"].asFloat(0.0f));
    look.emitterMode = dict["emitterType"].asInt(0);
    look.maxRadius = dict["maxRadius"].asFloat(0.0f);
    look.minRadius = dict["minRadius"].asFloat(0.0f);
    look.rotatePerSecond = dict["rotatePerSecond"].asFloat(0.0f);
    // The look is built from defaults and replaced whole, so nothing from an earlier file or
    // setLook() survives under a missing key.
    m_look = look;
    return true;
}

bool ParticleSystem::initWithTotalParticles(unsigned totalParticles) {
    m_totalParticles = totalParticles;
    resetSystem();
    return true;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0.0f;
    m_emitTime = 0.0f;
    m_sinceStop = 0.0f;
}

void ParticleSystem::stopSystem() {
    // A second stop must not set m_sinceStop back to 0, which would begin the fade again.
    if (!m_active) return;
    m_active = false;
    m_sinceStop = 0.0f;
}

void ParticleSystem::setActive(bool active) {
    if (!active) {
        stopSystem();
        return;
    }
    // Emission time is cleared just when restarting from a stop. A system already active keeps its
    // particles and merely has its duration counted anew.
    if (!m_active) m_emitTime = 0.0f;
    m_active = true;
    m_elapsed = 0.0f;
}

// Particles come at total / life per second and live `life` seconds, so the count climbs to the
// total over one life while emitting and falls back to 0 over (life + variance) after the stop.
unsigned ParticleSystem::getParticleCount() const {
    if (m_totalParticles == 0 || m_life <= 0.0f) return 0;
    // With 100 particles, a life of 2 and 1 second of emission this is 0.5, so 50 are out. Stopped
    // there with no variance, 1 second later it is 0.5 * (1 - 1/2) = 0.25, so 25.
    float out = std::min(m_emitTime, m_life) / m_life;
    if (!m_active) {
        float span = m_life + m_lifeVar;
        out = m_sinceStop >= span ? 0.0f : out * (1.0f - m_sinceStop / span);
    }
    // Rounding up keeps the count at 1 or more until the fade is over, and update() waits for 0
    // before removing the node.
    return static_cast<unsigned>(std::ceil(out * static_cast<float>(m_totalParticles)));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    if (m_active) {
        m_elapsed += dt;
        m_emitTime += dt;
        if (m_duration != kParticleDurationInfinity && m_elapsed >= m_duration) stopSystem();
        // The frame that ends the emission adds nothing to m_sinceStop; the fade starts with the
        // next update.
        return;
    }
    m_sinceStop += dt;
    if (m_autoRemoveOnFinish && getParticleCount() == 0 && m_parent) {
        // Removed from inside its own update: kept alive to the end of the frame.
        unscheduleUpdate();
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

namespace {

// Caps the discs per draw. The loop in draw() starts with the youngest particle, so the oldest are
// left out.
constexpr unsigned kMaxDrawn = 2000;
constexpr float kRadians = 3.14159265358979f / 180.0f;

// A number in [-1, 1] from a particle's number and a salt (the same every time it is asked).
float spread(uint32_t particle, uint32_t salt) {
    // Unsigned arithmetic wraps by definition, so the mixing gives the same result on each call
    // and needs no stored random state.
    uint32_t h = particle * 0x9E3779B1u ^ (salt * 0x85EBCA77u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits are scaled: 0 gives -1, 0x7FFFFF gives 0 and 0xFFFFFF gives about 1.
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.0f;
}

float mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void ParticleSystem::draw() {
    Renderer* pass = Renderer::current();
    if (!pass) return;
    unsigned count = std::min(getParticleCount(), kMaxDrawn);
    if (count == 0 || m_life <= 0.0f) return;
    // A count above 0 implies a total above 0, so the check above also guards this division. A
    // life of 2 with 100 particles gives 0.02 seconds.
    float interval = m_life / static_cast<float>(m_totalParticles);  // between two births
    // Nothing is born after the stop, so the newest particle is as old as the stop.
    float youngest = m_active ? 0.0f : m_sinceStop;
    // Number of the latest birth: 1 second at an interval of 0.02 gives 50. Counting back from it
    // gives each particle the same number, and so the same spread, in successive draws.
    uint32_t born = static_cast<uint32_t>(std::min(m_emitTime, 1.0e6f) / interval);
    const Look& k = m_look;
    float opacity = pass->displayedOpacity() / 255.0f;
    for (unsigned i = 0; i < count; ++i) {
        float age = youngest + interval * static_cast<float>(i);
        // Ages rise with i, so the rest are too old as well. The count fades over life plus
        // variance: with life 2, variance 1 and 100 particles, 1.9 seconds after the stop it is
        // 37, but about 5 are younger than 2.
        if (age >= m_life) break;
        uint32_t id = born - i;
        float t = age / m_life;
        Point at(k.positionVar.x * spread(id, 1), k.positionVar.y * spread(id, 2));
        float angle = (k.angle + k.angleVar * spread(id, 3)) * kRadians;
        // Mode 1 moves from maxRadius to minRadius while turning; other values take the gravity
        // path. There, speed 100 at 90 degrees with gravity y -50 gives a height of 100 * 2 - 0.5
        // * 50 * 4 = 100 after 2 seconds.
        if (k.emitterMode == 1) {
            float radius = mix(k.maxRadius, k.minRadius, t);
            angle += k.rotatePerSecond * age * kRadians;
            at = at + Point(std::cos(angle) * radius, std::sin(angle) * radius);
        } else {
            float speed = k.speed + k.speedVar * spread(id, 4);
            at = at + Point(std::cos(angle) * speed * age + 0.5f * k.gravity.x * age * age,
                            std::sin(angle) * speed * age + 0.5f * k.gravity.y * age * age);
        }
        Color4F c(mix(k.startColor.r, k.finishColor.r, t), mix(k.startColor.g, k.finishColor.g, t),
                  mix(k.startColor.b, k.finishColor.b, t), mix(k.startColor.a, k.finishColor.a, t) * opacity);
        // Sizes are diameters, hence the half. The floor of 0.5 keeps a particle that shrinks to
        // nothing visible as a dot.
        pass->fillCircle(at, std::max(0.5f, mix(k.startSize, k.finishSize, t) * 0.5f), c, m_blendFunc);
    }
}

}  // namespace engine
