// The loader library: layout loaders by class name, the base kinds registered by default.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class NodeLoader;

// The reader picks a node's loader by its "customClass" when that is registered, else by its
// "baseClass". The defaults: Node, Layer, LayerColor, Sprite, LabelTTF, LabelBMFont, Menu,
// MenuItemImage, ControlButton, Scale9Sprite, ScrollView, EditBox, ParticleSystem (also as
// ParticleSystemQuad), ProgressTimer and CCBFile. The game registers LabelFX, ButtonWithFX and
// ScrollViewEX on the shared library at start-up (QZ_GameLoaders); a screen registers its own and
// may remove them again. A new base kind is one more line in registerDefaultNodeLoaders().
class NodeLoaderLibrary : public Ref {
public:
    // The shared library, made with the defaults on first use.
    static NodeLoaderLibrary* getInstance();
    static void destroyInstance();
    // An empty library / one with the defaults (autoreleased).
    static NodeLoaderLibrary* create();
    static NodeLoaderLibrary* createWithDefaults();
    ~NodeLoaderLibrary() override;

    void registerDefaultNodeLoaders();
    // Retained; a loader already under the name is replaced.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& className);
    NodeLoader* getNodeLoader(const std::string& className) const;
    bool hasNodeLoader(const std::string& className) const { return getNodeLoader(className) != nullptr; }
    void purge();
    std::vector<std::string> getClassNames() const;

private:
    NodeLoaderLibrary() = default;
    std::map<std::string, NodeLoader*> m_loaders;
};

}  // namespace engine
