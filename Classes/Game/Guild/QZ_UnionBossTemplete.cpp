/*
 * Keeps the drop list alive for exactly the row's lifetime.
 */
#include "Game/Guild/QZ_UnionBossTemplete.h"

QZ_UnionBossTemplete::QZ_UnionBossTemplete() : m_rewards(engine::Array::create()) { m_rewards->retain(); }

QZ_UnionBossTemplete::~QZ_UnionBossTemplete() { m_rewards->release(); }
