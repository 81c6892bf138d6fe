#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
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
    m_fileName = plistFile;
    return initWithDictionary(dict);
}

// A negative or missing life counts as none; a negative count as empty.
bool ParticleSystem::initWithDictionary(const PlistValue& dict) {
    if (!initWithTotalParticles(static_cast<unsigned>(std::max<int64_t>(0, dict["maxParticles"].asInt64())))) return false;
    float duration = dict["duration"].asFloat(kParticleDurationInfinity);
    m_duration = duration < 0.0f ? kParticleDurationInfinity : duration;
    setLife(dict["particleLifespan"].asFloat(1.0f));
    setLifeVar(dict["particleLifespanVariance"].asFloat(0.0f));
    m_textureFileName = dict["textureFileName"].asString();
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
    if (!m_active) return;
    m_active = false;
    m_sinceStop = 0.0f;
}

void ParticleSystem::setActive(bool active) {
    if (!active) {
        stopSystem();
        return;
    }
    if (!m_active) m_emitTime = 0.0f;
    m_active = true;
    m_elapsed = 0.0f;
}

// Particles come at total / life per second and live `life` seconds, so the count climbs to the
// total over one life while emitting and falls back to 0 over (life + variance) after the stop.
unsigned ParticleSystem::getParticleCount() const {
    if (m_totalParticles == 0 || m_life <= 0.0f) return 0;
    float out = std::min(m_emitTime, m_life) / m_life;
    if (!m_active) {
        float span = m_life + m_lifeVar;
        out = m_sinceStop >= span ? 0.0f : out * (1.0f - m_sinceStop / span);
    }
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

}  // namespace engine
