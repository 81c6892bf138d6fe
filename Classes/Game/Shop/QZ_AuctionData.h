// The gold auction: whether it runs, its levels, the items on offer, their live state and the
// player's own bids; its requests and the result texts of the bids.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Shop/p_auction_info.h"
#include "Game/Shop/p_auction_sync.h"

class ReplyReader;

class QZ_AuctionData : public QZ_ManagerSingleton<QZ_AuctionData> {
public:
    static QZ_AuctionData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(uint8_t, State)  // 0: the auction is not running
    QZ_PROPERTY(uint8_t, AutoNeedVipLevel)
    QZ_PROPERTY(uint16_t, NeedRoleLevel)  // 300 until the information reply
    QZ_PROPERTY(uint32_t, FreezeGold)
    QZ_PROPERTY(uint32_t, CurBidGold)

public:
    static constexpr uint16_t kDefaultNeedRoleLevel = 300;

    // The player's automatic bid: auction id (0 none), maximum, increment.
    struct AutoBid {
        uint16_t id = 0;
        uint32_t maxBid = 0;
        uint32_t addBid = 0;
    };

    // 16701, no fields (reply 16702).
    void cs_auction_state();
    // 16703, no fields (reply 16704).
    void cs_auction_info();
    // 16708: u16 id, u32 total price offered (reply 16709).
    void cs_auction_bid(uint16_t id, uint32_t allPayNum);
    // 16710: u16 id, u32 increment, u32 maximum (reply 16711).
    void cs_auction_autoBid(uint16_t id, uint32_t add_bid, uint32_t max_bid);
    // 16712: u16 id (reply 16713).
    void cs_auction_autoBidCancel(uint16_t id);
    // 16714: u16 count, count x u16 id (reply 16715).
    void cs_auction_syncInfo(const std::vector<uint16_t>& ids);
    void cs_auction_syncInfo(uint16_t id) { cs_auction_syncInfo(std::vector<uint16_t>{id}); }
    // Every id of the base information, ascending.
    void cs_auction_syncAllInfo();

    const p_auction_info* getBaseInfo(uint16_t id) const;
    const p_auction_sync* getSyncInfo(uint16_t id) const;
    const std::map<uint16_t, p_auction_info>& getBaseInfos() const { return m_baseInfo; }
    const AutoBid& getAutoBid() const { return m_autoBid; }
    // The smallest id with start time <= server time <= end time; 0 when none.
    uint16_t getValidBiddingItem() const;

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_AuctionData>;
    QZ_AuctionData();

    void sc_auction_state(ReplyReader& r);
    void sc_auction_info(ReplyReader& r);
    void sc_auction_bid(ReplyReader& r);
    void sc_auction_autoBid(ReplyReader& r);
    void sc_auction_autoBidCancel(ReplyReader& r);
    void sc_auction_syncInfo(ReplyReader& r);

    AutoBid m_autoBid;
    std::map<uint16_t, p_auction_info> m_baseInfo;
    std::map<uint16_t, p_auction_sync> m_syncInfo;
};
