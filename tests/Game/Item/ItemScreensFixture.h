// Shared set-up of the bag and upgrade screen tests: the item view fixture plus the texts the
// screens format, the cost, forge, reinforcement and gem-removal tables, and helpers that fill
// the bag and find the windows the screens opened.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Item/ItemViewFixture.h"
#include "engine/Scene.h"

namespace itemtest {

// Forge recipe 77 (template 1001's breakThroughID): three materials 3301 x 2, 2401 x 5, 3401 x 1.
// Reinforcement 26001 at rank 3: 21100 (coins) x 500 and 3301 x 4. Gem removal: level n costs n
// of item 3301 (lv 1 names it). Quality costs of star 4: rank r costs 100 r coins, ranks 0 to 8.
class ItemScreensFixture : public ItemViewFixture {
protected:
    void SetUp() override;

    // n items of template id with uids from first on, added in one split.
    void fill(unsigned n, uint16_t id, uint64_t first, uint16_t number = 1);
    // The window shown on the running scene of that class (the last one), else none.
    template <class T>
    T* shownOnScene() const {
        T* found = nullptr;
        for (engine::Ref* r : *m_scene->getChildren())
            if (T* t = dynamic_cast<T*>(r)) found = t;
        return found;
    }
    // Adds the window to the running scene, as the main scene puts its screens, and steps a frame.
    template <class T>
    T* open(T* window) {
        m_scene->addChild(window);
        step();
        return window;
    }
};

}  // namespace itemtest
