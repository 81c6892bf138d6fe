#include "Game/UI/QZ_RewardData.h"

QZ_RewardData* QZ_RewardData::create(SerBuffer*) { return engine::autoreleased(new QZ_RewardData()); }
