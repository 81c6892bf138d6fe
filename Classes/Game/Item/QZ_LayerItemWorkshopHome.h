// The workshop's home: the three production positions with their countdowns, the stocks and the
// workshop upgrade countdown, the way into the workshop screen.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/gui_main_smelt_produce.ccbi". A finished position asks for its draw (the
// manager sends one draw per production). 17712 marks it dirty; 17743 result 1 adds the reward
// popup only while this screen is on show (covered by the workshop screen, which adds its own, it
// only marks itself dirty), and any 17743 marks it dirty.
class QZ_LayerItemWorkshopHome : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_smelt_produce.ccbi";
    static constexpr int kSlots = 3;

    static QZ_LayerItemWorkshopHome* create();
    ~QZ_LayerItemWorkshopHome() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void tickProduce(float dt);
    void tickUpgrade(float dt);
    void onCloseClick(engine::Ref* sender);
    void onUpgradeClick(engine::Ref* sender);
    void onForgeStoveClick(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* sender, void* data);

    bool isPositionRunning(int pos) const { return pos >= 1 && pos <= kSlots && m_running[pos - 1] != 0; }
    engine::Node* getItemNode(int pos) const { return pos >= 1 && pos <= kSlots ? m_itemND[pos - 1] : nullptr; }
    engine::LabelTTF* getForgeTime(int pos) const { return pos >= 1 && pos <= kSlots ? m_forgeTime[pos - 1] : nullptr; }
    engine::LabelTTF* getUpgradeTime() const { return m_pUpgradeTime; }

private:
    QZ_LayerItemWorkshopHome() = default;
    bool initHome();
    void setRunning(int index, bool on);
    void showIdle(int index);

    uint8_t m_running[kSlots] = {};
    engine::Node* m_itemND[kSlots] = {};
    engine::LabelTTF* m_forgeTime[kSlots] = {};
    engine::LabelTTF* m_pMineralNum = nullptr;
    engine::LabelTTF* m_pWoodNum = nullptr;
    engine::LabelTTF* m_pAdhesiveNum = nullptr;
    engine::LabelTTF* m_pUpgradeTime = nullptr;
};
