// Rows of the city battle's screens.
#include "Game/CityWar/QZ_LayerCityBattleWorshipAllReward.h"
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

}  // namespace

QZ_SCREEN_ROWS(citywar) = {
    {"QZ_LayerCityBattleWorshipAllReward", "", [](Ctx& c) {
         auto* p = QZ_LayerCityBattleWorshipAllReward::create(worshipRewards(6));
         p->setCallBack(c.probe(), callfuncO_selector(CallbackProbe::calledO));
         p->setCityNumber(3);
         return c.push(p); },
        "onIconClick: disabled\n"
        "onIconClick#2: disabled\n"
        "onCommitClicked: -QZ_LayerCityBattleWorshipAllReward, callback\n"},
};

}  // namespace screentest
