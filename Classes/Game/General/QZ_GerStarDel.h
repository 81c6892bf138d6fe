// One star step of a general as the server sends it, or the cost of a general's next step.
#pragma once

#include <cstdint>

#include "Common/QZ_Property.h"
#include "Common/Util.h"
#include "engine/Ref.h"

class ReplyReader;

// OpenID % 1000 is the step's number on the track; ids above 1200 mean the track is complete.
class QZ_GerStarDel : public engine::Ref {
public:
    // The record on the wire: u32 OpenID, u32 OpenCostCoin, u32 OpenCostRepu, u16 OpenNeedItem,
    // u16 OpenNeedItemNum, u8 IsActive, u8 StarPos, then the attribute-bonus block (fourteen u16
    // bonuses, u32 AddAttack, u32 AddHp).
    static constexpr uint32_t kWireBytes = 18 + Util::kAddAttrBytes;

    // The 14 attribute bonuses (index 0 ... 13; outside gives 0 and sets nothing).
    uint16_t getAddAttr(int index) const { return index >= 0 && index < Util::kAddAttrCount ? m_attrs[index] : 0; }
    void setAddAttr(int index, uint16_t v) {
        if (index >= 0 && index < Util::kAddAttrCount) m_attrs[index] = v;
    }
    // Fills the record from the wire; false (the record as read so far) when cut.
    bool read(ReplyReader& r);
    // Copies the cost of the step: reputation, item and item count.
    void copyCost(const QZ_GerStarDel& from) {
        m_OpenCostRepu = from.m_OpenCostRepu;
        m_OpenNeedItem = from.m_OpenNeedItem;
        m_OpenNeedItemNum = from.m_OpenNeedItemNum;
    }

private:
    uint16_t m_attrs[Util::kAddAttrCount] = {};

    QZ_PROPERTY(uint32_t, OpenID)
    QZ_PROPERTY(uint32_t, OpenCostCoin)
    QZ_PROPERTY(uint32_t, OpenCostRepu)
    QZ_PROPERTY(uint16_t, OpenNeedItem)
    QZ_PROPERTY(uint16_t, OpenNeedItemNum)
    QZ_PROPERTY(uint8_t, IsActive)
    QZ_PROPERTY(uint8_t, StarPos)
    QZ_PROPERTY(uint32_t, AddAttack)
    QZ_PROPERTY(uint32_t, AddHp)
};
