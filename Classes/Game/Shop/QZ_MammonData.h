// The mammon offer's state: pay a price in gold, win a random amount back, a few times while the
// event lasts.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"

// Registers 15902 and 15904 for its lifetime; 15902 stores the event (a cut reply keeps the fields
// it did not reach), 15904 ends the buy's wait mask. Closed until the first reply.
class QZ_MammonData : public QZ_ManagerSingleton<QZ_MammonData> {
    QZ_PROPERTY(uint32_t, StartTime)  // server seconds
    QZ_PROPERTY(uint32_t, StopTime)   // server seconds
    QZ_PROPERTY(uint32_t, ForTuneId)  // the next fortune; 0 when all are used
    QZ_PROPERTY(uint32_t, NeedGold)   // its price
    QZ_PROPERTY(uint32_t, MaxGold)    // the most it can give
    QZ_PROPERTY(uint8_t, RestTimes)
    QZ_PROPERTY(bool, IsOpen)

public:
    static QZ_MammonData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // 15901, no fields (reply 15902); no wait mask: the loading and the main screen ask it unseen.
    void cs_fortune_info();
    // The wait mask (5 s), then 15903: u32 fortune id (reply 15904).
    void cs_fortune_buy(uint32_t fortuneID);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_MammonData>;
    QZ_MammonData();
};
