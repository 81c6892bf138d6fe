/*
 * Maps class names to layout loaders, for the shared library made on first use and for separate
 * ones from create(). The map holds raw pointers with manual reference counts: registering a
 * loader takes one reference, and replacing, unregistering or purging its entry gives that
 * reference back. Lookups lend the pointer without retaining it.
 */
#include "engine/NodeLoaderLibrary.h"

#include "engine/CCBFileLoader.h"
#include "engine/ControlButtonLoader.h"
#include "engine/EditBoxLoader.h"
#include "engine/LabelBMFontLoader.h"
#include "engine/LabelTTFLoader.h"
#include "engine/LayerColorLoader.h"
#include "engine/LayerLoader.h"
#include "engine/MenuItemImageLoader.h"
#include "engine/MenuLoader.h"
#include "engine/NodeLoader.h"
#include "engine/ParticleSystemLoader.h"
#include "engine/ProgressTimerLoader.h"
#include "engine/Scale9SpriteLoader.h"
#include "engine/ScrollViewLoader.h"
#include "engine/SpriteLoader.h"

namespace engine {

namespace {
NodeLoaderLibrary* g_shared = nullptr;
}

NodeLoaderLibrary* NodeLoaderLibrary::getInstance() {
    if (!g_shared) {
        g_shared = new NodeLoaderLibrary();
        g_shared->registerDefaultNodeLoaders();
    }
    return g_shared;
}

void NodeLoaderLibrary::destroyInstance() { safeRelease(g_shared); }

NodeLoaderLibrary* NodeLoaderLibrary::create() { return autoreleased(new NodeLoaderLibrary()); }

NodeLoaderLibrary* NodeLoaderLibrary::createWithDefaults() {
    NodeLoaderLibrary* l = create();
    l->registerDefaultNodeLoaders();
    return l;
}

NodeLoaderLibrary::~NodeLoaderLibrary() { purge(); }

// Running this again puts fresh default loaders under these names, displacing a custom loader
// registered there, and leaves other names alone.
void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader("Node", NodeLoader::create());
    registerNodeLoader("Layer", LayerLoader::create());
    registerNodeLoader("LayerColor", LayerColorLoader::create());
    registerNodeLoader("Sprite", SpriteLoader::create());
    registerNodeLoader("LabelTTF", LabelTTFLoader::create());
    registerNodeLoader("LabelBMFont", LabelBMFontLoader::create());
    registerNodeLoader("Menu", MenuLoader::create());
    registerNodeLoader("MenuItemImage", MenuItemImageLoader::create());
    registerNodeLoader("ControlButton", ControlButtonLoader::create());
    registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::create());
    registerNodeLoader("ScrollView", ScrollViewLoader::create());
    registerNodeLoader("EditBox", EditBoxLoader::create());
    // One loader serves both particle names. Each registration retains it separately, so removing
    // one name leaves the other entry valid.
    NodeLoader* particles = ParticleSystemLoader::create();
    registerNodeLoader("ParticleSystem", particles);
    registerNodeLoader("ParticleSystemQuad", particles);
    registerNodeLoader("ProgressTimer", ProgressTimerLoader::create());
    registerNodeLoader("CCBFile", CCBFileLoader::create());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
    // Null never enters the map, so the release calls elsewhere need no check and a null lookup
    // result means "not registered".
    if (!loader || className.empty()) return;
    // Retaining before the old entry is released matters when the same loader is registered again:
    // a count of 1 goes to 2 and back to 1, where the opposite order would destroy it.
    loader->retain();
    auto it = m_loaders.find(className);
    if (it != m_loaders.end()) {
        it->second->release();
        it->second = loader;
    } else {
        m_loaders[className] = loader;
    }
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
    auto it = m_loaders.find(className);
    if (it == m_loaders.end()) return;
    it->second->release();
    m_loaders.erase(it);
}

// The result is borrowed: a caller that keeps it past a replacement, unregistration or purge of
// the name must retain it.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
    auto it = m_loaders.find(className);
    return it == m_loaders.end() ? nullptr : it->second;
}

// Clearing a map of raw pointers releases nothing, hence the loop first. The library stays usable
// but empty, without its defaults.
void NodeLoaderLibrary::purge() {
    for (auto& kv : m_loaders) kv.second->release();
    m_loaders.clear();
}

std::vector<std::string> NodeLoaderLibrary::getClassNames() const {
    std::vector<std::string> names;
    // The names come out in sorted order, because std::map iterates by key, not in order of
    // registration.
    for (const auto& kv : m_loaders) names.push_back(kv.first);
    return names;
}

}  // namespace engine
