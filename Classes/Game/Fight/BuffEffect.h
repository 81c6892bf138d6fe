// A buff shown on a card: one effect layout with its animation manager, playing its first timeline.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class LayoutAnimationManager;
}

class BuffEffect : public engine::Node {
public:
    // The layout "ccbfiles/" + name read through the fight's layout cache; autoreleased, none
    // when the file cannot be read.
    static BuffEffect* create(const char* name);
    // Adds the buff to the card tagged with tag at scale 1, fading in over 0.2 s; nothing when the
    // card already holds a child of that tag.
    static void addTo(engine::Node* card, const char* name, int tag);
    ~BuffEffect() override;
    using engine::Node::init;
    bool init(const char* name);
    engine::LayoutAnimationManager* getAnimationManager() const { return m_pAnimationManager; }

private:
    BuffEffect() = default;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;
};
