/*
 * Draws island owners and ship dots for a battle in progress. init() registers for two pushes,
 * reads the layout, creates the dots from the manager's ship list and starts a tick. The role id
 * links the parts: it becomes a dot's tag at creation, and the tick uses it to find the dot and to
 * ask the battle map for its position. Owner flags are redrawn separately through onResetWnd().
 */
#include "Game/RedCliff/QZ_NodeMiniMap.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"
#include "Game/RedCliff/QZ_NodeMiniShip.h"
#include "Game/RedCliff/RedCliffIds.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"

namespace {
// Ids above the int range turn negative, for example 3000000000 becomes -1294967296. Creation and
// lookup both use this function, so the tags still match.
int tagOf(uint32_t roleId) { return static_cast<int>(roleId); }

// The nearest battle map above the node, or null.
QZ_LayerRedChiffMain* battleMapAbove(engine::Node* node) {
    return engine::findAncestor<QZ_LayerRedChiffMain>(node);
}
}  // namespace

QZ_NodeMiniMap* QZ_NodeMiniMap::create() {
    auto* popup = new QZ_NodeMiniMap();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_NodeMiniMap::~QZ_NodeMiniMap() {
    // The tick walks m_pNodeMiniMap, so it is stopped before that node is released.
    unscheduleAllSelectors();
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // Each pass takes one island's row of three flags by reference, so the members themselves are
    // released.
    for (auto& island : m_pIslandFlag) QZ_RELEASE_MEMBER_ARRAY(island);
    engine::safeRelease(m_pNodeMiniMap);
}

bool QZ_NodeMiniMap::init() {
    if (!QZ_LayerWindow::init()) return false;
    for (uint16_t n : {RedCliff::kFortOwnerPush, RedCliff::kBattleEndPush})
        SocketManager::getInstance()->registerResponseObject(n, callfuncND_selector(QZ_NodeMiniMap::onServerMsgRecv), this);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Dots need both the drawing area and loaded battle data. Without either, the popup still
    // opens, just with no dots.
    if (m_pNodeMiniMap && QZ_DataRedCliff::isReady()) {
        for (engine::Ref* o : *QZ_DataRedCliff::getInstance()->getShipList()) {
            auto* ship = static_cast<ServerShipInfo*>(o);
            QZ_NodeMiniShip* dot = QZ_NodeMiniShip::create();
            if (!dot) continue;
            dot->setInfo(ship->getRoleCamp(), ship->getRoleName());
            // No position is set here; the dot is first placed when tickShip() finds a battle map
            // above the popup.
            m_pNodeMiniMap->addChild(dot, 0, tagOf(ship->getRoleId()));
        }
    }
    // With no interval given, the tick runs every frame, which keeps the dots moving smoothly.
    schedule(schedule_selector(QZ_NodeMiniMap::tickShip));
    onResetWnd();
    return true;
}

bool QZ_NodeMiniMap::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // Tries the nine flag names in the array's own order, island first and owner second, so i = 2
    // and o = 1 fill the right island's Wei flag.
    for (int i = 0; i < 3; ++i)
        for (int o = 0; o < 3; ++o) QZ_BIND_MEMBER(RedCliffKit::islandFlagMember(i, o), engine::Sprite*, m_pIslandFlag[i][o]);
    QZ_BIND_MEMBER("m_pNodeMiniMap", engine::Node*, m_pNodeMiniMap);
    return false;
}

engine::SEL_MenuHandler QZ_NodeMiniMap::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_NodeMiniMap::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_NodeMiniMap::onCloseClick);
    return nullptr;
}

engine::Size QZ_NodeMiniMap::getMiniMapSize() const {
    // Gives 0 x 0 when the layout has no drawing area, so a caller that scales by this size must
    // allow for zero.
    return m_pNodeMiniMap ? m_pNodeMiniMap->getContentSize() : engine::Size(0, 0);
}

// The owners come from the data manager, which also serves the redraw made at creation, before
// the popup has a parent.
void QZ_NodeMiniMap::onResetWnd() { RedCliffKit::showIslandOwners(m_pIslandFlag); }

void QZ_NodeMiniMap::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

// Dots follow the ships of the nearest battle map above; without one they stay.
void QZ_NodeMiniMap::tickShip(float) {
    if (!QZ_DataRedCliff::isReady() || !m_pNodeMiniMap) return;
    // Looked up on each tick because the popup has no parent yet during init(). A popup made only
    // for measuring finds no map and stops here.
    QZ_LayerRedChiffMain* map = battleMapAbove(this);
    if (!map) return;
    for (engine::Ref* o : *QZ_DataRedCliff::getInstance()->getShipList()) {
        uint32_t role = static_cast<ServerShipInfo*>(o)->getRoleId();
        // A ship that joined the list after the popup was created has no dot, so the lookup gives
        // null and the ship is skipped.
        if (engine::Node* dot = m_pNodeMiniMap->getChildByTag(tagOf(role))) dot->setPosition(map->getMiniMapPosById(role));
    }
}

// 16449 island owner push: mark for redraw. 16441 battle end push: close (after the dispatch).
void QZ_NodeMiniMap::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // Nothing is dispatched until open() has supplied the message number.
    if (!QZ_Replies::open(data, number)) return;
    switch (number) {
        case RedCliff::kFortOwnerPush: dirty(); break;
        case RedCliff::kBattleEndPush: popLayer(false); break;
        default: break;
    }
}
