// One guild member of the guard hiring's member table: name, power and the hire button.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "obj_citybattle_hire"; the member is found by role id in the guild's member list.
class QZ_NodeCityBattleFreedomHire : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeCityBattleFreedomHire* create(uint32_t roleID);
    ~QZ_NodeCityBattleFreedomHire() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onHireClick(engine::Ref* sender);

    uint32_t getRoleID() const { return m_roleID; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getPowerLabel() const { return m_pFightPower; }

private:
    QZ_NodeCityBattleFreedomHire() = default;
    bool init(uint32_t roleID);
    uint32_t m_roleID = 0;
    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::Node* m_pMenuHire = nullptr;
};
