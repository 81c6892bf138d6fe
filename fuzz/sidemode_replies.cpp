// Random bodies for the side modes' data: divining (139xx), the horse run (171xx), the wanted
// missions (176xx) and the unrivaled mode (157xx), several messages per input; or, when the first
// byte is odd, the rest of the input as the horse-run, wanted-mission and unrivaled tables, read by
// fresh managers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"

namespace {
std::string g_res;

// A plain function returning the base type, so that its address can serve as the manager getter of
// a ReplyTarget.
QZ_ReplyManager* wanted() { return QZ_DataWanted::getInstance(); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        g_res = fuzzsupport::tableRoot("qz_fuzz_sidemode_", "xml/unrivalled");
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    if (data[0] & 1) {
        // The files are written before the managers are asked for: the previous input destroyed
        // its managers, so getInstance below builds new ones that meet these bytes. Both tables
        // get the same bytes, and an input of one byte writes empty files.
        fuzzsupport::writeFile(g_res + "xml/horse_run.xml", data + 1, size - 1);
        fuzzsupport::writeFile(g_res + "xml/wanted_mission.xml", data + 1, size - 1);
        QZ_MiniGameData* game = QZ_MiniGameData::getInstance();
        game->getRandomObstacleId();
        game->getObStacleConfig(1);
        QZ_DataWanted::getInstance()->getWantedTempleteById(1);
        // Written before this branch first asks for the unrivaled manager, for the same reason.
        fuzzsupport::writeFile(g_res + "xml/unrivalled/chapter_1001.xml", data + 1, size - 1);
        QZ_UnrivaledManager* unrivaled = QZ_UnrivaledManager::getInstance();
        unrivaled->getChapterTypeById(1);
        unrivaled->getChapterMonbsById(1);
    } else {
        std::vector<fuzzsupport::ReplyTarget> targets;
        fuzzsupport::addReplyTargets<QZ_DiviningData>(targets);
        fuzzsupport::addReplyTargets<QZ_MiniGameData>(targets);
        fuzzsupport::addReplyTargets<QZ_UnrivaledManager>(targets);
        // These numbers come from the live instance, and each is paired with wanted(), which looks
        // the manager up again when a message is delivered.
        for (uint16_t n : QZ_DataWanted::getInstance()->getReplyNumbers()) targets.push_back({n, &wanted});
        // The first byte was spent on choosing the branch, so the messages start at the second.
        fuzzsupport::forEachResponse(data + 1, size - 1, targets, [&](const auto& target, SocketResponse* response) {
            target.manager()->onServerMsgRecv(nullptr, response);
        });
        // The look-ups run over whatever state the replies left; the rank loop asks for the length
        // on each pass, and an empty list skips it.
        QZ_DataWanted::getInstance()->checkGerIsWorking(1);
        QZ_UnrivaledManager* unrivaled = QZ_UnrivaledManager::getInstance();
        for (int i = 0; i < unrivaled->getRankLength(); ++i) unrivaled->getRankDetailByIndex(i);
        unrivaled->isChapterRewarded(unrivaled->getProgressId());
    }
    engine::AutoreleasePool::getInstance()->clear();
    // The managers are dropped so that neither replies nor table contents carry over to the next
    // input, which would otherwise meet managers already built over the old files.
    QZ_DiviningData::destroyInstance();
    QZ_MiniGameData::destroyInstance();
    QZ_UnrivaledManager::DestoryInstance();
    QZ_DataWanted::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_GerManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
