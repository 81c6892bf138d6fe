// The guild hub's replies and the garrison store's delegates: the feature screens they open.
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenIds.h"
#include "Game/Guild/QZ_FamilyFight_Ranker.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerCoalitionScience.h"
#include "Game/Guild/QZ_LayerGuidRankList.h"
#include "Game/Guild/QZ_LayerGuildMain.h"
#include "Game/Guild/QZ_LayerGuildMember.h"
#include "Game/Guild/QZ_LayerGuildPractice.h"
#include "Game/Guild/QZ_LayerGuildResStorage.h"
#include "Game/Guild/QZ_LayerPillageBackground.h"
#include "Game/Guild/QZ_LayerShipyard.h"
#include "Game/Guild/QZ_LayerUnionBoss.h"
#include "Game/Guild/QZ_LayerUnionSecretShop.h"
#include "Game/Guild/QZ_LayerUnionStorage.h"
#include "Game/Guild/QZ_LayerUnionWar.h"
#include "Game/Guild/QZ_LayerUnionWarMain.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
constexpr uint16_t kRoleRecord = 10102;
// A ranker block's fixed fields and two empty names.
constexpr uint32_t kRankerBytes = 4 + 2 + 2 + 4 + 2 + 2 + 8 + 4;
constexpr float kFighterWait = 15;
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
void removeAll() { message()->removeALLMessage(); }
void unregisterReply(uint16_t number, engine::Ref* owner) {
    SocketManager::getInstance()->unregisterResponseObject(number, owner);
}
}  // namespace

// The managers read these first; the hub reads a result byte of its own where it says so, and
// 13526, 14202 and 13258 from the start of their fields.
// 10102, 10709, 13224: redraw. 10702: nothing. 13267: the wallet label.
// 10707 (the guild shop): the secret shop. 13218 (the own guild): the member screen on page 3.
// 13220: a player no longer among the members goes back to the main screen.
// 13258: u8 result, 1 opens the storage, else "80000068".
// 13502: u8 result, 1 goes on into the guild war by its phase; every message is removed first
//        (the hub's own 30 s mask would stay up before the sign-up, and under a toast later).
// 13509, 13513: u8 result, 1 opens the war's fighters or its pairing.
// 13526: u16 n, n ranker blocks; the ranking shows them last first, none gives "50000127".
// 14202: u16 n sciences, above 0 opens the science screen.
// 14302: u8 result, 1 opens the guild boss, else "80000068"; a full storage shows its box instead.
// 16402: the shipyard (the manager stored the ships).
void QZ_LayerGuildMain::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    ReplyReader reader(buffer);
    uint8_t result = 0;
    switch (number) {
        case kRoleRecord:
        case UnionShopMsg::kBuyReply:
        case GuildMsg::kLeaveReply:
            dirty();
            return;
        case UnionShopMsg::kInfoReply:
            removeAll();
            pushLayer(QZ_LayerUnionSecretShop::create(), true);
            unregisterReply(number, this);
            return;
        case GuildMsg::kGetInfoReply:
            unregisterReply(number, this);
            removeAll();
            pushLayer(QZ_LayerGuildMember::create(kmGuildPageMember), true);
            return;
        case GuildMsg::kKickReply:
            if (!QZ_GuildDataManager::getInstance()->getMemberInfoByRoleID(
                    static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID())))
                QZ_GuildDataManager::getInstance()->out_guild(this);
            return;
        case UnionStorageMsg::kInfoReply:
            unregisterReply(number, this);
            removeAll();
            if (reader.u8(result) && result == 1) pushLayer(QZ_LayerUnionStorage::create(), true);
            else GuildPrompts::toast("80000068");
            return;
        case GuildMsg::kWalletReply:
            if (m_pRice) m_pRice->setString(QZ_Format::fill("%lld", QZ_GuildDataManager::getInstance()->getRice()));
            return;
        case UnionWarMsg::kFightInfoReply:
            removeAll();
            if (reader.u8(result) && result == 1) enterUnionWar();
            return;
        case UnionWarMsg::kFighterInfoReply:
            if (!reader.u8(result) || result != 1) return;
            removeAll();
            pushLayer(QZ_LayerUnionWarMain::create(), true);
            return;
        case UnionWarMsg::kResultReply:
            if (!reader.u8(result) || result != 1) return;
            removeAll();
            pushLayer(QZ_LayerUnionWar::create(), true);
            return;
        case GuildMsg::kFightRankerListReply:
            removeAll();
            openRanking(buffer);
            return;
        case UnionScienceMsg::kInfoReply: {
            removeAll();
            uint16_t count = 0;
            if (reader.u16(count) && count > 0) {
                dirty();
                pushLayer(QZ_LayerCoalitionScience::create(), true);
            } else {
                engine::log("recieve science array less than zero");
            }
            unregisterReply(number, this);
            return;
        }
        case UnionBossMsg::kBaseInfoReply:
            unregisterReply(number, this);
            removeAll();
            if (storageFull()) showStorageFullBox();
            else if (reader.u8(result) && result == 1) pushLayer(QZ_LayerUnionBoss::create(), true);
            else GuildPrompts::toast("80000068");
            return;
        case GuildMsg::kShipInfoReply:
            removeAll();
            pushLayer(QZ_LayerShipyard::create(), true);
            return;
        default:
            return;
    }
}

void QZ_LayerGuildMain::openRanking(SerBuffer* buffer) {
    ReplyReader reader(buffer);
    uint16_t count = 0;
    if (!reader.u16(count)) return;
    uint32_t n = reader.bounded(count, kRankerBytes);
    engine::Array* rankers = engine::Array::create();
    for (uint32_t i = 0; i < n && reader.ok(); ++i) {
        QZ_FamilyFight_Ranker* ranker = QZ_FamilyFight_Ranker::create(reader);
        if (reader.ok()) rankers->insertObject(ranker, 0);
    }
    if (count > 0 && rankers->count() > 0) pushLayer(QZ_LayerGuidRankList::create(rankers), true);
    else if (count == 0) GuildPrompts::toast("50000127");
}

// T against the war's phase times: before the sign-up nothing; while pairing its screen; while
// fighting the fighters (signed up) or "50000025"; until the results the results (signed up) or
// "50000025"; after that "50000044".
void QZ_LayerGuildMain::enterUnionWar() {
    QZ_UnionWarDataManager* war = QZ_UnionWarDataManager::getInstance();
    int64_t now = SocketClient::getInstance()->getServerTime();
    if (now < war->getPreBeginTime()) return;
    if (now < war->getRandomEndTime()) {
        removeAll();
        pushLayer(QZ_LayerUnionWar::create(), true);
    } else if (now < war->getBattleTime()) {
        if (war->getIsSign()) {
            message()->showMessage(" ", kFighterWait);
            war->cs_family_fighter_info();
        } else {
            removeAll();
            GuildPrompts::toast("50000025");
        }
    } else if (now < war->getResultTime()) {
        if (war->getIsSign()) {
            message()->showMessage("", kFighterWait);
            war->cs_family_fight_result();
        } else {
            GuildPrompts::toast("50000025");
        }
    } else {
        GuildPrompts::toast("50000044");
    }
}

// Each delegate first drops its own registration. 7: the garrison at stage 2 or 3 (the store's
// delegates cleared), else "80000152" at stage 1 and "80000153" otherwise; 4: the resource
// storage; 18: the force practice.
void QZ_LayerGuildMain::refresh(int type, SerBuffer*) {
    QZ_GuildPillageData* pillage = QZ_GuildPillageData::getInstance();
    pillage->unrigistDelegate(this, {type});
    switch (type) {
        case GuildIds::kPillageBase: {
            uint64_t stage = pillage->getstage();
            if (stage == 2 || stage == 3) {
                pillage->clear();
                pushLayer(QZ_LayerPillageBackground::create(), true);
            } else {
                GuildPrompts::toast(stage == 1 ? "80000152" : "80000153");
            }
            return;
        }
        case GuildIds::kPillageTrophyList:
            pushLayer(QZ_LayerGuildResStorage::create(false), true);
            return;
        case GuildIds::kPillageForceInfo:
            pushLayer(QZ_LayerGuildPractice::create(), true);
            return;
        default:
            return;
    }
}
