// A march of one kingdom on the war map: the kingdom's rider and its running animation.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
}

// Layout "ccbfiles/efc_tripartite.ccbi" with sequences "blue", "red", "green" (kingdoms 1 to 3);
// the rider sprite is the kingdom node's child tagged kRiderTag.
class QZ_NodeQZWarHorse : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/efc_tripartite.ccbi";
    static constexpr int kRiderTag = 1038;
    static QZ_NodeQZWarHorse* create(int32_t kingdom);
    ~QZ_NodeQZWarHorse() override;
    QZ_DECLARE_LAYOUT_BINDING();
    // Flips the rider and runs the kingdom's sequence; other kingdoms do nothing.
    void startPlayAnime(bool flip);
    int32_t getKingdom() const { return m_kingdom; }
    engine::LayoutAnimationManager* getAnimationManager() const { return m_animation; }
    void setAnimationManager(engine::LayoutAnimationManager* manager);

private:
    QZ_NodeQZWarHorse() = default;
    bool init(int32_t kingdom);
    engine::Node* kingdomNode() const;

    int32_t m_kingdom = 0;
    engine::LayoutAnimationManager* m_animation = nullptr;  // retained
    engine::Node* m_pNodeWei = nullptr;
    engine::Node* m_pNodeShu = nullptr;
    engine::Node* m_pNodeWu = nullptr;
};
