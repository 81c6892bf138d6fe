#include "Game/Shop/QZ_MammonData.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Shop/MammonIds.h"
#include "Game/UI/QZ_Message.h"

using namespace MammonIds;

QZ_MammonData::QZ_MammonData() : QZ_ManagerSingleton("QZ_MammonData", {kInfoReply, kBuyReply}) {}

// The loading and the main screen ask in the background: no wait mask, which would close the
// player's prompts and hold the screen.
void QZ_MammonData::cs_fortune_info() { sendEmptyRequest(kInfo, kInfoReply); }

void QZ_MammonData::cs_fortune_buy(uint32_t fortuneID) {
    QZ_Message::sharedQZ_Message()->showMessage("", kWait);
    sendRequestWith(kBuy, [&](SerBuffer* b) { b->WriteUINT32(fortuneID); }, kBuyReply);
}

// 15902: u32 open (not 0), u32 start, u32 stop, u32 fortune id, u32 price, u32 maximum, u8 times
// left. 15904 (u32 gold won) is the popup's to read; it ends the buy's wait mask. The info was
// asked without one, so its reply leaves the player's prompts alone.
void QZ_MammonData::onReply(uint16_t number, SerBuffer* buffer) {
    if (number != kInfoReply) {
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        return;
    }
    ReplyReader r(buffer);
    uint32_t open = 0;
    if (r.u32(open)) m_IsOpen = open != 0;
    r.u32(m_StartTime);
    r.u32(m_StopTime);
    r.u32(m_ForTuneId);
    r.u32(m_NeedGold);
    r.u32(m_MaxGold);
    r.u8(m_RestTimes);
}
