// The auction's data.
#pragma once

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies and the first requests the loading sends.
class QZ_AuctionData : public QZ_ManagerSingleton<QZ_AuctionData> {
public:
    static QZ_AuctionData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 16701, no fields (reply 16702).
    void cs_auction_state();

private:
    friend class QZ_ManagerSingleton<QZ_AuctionData>;
    QZ_AuctionData();
};
