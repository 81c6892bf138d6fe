// The anniversary activities: red packets, wish tree, exchange and welfare.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/SendRequest.h"
#include "engine/Ref.h"

// TODO: stand-in of the anniversary data; the activities subsystem fills the parts from 17502 ...
// 17806. Here the states the main layer reads, set by callers, and the four requests.
class QZ_DataAnniversary : public engine::Ref {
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
    static QZ_DataAnniversary* getInstance() { return s_instance ? s_instance : (s_instance = new QZ_DataAnniversary()); }
    static void destroyInstance() { engine::safeRelease(s_instance); }

    // A red-packet level can still be opened today.
    bool checkRedPackage() const { return m_RedPackageToOpen; }
    void cs_wishAct_wishTree() { sendEmptyRequest(17801); }
    void cs_wishAct_exchange() { sendEmptyRequest(17803); }
    void cs_wishAct_welfare() { sendEmptyRequest(17805); }
    void cs_anniversaryPacket_info() { sendEmptyRequest(17503); }

private:
    QZ_DataAnniversary() = default;
    inline static QZ_DataAnniversary* s_instance = nullptr;
};
