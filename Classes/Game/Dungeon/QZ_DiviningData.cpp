#include "Game/Dungeon/QZ_DiviningData.h"

#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Dungeon/SideModeIds.h"
#include "engine/Log.h"

using namespace SideModeIds;

QZ_DiviningData::QZ_DiviningData()
    : QZ_ManagerSingleton("QZ_DiviningData", {kAugurInfoReply, kAugurStartReply, kAugurAlterReply,
                                              kAugurCollectReply, kAugurRaidsReply}) {}

void QZ_DiviningData::cs_augur_info(bool flag) { sendByteRequest(kAugurInfo, flag ? 2 : 1); }
void QZ_DiviningData::cs_augur_start() { sendEmptyRequest(kAugurStart); }
void QZ_DiviningData::cs_augur_alter() { sendEmptyRequest(kAugurAlter); }
void QZ_DiviningData::cs_augur_collect() { sendEmptyRequest(kAugurCollect); }
void QZ_DiviningData::cs_augur_raids() { sendEmptyRequest(kAugurRaids); }

// Every reply starts with u8 result; only the fields of an ok result are stored.
//   13904: when 1, u32 star soul.
//   13906: when 1 or 2, u32 star soul, u32 rate (hundredths); only 1 stores the star soul.
//   13908: when 1, u32 star soul total; counts one divination for the daily task.
//   13910: when not 0, u32 star souls collected; counts five divinations for the daily task.
void QZ_DiviningData::onReply(uint16_t number, SerBuffer* buffer) {
    engine::log("meg data %d\n", number);
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    switch (number) {
        case kAugurInfoReply:
            if (result == 1) sc_augur_info(r);
            break;
        case kAugurStartReply:
        case kAugurAlterReply:
            if (result == 1) r.readSet<uint32_t>(this, &QZ_DiviningData::setStarSoul);
            break;
        case kAugurCollectReply:
            if (result != 1) break;
            r.readSet<uint32_t>(this, &QZ_DiviningData::setStarSoulTotal);
            QZ_TaskManager::getInstance()->addTime(kDiviningTaskType, kCollectTaskAmount);
            break;
        case kAugurRaidsReply:
            if (result != 0) QZ_TaskManager::getInstance()->addTime(kDiviningTaskType, kRaidsTaskAmount);
            break;
        default: break;
    }
}

// 13902 after result 1: u8 augur times limit, u8 augur times, u8 augur state, u8 alter times
// limit, u8 alter times, u32 alter cost, u32 star soul, u32 star soul total, u8 seen flag (1: the
// tip was shown), u32 auto alter cost. A cut reply keeps what it did not reach.
void QZ_DiviningData::sc_augur_info(ReplyReader& r) {
    using D = QZ_DiviningData;
    r.readSet<uint8_t>(this, &D::setAugurTimesLimit);
    r.readSet<uint8_t>(this, &D::setAugurTimes);
    r.readSet<uint8_t>(this, &D::setAugurState);
    r.readSet<uint8_t>(this, &D::setAlterTimesLimit);
    r.readSet<uint8_t>(this, &D::setAlterTimes);
    r.readSet<uint32_t>(this, &D::setAlterCost);
    r.readSet<uint32_t>(this, &D::setStarSoul);
    r.readSet<uint32_t>(this, &D::setStarSoulTotal);
    uint8_t seen = 0;
    if (r.u8(seen)) setFirstIn(seen != 1);
    r.readSet<uint32_t>(this, &D::setAutoAlterCost);
}
