// One row of the buy-back list: the missed activity, its rewards, times left and gold price.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class ExploreData;

// Layout "ccbfiles/obj_explore_plans.ccbi". "onRewardClick" buys the row back (15505) when the
// role's gold and bonus gold cover the price, else offers recharging.
class QZ_NodeExploreUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_explore_plans.ccbi";
    static constexpr float kBuyWait = 15.0f;

    static QZ_NodeExploreUnit* create();
    ~QZ_NodeExploreUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override {}
    // Fills the row from the entry (nothing for none).
    void setData(ExploreData* data);
    engine::Size getSize() const;
    uint16_t getTypeId() const { return m_typeID; }
    void onRewardClick(engine::Ref* sender);

private:
    uint16_t m_typeID = 0;
    uint16_t m_price = 0;
    engine::Node* m_pSize = nullptr;
    engine::Node* m_pExpense = nullptr;
    engine::Node* m_pRewardBtn = nullptr;
    engine::Node* m_pRewardCount = nullptr;
    engine::Node* m_pRewardDetail = nullptr;
    engine::Node* m_pRewardCount1 = nullptr;
    engine::Node* m_pRewardType1 = nullptr;
    engine::Node* m_pLeftTimes = nullptr;
    engine::Node* m_pRewardType = nullptr;
    engine::Node* m_pIcon = nullptr;
};
