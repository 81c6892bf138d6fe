// One city whose battle is decided (phase 4): holder, guarder, food, guard buffs and the worship
// count; worship (one city, or from VIP 5 all), and for the holding guild the guard buff donation
// and the defender list.
#pragma once

#include "Game/CityWar/QZ_LayerCityBattleCityScreen.h"

class CB_Worship;

// Registered for 15206, 15224, 15226, 15216, 15222 (ignored), 15234, 15233 and 15244; for 15220
// while the defenders are asked. Only a kind-1 donation (this screen's own) opens the buff screen.
// A refreshed bidding detail with bids opens the bidding screen only when the map's bidding rule
// lets the player open the city.
class QZ_LayerCityBattleResult : public QZ_LayerCityBattleCityScreen {
public:
    static constexpr float kWorshipWait = 15, kWait = 20;

    static QZ_LayerCityBattleResult* create(CB_CityDetail* detail);
    QZ_LayerCityBattleResult();
    ~QZ_LayerCityBattleResult() override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                             const std::string& selectorName) override;

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void goFight(CB_CityDetail* detail) override;
    void goResult(CB_CityDetail* detail) override;
    // The last entry of the detail's worship list, or none.
    CB_Worship* getWorship() const { return m_worship; }

    void onAdmireClicked(engine::Ref* sender, unsigned int event);
    void onAdmireClicked2(engine::Ref* sender, unsigned int event);
    void onAdmireBuildClicked(engine::Ref* sender, unsigned int event);
    void onGuardListClicked(engine::Ref* sender, unsigned int event);
    void onAdmireBuyClicked(engine::Ref* sender, unsigned int event);
    void onWorldMapClicked(engine::Ref* sender, unsigned int event);
    void onPriceListClicked(engine::Ref*, unsigned int) {}
    void onGuardClicked(engine::Ref*, unsigned int) {}

private:
    bool init(CB_CityDetail* detail);
    void takeWorship();
    void askFighters();
    void onFightersReply(ReplyReader& r);
    void onDonateReply(ReplyReader& r);
    void onWorshipReply(ReplyReader& r);
    void onWorshipAllReply(ReplyReader& r);
    CB_Worship* m_worship = nullptr;  // the detail's, not retained
};
