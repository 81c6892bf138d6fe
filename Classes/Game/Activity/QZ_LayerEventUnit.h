// One unit row of a money-event page: what a draw gives (and, for exchanges, costs), the draws
// left and the collect button.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class SerBuffer;
class QZ_MoneyEevntData;
class QZ_MoneyEevntUnit;
class QZ_EventReward;
namespace engine {
class Array;
class LabelTTF;
class LayerColor;
class MenuItemImage;
}

// Layout by the event type: 5 "obj_event_unit_1_2", 6 "obj_event_unit_7", others
// "obj_event_unit_<type>"; members m_pCancollect, m_pMutilCollect, m_pCollectBt, size,
// m_pMoney0..3, m_pIcon0..3, m_pNodeCover0..2; selector "onClickCollect" (11920 through the
// manager). Exchange units (types 1 and 5) can be collected as often as the draws left and the
// player's holdings of every cost allow. A successful 11921 of this unit shows its rewards on the
// hub above (or through pushRewardLayer without one); every 11921 and 11940 redraws the row. The
// unit is looked up by its ids each time, so a row outliving its event only shows nothing more.
class QZ_LayerEventUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr int kSlots = 4;
    static constexpr int kCovers = 3;

    static QZ_LayerEventUnit* create(int type);
    ~QZ_LayerEventUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Size getUnitSize() const;
    void setActivityAndUnit(uint16_t activityID, uint16_t drawID);
    // Places an icon with its label in the next slot (the counter grows by one on success).
    bool addIcon(uint16_t typeID, int32_t amount, int& slot, uint16_t level, uint16_t rank, bool isGer);
    void cs_activity_draw(uint16_t activityID, uint16_t drawID);
    // Shows the rewards of a successful reply of this unit, then redraws (a null reply: redraws).
    void sc_activity_draw(SerBuffer* reply);
    void onClickCollect(engine::Ref* sender);
    void onServerMsgRecv(engine::Node* node, void* data);
    // What the player holds of a cost: generals of its type, a currency, or exchangeable items.
    static int64_t holding(const QZ_EventReward* cost);
    // How often an exchange unit can be taken now: the draws left (an unlimited unit counts from
    // 100000), lowered by every cost of count 1 or more (costs below 1 ask nothing).
    static int64_t exchangeCount(const QZ_MoneyEevntUnit* u);

    int getType() const { return m_type; }
    engine::LabelTTF* getCountLabel() const { return m_pCancollect; }
    engine::LabelTTF* getMoneyLabel(int i) const { return i >= 0 && i < kSlots ? m_pMoney[i] : nullptr; }
    engine::Node* getIcon(int i) const { return i >= 0 && i < kSlots ? m_pIcon[i] : nullptr; }
    engine::LayerColor* getCover(int i) const { return i >= 0 && i < kCovers ? m_pNodeCover[i] : nullptr; }
    engine::MenuItemImage* getCollectButton() const { return m_pCollectBt; }

protected:
    QZ_LayerEventUnit() = default;
    using QZ_LayerWindow::init;
    bool init(int type);
    // The layout of a unit of this event type.
    virtual std::string layoutFile(int type) const;
    // Shows a reward popup of this unit's own success.
    virtual void showPopup(QZ_LayerWindow* popup);
    QZ_MoneyEevntData* event() const;
    QZ_MoneyEevntUnit* unit() const;
    // The rewards in placing order: coin, role and general experience, gold, reputation, the items.
    engine::Array* rewardValues(const QZ_MoneyEevntUnit* u) const;
    void placeRewards(const QZ_MoneyEevntUnit* u, int slot);
    void refreshExchange(const QZ_MoneyEevntUnit* u);
    void refresh(bool ownSuccess);

    int m_type = 0;
    uint16_t m_activityID = 0;
    uint16_t m_drawID = 0;
    engine::LabelTTF* m_pCancollect = nullptr;
    engine::LabelTTF* m_pMutilCollect = nullptr;
    engine::MenuItemImage* m_pCollectBt = nullptr;
    engine::Node* m_pSize = nullptr;
    engine::LabelTTF* m_pMoney[kSlots] = {};
    engine::Node* m_pIcon[kSlots] = {};
    engine::LayerColor* m_pNodeCover[kCovers] = {};
};
