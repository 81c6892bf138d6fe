/*
 * Acts as a frame for the PvP modes and puts one mode screen inside itself at a time. A screen id
 * goes through enterLayer to createScreen, which picks the class, in some cases by the state of
 * the contest or war data. enterLayer then pushes the result or swaps it for the screen already
 * shown. The mode screens do the real work; the container keeps the id in m_type.
 */
#include "Game/Arena/QZ_LayerPVP.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_LayerArenaMain.h"
#include "Game/Arena/QZ_LayerEmperor.h"
#include "Game/Arena/QZ_LayerExtremeMain.h"
#include "Game/Arena/QZ_LayerKing.h"
#include "Game/Arena/QZ_LayerOnesFight.h"
#include "Game/Arena/QZ_LayerOnesJonin.h"
#include "Game/Arena/QZ_LayerThreeVsThree.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_PvpTable.h"
#include "Game/Arena/QZ_TreasureRobTable.h"
#include "Game/BloodWar/QZ_LayerBloodWarMain.h"
#include "Game/CityWar/QZ_LayerCityBattleMap.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_LayerQZWarSignUp.h"
#include "Game/Dungeon/QZ_LayerHorseRun.h"
#include "Game/Dungeon/QZ_LayerHorseRunMain.h"
#include "Game/Dungeon/QZ_LayerMining.h"
#include "Game/RedCliff/QZ_LayerBattleShipBegin.h"
#include "Game/RedCliff/QZ_LayerEntry.h"
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"
#include "Game/RedCliff/QZ_LayerWorldWarMain.h"
#include "Game/RedCliff/QZ_LayerWorldWarRegister.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/UI/QZ_LayoutFile.h"

using namespace ArenaIds;

QZ_LayerPVP* QZ_LayerPVP::create(int type, bool flag) {
    auto* layer = new QZ_LayerPVP();
    return engine::autoreleasedIfInit(layer, layer->init(type, flag));
}

// An id without a screen does not make init fail: the container is then created empty, with m_type
// holding the id asked for.
bool QZ_LayerPVP::init(int type, bool flag) {
    if (!QZ_LayerWindow::init()) return false;
    m_type = type;
    // The layout is read before the first mode screen is pushed, so that screen is added after the
    // container's own nodes.
    QZ_LayoutFile::readInto(this, kContainerLayout, this);
    enterLayer(type, flag);
    return true;
}

bool QZ_LayerPVP::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPVP::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_LayerPVP::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Status 1 to 4 of the cross-server contest is its sign-up and preliminaries, any other its bracket.
QZ_LayerWindow* QZ_LayerPVP::createScreen(int type, bool flag) {
    switch (type) {
        case kScreenLadder: return QZ_PvpTable::create(false);
        case kScreenTreasureRob: return QZ_TreasureRobTable::create();
        case kScreenThreeVsThree: return QZ_LayerThreeVsThree::create();
        case kScreenKing: return QZ_LayerKing::create();
        case kScreenEmperor: return QZ_LayerEmperor::create();
        case kScreenOnes: {
            // The status is read at the moment of opening, so QZ_OnesData should be filled before
            // this screen is asked for. Status 3 gives the sign-up screen; 0 or 5 gives the
            // bracket. A screen already shown does not switch when the status changes later.
            uint8_t status = QZ_OnesData::getInstance()->getStatus();
            if (status >= 1 && status <= 4) return QZ_LayerOnesJonin::create();
            return QZ_LayerOnesFight::create();
        }
        case kScreenMining: {
            QZ_LayerMining* mining = QZ_LayerMining::create();
            // Creation can fail, hence the null check before the flag is used. With a false flag
            // the mining screen keeps its own default.
            if (mining && flag) mining->setQuiet(true);
            return mining;
        }
        case kScreenWorldWarRegister: return QZ_LayerWorldWarRegister::create();
        case kScreenWorldWar: {
            QZ_LayerWorldWarMain* war = QZ_LayerWorldWarMain::create();
            // The state is tested as well as the flag, so a request with the flag set while the
            // war state is 0 opens the screen without the entry flag.
            if (war && flag && QZ_WorldWarData::getInstance()->getWarState() != 0) war->setEntryFlag(1);
            return war;
        }
        case kScreenCityBattle: return QZ_LayerCityBattleMap::create();
        case kScreenArena: return QZ_LayerArenaMain::create();
        case kScreenQZWarSignUp: return QZ_LayerQZWarSignUp::create();
        case kScreenQZWarMap: return QZ_LayerQZWarMap::create();
        case kScreenBattleShip: return QZ_LayerBattleShipBegin::create();
        case kScreenShipEntry: return QZ_LayerEntry::create();
        case kScreenRedCliff: return QZ_LayerRedChiffMain::create();
        case kScreenExtreme: return QZ_LayerExtremeMain::create();
        case kScreenHorseRunMain: return QZ_LayerHorseRunMain::create();
        case kScreenHorseRun: return QZ_LayerHorseRun::create();
        case kScreenBloodWar: return QZ_LayerBloodWarMain::create();
        // Null tells enterLayer to leave the current screen alone.
        default: return nullptr;
    }
}

void QZ_LayerPVP::enterLayer(int type, bool flag) {
    // The new screen is made before the old one is touched, so a failed creation cannot leave the
    // container empty.
    QZ_LayerWindow* screen = createScreen(type, flag);
    if (!screen) return;
    // The replacement is called on the shown screen, not on the container. That screen may be
    // released by it, so shown must not be used afterwards.
    if (QZ_LayerWindow* shown = getSubLayer()) shown->replaceLayer(screen, true);
    else pushLayer(screen, false);
    // The id is stored after the switch has gone through; a request that gives no screen keeps the
    // id of the one still visible.
    m_type = type;
}

void QZ_LayerPVP::changeByIndex(int) {}

void QZ_LayerPVP::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    QZ_Replies::open(data, number);
}
