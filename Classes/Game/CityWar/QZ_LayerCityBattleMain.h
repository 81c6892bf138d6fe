// One city in the bidding phase: owner, guarder, food, buffs, the highest bid, the own guild's rank
// and bid, the count-down; bids, the price list, the guard list and the way back to the map.
#pragma once

#include <string>

#include "Game/CityWar/QZ_LayerCityBattleCityScreen.h"

// Registered for 15233, 15214, 15212, 15216, 15234 and 15206. A refreshed bidding detail with bids
// replaces the shown one only when the map's bidding rule lets the player open the city; otherwise
// the shown detail stays (the bid reply keeps its bids current).
class QZ_LayerCityBattleMain : public QZ_LayerCityBattleCityScreen {
public:
    static QZ_LayerCityBattleMain* create(CB_CityDetail* detail, const std::string& cityName);
    QZ_LayerCityBattleMain();
    ~QZ_LayerCityBattleMain() override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                             const std::string& selectorName) override;

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void goMain(CB_CityDetail* detail) override;
    void goFight(CB_CityDetail* detail) override;
    void goGuaderList(engine::Array* guards);
    void TimeTick(float dt);

    void onGuardListClicked(engine::Ref* sender, unsigned int event);
    void onPriceListClicked(engine::Ref* sender, unsigned int event);
    void onWorldMapClicked(engine::Ref* sender, unsigned int event);
    void onGuardClicked(engine::Ref*, unsigned int) {}
    void onPriceLowClicked(engine::Ref* sender, unsigned int event);
    void onPriceMediumClicked(engine::Ref* sender, unsigned int event);
    void onPriceHighClicked(engine::Ref* sender, unsigned int event);
    void onBuyClicked(engine::Ref* sender, unsigned int event);

    const std::string& getCityName() const { return m_name; }

private:
    bool init(CB_CityDetail* detail, const std::string& cityName);
    void bid(uint8_t tier);
    void onAuctionReply(ReplyReader& r);
    std::string m_name;
};
