#include "Game/CityWar/QZ_LayerCityBattleWorshipAllReward.h"

QZ_LayerCityBattleWorshipAllReward* QZ_LayerCityBattleWorshipAllReward::create(engine::Array* rewards) {
    auto* p = new QZ_LayerCityBattleWorshipAllReward();
    bool ok = p->init();
    if (ok) {
        p->m_rewards = rewards ? engine::Array::createWithArray(rewards) : engine::Array::create();
        p->m_rewards->retain();
    }
    return engine::autoreleasedIfInit(p, ok);
}

QZ_LayerCityBattleWorshipAllReward::~QZ_LayerCityBattleWorshipAllReward() { engine::safeRelease(m_rewards); }
