// A city of the kingdom war's map: name, explored and owner flags, the own and nearby marks and
// the fight mark; a click enters the city.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}

// Layout "ccbfiles/obj_tripartite_city.ccbi"; the map refreshes it.
class QZ_NodeQZWarCity : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_tripartite_city.ccbi";
    static QZ_NodeQZWarCity* create(int32_t cityId);
    ~QZ_NodeQZWarCity() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onCityClicked(engine::Ref* sender, unsigned int event);
    int32_t getCityId() const { return m_cityId; }

private:
    QZ_NodeQZWarCity() = default;
    bool init(int32_t cityId);

    int32_t m_cityId = 0;
    engine::LabelTTF* m_pCityName = nullptr;
    engine::Node* m_pFlagExplored = nullptr;
    engine::Node* m_pFlagWei = nullptr;
    engine::Node* m_pFlagShu = nullptr;
    engine::Node* m_pFlagWu = nullptr;
    engine::Node* m_pSpriteParticle = nullptr;
    engine::Node* m_pNodeParticle = nullptr;
    engine::Node* m_pNodeFight = nullptr;
    engine::Node* m_pEffectNearby = nullptr;
    engine::ControlButton* m_pCityButton = nullptr;
};
