// One city in the fight phases for a player whose guild takes part: owner, guarder, food, buffs,
// the attack the guild fights in (both leaders, heads, server ids and counts) and the count-down;
// the duel schedule, the fight records, the guard list and the way back to the map.
#pragma once

#include "Game/CityWar/QZ_LayerCityBattleCityScreen.h"

class CB_FightInfomation;
class CB_FightProgress;

// Registered for 15233, 15206, 15214, 15218, 15216 and 15234; for 15238 while a schedule is asked.
// A refreshed bidding detail with bids opens the bidding screen only when the map's bidding rule
// lets the player open the city; otherwise "30000837" and back to the map.
class QZ_LayerCityBattleFighte : public QZ_LayerCityBattleCityScreen {
public:
    static QZ_LayerCityBattleFighte* create(CB_CityDetail* detail);
    QZ_LayerCityBattleFighte();
    ~QZ_LayerCityBattleFighte() override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                             const std::string& selectorName) override;

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void goFight(CB_CityDetail* detail) override;
    // The fight records when the show-information flag is set, else the duel schedule.
    void goShowInfo(CB_FightInfomation* info);
    // The first progress entry with a non-zero type, else the first, else none.
    CB_FightProgress* getSelfFighter() const;
    void TimeTick(float dt);

    bool getIsShowInfo() const { return m_isShowInfo; }
    void setIsShowInfo(bool v) { m_isShowInfo = v; }

    void onGuardListClicked(engine::Ref* sender, unsigned int event);
    void onPriceListClicked(engine::Ref*, unsigned int) {}
    void onWorldMapClicked(engine::Ref* sender, unsigned int event);
    void onGuardClicked(engine::Ref*, unsigned int) {}
    void onShowInfoClicked(engine::Ref* sender, unsigned int event);
    void onShowFightClicked(engine::Ref* sender, unsigned int event);

private:
    bool init(CB_CityDetail* detail);
    void askSchedule();
    void onScheduleReply(ReplyReader& r);
    bool m_isShowInfo = false;
    CB_FightInfomation* m_pendingInfo = nullptr;  // retained until shown
};
