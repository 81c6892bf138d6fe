// Rows of the hub's returning-player page and its reward row (the header reads its base's layout,
// whose row is QZ_NodeActivityDescribe's).
#include <cstdint>

#include "Common/SocketClient.h"
#include "Game/Activity/QZ_LayerOldUserReturn.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_UnitOldUserReturn.h"
#include "ScreenTable.h"
#include "support/ActivityData.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

// Returned two days ago, stopping in a day: rewards of days 1 to 3 (50 gold each), day 1 taken.
void returned() {
    const uint32_t now = static_cast<uint32_t>(SocketClient::getInstance()->getServerTime());
    WireFrame f(14002);
    f.u8(1).u8(2).u32(now + 86400).u32(now + 2 * 86400).u8(1).u8(0).u8(2).u32(300).u16(3);
    for (uint8_t id : {1, 2, 3}) f.u8(id).u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0);
    f.u16(1).u8(1);
    testsupport::deliver(QZ_OldUserReturnData::getInstance(), f);
}

const QZ_OldUserReturnRewardData* day(uint8_t id) {
    returned();
    return QZ_OldUserReturnData::getInstance()->GetRewardData(id);
}

}  // namespace

QZ_SCREEN_ROWS(olduserreturn) = {
    {"QZ_LayerOldUserReturn", "", [](Ctx& c) {
         returned();
         return c.add(QZ_LayerOldUserReturn::create()); },
        "(no selectors)\n"},
    {"QZ_UnitOldUserReturn", "open", [](Ctx& c) {
         const QZ_OldUserReturnRewardData* entry = day(2);
         return c.add(entry ? QZ_UnitOldUserReturn::create(*entry, 2) : nullptr); },
        "onClickCollect: send 14004\n"},
    {"QZ_UnitOldUserReturn", "taken", [](Ctx& c) {
         const QZ_OldUserReturnRewardData* entry = day(1);
         return c.add(entry ? QZ_UnitOldUserReturn::create(*entry, 1) : nullptr); },
        "onClickCollect: disabled\n"},
};

QZ_SCREEN_OMISSIONS(olduserreturn) = {
    {"OldUserReturnIds", "constants of the returning-player page's messages, layouts and texts; not a class"},
};

}  // namespace screentest
