/*
 * Rewards wait in one array that the queue keeps a reference to for its whole life, and leave it
 * first in, first out.
 */
#include "Game/Item/ReplyRewardQueue.h"

#include "Game/Item/RewardTempleteValue.h"

ReplyRewardQueue::ReplyRewardQueue() : m_entries(engine::Array::createRetained()) {}

ReplyRewardQueue::~ReplyRewardQueue() { m_entries->release(); }

void ReplyRewardQueue::startReply() { m_entries->removeAllObjects(); }

void ReplyRewardQueue::add(RewardTempleteValue* reward) {
    if (reward) m_entries->addObject(reward);
}

RewardTempleteValue* ReplyRewardQueue::takeFirst() {
    if (m_entries->empty()) return nullptr;
    engine::Ref* first = m_entries->objectAtIndex(0);
    // Removal drops the array's reference, so the entry is retained and autoreleased first to stay
    // valid for the caller.
    first->retain();
    first->autorelease();
    m_entries->removeObjectAtIndex(0);
    return static_cast<RewardTempleteValue*>(first);
}

engine::Array* ReplyRewardQueue::takeAll() {
    engine::Array* all = engine::Array::createWithArray(m_entries);
    m_entries->removeAllObjects();
    return all;
}
