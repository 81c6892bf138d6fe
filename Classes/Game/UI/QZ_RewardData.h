// A reward block read from a message and shown by the shared reward popups.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

class SerBuffer;

// TODO: stand-in of the reward block; its wire layout, the reward records and the popups come
// with the UI toolkit. It reads nothing and holds no rewards.
class QZ_RewardData : public engine::Ref {
public:
    static QZ_RewardData* create(SerBuffer* buffer);
    int getRewardItemsCount() const { return 0; }
    int getRewardGersCount() const { return 0; }

private:
    QZ_RewardData() = default;
};
