#include "Game/Arena/QZ_DataPVPManager.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/PvpBuyPrompt.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Log.h"

using namespace ArenaIds;

namespace {
constexpr float kFightWait = 15.0f;
constexpr int kTaskTypeLadder = 3;
constexpr int kAchievementFights = 105;
constexpr int kAchievementBestRank = 106;
constexpr uint8_t kResultWon = 1;
constexpr uint8_t kResultRefused = 2;
constexpr uint8_t kResultNoChallenges = 3;
constexpr uint8_t kTitleDigits = 10;
// u32 id, u8 sex, u8 level, u8 reborn and title, string, u64 power, u16 rank, string.
constexpr uint32_t kEntryBytes = 4 + 1 + 1 + 1 + 2 + 8 + 2 + 2;

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

const PvpBuyPromptTexts kBuyTexts = {"10000074", "10000117", "10000073", "10000062", "10000003",
                                     "10000072", "10000071", "10000014", "10000003"};
}  // namespace

QZ_DataPVPManager::QZ_DataPVPManager()
    : QZ_ManagerSingleton("QZ_DataPVPManager", {kLadderListReply, kLadderFightReply}, false),
      m_list(engine::Array::create()),
      m_target(QZ_DataPVPRank::create()) {
    m_list->retain();
    m_target->retain();
}

QZ_DataPVPManager::~QZ_DataPVPManager() {
    m_target->release();
    m_list->release();
}

void QZ_DataPVPManager::cs_pvp_get_list() { sendEmptyRequest(kLadderListRequest); }

void QZ_DataPVPManager::cs_pvp_fight(uint32_t roleID, uint16_t rank) {
    QZ_Message::sharedQZ_Message()->showMessage("", kFightWait);
    engine::log("Send proto:%d", kLadderFightRequest);
    SocketClient* client = SocketClient::getInstance();
    SocketRequest* request = client->newRequest(kLadderFightRequest);
    request->getBuffer()->WriteUINT32(roleID);
    request->getBuffer()->WriteUINT16(rank);
    client->sendRequest(request);
}

void QZ_DataPVPManager::setTarget(QZ_DataPVPRank* entry) {
    if (!entry) return;
    m_target->setRoleFightPower(entry->getRoleFightPower());
    m_target->setIsMale(entry->getIsMale());
    m_target->setRoleID(entry->getRoleID());
    m_target->setRoleLevel(entry->getRoleLevel());
    m_target->name = entry->name;
    m_target->setRoleRank(entry->getRoleRank());
    m_target->setRoleTitle(entry->getRoleTitle());
}

bool QZ_DataPVPManager::canFight(uint16_t myRank, uint16_t theirRank) {
    if (myRank > 15) return theirRank > 10;
    if (myRank <= 6) return theirRank <= 6 && theirRank != myRank;
    return static_cast<uint16_t>(myRank - theirRank - 1) <= 4;
}

QZ_DataPVPRank* QZ_DataPVPManager::getEntry(unsigned index) const {
    return index < m_list->count() ? static_cast<QZ_DataPVPRank*>(m_list->objectAtIndex(index)) : nullptr;
}

void QZ_DataPVPManager::onReply(uint16_t number, SerBuffer* buffer) {
    if (number == kLadderListReply) sc_pvp_get_list(buffer);
    else if (number == kLadderFightReply) sc_pvp_fight(buffer);
}

// 10802: u16 my rank, u16 count, count x (u32 role id, u8 is male, u8 level, u8 reborn and title
// (v >= 10: reborn v / 10, title v % 10; else title v), string name, u64 fight power, u16 rank,
// string guild name). The list is emptied first; without a rank nothing more is read. An entry
// cut short keeps zeros in what was not read and is still listed.
void QZ_DataPVPManager::sc_pvp_get_list(SerBuffer* buffer) {
    m_list->removeAllObjects();
    ReplyReader r(buffer);
    uint16_t myRank = 0;
    if (!r.u16(myRank)) {
        engine::log("sc_pvp_get_list myRank fail.");
        return;
    }
    m_roleRank = myRank;
    uint16_t count = 0;
    r.u16(count);
    uint32_t n = r.bounded(count, kEntryBytes);
    for (uint32_t i = 0; i < n; ++i) {
        QZ_DataPVPRank* entry = QZ_DataPVPRank::create();
        r.readSet<uint32_t>(entry, &QZ_DataPVPRank::setRoleID);
        r.readSet<uint8_t>(entry, &QZ_DataPVPRank::setIsMale);
        r.readSet<uint8_t>(entry, &QZ_DataPVPRank::setRoleLevel);
        uint8_t rebornTitle = 0;
        if (r.u8(rebornTitle)) {
            entry->setRebornNum(rebornTitle >= kTitleDigits ? rebornTitle / kTitleDigits : 0);
            entry->setRoleTitle(rebornTitle >= kTitleDigits ? rebornTitle % kTitleDigits : rebornTitle);
        }
        r.str(entry->name);
        r.readSet<uint64_t>(entry, &QZ_DataPVPRank::setRoleFightPower);
        r.readSet<uint16_t>(entry, &QZ_DataPVPRank::setRoleRank);
        r.str(entry->guildName);
        entry->setCanFight(canFight(m_roleRank, entry->getRoleRank()));
        m_list->addObject(entry);
    }
    if (m_roleRank == kOwnEntryRank || m_roleRank > kOwnEntryAbove) appendOwnEntry();
}

void QZ_DataPVPManager::appendOwnEntry() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_DataPVPRank* own = QZ_DataPVPRank::create();
    own->setRoleID(static_cast<uint32_t>(role->getUID()));
    own->setIsMale(role->getSex());
    own->setRoleLevel(static_cast<uint8_t>(role->getLevel()));
    own->setRoleTitle(role->getTitle());
    own->setRebornNum(role->getRebornNum());
    own->name = role->getName();
    own->setRoleFightPower(QZ_TeamData::getInstance()->getFightPower());
    own->setRoleRank(m_roleRank);
    m_list->addObject(own);
}

// 10805: u8 result; 1: u16 fight count (0: nothing more), the fight record, u16 new rank.
// 2 refused (a prompt), 3 no challenges left (the buy prompt), others logged. A cut record or one
// without fighters plays nothing and leaves the rank as it was.
void QZ_DataPVPManager::sc_pvp_fight(SerBuffer* buffer) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    uint8_t result = 0;
    r.u8(result);
    if (result == kResultRefused) {
        QZ_Message::sharedQZ_Message()->showMessage("", text("10000069"), text("10000014"));
        return;
    }
    if (result == kResultNoChallenges) {
        showNoChallengesLeft();
        return;
    }
    if (result != kResultWon) {
        engine::log("sc_pvp_fight fail. errcode:%d", result);
        return;
    }
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
    uint16_t fights = 0;
    r.u16(fights);
    if (fights == 0) return;
    QZ_TaskManager::getInstance()->addTime(kTaskTypeLadder, 1);
    QZ_AchievementManager::getInstance()->addTime(kAchievementFights, 1);

    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_playable(r, "QZ_DataPVPManager::sc_pvp_fight");
    if (!fight) return;
    fight->fightType = kFightTypeLadder;
    uint16_t newRank = 0;
    bool rankRead = r.u16(newRank);

    auto* outcome = new p_result_ranking();
    outcome->won = fight->fightResult;
    outcome->target = m_target;
    outcome->oldRank = m_roleRank;
    // A won fight whose rank was cut keeps the player's rank.
    if (outcome->won != 0 && rankRead) {
        outcome->newRank = newRank;
        m_roleRank = newRank;
    }
    // The scene owns the outcome (and frees it when it cannot be made).
    bool won = outcome->won != 0;
    uint16_t rankNow = outcome->newRank;
    if (engine::Scene* scene = QZ_SceneGame::scene(fight, outcome)) engine::Director::getInstance()->pushScene(scene);
    if (won) onFightWon(rankNow);
}

// The best-rank achievement counts the ranks gained past the last type-106 achievement's value.
void QZ_DataPVPManager::onFightWon(uint16_t newRank) {
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    uint16_t best = 0;
    if (engine::Array* list = achievements->getAchievementArray())
        for (engine::Ref* o : *list) {
            auto* data = static_cast<QZ_AchievementData*>(o);
            QZ_AchievementTemplete* t = achievements->getTempleteByAchievementID(data->getAchievementsId());
            if (t && t->getAchievementType() == kAchievementBestRank)
                best = static_cast<uint16_t>(data->getAchievementCompleteTimes());
        }
    if (best != 0 && newRank != 0 && newRank < best) achievements->addTime(kAchievementBestRank, best - newRank);
}

void QZ_DataPVPManager::showNoChallengesLeft() { PvpBuyPrompt::show(kBuyTexts); }
