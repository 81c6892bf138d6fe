// One daily reward row of the returning-player page: up to three reward icons, the received
// counter and the collect button.
#pragma once

#include <cstdint>

#include "Game/Activity/OldUserReturnIds.h"
#include "Game/Activity/QZ_OldUserReturnRewardData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
}  // namespace engine

// Layout "ccbfiles/obj_event_unit_2.ccbi": labels m_pMutilCollect, m_pCancollect, m_pMoney0-2,
// icon holders m_pIcon0-2, the item m_pCollectBt ("onClickCollect"). Index 1 is the first day.
class QZ_UnitOldUserReturn : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_UnitOldUserReturn* create(const QZ_OldUserReturnRewardData& entry, int index);
    ~QZ_UnitOldUserReturn() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Collectable when not received and the back days reach the index.
    void onResetWnd() override;
    void onClickCollect(engine::Ref* sender);
    void onGetItem();

    uint8_t getRewardID() const { return m_rewardID; }
    int getIndex() const { return m_index; }

private:
    QZ_UnitOldUserReturn() = default;
    using QZ_LayerWindow::init;
    bool init(const QZ_OldUserReturnRewardData& entry, int index);
    void fillSlots();

    engine::LabelTTF* m_pMutilCollect = nullptr;
    engine::LabelTTF* m_pCancollect = nullptr;
    engine::Node* m_pIcon[OldUserReturnIds::kSlots] = {};
    engine::LabelTTF* m_pMoney[OldUserReturnIds::kSlots] = {};
    engine::MenuItemImage* m_pCollectBt = nullptr;

    uint8_t m_rewardID = 0;
    QZ_RewardData m_reward;
    int m_index = 0;
};
