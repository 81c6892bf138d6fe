// Random bodies for the line-up's replies and pushes (the position list 10412, the other team's
// summary 10420 and detail 10443 among them) and for the talent replies: the first byte picks
// the message, a 16-bit length the body's size.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "Common/SocketResponse.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_MajestyData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_DataTeamCompare.h"
#include "Game/Team/QZ_TeamCompareDetail.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {

// Selects the path a message takes in the switch below: Team and Majesty go through a manager's
// onServerMsgRecv, while Summary and Detail go straight to the function that reads the body.
enum class Reader { Team, Majesty, Summary, Detail };

struct Target {
    uint16_t number;
    Reader reader;
};

// Builds the table that the message indexes point into: the line-up numbers, the talent numbers,
// then the two that are read directly.
std::vector<Target> targets() {
    std::vector<Target> out;
    for (uint16_t n : QZ_TeamData::replyNumbers())
        if (n != 10420) out.push_back({n, Reader::Team});  // 10420 pushes a scene: read directly
    for (uint16_t n : QZ_MajestyData::replyNumbers()) out.push_back({n, Reader::Majesty});
    out.push_back({10420, Reader::Summary});
    out.push_back({10443, Reader::Detail});
    return out;
}

// A few owned generals and items (uids 1-4) for the readers to find.
void ownSome() {
    // Uid 1 gives a general of type 11 and an item at position 2, uid 4 gives type 14 and position
    // 8, so replies naming these values can hit as well as miss.
    for (uint64_t uid = 1; uid <= 4; ++uid) {
        GerData* g = GerData::create();
        g->setGerID(uid);
        g->setGerTypeID(static_cast<uint16_t>(10 + uid));
        QZ_GerManager::getInstance()->getGerDataArray()->addObject(g);
        ItemData* item = engine::autoreleased(new ItemData());
        item->setItemUID(uid);
        item->setItemPos(static_cast<uint8_t>(uid * 2));
        ItemManager::getInstance()->getItemDataArray()->addObject(item);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Target> kTargets = [] {
        engine::setConsoleLogging(false);
        return targets();
    }();
    if (size < 1 || size > 60000) return 0;
    // Repeated for each input because the managers holding these objects are destroyed at the end;
    // if they were kept, uids 1-4 would be added again each time.
    ownSome();
    // The target count is passed so that index stays within kTargets, which is static and so needs
    // no capture in the lambda.
    fuzzsupport::forEachMessage(data, size, kTargets.size(), [](size_t index, const uint8_t* body, size_t length) {
        const Target& t = kTargets[index];
        SocketResponse* response = fuzzsupport::response(t.number, body, length);
        uint16_t number = 0;
        switch (t.reader) {
        case Reader::Team: QZ_TeamData::getInstance()->onServerMsgRecv(nullptr, response); break;
        case Reader::Majesty: QZ_MajestyData::getInstance()->onServerMsgRecv(nullptr, response); break;
        // readViewOther hands back an object that the caller must release, and nothing here needs
        // it after the read.
        case Reader::Summary: QZ_TeamData::readViewOther(response->startReading(number))->release(); break;
        case Reader::Detail: {
            QZ_TeamCompareDetail detail;
            detail.read(response->startReading(number));
            // The body's length doubles as the type to look for, so a body of 13 bytes asks for
            // type 13.
            detail.indexOfType(static_cast<uint16_t>(length));
            break;
        }
        }
        // The readers take their buffer from the response, so it is released only once they are
        // done.
        response->release();
    });
    // Dropping the managers keeps what one input's replies changed from reaching the next.
    QZ_TeamData::destroyInstance();
    QZ_MajestyData::destroyInstance();
    QZ_GerManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_DestinyManager::purgeData();
    QZ_DataWanted::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    QZ_ServerList::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
