// The wealth (mammon) activity's data.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/SendRequest.h"
#include "engine/Ref.h"

// TODO: stand-in; the shops subsystem fills it from 15902.
class QZ_MammonData : public engine::Ref {
    QZ_PROPERTY(bool, IsOpen)
    QZ_PROPERTY(int64_t, StopTime)   // server seconds
    QZ_PROPERTY(uint32_t, ForTuneId) // 0 when all are used

public:
    static QZ_MammonData* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_MammonData()); }
    static void destroyInstance() { engine::safeRelease(s_instance); }
    // Request 15901, no fields (reply 15902).
    void cs_fortune_info() { sendEmptyRequest(15901); }

private:
    QZ_MammonData() = default;
    inline static QZ_MammonData* s_instance = nullptr;
};
