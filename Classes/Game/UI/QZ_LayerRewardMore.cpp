#include "Game/UI/QZ_LayerRewardMore.h"

QZ_LayerRewardMore* QZ_LayerRewardMore::create(engine::Array* rewards, uint8_t style) {
    auto* popup = new QZ_LayerRewardMore();
    return engine::autoreleasedIfInit(popup, popup->init(rewards, style));
}

QZ_LayerRewardMore::~QZ_LayerRewardMore() { engine::safeRelease(m_rewards); }

bool QZ_LayerRewardMore::init(engine::Array* rewards, uint8_t style) {
    if (!QZ_LayerWindow::init()) return false;
    m_rewards = engine::Array::create();
    m_rewards->retain();
    if (rewards)
        for (engine::Ref* r : *rewards) m_rewards->addObject(r);
    m_style = style;
    return true;
}
