/*
 * Draws the buildings of the homeland map and turns a tap on one into a level check, followed by a
 * screen opened at once or by a request whose reply opens it. Control runs from the click handlers
 * through the managers' requests to onServerMsgRecv, which pushes the new screen over the
 * QZ_LayerHome holding the map. The redraw is separate: onResetWnd takes limits and states from
 * the role data and the managers and writes them to the nodes in m_buildings. Loading the layout
 * has to bind those nodes before the first redraw.
 */
#include "Game/Main/QZ_NodeHome.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_LayerAchievement.h"
#include "Game/Arena/QZ_LayerWantedMain.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/Dungeon/QZ_LayerMining.h"
#include "Game/Dungeon/QZ_LayerTerrace.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/General/QZ_LayerGerLetters.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_LayerItemWorkshopHome.h"
#include "Game/Item/QZ_LayerSmeltItemHome.h"
#include "Game/Main/MainRules.h"
#include "Game/Main/QZ_LayerHome.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/NodeNotice.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutReader.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

namespace {
constexpr float kMineWait = 15.0f;
constexpr float kAchievementWait = 30.0f;

struct BuildingNames {
    const char* button;
    const char* tip;
    const char* tipBack;
    const char* dot;
};
// Rows stand in the order of the Building enum, because onAssignCCBMemberVariable uses one index
// for this table and for m_buildings. Moving a row without its enum value would make
// setDot(kMining, ...) light another building. The strings are compared with names in the layout,
// so the spelling has to match it exactly.
const BuildingNames kNames[QZ_NodeHome::kBuildings] = {
    {"m_pItemGerLetter", "m_pGerLetterTip", "m_pGerLetterTipBack", "m_pWarningGerLetter"},
    {"m_pItemMining", "m_pMiningTip", "m_pMiningTipBack", "m_pWarningMining"},
    {"m_pItemTerrace", "m_pTerraceTip", "m_pTerraceTipBack", "m_pWarningTerrace"},
    {"m_pItemAchievement", "m_pAchievementTip", "m_pAchievementTipBack", "m_pWariningAchievement"},
    {"m_pItemBounty", "m_pBountyTip", "m_pBountyTipBack", "m_pWarningBounty"},
    {"m_pItemBarrack", "m_pBarrackTip", "m_pBarrackTipBack", "m_pWarningBarrack"},
    {"m_pItemFurnace", "m_pFurnaceTip", "m_pFurnaceTipBack", "m_pWarningFurnace"},
};

QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
int level() { return role()->getLevel(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
void limitToast(const char* key, int limit) { message()->showMessage(QZ_Format::fillKey(key, limit).c_str()); }
}  // namespace

const std::vector<uint16_t>& QZ_NodeHome::registeredNumbers() {
    // These stay registered from constructor to destructor. kMineInfoReply is absent because
    // onMiningClick registers it per request. 15103 has no case in onServerMsgRecv, so its arrival
    // just clears the messages.
    static const std::vector<uint16_t> kNumbers = {15103, 14902, 17602, 17702, 17712};
    return kNumbers;
}

QZ_NodeHome::QZ_NodeHome() {
    for (uint16_t number : registeredNumbers())
        SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_NodeHome::onServerMsgRecv),
                                                             this);
}

QZ_NodeHome::~QZ_NodeHome() {
    for (BuildingNodes& b : m_buildings) {
        engine::safeRelease(b.button);
        engine::safeRelease(b.tip);
        engine::safeRelease(b.tipBack);
        engine::safeRelease(b.dot);
    }
    engine::safeRelease(m_pNodeSize);
    // Unregistering by target also drops a mine registration still waiting for its reply; one left
    // behind would call into a destroyed node. The registry is left alone once the socket client
    // is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

bool QZ_NodeHome::init() {
    if (!QZ_LayerWindow::init()) return false;
    engine::LayoutReader* reader = engine::LayoutReader::create();
    engine::RetainScope keep(reader);
    // The read calls back into onAssignCCBMemberVariable, which fills m_buildings, so the button
    // loop and onResetWnd have to follow it. Without a root, init still succeeds and the redraw
    // skips the null nodes.
    if (engine::Node* root = reader->readNodeGraphFromFile(kLayout, this)) addChild(root);
    for (BuildingNodes& b : m_buildings)
        if (b.button) b.button->setZoomOnTouchDown(false);
    onResetWnd();
    return true;
}

bool QZ_NodeHome::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    if (target != this) return false;
    for (int i = 0; i < kBuildings; ++i) {
        QZ_BIND_MEMBER(kNames[i].button, engine::MenuItemImage*, m_buildings[i].button);
        QZ_BIND_MEMBER(kNames[i].tip, engine::LabelTTF*, m_buildings[i].tip);
        QZ_BIND_MEMBER(kNames[i].tipBack, engine::Sprite*, m_buildings[i].tipBack);
        QZ_BIND_MEMBER(kNames[i].dot, engine::Node*, m_buildings[i].dot);
    }
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    // The scroller menu is adjusted but not stored. As it doesn't swallow touches, one that starts
    // on a building is also offered to the nodes behind it. A node of another type is logged and
    // still reported as handled.
    if (memberName == "scroller") {
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        else QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_NodeHome::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                    const std::string& selectorName) {
    QZ_BIND_MENU("onGerLetterClick", QZ_NodeHome::onGerLetterClick);
    QZ_BIND_MENU("onMiningClick", QZ_NodeHome::onMiningClick);
    QZ_BIND_MENU("onTerraceClick", QZ_NodeHome::onTerraceClick);
    QZ_BIND_MENU("onAchievementClick", QZ_NodeHome::onAchievementClick);
    QZ_BIND_MENU("onBountyClick", QZ_NodeHome::onBountyClick);
    QZ_BIND_MENU("onBarrackClick", QZ_NodeHome::onBarrackClick);
    QZ_BIND_MENU("onFurnaceClick", QZ_NodeHome::onFurnaceClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeHome::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeHome::getNodeSize() const { return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size(); }

// ---------------------------------------------------------------- screens over the home

QZ_LayerHome* QZ_NodeHome::findHome() const {
    return engine::findAncestor<QZ_LayerHome>(this);
}

void QZ_NodeHome::pushOverHome(QZ_LayerWindow* screen) {
    QZ_LayerHome* home = findHome();
    // Callers pass the result of create() straight in, so a null screen is ignored here, as is a
    // map outside a home screen.
    if (home && screen) home->pushLayer(screen, true);
}

void QZ_NodeHome::hideRoleHeader() const {
    if (auto* main = engine::findAncestor<QZ_SceneMain>(this)) {
        // The header belongs to the main scene, whose enterLayer makes it visible again at the
        // next change of screen.
        if (QZ_LayerRoleInfoHeader* header = main->getLayerRoleInfoHeader()) header->setVisible(false);
    }
}

// ---------------------------------------------------------------- clicks

void QZ_NodeHome::onGerLetterClick(engine::Ref*) {
    int limit = role()->getGerLetterLevelLimit();
    // The limit itself is enough: with a limit of 20, level 19 gets the toast and level 20 opens
    // the screen. No request is needed here.
    if (level() < limit) {
        limitToast("70000065", limit);
        return;
    }
    pushOverHome(QZ_LayerGerLetters::create());
}

void QZ_NodeHome::onMiningClick(engine::Ref*) {
    int limit = role()->getRoleMiningLimit();
    if (level() < limit) {
        limitToast("10000218", limit);
        return;
    }
    // The empty text puts up a wait mask for at most kMineWait seconds; the reply removes it
    // earlier.
    message()->showMessage("", kMineWait);
    // Registered before the request goes out, so that the reply finds its handler. The flag stops
    // a second tap from registering twice, and it stays set if no reply comes, so a later tap
    // reuses the registration.
    if (!m_mineRegistered) {
        SocketManager::getInstance()->registerResponseObject(kMineInfoReply,
                                                             callfuncND_selector(QZ_NodeHome::onServerMsgRecv), this);
        m_mineRegistered = true;
    }
    QZ_MiningDataManager::getInstance()->cs_mine_info();
}

void QZ_NodeHome::onTerraceClick(engine::Ref*) {
    int limit = role()->getTerraceLimit();
    if (level() < limit) {
        limitToast("10000218", limit);
        return;
    }
    // Until the terrace data has arrived, a tap does nothing: no message and no request.
    if (QZ_TerraceData::getInstance()->getIsRecvInfo()) pushOverHome(QZ_LayerTerrace::create());
}

void QZ_NodeHome::onAchievementClick(engine::Ref*) {
    // This building has no level limit; its screen opens when 14902 arrives.
    QZ_AchievementManager::getInstance()->cs_achievement_info();
    message()->showMessage("", kAchievementWait);
}

void QZ_NodeHome::onBountyClick(engine::Ref*) {
    int limit = role()->getWantedLimit();
    if (level() >= limit)
        QZ_DataWanted::getInstance()->cs_rewardTask_info();
    else
        limitToast("10000218", limit);
}

void QZ_NodeHome::onBarrackClick(engine::Ref*) {
    int limit = role()->getFactoryLimit();
    if (level() < limit) {
        limitToast("10000218", limit);
        return;
    }
    // No screen opens here. The workshop and smelter screens are pushed from onServerMsgRecv, on
    // 17712 and 17702.
    QZ_DataSmeltManager::getInstance()->cs_factory_moneyInfo();
    QZ_DataSmeltManager::getInstance()->cs_factory_storeInfo();
}

void QZ_NodeHome::onFurnaceClick(engine::Ref*) {
    int limit = role()->getSmeltLimit();
    if (level() < limit) {
        limitToast("10000218", limit);
        return;
    }
    QZ_DataSmeltManager::getInstance()->cs_factory_moneyInfo();
    QZ_DataSmeltManager::getInstance()->cs_factory_smelterInfo();
}

// ---------------------------------------------------------------- replies

// Every reply first removes the wait masks.
void QZ_NodeHome::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // startReading also fills in number, so it has to run before the switch.
    ReplyReader r(static_cast<SocketResponse*>(data)->startReading(number));
    message()->removeALLMessage();
    switch (number) {
        case kMineInfoReply: {
            message()->removeALLMessage();
            // Starting from 0 makes a reply too short to hold the result count as a failure.
            uint8_t result = 0;
            r.read(result);
            if (result == 1) {
                pushOverHome(QZ_LayerMining::create());
                QZ_MiningDataManager::getInstance()->cs_mine_unread_hist_num();
            } else {
                message()->showMessage(QZ_TextMgr::getText("10000030").c_str());
            }
            // Ends the registration made by the tap, on success and failure alike. The flag has to
            // be cleared with it, or the next tap would send its request with no handler
            // registered.
            if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterResponseObject(kMineInfoReply, this);
            m_mineRegistered = false;
            break;
        }
        case 14902:
            pushOverHome(QZ_LayerAchievement::create());
            message()->removeALLMessage();
            break;
        case 17602:
            pushOverHome(QZ_LayerWantedMain::create());
            // Redraws the bounty dot and tip on the map under the new screen.
            checkBounty();
            break;
        case 17702:
            hideRoleHeader();
            pushOverHome(QZ_LayerSmeltItemHome::create());
            break;
        case 17712:
            hideRoleHeader();
            pushOverHome(QZ_LayerItemWorkshopHome::create());
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- the redraw

void QZ_NodeHome::setDot(Building b, bool shown) {
    if (m_buildings[b].dot) m_buildings[b].dot->setVisible(shown);
}

// Unlocked: the background goes and the label is emptied (or hidden).
bool QZ_NodeHome::showLock(Building b, int limit, bool hideUnlockedLabel) {
    BuildingNodes& n = m_buildings[b];
    // With a limit of 30, level 29 is locked and shows the tip with 30; level 30 is unlocked.
    bool locked = level() < limit;
    if (locked) {
        if (n.tip) {
            n.tip->setString(QZ_Format::fillKey("10000468", limit));
            n.tip->setVisible(true);
        }
    } else if (n.tip) {
        if (hideUnlockedLabel) n.tip->setVisible(false);
        else n.tip->setString("");
    }
    if (n.tipBack) n.tipBack->setVisible(locked);
    return locked;
}

void QZ_NodeHome::checkMining() {
    int limit = role()->getRoleMiningLimit();
    // Both conditions count: digs left on a locked mine don't light the dot.
    setDot(kMining, QZ_MiningDataManager::getInstance()->getDigTimes() >= 1 && level() >= limit);
    showLock(kMining, limit, false);
}

void QZ_NodeHome::checkBounty() {
    setDot(kBounty, false);
    showLock(kBounty, role()->getWantedLimit(), true);
    // The dot was cleared above, so a bounty that is no longer done loses it on this redraw.
    if (MainRules::bountyDone()) setDot(kBounty, true);
}

// A workshop slot whose production has ended (less than one second left) lights the barrack.
void QZ_NodeHome::checkBarrack() {
    // A locked barrack skips the slots, so production found there can't light it.
    if (showLock(kBarrack, role()->getFactoryLimit(), true)) {
        setDot(kBarrack, false);
        return;
    }
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    bool done = false;
    // One finished slot is enough, so the loop ends at the first. With 1 second left a slot is
    // still running, with 0 it is done. A slot whose item type is unknown counts as not done.
    for (int i = 0; i < QZ_DataSmeltManager::kSlots && !done; ++i) {
        const QZ_DataSmeltManager::WorkshopSlot& slot = smelt->getWorkshopSlot(i);
        if (!slot.producing()) continue;
        FactoryItem* item = smelt->getFactoryItemByItemTypeID(slot.m_item_type_id);
        done = item && MainRules::timeLeft(slot.m_start_time, item->getNeedTime()) < 1;
    }
    setDot(kBarrack, done);
}

void QZ_NodeHome::onResetWnd() {
    setDot(kGerLetter, !NodeNotice::MainNodeNotice(kNoticeTypeLetter).empty());
    showLock(kGerLetter, role()->getGerLetterLevelLimit(), false);
    checkMining();
    setDot(kTerrace, false);
    showLock(kTerrace, role()->getTerraceLimit(), true);
    setDot(kAchievement, MainRules::achievementClaimable());
    // Without a level limit there is no showLock call, so the lock tip from the layout is blanked
    // by hand.
    if (m_buildings[kAchievement].tip) m_buildings[kAchievement].tip->setString("");
    if (m_buildings[kAchievement].tipBack) m_buildings[kAchievement].tipBack->setVisible(false);
    checkBounty();
    checkBarrack();
    setDot(kFurnace, false);
    showLock(kFurnace, role()->getSmeltLimit(), true);
}
