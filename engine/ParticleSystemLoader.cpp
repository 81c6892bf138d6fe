/*
 * Applies layout properties to a ParticleSystem. Each handler checks that the node is one, takes
 * the names it knows, and passes what it does not handle to NodeLoader; several also drop names
 * that concern drawing alone. Properties act in the order they arrive: a particle file that loads
 * overwrites the total, duration and life set before it, while values arriving later override the
 * file's.
 */
#include "engine/ParticleSystemLoader.h"

#include "engine/Log.h"
#include "engine/ParticleSystem.h"

namespace engine {

namespace {

// The emitter values that only change how particles would be drawn (see the header).
bool isDrawingOnly(const std::string& name) {
    // Handlers that consult this list drop these names quietly instead of passing them to the base
    // loader. The look that draw() uses comes from the particle file or setLook(), not from these
    // properties. Matching is exact, including case.
    static const char* const kNames[] = {"emitterMode", "posVar",      "gravity",     "emissionRate",
                                         "speed",       "tangentialAccel", "radialAccel", "startSize",
                                         "endSize",     "startSpin",   "endSpin",     "angle",
                                         "startRadius", "endRadius",   "rotatePerSecond", "startColor",
                                         "endColor"};
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

// Yields null for a null node or one of another type, which sends the property down the base
// loader's path in each handler.
ParticleSystem* asSystem(Node* node) { return dynamic_cast<ParticleSystem*>(node); }

}  // namespace

// With a total of 0 nothing is emitted until "totalParticles" or "plistFile" supplies one. The
// default endless duration keeps the system active meanwhile, so it does not count as finished.
Node* ParticleSystemLoader::createNode(Node*, LayoutReader*) { return ParticleSystem::createWithTotalParticles(0); }

// A file that cannot be read leaves the system as it was (the property-list reader names the file).
void ParticleSystemLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                                  const std::string& value, LayoutReader* reader) {
    // A successful load also resets the clocks and replaces the whole look.
    if (ParticleSystem* system = asSystem(node); system && name == "plistFile")
        system->initWithFile(value);
    else
        NodeLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

void ParticleSystemLoader::onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name, Texture2D* value,
                                                   LayoutReader* reader) {
    // This changes the texture reference alone; the texture file name read from a particle file
    // stays as it was.
    if (ParticleSystem* system = asSystem(node); system && name == "texture")
        system->setTexture(value);
    else
        NodeLoader::onHandlePropTypeTexture(node, parent, name, value, reader);
}

// Any negative duration is endless, as in particle files.
void ParticleSystemLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                                 LayoutReader* reader) {
    // There are three outcomes: "duration" is stored, a listed name such as "speed" is dropped,
    // and the rest goes to the base. On a node that is no particle system even "speed" goes to the
    // base.
    ParticleSystem* system = asSystem(node);
    if (system && name == "duration")
        system->setDuration(value < 0.0f ? kParticleDurationInfinity : value);
    else if (!(system && isDrawingOnly(name)))
        NodeLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
}

void ParticleSystemLoader::onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value,
                                                   LayoutReader* reader) {
    // Without the clamp, -1 would become 4294967295 particles. The clocks are not reset, so the
    // count of a running system rescales at once: halfway through the first life, going from 100
    // to 200 raises it from 50 to 100.
    if (ParticleSystem* system = asSystem(node); system && name == "totalParticles")
        system->setTotalParticles(value < 0 ? 0u : static_cast<unsigned>(value));
    else
        NodeLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void ParticleSystemLoader::onHandlePropTypeFloatVar(Node* node, Node* parent, const std::string& name,
                                                    const FloatVar& value, LayoutReader* reader) {
    ParticleSystem* system = asSystem(node);
    // The setters turn negative values into 0, and a life of 0 means no particles at all. The
    // variance lengthens the fade after a stop: life 2 with variance 0.5 takes 2.5 seconds to
    // reach a count of 0.
    if (system && name == "life") {
        system->setLife(value.value);
        system->setLifeVar(value.variance);
    } else if (!(system && isDrawingOnly(name))) {
        NodeLoader::onHandlePropTypeFloatVar(node, parent, name, value, reader);
    }
}

void ParticleSystemLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                                 LayoutReader* reader) {
    // update() reads the flag once emission has ended, so an endless system stays in the tree
    // until something stops it.
    if (ParticleSystem* system = asSystem(node); system && name == "autoRemoveOnFinish")
        system->setAutoRemoveOnFinish(value);
    else
        NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

// A position type the system does not know is logged and leaves it as it is.
void ParticleSystemLoader::onHandlePropTypeIntegerLabeled(Node* node, Node* parent, const std::string& name, int value,
                                                          LayoutReader* reader) {
    ParticleSystem* system = asSystem(node);
    if (system && name == "positionType") {
        // Checked before the cast, so that the system holds one of the three named values. A
        // number out of range ends here and is not offered to the base loader.
        if (value >= kParticlePositionTypeFree && value <= kParticlePositionTypeGrouped)
            system->setPositionType(static_cast<ParticlePositionType>(value));
        else
            log("layout: particle position type %d is not 0, 1 or 2", value);
    } else if (!(system && isDrawingOnly(name))) {
        NodeLoader::onHandlePropTypeIntegerLabeled(node, parent, name, value, reader);
    }
}

void ParticleSystemLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Point& value,
                                                 LayoutReader* reader) {
    // The system has no setter for a single point of its look, so "gravity" and "posVar" end here,
    // while other points go to the base loader.
    if (!(asSystem(node) && isDrawingOnly(name))) NodeLoader::onHandlePropTypePoint(node, parent, name, value, reader);
}

void ParticleSystemLoader::onHandlePropTypeColor4FVar(Node* node, Node* parent, const std::string& name,
                                                      const Color4FVar& value, LayoutReader* reader) {
    // Of the listed names, "startColor" and "endColor" are the colours. They are dropped here
    // because the drawn colours are read from the particle file's separate channel keys.
    if (!(asSystem(node) && isDrawingOnly(name)))
        NodeLoader::onHandlePropTypeColor4FVar(node, parent, name, value, reader);
}

}  // namespace engine
