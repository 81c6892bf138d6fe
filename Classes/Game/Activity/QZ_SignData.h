// The sign-in rewards.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies (15602, 15605) and adds the rest. Here: the
// registrations of its first replies, the first requests the loading sends and the flags the main
// layer reads, set by callers.
class QZ_SignData : public QZ_ManagerSingleton<QZ_SignData> {
    QZ_PROPERTY(bool, IsRecvInfo)
    QZ_PROPERTY(bool, IsOpen)
    QZ_PROPERTY(int32_t, UnSignedDaysNum)
    QZ_PROPERTY(bool, IsTodaySign)
    QZ_PROPERTY(bool, IsLuxuryDraw)
    QZ_PROPERTY(bool, IsTodayRecharge)
    QZ_PROPERTY(bool, HaveLuxuryAddSign)

public:
    static QZ_SignData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    bool checkHaveLuxuryAddSign() const { return m_HaveLuxuryAddSign; }

    // Request 15601, no fields (reply 15602).
    void cs_sign_all_reward();
    // Request 15604, no fields (reply 15605); clears the received-info flag first.
    void cs_sign_info();

private:
    friend class QZ_ManagerSingleton<QZ_SignData>;
    QZ_SignData();
};
