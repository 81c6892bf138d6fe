// The terrace data's answers: 16002 info, 16005 unlock, 16007 level up, 16009 favour, 16011 battle.
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/Dungeon/TerraceIds.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/Log.h"

using namespace TerraceIds;

namespace {

// A peri state: u32 peri id, u32 level, u32 skill id, u32 battle state.
constexpr uint32_t kStateBytes = 16;

// The text of a refused answer (results 1 to 4; others are silent).
const char* refusalText(uint16_t number, uint32_t result) {
    switch (result) {
        case 1: return number == kUnlockReply ? "60000100" : "60000103";
        case 2: return "60000101";
        case 3: return "60000102";
        case 4:
            if (number == kUplevelReply) return "60000104";
            if (number == kFavorReply) return "60000105";
            if (number == kPlayedReply) return "60000106";
            return nullptr;
        default: return nullptr;
    }
}

}  // namespace

void QZ_TerraceData::onReply(uint16_t number, SerBuffer* buffer) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    if (number == kInfoReply) {
        sc_terrace_info(r);
        return;
    }
    if (number == kFavorReply) m_rewards->removeAllObjects();
    uint32_t result = 0;
    if (!r.u32(result)) return;
    if (result != 0) {
        if (const char* key = refusalText(number, result))
            QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str());
        return;
    }
    switch (number) {
        case kUnlockReply:
        case kUplevelReply: updateStates(r, false); break;
        case kFavorReply: sc_terrace_favor(r); break;
        case kPlayedReply:
            if (updateStates(r, true)) updateStates(r, false);
            break;
        default: QZ_ManagerSingleton::onReply(number, buffer); break;
    }
}

// 16002: u8 result (0 ok); then u32 play times, u16 n, n peri states replacing the list.
void QZ_TerraceData::sc_terrace_info(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result != 0) return;
    setIsRecvInfo(true);
    r.readSet<uint32_t>(this, &QZ_TerraceData::setPlayTimes);
    uint16_t n = 0;
    if (!r.u16(n)) return;
    for (periInfo* i : m_infos) i->release();
    m_infos.clear();
    for (uint32_t k : r.entries(n, kStateBytes)) {
        (void)k;
        uint32_t id = 0, level = 0, skill = 0, battle = 0;
        if (!r.u32(id) || !r.u32(level) || !r.u32(skill) || !r.u32(battle)) break;
        periInfo* info = new periInfo();
        info->setCurrentId(id);
        info->setCurrentLv(level);
        info->setSkillId(skill);
        info->setBattleState(battle);
        m_infos.push_back(info);
    }
}

// u16 n, n peri states: each sets level, skill and battle state of the known peris of its id; an
// unknown id adds nothing.
bool QZ_TerraceData::updateStates(ReplyReader& r, bool listFollows) {
    uint16_t n = 0;
    if (!r.u16(n)) return false;
    auto apply = [&] {
        uint32_t id = 0, level = 0, skill = 0, battle = 0;
        if (!r.u32(id) || !r.u32(level) || !r.u32(skill) || !r.u32(battle)) return false;
        for (periInfo* i : m_infos) {
            if (i->getCurrentId() != id) continue;
            i->setCurrentLv(level);
            i->setSkillId(skill);
            i->setBattleState(battle);
        }
        return true;
    };
    if (listFollows) {
        for (uint32_t k : r.entries(n, kStateBytes)) {
            (void)k;
            if (!apply()) break;
        }
    } else {
        uint32_t count = r.bounded(n, kStateBytes);
        for (uint32_t k = 0; k < count; ++k)
            if (!apply()) break;
    }
    return r.ok();
}

// 16009 after the result 0: u32 play times, u32 energy, u16 n, n reward blocks appended as reward
// values (the amounts as 21100, 21103, 21104, 21101, 21102, then items, then generals).
void QZ_TerraceData::sc_terrace_favor(ReplyReader& r) {
    r.readSet<uint32_t>(this, &QZ_TerraceData::setPlayTimes);
    r.readSet<uint32_t>(this, &QZ_TerraceData::setEnergy);
    uint16_t n = 0;
    if (!r.u16(n)) return;
    if (n == 0) engine::log("Log reward fail");
    uint32_t count = r.bounded(n, QZ_RewardData::kEmptyBlockBytes);
    for (uint32_t k = 0; k < count && r.ok(); ++k) {
        QZ_RewardData block;
        block.read(r);
        if (r.failed()) break;
        block.convert2TemplateValueArray(m_rewards);
    }
}
