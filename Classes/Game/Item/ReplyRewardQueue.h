// The rewards one reply brought, waiting for the screen that shows them.
#pragma once

#include "engine/Array.h"

class RewardTempleteValue;

// Holds the RewardTempleteValue entries of the last reply that filled it, in wire order. A reply
// that fills it starts with startReply(), which drops whatever an earlier reply left (a popup
// that never came, a bag that showed one reward of two), so a screen reading it during its own
// reply's dispatch sees that reply's rewards only. Main thread only.
class ReplyRewardQueue {
public:
    ReplyRewardQueue();
    ~ReplyRewardQueue();
    ReplyRewardQueue(const ReplyRewardQueue&) = delete;
    ReplyRewardQueue& operator=(const ReplyRewardQueue&) = delete;

    void startReply();
    void add(RewardTempleteValue* reward);
    // The oldest entry, kept alive until the frame's end; none when empty.
    RewardTempleteValue* takeFirst();
    // Every entry in order (an autoreleased array), leaving the queue empty.
    engine::Array* takeAll();
    unsigned count() const { return m_entries->count(); }

private:
    engine::Array* m_entries;
};
