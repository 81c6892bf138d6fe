/*
 * Keeps the items array alive for the message's whole lifetime.
 */
#include "Game/UI/QZ_HeadMessage.h"

QZ_HeadMessage::QZ_HeadMessage() : m_items(engine::Array::create()) { m_items->retain(); }

QZ_HeadMessage::~QZ_HeadMessage() { m_items->release(); }
