/*
 * Keeps the reward array alive from the row's creation to its end.
 */
#include "Game/Arena/UnrivalTemplate.h"

UnrivalTemplate::UnrivalTemplate() : m_rewards(engine::Array::create()) { m_rewards->retain(); }

UnrivalTemplate::~UnrivalTemplate() { m_rewards->release(); }
