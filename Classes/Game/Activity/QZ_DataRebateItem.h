// One rebate item of the rebate event: its period, status and rebate lines.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Activity/QZ_DataRebateInfo.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class ReplyReader;

class QZ_DataRebateItem : public engine::Ref {
public:
    static constexpr uint8_t kClaimable = 3;
    static constexpr uint8_t kClaimed = 4;
    // u8 id, u16 empty name, u8 status, u32 start, u32 close, u32 reward time, u16 no lines.
    static constexpr uint32_t kMinWireBytes = 1 + 2 + 1 + 4 + 4 + 4 + 2;

    // One item read from the reply, autoreleased; null when the reply is cut inside it.
    static QZ_DataRebateItem* create(ReplyReader& r);
    ~QZ_DataRebateItem() override;

    virtual uint8_t getRebateID() const { return m_rebateID; }
    virtual std::string getName() const { return m_name; }
    QZ_PROPERTY(uint8_t, Status)
    QZ_PROPERTY(uint32_t, StartTim)
    QZ_PROPERTY(uint32_t, CloseTime)
    QZ_PROPERTY(uint32_t, RewardTime)

public:
    unsigned getRebateInfoCount() const { return m_infos->count(); }
    // Line i, or null past the end.
    QZ_DataRebateInfo* getRebateInfoByIndex(unsigned i) const;

private:
    QZ_DataRebateItem();
    uint8_t m_rebateID = 0;
    std::string m_name;
    engine::Array* m_infos;
};
