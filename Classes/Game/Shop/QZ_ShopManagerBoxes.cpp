// The shop manager's box and pill part: opening one box from the bag, eating pills, and the queue
// of rewards the box screens and the other-items bag drain.
#include <vector>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SerBuffer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {
void closeBoxes() { QZ_Message::sharedQZ_Message()->removeALLMessage(); }
void toast(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }
}  // namespace

void QZ_ShopManager::onReply(uint16_t number, SerBuffer* buffer) {
    switch (number) {
        case 12002:
            sc_box_item(buffer);
            break;
        case 17002:
            sc_dan_eat(buffer);
            break;
        case 12012:
            break;  // the other-items bag reads it
        default:
            QZ_ReplyManager::onReply(number, buffer);
            break;
    }
}

// 12002: u8 result; on 1 u16 n, n rewards (u8 kind, u32 data: 1-5 the currencies 21100-21104 with
// the amount, 6 an item and 7 a general with the id in the high and the number in the low 16
// bits), then u16 the opened box's template id. The rewards join the queue and one box of that id
// leaves the bag; an unknown kind ends the reading (its length is unknown): what came before it
// stays queued and no box is removed, nor is one when the list holds fewer rewards than its count
// (the id would be reward bytes). Missing fields read as 0; a reply without its result byte
// is ignored. 2: "30000406"; another result: "30000407".
void QZ_ShopManager::sc_box_item(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    closeBoxes();
    if (result != 1) {
        toast(QZ_TextMgr::getText(result == 2 ? "30000406" : "30000407"));
        return;
    }
    uint16_t count = 0;
    r.u16(count);
    uint32_t fits = r.bounded(count, 5);
    std::vector<RewardTempleteValue*> rewards;
    size_t read = ItemManager::read_p_reward_view_list(&r.buffer(), fits, rewards);
    for (RewardTempleteValue* v : rewards) {
        v->retain();
        m_pendingRewards.push_back(v);
    }
    if (fits < count || read < fits) return;
    uint16_t boxTypeID = 0;
    if (r.u16(boxTypeID)) ItemManager::getInstance()->removeItemByTypeID(boxTypeID, 1);
}

// 17002: u8 result; on 0 u64 the value the pill gave ("60000246"); 1 to 3 their texts
// ("60000257" to "60000259"); another result shows nothing. Missing fields read as 0.
void QZ_ShopManager::sc_dan_eat(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    closeBoxes();
    if (result == 0) {
        uint64_t value = 0;
        r.u64(value);
        toast(QZ_Format::fillKey("60000246", value));
        return;
    }
    static const char* const texts[] = {"60000257", "60000258", "60000259"};
    if (result <= 3) toast(QZ_TextMgr::getText(texts[result - 1]));
}

RewardTempleteValue* QZ_ShopManager::showRewardFromArray() {
    if (m_pendingRewards.empty()) return nullptr;
    RewardTempleteValue* first = m_pendingRewards.front();
    m_pendingRewards.pop_front();
    first->autorelease();
    return first;
}
