// Rows of the city battle's screens.
#include "Game/CityWar/CB_AuctionInfo.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/QZ_LayerCityBattleGuardlist.h"
#include "Game/CityWar/QZ_NodeCityBattleGuard.h"
#include "Game/CityWar/QZ_LayerCityBattlePriceList.h"
#include "Game/CityWar/QZ_LayerCityBattleWorshipAllReward.h"
#include "Game/CityWar/QZ_NodeCityBattlePrice.h"
#include "Game/UI/QZ_RewardData.h"
#include "ScreenTable.h"
#include "engine/Array.h"

namespace screentest {
namespace {

// n rewards, items and generals in turn.
engine::Array* worshipRewards(int n) {
    engine::Array* a = engine::Array::create();
    for (int i = 0; i < n; ++i) a->addObject(QZ_RewardData::makeValue(i % 2 ? 2 : 1, i % 2 ? 1001 : 30001, 2));
    return a;
}

// n bids of falling prices.
engine::Array* bids(int n) {
    engine::Array* a = engine::Array::create();
    for (int i = 0; i < n; ++i) {
        CB_AuctionInfo* b = CB_AuctionInfo::create();
        b->setGuildLevel(static_cast<uint8_t>(i + 1));
        b->setAuctionPrice(static_cast<uint32_t>(500 - i * 100));
        b->setServerID(1);
        b->setName("Guild" + std::to_string(i));
        a->addObject(b);
    }
    return a;
}

// n guards.
engine::Array* guards(int n) {
    engine::Array* a = engine::Array::create();
    for (int i = 0; i < n; ++i) {
        CB_FighterInfo* g = CB_FighterInfo::create();
        g->setName("Guard" + std::to_string(i));
        g->setFightPower(static_cast<uint32_t>(1000 + i));
        g->setIsMale(i % 2 == 0);
        a->addObject(g);
    }
    return a;
}

}  // namespace

QZ_SCREEN_ROWS(citywar) = {
    {"QZ_LayerCityBattleGuardlist", "", [](Ctx& c) { return c.push(QZ_LayerCityBattleGuardlist::create(guards(2))); },
        "onCloseClicked: -QZ_LayerCityBattleGuardlist\n"},
    {"QZ_NodeCityBattleGuard", "", [](Ctx& c) {
         return c.add(QZ_NodeCityBattleGuard::create(static_cast<CB_FighterInfo*>(guards(1)->objectAtIndex(0)))); },
        "(no selectors)\n"},
    {"QZ_LayerCityBattlePriceList", "", [](Ctx& c) { return c.push(QZ_LayerCityBattlePriceList::create(bids(3))); },
        "onCloseClicked: -QZ_LayerCityBattlePriceList\n"},
    {"QZ_NodeCityBattlePrice", "", [](Ctx& c) {
         engine::Array* list = bids(1);
         auto* row = QZ_NodeCityBattlePrice::create(static_cast<CB_AuctionInfo*>(list->objectAtIndex(0)), 1);
         row->setUserObject(list);  // the bid lives as long as the row, as the list screen keeps it
         return c.add(row); },
        "(no selectors)\n"},
    {"QZ_LayerCityBattleWorshipAllReward", "", [](Ctx& c) {
         auto* p = QZ_LayerCityBattleWorshipAllReward::create(worshipRewards(6));
         p->setCallBack(c.probe(), callfuncO_selector(CallbackProbe::calledO));
         p->setCityNumber(3);
         return c.push(p); },
        "onIconClick: disabled\n"
        "onIconClick#2: disabled\n"
        "onCommitClicked: -QZ_LayerCityBattleWorshipAllReward, callback\n"},
};

QZ_SCREEN_OMISSIONS(citywar) = {
    {"QZ_LayerCityBattleListFrame", "the base of the list popups: each subclass has its own row"},
};

}  // namespace screentest
