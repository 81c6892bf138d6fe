// The online-reward offer.
#pragma once

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem fills it from its replies.
class QZ_OnlineRewardData : public engine::Ref {
    QZ_PROPERTY(bool, HasReward)

public:
    static QZ_OnlineRewardData* getInstance() {
        return s_instance ? s_instance : (s_instance = new QZ_OnlineRewardData());
    }
    static void destroyInstance() { engine::safeRelease(s_instance); }

private:
    QZ_OnlineRewardData() = default;
    inline static QZ_OnlineRewardData* s_instance = nullptr;
};
