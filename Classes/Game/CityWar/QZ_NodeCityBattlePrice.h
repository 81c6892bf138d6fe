// One row of the city's price list: rank, guild level, names and bid.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class CB_AuctionInfo;
namespace engine {
class LabelTTF;
}

// Layout "obj_citybattle_pricelist"; the row holds its bid (a bid reply refills the detail's list
// in place while the list is shown).
class QZ_NodeCityBattlePrice : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeCityBattlePrice* create(CB_AuctionInfo* info, int rank);
    ~QZ_NodeCityBattlePrice() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getUnionNameLabel() const { return m_pUnionName; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getRankLabel() const { return m_pRankPrice; }
    engine::LabelTTF* getPriceLabel() const { return m_pPrice; }

private:
    QZ_NodeCityBattlePrice() = default;
    bool init(CB_AuctionInfo* info, int rank);
    CB_AuctionInfo* m_info = nullptr;  // retained
    int m_rank = 0;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pUnionName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pRankPrice = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
};
