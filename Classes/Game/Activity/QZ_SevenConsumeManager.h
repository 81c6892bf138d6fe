// The seven-day consumption activity.
#pragma once

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// TODO: stand-in; the activities subsystem fills the open state from 14802.
class QZ_SevenConsumeManager : public engine::Ref {
    QZ_PROPERTY(bool, IsOpen)

public:
    static QZ_SevenConsumeManager* getInstance() {
        return s_instance ? s_instance : (s_instance = new QZ_SevenConsumeManager());
    }
    static void destroyInstance() { engine::safeRelease(s_instance); }

private:
    QZ_SevenConsumeManager() = default;
    inline static QZ_SevenConsumeManager* s_instance = nullptr;
};
