// The PvP command panel's entries and the answers they wait for.
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/Util.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_LayerPvpCommand.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"

using namespace ArenaIds;

namespace {
// Passed to showMessage beside the request an entry sends. The read methods for the emperor,
// mining and city battle answers clear that message through removeALLMessage.
constexpr float kKingWait = 30.0f;
constexpr float kEntryWait = 15.0f;
constexpr float kCityWait = 20.0f;
// The state line in onRestPvp tests the same status against its own copy of this value. Change
// both together, or the entry and its line disagree.
constexpr uint8_t kShipClosed = 3;
constexpr uint8_t kBloodWarOpen = 1;

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
void toast(const std::string& text) { message()->showMessage(text.c_str()); }
void toastKey(const char* key) { toast(QZ_TextMgr::getText(key)); }
}  // namespace

// Refusing has a side effect, the toast, so call this once per tap and before any other message or
// request. The limit itself is enough: with a limit of 30, level 29 gets the toast and true, level
// 30 gets false and no toast.
bool QZ_LayerPvpCommand::locked(int level, size_t bufferBytes) const {
    if (role()->getLevel() >= level) return false;
    toast(Util::fitBuffer(QZ_Format::fillKey("10000218", level), bufferBytes));
    return true;
}

void QZ_LayerPvpCommand::onPvpClick(engine::Ref*) {
    if (!locked(role()->getRolePvpLimit())) open(kScreenLadder);
}

void QZ_LayerPvpCommand::onPlunderClick(engine::Ref*) {
    if (!locked(role()->getRolePlunderLimit())) open(kScreenTreasureRob);
}

// Here and in onArenaClick the mode's manager takes over after the level check, in place of
// open().
void QZ_LayerPvpCommand::onTVTClick(engine::Ref*) {
    if (!locked(role()->getTvtLimit())) QZ_TVTManager::getInstance()->gotoTvtView();
}

void QZ_LayerPvpCommand::onArenaClick(engine::Ref*) {
    if (!locked(role()->getArenaLimit())) QZ_ArenaManager::getInstance()->gotoArenaView();
}

// Neither this entry nor onEmperorClick calls listen(), so they leave no number to be dropped
// later.
void QZ_LayerPvpCommand::onKingClick(engine::Ref*) {
    if (locked(role()->getRoleKingLimit())) return;
    message()->showMessage("", kKingWait);
    QZ_KingDataManager::getInstance()->cs_king_enter();
}

void QZ_LayerPvpCommand::onEmperorClick(engine::Ref*) {
    if (locked(role()->getRoleEmperorLimit())) return;
    message()->showMessage("", kEntryWait);
    QZ_EmperorDataManager::getInstance()->cs_emperor_enter();
}

void QZ_LayerPvpCommand::onOnesClick(engine::Ref*) {
    if (locked(role()->getRoleOnesLimit())) return;
    message()->showMessage("", kEntryWait);
    // Registered before the request goes out, so the answer cannot come while nothing listens for
    // it.
    listen(kOnesInfoReply);
    QZ_OnesData::getInstance()->cs_cross_info(0);
}

void QZ_LayerPvpCommand::onMiningClick(engine::Ref*) {
    if (locked(role()->getRoleMiningLimit())) return;
    message()->showMessage("", kEntryWait);
    listen(kMineInfoReply);
    QZ_MiningDataManager::getInstance()->cs_mine_info();
}

void QZ_LayerPvpCommand::onWorldWarClick(engine::Ref*) {
    if (locked(role()->getRoleWorldWarLimit())) return;
    // One request, two numbers to wait for. readWorldWarOn drops both, so the one that did not
    // arrive does not stay registered.
    listen(kWorldWarOnReply);
    listen(kWorldWarSignUpReply);
    QZ_WorldWarData::getInstance()->cs_alien_info();
    message()->showMessage("", kEntryWait);
}

// No level check on this side: the refusals come with the answer, and readCityBattle turns them
// into toasts.
void QZ_LayerPvpCommand::onCityBattleClicked(engine::Ref*) {
    listen(kCityInfoReply);
    message()->showMessage("", kCityWait);
    QZ_CityBattleData::getInstance()->cs_family_city_info();
}

void QZ_LayerPvpCommand::onBattleshipClick(engine::Ref*) {
    if (locked(role()->getShipLimit())) return;
    QZ_DataRedCliff* ship = QZ_DataRedCliff::getInstance();
    // Tested before anything is sent, so a closed mode costs a toast and no request.
    if (ship->getStatus() == kShipClosed) {
        toastKey("10000246");
        return;
    }
    ship->cs_familyShip_firstWinReward();
    QZ_GuildDataManager::getInstance()->cs_familyShip_QzInfo();
    ship->cs_familyShip_fight_info();
}

void QZ_LayerPvpCommand::onQZWarClick(engine::Ref*) {
    if (!locked(role()->getQZWarLevelLimit())) QZ_MiniGameData::getInstance()->gotoHorseRunEntry();
}

void QZ_LayerPvpCommand::onExtremeClick(engine::Ref*) {
    if (!locked(role()->getExtremeLimit())) QZ_DataExtreme::getInstance()->cs_extreme_info();
}

void QZ_LayerPvpCommand::onBloodWarClick(engine::Ref*) {
    if (locked(role()->getBloodWarLimit(), kBloodWarToastBytes)) return;
    if (QZ_ManagerBloodWar::getInstance()->getOpenState() == kBloodWarOpen) open(kScreenBloodWar);
    else toast(Util::fitBuffer(QZ_TextMgr::getText("90000211"), kBloodWarToastBytes));
}

void QZ_LayerPvpCommand::onAidClick(engine::Ref*) {
    // Reaching the level opens no screen: the tap is answered by the level toast below the limit
    // and by "10000538" from the limit on.
    if (!locked(role()->getRoleAidLimit())) toastKey("10000538");
}

// --- the answers of the entries

// 12804: u8 result: 1 opens the emperor contest, 2 "10000246", 3 "10000030".
void QZ_LayerPvpCommand::readEmperorEnter(SerBuffer* buffer) {
    // Cleared first because the refusals below go through the same message object; clearing after
    // them would take them away as well.
    message()->removeALLMessage();
    ReplyReader r(buffer);
    // Starts at 0, which matches no branch, so a result left at 0 opens nothing and shows nothing.
    uint8_t result = 0;
    r.u8(result);
    if (result == 1) open(kScreenEmperor);
    else if (result == 2) toastKey("10000246");
    else if (result == 3) toastKey("10000030");
}

// 13702: u8 result: 1 opens mining and asks for its unread history, else "10000030".
void QZ_LayerPvpCommand::readMineInfo(SerBuffer* buffer) {
    message()->removeALLMessage();
    ReplyReader r(buffer);
    // A result left at 0 counts as a refusal here, since every value but 1 ends in the toast.
    uint8_t result = 0;
    r.u8(result);
    if (result == 1) {
        open(kScreenMining);
        QZ_MiningDataManager::getInstance()->cs_mine_unread_hist_num();
    } else {
        toastKey("10000030");
    }
    drop(kMineInfoReply);
}

// 14602 (the war is on): the war's lists, then its first five open the world war.
void QZ_LayerPvpCommand::readWorldWarOn() {
    // Registered before the requests. The first five are asked for last, so the war's lists are
    // already requested when the answer that opens the screen arrives.
    listen(kWorldWarFirstFiveReply);
    QZ_WorldWarData* war = QZ_WorldWarData::getInstance();
    war->cs_alien_kill_num_rank(1, 5);
    war->cs_alien_guess_info();
    war->cs_alien_self_record(1, 30);
    war->cs_alien_record(1, 30);
    war->cs_alien_first_five(war->getGroupID());
    drop(kWorldWarSignUpReply);
    drop(kWorldWarOnReply);
}

// 15206: u8 result: 0 opens the city battle one action step later, 1 to 3 their refusals; a
// reply without its result does nothing more.
void QZ_LayerPvpCommand::readCityBattle(SerBuffer* buffer) {
    // Done before the result is read, because the early return below would otherwise leave the
    // number registered.
    drop(kCityInfoReply);
    message()->removeALLMessage();
    ReplyReader r(buffer);
    uint8_t result = 0;
    // The read has to be checked here: 0 is the value that opens the city battle, so an unread
    // result would pass for consent.
    if (!r.u8(result)) return;
    switch (result) {
        // The screen is not opened while the reply is being handled; the action calls
        // onRestCityBattle on this panel afterwards.
        case 0: runAction(engine::CallFunc::create(this, callfunc_selector(QZ_LayerPvpCommand::onRestCityBattle))); break;
        case 1: toastKey("30000791"); break;
        case 2: toastKey("30000792"); break;
        case 3: toastKey("30000793"); break;
        default: break;
    }
}

void QZ_LayerPvpCommand::onRestCityBattle() {
    // Clears once more, for messages shown between the reply and this step.
    message()->removeALLMessage();
    open(kScreenCityBattle);
}
