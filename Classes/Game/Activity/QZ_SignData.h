// The sign-in activity's data.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/SendRequest.h"
#include "engine/Ref.h"

// TODO: stand-in of the sign-in data; the activities subsystem fills it from 15605. Here the flags
// the main layer reads, set by callers, and the information request.
class QZ_SignData : public engine::Ref {
    QZ_PROPERTY(bool, IsRecvInfo)
    QZ_PROPERTY(bool, IsOpen)
    QZ_PROPERTY(int32_t, UnSignedDaysNum)
    QZ_PROPERTY(bool, IsTodaySign)
    QZ_PROPERTY(bool, IsLuxuryDraw)
    QZ_PROPERTY(bool, IsTodayRecharge)
    QZ_PROPERTY(bool, HaveLuxuryAddSign)

public:
    static QZ_SignData* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_SignData()); }
    static void destroyInstance() { engine::safeRelease(s_instance); }

    bool checkHaveLuxuryAddSign() const { return m_HaveLuxuryAddSign; }
    // Request 15604, no fields (reply 15605); clears the received-info flag first.
    void cs_sign_info() {
        m_IsRecvInfo = false;
        sendEmptyRequest(15604);
    }

private:
    QZ_SignData() = default;
    inline static QZ_SignData* s_instance = nullptr;
};
