/*
 * Builds achievement rows that hold a reward array for their whole life and are handed out
 * autoreleased.
 */
#include "Game/Activity/QZ_AchievementTemplete.h"

QZ_AchievementTemplete::QZ_AchievementTemplete() : m_rewards(engine::Array::create()) { m_rewards->retain(); }

QZ_AchievementTemplete::~QZ_AchievementTemplete() { m_rewards->release(); }

QZ_AchievementTemplete* QZ_AchievementTemplete::create() { return engine::autoreleased(new QZ_AchievementTemplete()); }
