/*
 * Sends the event's four requests, which carry no fields, and stores what the replies bring. The
 * reply numbers are handed to the singleton base at construction, and onReply wraps the buffer in
 * a reader and picks the handler by number. The open, search and next-area handlers share
 * readArea, so the current area and its prices come from whichever of them ran last. Area rewards
 * are kept apart and replaced by their own reply.
 */
#include "Game/Activity/QZ_DragonTreasureData.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

namespace {
constexpr uint16_t kOpenReply = 14702;
constexpr uint16_t kSearchReply = 14704;
constexpr uint16_t kNextAreaReply = 14706;
constexpr uint16_t kAreaRewardsReply = 14708;
constexpr uint8_t kRunning = 1;
constexpr uint8_t kSuccess = 1;
constexpr int kRewardFontSize = 10;
// u32 ignored, u16 no rewards.
constexpr uint32_t kAreaEntryBytes = 4 + 2;

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
}  // namespace

QZ_DragonTreasureData::QZ_DragonTreasureData()
    : QZ_ManagerSingleton("QZ_DragonTreasureData", {kOpenReply, kAreaRewardsReply, kNextAreaReply, kSearchReply}),
      m_pAreaRewards(engine::Array::create()) {
    m_pAreaRewards->retain();
}

QZ_DragonTreasureData::~QZ_DragonTreasureData() {
    // Null until a search has succeeded, since the reward object is created on first use.
    if (m_pSearchReward) m_pSearchReward->release();
    m_pAreaRewards->release();
}

void QZ_DragonTreasureData::cs_dragontreasure_open() { sendEmptyRequest(14701); }
void QZ_DragonTreasureData::cs_dragontreasure_search() { sendEmptyRequest(14703); }
void QZ_DragonTreasureData::cs_dragontreasure_next_area() { sendEmptyRequest(14705); }
void QZ_DragonTreasureData::cs_dragontreasure_area_rewards() { sendEmptyRequest(14707); }

void QZ_DragonTreasureData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kOpenReply: sc_dragontreasure_open(r); break;
        case kSearchReply: sc_dragontreasure_search(r); break;
        case kNextAreaReply: sc_dragontreasure_next_area(r); break;
        case kAreaRewardsReply: sc_dragontreasure_area_rewards(r); break;
        default: break;
    }
}

bool QZ_DragonTreasureData::readArea(ReplyReader& r) {
    r.u8(m_CurrentArea);
    r.readAs<uint8_t>(m_CostType);
    // The ignored field still has to be passed over, or the cost and the next-area gold would be
    // read four bytes too early.
    r.skip(4);
    r.i32(m_CurrentAreaCost);
    return r.i32(m_NextGold);
}

// 14702: u8 state; when 1: u32 end time, u32 free searches, then the area fields of readArea.
void QZ_DragonTreasureData::sc_dragontreasure_open(ReplyReader& r) {
    // Any state but 1 stops here, so the end time, free searches and area keep their earlier
    // values.
    if (!r.u8(m_ActivityState) || m_ActivityState != kRunning) return;
    r.i32(m_ActivityCountDown);
    r.i32(m_FreeTimes);
    readArea(r);
}

// 14704: u8 result; when 1: u32 free searches, the area fields, u8 has-treasure, reward block
// (read into the kept search reward and shown).
void QZ_DragonTreasureData::sc_dragontreasure_search(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    engine::log("QZ_DragonTreasureData data8 is %d", result);
    switch (result) {
        case 0: toast("30000653"); break;
        case 2: toast("30000654"); break;
        case 3: toast("30000655"); break;
        default: break;
    }
    // Results above 3 end here without a notice, and no failed search touches the free searches or
    // the area.
    if (result != kSuccess) return;
    r.i32(m_FreeTimes);
    readArea(r);
    if (!r.flag(m_IsHasTreasure)) return;
    if (!m_pSearchReward) m_pSearchReward = new QZ_RewardData();
    // One object serves every search, so a pointer taken from getSearchReward sees its content
    // change with the next success.
    m_pSearchReward->reset(r);
    if (r.ok()) m_pSearchReward->showReward(nullptr, kRewardFontSize);
}

// 14706: u8 result (0 to 4 each with its notice); when 1 the area fields.
void QZ_DragonTreasureData::sc_dragontreasure_next_area(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    static const char* const kTexts[] = {"30000656", "30000657", "30000658", "30000659", "30000660"};
    // The bound matches the five entries of kTexts; a larger result shows nothing. Result 1 shows
    // its notice and then also reads the new area.
    if (result < 5) toast(kTexts[result]);
    if (result == kSuccess) readArea(r);
}

// 14708: u16 areas; per area u32 ignored, u16 n, n reward blocks. The list is replaced once the
// count is read.
void QZ_DragonTreasureData::sc_dragontreasure_area_rewards(ReplyReader& r) {
    uint16_t areas = 0;
    if (!r.u16(areas)) return;
    m_pAreaRewards->removeAllObjects();
    for (uint32_t i : r.entries(areas, kAreaEntryBytes)) {
        (void)i;
        uint16_t n = 0;
        r.skip(4);
        if (!r.u16(n)) break;
        engine::Array* rewards = engine::Array::create();
        for (uint32_t j : r.entries(n, QZ_RewardData::kEmptyBlockBytes)) {
            (void)j;
            QZ_RewardData* reward = QZ_RewardData::create(r);
            if (!reward || r.failed()) break;
            rewards->addObject(reward);
        }
        // The break above leaves only the inner loop. This one keeps an area with a cut reward out
        // of the list and ends the reading, while areas already added stay.
        if (r.failed()) break;
        m_pAreaRewards->addObject(rewards);
    }
}
