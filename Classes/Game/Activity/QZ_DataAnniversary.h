// The anniversary event: red packets, the wish tree, the wish exchange and the wish welfare.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Activity/AnniversaryIds.h"

class ReplyReader;
class RedPacketInfo;
class WishActWishExchangeInfo;
class WishActWishTreeInfo;
class WishActWishwelfareInfo;
namespace engine {
class Array;
}

// Keeps one record per activity current from the replies of modules 175 and 178 (registered at
// creation, before any screen, so screens redraw from updated records) and shows the failure
// notices; the result popups are the screens'. The four tags start true; each info request
// clears its own and its reply sets it, whatever its result. A cut reply keeps the fields it did
// not reach.
class QZ_DataAnniversary : public QZ_ManagerSingleton<QZ_DataAnniversary> {
    QZ_PROPERTY(bool, Tag1)  // the wish tree's reply came since its request
    QZ_PROPERTY(bool, Tag2)  // the exchange's
    QZ_PROPERTY(bool, Tag3)  // the welfare's
    QZ_PROPERTY(bool, Tag4)  // the red packets'

public:
    static QZ_DataAnniversary* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // The records, owned.
    RedPacketInfo* redPacketInfo;
    engine::Array* activityArray;  // ActivityTemplete, the open activities in page order
    WishActWishTreeInfo* wishTreeInfo;
    WishActWishExchangeInfo* wishExchangeInfo;
    WishActWishwelfareInfo* wishWelfareInfo;

    // Requests; "wait" ones show the 5 s wait mask first.
    void cs_anniversaryPacket_state();                // 17501 (no wait: the loading's)
    void cs_anniversaryPacket_info();                 // 17503, tag 4 cleared, wait
    void cs_anniversaryPacket_open(uint16_t level);   // 17506 u16 level, wait
    void cs_wishAct_wishTree();                       // 17801, tag 1 cleared
    void cs_wishAct_exchange();                       // 17803, tag 2 cleared
    void cs_wishAct_welfare();                        // 17805, tag 3 cleared
    void cs_wishAct_wishOne(uint8_t mode);            // 17809 u8 mode (1 free, 2 paid), wait
    void cs_wishAct_wishTen();                        // 17811, wait
    void cs_wishAct_exDraw(uint16_t drawID);          // 17813 u16 draw id, wait
    void cs_wishAct_welDraw(uint16_t drawID);         // 17815 u16 draw id, wait

    // The open activities again: red packets (state 1), wish tree, exchange, welfare, in that
    // order, numbered from 0.
    void refreshActivityArray();
    // Some level has packets left and was opened fewer times today than allowed.
    bool checkRedPackage() const;
    // Any activity is open.
    bool isAnyOpen() const;

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_DataAnniversary>;
    QZ_DataAnniversary();
    ~QZ_DataAnniversary() override;

    void sc_packet_info(ReplyReader& r);
    void sc_wish_tree(ReplyReader& r);
    void sc_exchange(ReplyReader& r);
    void sc_welfare(ReplyReader& r);
    void sc_wish(ReplyReader& r, bool single);
    void notify(const char* text) const;
};
