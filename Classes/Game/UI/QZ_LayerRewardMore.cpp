#include "Game/UI/QZ_LayerRewardMore.h"

QZ_LayerRewardMore* QZ_LayerRewardMore::create(engine::Array* values, int style) {
    QZ_LayerRewardMore* popup = new QZ_LayerRewardMore();
    return engine::autoreleasedIfInit(popup, popup->init(values, style));
}

QZ_LayerRewardMore::~QZ_LayerRewardMore() { engine::safeRelease(m_rewards); }

bool QZ_LayerRewardMore::init(engine::Array* values, int style) {
    if (!QZ_LayerWindow::init()) return false;
    m_rewards = values ? values : engine::Array::create();
    m_rewards->retain();
    m_style = style;
    return true;
}
