// The anniversary events: red packets, wish tree, exchange and welfare.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the replies (17502 ... 17806) and adds the rest. Here: the
// registrations of its first replies, the first requests the loading sends, and the states the main
// layer reads, set by callers.
class QZ_DataAnniversary : public QZ_ManagerSingleton<QZ_DataAnniversary> {
    QZ_PROPERTY(uint8_t, RedPacketState)  // 1 active
    QZ_PROPERTY(uint8_t, WishTreeOpen)    // 1 open
    QZ_PROPERTY(uint8_t, ExchangeOpen)
    QZ_PROPERTY(uint8_t, WelfareOpen)
    QZ_PROPERTY(bool, Tag1)               // each part's data has arrived
    QZ_PROPERTY(bool, Tag2)
    QZ_PROPERTY(bool, Tag3)
    QZ_PROPERTY(bool, Tag4)
    QZ_PROPERTY(bool, RedPackageToOpen)

public:
    static QZ_DataAnniversary* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // A red-packet level can still be opened today.
    bool checkRedPackage() const { return m_RedPackageToOpen; }

    // Request 17501, no fields (reply 17502).
    void cs_anniversaryPacket_state();
    // Request 17503, no fields.
    void cs_anniversaryPacket_info();
    // Request 17801, no fields (reply 17802).
    void cs_wishAct_wishTree();
    // Request 17803, no fields (reply 17804).
    void cs_wishAct_exchange();
    // Request 17805, no fields (reply 17806).
    void cs_wishAct_welfare();

private:
    friend class QZ_ManagerSingleton<QZ_DataAnniversary>;
    QZ_DataAnniversary();
};
