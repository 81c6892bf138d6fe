// The PvE menu's entries: each checks the bags and the level, then opens its mode.
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/Util.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Campaign/CampaignBags.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_LayerPveCommand.h"
#include "Game/Arena/QZ_NodeChapterFight.h"
#include "Game/Dungeon/QZ_MiniGameData.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Main/MainTutorial.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"

using namespace CampaignIds;

namespace {
// How long the wait message may stay when no schedule reply comes to remove it.
constexpr float kUnrivaledWait = 60.0f;

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
// Shows the text after fitting it to the tips' 100-byte size. The fitted string is a temporary
// that lives until the call ends, so its c_str stays valid for showMessage.
void toast(const std::string& text) {
    QZ_Message::sharedQZ_Message()->showMessage(Util::fitBuffer(text, QZ_LayerPveCommand::kLineBytes).c_str());
}
}  // namespace

// One general of sufficient quality is enough. With a limit of 4, qualities 2 and 4 open divining,
// while 2 and 3 do not. onRestPve asks the same question, so the tip and the entry agree.
bool QZ_LayerPveCommand::diviningOpen() {
    const uint16_t quality = role()->getRoleDivineLimit();
    engine::Array* owned = QZ_GerManager::getInstance()->getGerDataArray();
    // A missing array ends the loop at once and counts as no general; objects that are not GerData
    // are passed over.
    for (unsigned i = 0; owned && i < owned->count(); ++i)
        if (auto* ger = dynamic_cast<GerData*>(owned->objectAtIndex(i)))
            if (ger->getGerQuallity() >= quality) return true;
    return false;
}

// Reaching the limit is enough: with a limit of 20, level 19 is refused and level 20 passes. It
// shows a toast as a side effect, so it belongs in click handlers and not in the refresh methods,
// which compare the levels themselves.
bool QZ_LayerPveCommand::locked(int level) const {
    if (role()->getLevel() >= level) return false;
    toast(QZ_Format::fillKey("10000218", level));
    return true;
}

void QZ_LayerPveCommand::onOpenTreasureBag(engine::Ref*) { CampaignBags::openBag(CampaignBags::kTreasureBag); }
void QZ_LayerPveCommand::onOpenEquipmentBag(engine::Ref*) { CampaignBags::openBag(CampaignBags::kEquipmentBag); }

void QZ_LayerPveCommand::onChaptersClick(engine::Ref*) {
    // On refusal the player gets a box whose buttons call back into this menu, and the entry does
    // nothing more.
    if (CampaignBags::refuseWhenFull(this, menu_selector(QZ_LayerPveCommand::onOpenTreasureBag),
                                     menu_selector(QZ_LayerPveCommand::onOpenEquipmentBag)))
        return;
    // The tutorial step counts only once the bags have let the player through.
    MainTutorial::completeStep();
    open(kScreenNormalMap);
}

void QZ_LayerPveCommand::onAdventureClick(engine::Ref*) {
    if (!locked(role()->getRoleAdventureLimit())) open(kScreenAdventure);
}

// The level of the first boss's entry is the carbon limit, whatever the boss's own limit.
void QZ_LayerPveCommand::onHulaoClick(engine::Ref*) {
    if (!locked(role()->getCarbonLimit())) open(kScreenFirstBoss);
}

void QZ_LayerPveCommand::onHuaRongClick(engine::Ref*) {
    // The bags come before the level here, so a player with full bags gets the box even when the
    // level is too low as well.
    if (CampaignBags::refuseWhenFull(this, menu_selector(QZ_LayerPveCommand::onOpenTreasureBag),
                                     menu_selector(QZ_LayerPveCommand::onOpenEquipmentBag)))
        return;
    if (!locked(role()->getRoleHuaRongLimit())) open(kScreenClimb);
}

void QZ_LayerPveCommand::onNanManClick(engine::Ref*) {
    if (!locked(role()->getRoleNanMLimit())) open(kScreenSecondBoss);
}

void QZ_LayerPveCommand::onChangbanClick(engine::Ref*) {
    // Compares by hand instead of calling locked, because this mode has its own refusal text.
    if (role()->getLevel() < role()->getRoleLongBoardLimit()) {
        toast(QZ_Format::fillKey("10000472", role()->getRoleLongBoardLimit()));
        return;
    }
    open(kScreenChangban);
}

void QZ_LayerPveCommand::onChallengeGodClick(engine::Ref*) {
    if (!locked(role()->getRoleChallengeGodLimit())) open(kScreenChallengeGod);
}

void QZ_LayerPveCommand::onDivineClick(engine::Ref*) {
    // The gate is the quality of the owned generals, not the role's level.
    if (!diviningOpen()) {
        toast(QZ_TextMgr::getText("50000051"));
        return;
    }
    open(kScreenDivining);
}

// The unrivaled screen opens on the schedule's answer (15704).
void QZ_LayerPveCommand::onUnrivalClick(engine::Ref*) {
    if (role()->getLevel() < role()->getUnrivaledLimit()) {
        toast(QZ_Format::fillKey("50000082", role()->getUnrivaledLimit()));
        return;
    }
    // A clan is asked for only after the level is high enough, so a low-level player without one
    // hears about the level first.
    if (role()->getClan() <= 0) {
        toast(QZ_TextMgr::getText("50000014"));
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage("", kUnrivaledWait);
    // Must be set before the request goes out: onServerMsgRecv ignores a schedule reply while the
    // flag is down.
    m_unrivaledAsked = true;
    // A static of the fight node, so the reset holds for every such node and not for one screen.
    QZ_NodeChapterFight::m_nLayerOrder = 0;
    QZ_UnrivaledManager* unrivaled = QZ_UnrivaledManager::getInstance();
    // Three requests go out, but this menu listens only for the schedule reply; the other two do
    // not hold up the opening.
    unrivaled->cs_through_schedule();
    unrivaled->cs_through_draw_state();
    unrivaled->cs_through_ger_list();
}

// Nothing until the terrace's info has come.
void QZ_LayerPveCommand::onTerraceClick(engine::Ref*) {
    if (locked(role()->getTerraceLimit())) return;
    if (QZ_TerraceData::getInstance()->getIsRecvInfo()) open(kScreenTerrace);
}

void QZ_LayerPveCommand::onQZWarClick(engine::Ref*) {
    // Leaves the opening to the mini-game data instead of naming a hub screen.
    if (!locked(role()->getQZWarLevelLimit())) QZ_MiniGameData::getInstance()->gotoHorseRunEntry();
}

void QZ_LayerPveCommand::onPalaceTreasureClick(engine::Ref*) {
    // Opens no screen itself; it only asks the manager for the base information.
    QZ_ManagerPalaceTreasure::getInstance()->cs_palace_treasure_baseInfo();
}
