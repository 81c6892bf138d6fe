/*
 * Runs the battle map: ships, islands, camera, head-up display and the orders to the player's own
 * ship. State lives in the data manager; clicks send requests, and onServerMsgRecv redraws the
 * part that a message concerns. The own ship's state, start location and camp decide which orders
 * are shown, and the click handlers test state and place again before sending. Three timers run
 * beside this: battle time, repair time and the camera that follows the own ship. m_mapLocked
 * gives the camera to a held team-mate portrait until the touch ends.
 */
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"

#include "Common/ButtonWithFX.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/ShipTemplete.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/RedCliff/IslandTemplete.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerRedCliffChatMain.h"
#include "Game/RedCliff/QZ_LayerWindHelp.h"
#include "Game/RedCliff/QZ_NodeChooseShip.h"
#include "Game/RedCliff/QZ_NodeFightWarn.h"
#include "Game/RedCliff/QZ_NodeIslandDetail.h"
#include "Game/RedCliff/QZ_NodeKillList.h"
#include "Game/RedCliff/QZ_NodeMiniMap.h"
#include "Game/RedCliff/QZ_NodeRedCliffEnd.h"
#include "Game/RedCliff/Qz_NodeShipUnit.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/RedCliff/ServerIslandInfo.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/actions/MoveBy.h"

using GuildScreenKit::show;

namespace {
// Seconds for the gliding move to a team-mate's ship.
constexpr float kMapMove = 0.4f;
constexpr float kTick = 1.0f;
// Left, middle, right: this order is the index for the island buttons, owner flags and product
// labels too, so these arrays and the name list below must be kept in step.
const uint16_t kIslands[3] = {RedCliff::kIslandLeft, RedCliff::kIslandMiddle, RedCliff::kIslandRight};
const char* const kIslandNames[3] = {"Left", "Middle", "Right"};

QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
// A label that the layout did not bind is passed over.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_LayerRedChiffMain* QZ_LayerRedChiffMain::create() {
    auto* screen = new QZ_LayerRedChiffMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Timers and message registrations point at this object, so they end before the nodes are
// released. The socket manager is asked for only if it still exists, because this screen can
// outlive the network objects at shutdown.
QZ_LayerRedChiffMain::~QZ_LayerRedChiffMain() {
    stopAllTimers();
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_barWei);
    engine::safeRelease(m_barShu);
    engine::safeRelease(m_pMapRoot);
    engine::safeRelease(worldMap);
    for (engine::ControlButton** b : {&m_pButtonBaseShu, &m_pButtonBaseWei, &m_pButtonIsland[0], &m_pButtonIsland[1],
                                      &m_pButtonIsland[2], &m_windBtn})
        engine::safeRelease(*b);
    engine::safeRelease(m_pBloodBarWei);
    engine::safeRelease(m_pBloodBarShu);
    for (engine::LabelTTF** l : {&m_pResourcesWei, &m_pResourcesShu, &m_pTime, &m_pLabelFixIntro, &m_pLabelFixTime})
        engine::safeRelease(*l);
    for (auto& row : m_pIslandFlag) QZ_RELEASE_MEMBER_ARRAY(row);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelProduct);
    for (engine::Node** n : {&m_pNodeGoLeft, &m_pNodeGoRight, &m_pNodeGoDown, &m_pNodeGoUp, &m_pNodeGoBack})
        engine::safeRelease(*n);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeShuBorn);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeWeiBorn);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeLineWeiLeft);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeLineWeiRight);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeLineShuLeft);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeLineShuRight);
    QZ_RELEASE_MEMBER_ARRAY(m_pDestination);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpritePlayer);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelPlayerName);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeTouchPlayer);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeDeadPlayer);
}

// The order matters: the two layouts bind the nodes, the bars replace bound sprites, initCamp
// measures the bound map and finds the camp, and onResetWnd fills the display with all of these.
bool QZ_LayerRedChiffMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    registerReplies();
    m_pMapRoot = QZ_LayoutFile::readInto(this, kMapLayout, this);
    // Held by this screen in addition to its parent, because the camera moves this node; the
    // destructor gives the reference back.
    engine::safeRetain(m_pMapRoot);
    QZ_LayoutFile::readInto(this, kHudLayout, this);
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) {
        main->hideCommand();
        main->onExitLayerRoleInfoHeader();
    }
    m_barShu = RedCliffKit::replaceByBar(m_pBloodBarShu);
    m_barWei = RedCliffKit::replaceByBar(m_pBloodBarWei);
    // A mini map node is made just to learn its size, which getMiniMapPosById needs for its scale.
    m_miniMapSize = QZ_NodeMiniMap::create()->getMiniMapSize();
    initCamp();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    tickBattleTime(0);
    schedule(schedule_selector(QZ_LayerRedChiffMain::tickBattleTime), kTick);
    onResetWnd();
    return true;
}

// All numbers lead to one handler, which tells them apart. kLeaveFortReply has no case there, so
// its arrival does no more than close the message boxes.
void QZ_LayerRedChiffMain::registerReplies() {
    for (uint16_t n : {RedCliff::kShipChangePush, RedCliff::kBattleEndPush, RedCliff::kLeaveFortReply, RedCliff::kRicePush,
                       RedCliff::kFortOwnerPush, RedCliff::kPositionPush, RedCliff::kRankInfoReply, RedCliff::kFortInfoReply,
                       RedCliff::kWinRewardPush, RedCliff::kBigWindPush, RedCliff::kChatInfoReply, RedCliff::kBlowInfoPush})
        SocketManager::getInstance()->registerResponseObject(n, callfuncND_selector(QZ_LayerRedChiffMain::onServerMsgRecv),
                                                             this);
}

// Sizes and camp are set before the map and the ships are built. Without an own ship the camp is
// 0.
void QZ_LayerRedChiffMain::initCamp() {
    m_screenSize = engine::Director::getInstance()->getWinSize();
    m_mapSize = worldMap ? worldMap->getContentSize() : engine::Size(0, 0);
    ServerShipInfo* own = getMyInfo();
    m_myCamp = own ? own->getRoleCamp() : 0;
    resetMapAndShipInfo();
}

// Both layouts, map and head-up display, are bound through this function, so a member name must
// mean the same thing in each of them.
bool QZ_LayerRedChiffMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("worldMap", engine::Node*, worldMap);
    QZ_BIND_MEMBER("m_pButtonBaseShu", engine::ControlButton*, m_pButtonBaseShu);
    QZ_BIND_MEMBER("m_pButtonBaseWei", engine::ControlButton*, m_pButtonBaseWei);
    QZ_BIND_MEMBER("m_pButtonLeftIsland", engine::ControlButton*, m_pButtonIsland[0]);
    QZ_BIND_MEMBER("m_pButtonMiddleIsland", engine::ControlButton*, m_pButtonIsland[1]);
    QZ_BIND_MEMBER("m_pButtonRightIsland", engine::ControlButton*, m_pButtonIsland[2]);
    QZ_BIND_MEMBER("m_windBtn", engine::ControlButton*, m_windBtn);
    QZ_BIND_MEMBER("m_pBloodBarWei", engine::Sprite*, m_pBloodBarWei);
    QZ_BIND_MEMBER("m_pBloodBarShu", engine::Sprite*, m_pBloodBarShu);
    QZ_BIND_MEMBER("m_pResourcesWei", engine::LabelTTF*, m_pResourcesWei);
    QZ_BIND_MEMBER("m_pResourcesShu", engine::LabelTTF*, m_pResourcesShu);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    // The names are put together from the indices: i = 0 gives m_pLabelLeftProduct for element 0.
    // The first flag index is the island, the second the owner.
    for (int i = 0; i < 3; ++i) {
        for (int o = 0; o < 3; ++o)
            QZ_BIND_MEMBER(RedCliffKit::islandFlagMember(i, o), engine::Sprite*, m_pIslandFlag[i][o]);
        QZ_BIND_MEMBER(std::string("m_pLabel") + kIslandNames[i] + "Product", engine::LabelTTF*, m_pLabelProduct[i]);
    }
    QZ_BIND_MEMBER("m_pLabelFixIntro", engine::LabelTTF*, m_pLabelFixIntro);
    QZ_BIND_MEMBER("m_pLabelFixTime", engine::LabelTTF*, m_pLabelFixTime);
    QZ_BIND_MEMBER("m_pNodeGoLeft", engine::Node*, m_pNodeGoLeft);
    QZ_BIND_MEMBER("m_pNodeGoRight", engine::Node*, m_pNodeGoRight);
    QZ_BIND_MEMBER("m_pNodeGoDown", engine::Node*, m_pNodeGoDown);
    QZ_BIND_MEMBER("m_pNodeGoUp", engine::Node*, m_pNodeGoUp);
    QZ_BIND_MEMBER("m_pNodeGoBack", engine::Node*, m_pNodeGoBack);
    QZ_BIND_MEMBER_ARRAY("m_pNodeShuBorn%d", engine::Node*, m_pNodeShuBorn, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeWeiBorn%d", engine::Node*, m_pNodeWeiBorn, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeLineWeiLeft%d", engine::Node*, m_pNodeLineWeiLeft, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeLineWeiRight%d", engine::Node*, m_pNodeLineWeiRight, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeLineShuLeft%d", engine::Node*, m_pNodeLineShuLeft, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeLineShuRight%d", engine::Node*, m_pNodeLineShuRight, 1);
    QZ_BIND_MEMBER_ARRAY("m_pDestination%d", engine::Node*, m_pDestination, 1);
    QZ_BIND_MEMBER_ARRAY("m_pSpritePlayer%d", engine::Sprite*, m_pSpritePlayer, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelPlayerName%d", engine::LabelTTF*, m_pLabelPlayerName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeTouchPlayer%d", engine::Node*, m_pNodeTouchPlayer, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeDeadPlayer%d", engine::Node*, m_pNodeDeadPlayer, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRedChiffMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onGoBackClick", QZ_LayerRedChiffMain::onGoBackClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRedChiffMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    // The layout names the bases by their place on the map: down is Shu, up is Wei. The direction
    // buttons rest on the same picture, as a Shu ship leaves home upwards and a Wei ship
    // downwards.
    QZ_BIND_CONTROL("onClickDownBase", QZ_LayerRedChiffMain::onClickShuBase);
    QZ_BIND_CONTROL("onClickUpBase", QZ_LayerRedChiffMain::onClickWeiBase);
    QZ_BIND_CONTROL("onClickLeftIsland", QZ_LayerRedChiffMain::onClickLeftIsland);
    QZ_BIND_CONTROL("onClickMiddleIsland", QZ_LayerRedChiffMain::onClickMiddleIsland);
    QZ_BIND_CONTROL("onClickRightIsland", QZ_LayerRedChiffMain::onClickRightIsland);
    QZ_BIND_CONTROL("onKilllistClick", QZ_LayerRedChiffMain::onKilllistClick);
    QZ_BIND_CONTROL("onGoLeftClick", QZ_LayerRedChiffMain::onGoLeftClick);
    QZ_BIND_CONTROL("onGoRightClick", QZ_LayerRedChiffMain::onGoRightClick);
    QZ_BIND_CONTROL("onGoUpClick", QZ_LayerRedChiffMain::onGoUpClick);
    QZ_BIND_CONTROL("onGoDownClick", QZ_LayerRedChiffMain::onGoDownClick);
    QZ_BIND_CONTROL("onMiniMapClick", QZ_LayerRedChiffMain::onMiniMapClick);
    QZ_BIND_CONTROL("onMiniChatClick", QZ_LayerRedChiffMain::onMiniChatClick);
    QZ_BIND_CONTROL("onWindClick", QZ_LayerRedChiffMain::onWindClick);
    return nullptr;
}

// Takes what it shows from the data manager, so it can be called again to bring the display up to
// date. The camp must be known by then, as it selects the list of team-mates.
void QZ_LayerRedChiffMain::onResetWnd() {
    resetTitleInfo();
    resetMyAndTeamState();
    checkMoveButton();
    updateWindState();
}

// --- look-ups

ServerShipInfo* QZ_LayerRedChiffMain::getServerShipInfoByRoleId(uint32_t roleId) const {
    return cliff()->getServerShipInfoByRoleId(roleId);
}

// Finds the fixed data of an island, such as its resource yield; the function below finds its
// current state in the battle. Both search the list from the front and give null, with a log line,
// for an unknown id, so callers must test the result.
IslandTemplete* QZ_LayerRedChiffMain::getIslandTemplateById(uint16_t id) const {
    for (engine::Ref* o : *cliff()->getIslandTempleteList()) {
        auto* t = static_cast<IslandTemplete*>(o);
        if (t->getIslandId() == id) return t;
    }
    engine::log("can not find this island");
    return nullptr;
}

ServerIslandInfo* QZ_LayerRedChiffMain::getIslandInfoById(uint16_t id) const {
    for (engine::Ref* o : *cliff()->getIslandList()) {
        auto* island = static_cast<ServerIslandInfo*>(o);
        if (island->getIslandId() == id) return island;
    }
    engine::log("can not find this island");
    return nullptr;
}

ServerShipInfo* QZ_LayerRedChiffMain::getMyInfo() const { return cliff()->getOwnShip(); }

// The ship node's world position in worldMap's space, scaled by mini map width / map width (0 for
// a map without width).
engine::Point QZ_LayerRedChiffMain::getMiniMapPosById(uint32_t roleId) const {
    ServerShipInfo* ship = cliff()->getServerShipInfoByRoleId(roleId);
    Qz_NodeShipUnit* node = ship ? shipNodeOf(ship) : nullptr;
    if (!node || !worldMap || !node->getParent()) return engine::Point(0, 0);
    // A node's position counts in its parent's space, so it goes through world space into that of
    // the map. This also cancels the camera, which moves map and ships together.
    engine::Point p = worldMap->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
    // One factor serves both axes. With a mini map 200 wide and a map 2000 wide it is 0.1, and a
    // ship at (500, 300) is drawn at (50, 30).
    float factor = m_mapSize.width > 0 ? m_miniMapSize.width / m_mapSize.width : 0.0f;
    return engine::Point(p.x * factor, p.y * factor);
}

// --- head-up display

void QZ_LayerRedChiffMain::resetTitleInfo() {
    QZ_DataRedCliff* d = cliff();
    unsigned win = d->getResourceWinNum();
    setText(m_pResourcesShu, engine::formatString("%u/%u", static_cast<unsigned>(d->getResourceShu()), win));
    setText(m_pResourcesWei, engine::formatString("%u/%u", static_cast<unsigned>(d->getResourceWei()), win));
    // Integer percent; nothing to win yet reads 0 %.
    if (m_barShu) m_barShu->setPercentage(win ? static_cast<float>(d->getResourceShu() * 100u / win) : 0.0f);
    // Multiplied before dividing, as the division drops the fraction: 150 of 400 gives 15000 / 400
    // = 37, whereas 150 / 400 first would give 0.
    if (m_barWei) m_barWei->setPercentage(win ? static_cast<float>(d->getResourceWei() * 100u / win) : 0.0f);
    RedCliffKit::showIslandOwners(m_pIslandFlag);
    for (int i = 0; i < 3; ++i) {
        // An island without fixed data keeps the text its label already has.
        if (IslandTemplete* t = getIslandTemplateById(kIslands[i]))
            setText(m_pLabelProduct[i], QZ_Format::fillKey("60000201", t->getIslandResource()));
    }
}

void QZ_LayerRedChiffMain::tickBattleTime(float) {
    if (!QZ_DataRedCliff::isReady()) return;
    int64_t remaining = RedCliffKit::secondsUntil(cliff()->getBattleEndTime());
    // At the end of the battle the repair clock and the following camera stop as well. An end time
    // already past is shown as zero, not as a negative clock.
    if (remaining < 1) {
        stopAllTimers();
        remaining = 0;
    }
    setText(m_pTime, RedCliffKit::clockText(remaining));
}

void QZ_LayerRedChiffMain::stopAllTimers() {
    unschedule(schedule_selector(QZ_LayerRedChiffMain::tickBattleTime));
    unschedule(schedule_selector(QZ_LayerRedChiffMain::tickFixTime));
    unschedule(schedule_selector(QZ_LayerRedChiffMain::tickMyShipMove));
}

// Brings the repair clock and the team-mates' portraits in line with the stored ships. A dead time
// other than 0 marks a sunken ship, for the player as for the mates.
void QZ_LayerRedChiffMain::resetMyAndTeamState() {
    show(m_pLabelFixIntro, false);
    show(m_pLabelFixTime, false);
    checkMoveButton();
    ServerShipInfo* own = getMyInfo();
    if (own && own->getDeadTime() != 0) {
        show(m_pLabelFixIntro, true);
        show(m_pLabelFixTime, true);
        tickFixTime(0);
        schedule(schedule_selector(QZ_LayerRedChiffMain::tickFixTime), kTick);
    } else {
        // The ship is afloat again, or there is none, so a count-down from an earlier sinking must
        // not go on.
        unschedule(schedule_selector(QZ_LayerRedChiffMain::tickFixTime));
    }
    // A camp that is neither of the two has no list, and the portraits stay as they are.
    engine::Array* mates = m_myCamp == RedCliff::kCampWei   ? cliff()->getWeiShipList()
                           : m_myCamp == RedCliff::kCampShu ? cliff()->getShuShipList()
                                                            : nullptr;
    if (!mates) return;
    int slot = 0;
    for (engine::Ref* o : *mates) {
        auto* ship = static_cast<ServerShipInfo*>(o);
        // The own ship takes no slot, so the mates close up: for the list A, own, B, A gets slot 0
        // and B slot 1. Ships beyond kMates are not shown.
        if (ship == own) continue;
        if (slot >= kMates) break;
        setText(m_pLabelPlayerName[slot], ship->getRoleName());
        show(m_pNodeDeadPlayer[slot], ship->getDeadTime() != 0);
        if (ShipTemplete* t = QZ_GuildDataManager::getInstance()->getShipTempleteById(ship->getShipTypeId())) {
            engine::SpriteFrame* frame = nullptr;
            // The picture may be an image file of its own or a frame in a loaded sheet. The file
            // is tried first, then the frame cache; if neither has it, the old portrait stays.
            if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(t->getPic()))
                frame = engine::SpriteFrame::createWithTexture(texture);
            else
                frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(t->getPic());
            if (frame && m_pSpritePlayer[slot]) m_pSpritePlayer[slot]->setDisplayFrame(frame);
        }
        // The label's tag carries the role id, and ccTouchBegan reads it back to find the ship
        // behind a touched portrait. Filling a slot without setting it would centre the wrong
        // ship.
        if (m_pLabelPlayerName[slot]) m_pLabelPlayerName[slot]->setTag(static_cast<int>(ship->getRoleId()));
        ++slot;
    }
}

// Repair left: the first template's repair time + the own dead time - now (no template: its part 0).
void QZ_LayerRedChiffMain::tickFixTime(float) {
    if (!QZ_DataRedCliff::isReady()) return;
    ServerShipInfo* own = getMyInfo();
    ShipTemplete* first = RedCliffKit::templateAt(0);
    // Example: a repair time of 60, sunk at 1000, now 1020: 60 + (1000 - 1020) = 40 seconds left.
    int64_t remaining = (first ? first->getDeadTime() : 0) + (own ? RedCliffKit::secondsUntil(own->getDeadTime()) : 0);
    // Zero is still shown by a normal run; the timer ends on the first run below it.
    if (remaining < 0) {
        unschedule(schedule_selector(QZ_LayerRedChiffMain::tickFixTime));
        remaining = 0;
    }
    setText(m_pLabelFixTime, RedCliffKit::clockText(remaining));
}

// Hides the four directions, then shows those that fit the own ship's state. No ship, a sunken one
// or one in a fort leaves them hidden. The turn-back switch is shown during sailing alone.
void QZ_LayerRedChiffMain::checkMoveButton() {
    engine::Node* const four[4] = {m_pNodeGoDown, m_pNodeGoLeft, m_pNodeGoUp, m_pNodeGoRight};
    for (engine::Node* n : four) show(n, false);
    ServerShipInfo* own = getMyInfo();
    show(m_pNodeGoBack, own && own->getState() == RedCliff::kStateSailing);
    if (!own || own->getDeadTime() != 0 || own->getState() == RedCliff::kStateInFort) return;
    bool shu = isShuCamp(own);
    if (own->getState() == RedCliff::kStateLying) {
        bool home = checkIsInHome(own);
        // Down, Left, Up, Right.
        bool shown[4];
        // At home the three ways out are open: left, up and right for Shu, down, left and right
        // for Wei. At an island the single way is home: down for Shu, up for Wei.
        if (shu) shown[0] = !home, shown[1] = home, shown[2] = home, shown[3] = home;
        else shown[0] = home, shown[1] = home, shown[2] = !home, shown[3] = home;
        for (int i = 0; i < 4; ++i) show(four[i], shown[i]);
    } else if (own->getState() == RedCliff::kStateSailing && m_turnBackShown) {
        // Under way a button means turning round, so it points to where the ship came from. A Shu
        // ship bound for an island gets Down, one coming from an island gets Up; for Wei it is the
        // reverse. With islands at both ends both buttons show.
        bool fromIsland = RedCliff::isIsland(own->getStartLocation());
        bool toIsland = RedCliff::isIsland(own->getDestination());
        if (shu) {
            if (fromIsland) show(m_pNodeGoUp, true);
            if (toIsland) show(m_pNodeGoDown, true);
        } else {
            if (fromIsland) show(m_pNodeGoDown, true);
            if (toIsland) show(m_pNodeGoUp, true);
        }
    }
}

void QZ_LayerRedChiffMain::updateWindState() {
    show(m_windBtn, cliff()->getWindState() == 1);
}

// --- camera

void QZ_LayerRedChiffMain::moveMapFromOneByOne(const engine::Point& world, bool atOnce) {
    if (!m_pMapRoot) return;
    // What the root must move by: on a screen 960 wide, a point at 700 needs 480 - 700 = -220.
    engine::Point offset(m_screenSize.width * 0.5f - world.x, m_screenSize.height * 0.5f - world.y);
    float lowY = m_screenSize.height - m_mapSize.height;
    // Leftmost root position at which the map still reaches the right edge: a screen of 960 and a
    // map of 2000 give -1040, so x stays between -1040 and 0.
    float lowX = m_screenSize.width - m_mapSize.width;
    engine::Point p = m_pMapRoot->getPosition();
    if (atOnce) {
        p = engine::Point(p.x + offset.x, p.y + offset.y);
        // If the map is smaller than the screen, the later test of each pair wins: y ends at 0 and
        // x at lowX.
        if (p.y < lowY) p.y = lowY;
        if (p.y > 0) p.y = 0;
        if (p.x > 0) p.x = 0;
        if (p.x < lowX) p.x = lowX;
        m_pMapRoot->setPosition(p);
        return;
    }
    float y = p.y + offset.y;
    // MoveBy takes a distance, so the distance is corrected and not the target. From y = -100 an
    // offset of 200 would end at 100; it becomes 100 and the map stops at 0.
    if (y < lowY) offset.y = lowY - p.y;
    if (y > 0) offset.y = -p.y;
    m_pMapRoot->runAction(engine::MoveBy::create(kMapMove, offset));
}

void QZ_LayerRedChiffMain::tickMyShipMove(float) {
    if (!QZ_DataRedCliff::isReady()) return;
    // While a portrait is held the timer ends itself, so that it does not pull the map back to the
    // own ship; ccTouchEnded starts it again.
    if (m_mapLocked) {
        unschedule(schedule_selector(QZ_LayerRedChiffMain::tickMyShipMove));
        return;
    }
    ServerShipInfo* own = getMyInfo();
    Qz_NodeShipUnit* node = own ? shipNodeOf(own) : nullptr;
    if (!node) {
        // Logged once per disappearance, not on every run. The timer stays on, so the camera
        // follows again as soon as the ship has a node.
        if (!m_myShipMissing) engine::log("can not find my ship");
        m_myShipMissing = true;
        return;
    }
    m_myShipMissing = false;
    moveMapFromOneByOne(worldOf(node), true);
}

// A held portrait of a team-mate with a ship on the map centres that ship and holds the camera.
bool QZ_LayerRedChiffMain::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_mapLocked || !touch) return false;
    engine::Point at = touch->getLocation();
    for (int i = 0; i < kMates; ++i) {
        engine::Node* area = m_pNodeTouchPlayer[i];
        if (!area) continue;
        // The portrait's lower left corner in world space, where the touch point is given too.
        // With the corner at (10, 200) and a size of 80 by 80, touches from 10 to 90 across and
        // 200 to 280 up belong to it, edges included.
        engine::Point origin = area->convertToWorldSpace(engine::Point(0, 0));
        engine::Size size = area->getContentSize();
        if (at.x < origin.x || at.y < origin.y || at.x > origin.x + size.width || at.y > origin.y + size.height) continue;
        uint32_t role = m_pLabelPlayerName[i] ? static_cast<uint32_t>(m_pLabelPlayerName[i]->getTag()) : 0;
        ServerShipInfo* ship = cliff()->getServerShipInfoByRoleId(role);
        Qz_NodeShipUnit* node = ship ? shipNodeOf(ship) : nullptr;
        // Without a ship on the map there is nothing to look at; the touch is not claimed and the
        // camera stays with the own ship.
        if (!node) return false;
        // Locked before the glide starts, so that the following timer cannot overwrite it.
        // Returning true claims the touch, which brings ccTouchEnded and with it the release of
        // the lock.
        m_mapLocked = true;
        moveMapFromOneByOne(worldOf(node), false);
        return true;
    }
    return false;
}

void QZ_LayerRedChiffMain::ccTouchEnded(engine::Touch*, engine::Event*) {
    // A short touch can end during the glide; stopping it leaves the root to the following camera
    // alone.
    if (m_pMapRoot) m_pMapRoot->stopAllActions();
    // Scheduled without an interval, so it runs every frame. The first run comes after this
    // function and finds the lock already open.
    schedule(schedule_selector(QZ_LayerRedChiffMain::tickMyShipMove));
    m_mapLocked = false;
}

// --- buttons

void QZ_LayerRedChiffMain::moveTo(uint16_t destination, uint8_t kind) {
    if (ServerShipInfo* own = getMyInfo()) cliff()->cs_familyShip_moveToPosition(destination, own->getStartLocation(), kind);
}

// Left and right lead out of the home base only. The state is tested again at the click, so a
// button drawn for an earlier state sends nothing.
void QZ_LayerRedChiffMain::onGoLeftClick(engine::Ref*, unsigned int) {
    ServerShipInfo* own = getMyInfo();
    if (own && own->getState() == RedCliff::kStateLying && checkIsInHome(own)) moveTo(RedCliff::kIslandLeft, RedCliff::kMoveOut);
}

void QZ_LayerRedChiffMain::onGoRightClick(engine::Ref*, unsigned int) {
    ServerShipInfo* own = getMyInfo();
    if (own && own->getState() == RedCliff::kStateLying && checkIsInHome(own)) moveTo(RedCliff::kIslandRight, RedCliff::kMoveOut);
}

// One button with three meanings: out to the middle island for Shu at home, home for Wei at an
// island, and turning back while sailing. Down is its mirror image with the camps exchanged.
void QZ_LayerRedChiffMain::onGoUpClick(engine::Ref*, unsigned int) {
    ServerShipInfo* own = getMyInfo();
    if (!own) return;
    bool shu = isShuCamp(own), home = checkIsInHome(own);
    if (own->getState() == RedCliff::kStateLying && shu && home) moveTo(RedCliff::kIslandMiddle, RedCliff::kMoveOut);
    else if (own->getState() == RedCliff::kStateLying && !shu && !home) moveTo(own->getBornLocation(), RedCliff::kMoveHome);
    else if (own->getState() == RedCliff::kStateSailing) cliff()->cs_familyShip_back();
}

void QZ_LayerRedChiffMain::onGoDownClick(engine::Ref*, unsigned int) {
    ServerShipInfo* own = getMyInfo();
    if (!own) return;
    bool shu = isShuCamp(own), home = checkIsInHome(own);
    if (own->getState() == RedCliff::kStateLying && !shu && home) moveTo(RedCliff::kIslandMiddle, RedCliff::kMoveOut);
    else if (own->getState() == RedCliff::kStateLying && shu && !home) moveTo(own->getBornLocation(), RedCliff::kMoveHome);
    else if (own->getState() == RedCliff::kStateSailing) cliff()->cs_familyShip_back();
}

// Switches the turn-back buttons on and off. checkMoveButton looks at the flag during sailing
// alone, and a position push clears it when the own ship is no longer under way.
void QZ_LayerRedChiffMain::onGoBackClick(engine::Ref*) {
    m_turnBackShown = !m_turnBackShown;
    checkMoveButton();
}

// In a fort, or lying at that island: its detail is asked for and opens on the answer.
void QZ_LayerRedChiffMain::openIsland(uint16_t island) {
    ServerShipInfo* own = getMyInfo();
    if (!own || own->getStartLocation() != island) return;
    bool lying = own->getState() == RedCliff::kStateLying && !checkIsInHome(own);
    if (own->getState() != RedCliff::kStateInFort && !lying) return;
    // Island and flag are set before the request leaves: the reply handler takes the island from
    // here and opens nothing while the flag is down.
    m_detailIslandId = island;
    m_openDetailPending = true;
    cliff()->cs_familyShip_fortInfo(island);
}

void QZ_LayerRedChiffMain::onClickLeftIsland(engine::Ref*, unsigned int) { openIsland(RedCliff::kIslandLeft); }
void QZ_LayerRedChiffMain::onClickMiddleIsland(engine::Ref*, unsigned int) { openIsland(RedCliff::kIslandMiddle); }
void QZ_LayerRedChiffMain::onClickRightIsland(engine::Ref*, unsigned int) { openIsland(RedCliff::kIslandRight); }

// Another ship can be chosen only while the own ship is lying. Both bases lead here, whichever
// camp the player has.
void QZ_LayerRedChiffMain::onClickShuBase(engine::Ref*, unsigned int) {
    ServerShipInfo* own = getMyInfo();
    if (own && own->getState() == RedCliff::kStateLying) pushLayer(QZ_NodeChooseShip::create(), false);
}

void QZ_LayerRedChiffMain::onClickWeiBase(engine::Ref* sender, unsigned int event) { onClickShuBase(sender, event); }
void QZ_LayerRedChiffMain::onKilllistClick(engine::Ref*, unsigned int) { cliff()->cs_familyShip_rankInfo(); }
void QZ_LayerRedChiffMain::onMiniMapClick(engine::Ref*, unsigned int) { pushLayer(QZ_NodeMiniMap::create(), false); }
void QZ_LayerRedChiffMain::onMiniChatClick(engine::Ref*, unsigned int) { cliff()->cs_familyShip_ChatInfo(RedCliff::kChatLines); }
void QZ_LayerRedChiffMain::onWindClick(engine::Ref*, unsigned int) { pushLayer(QZ_LayerWindHelp::create(), false); }

// --- messages

void QZ_LayerRedChiffMain::redrawShip(uint32_t roleId) {
    ServerShipInfo* ship = cliff()->getServerShipInfoByRoleId(roleId);
    engine::Node* home = ship ? homePointOf(ship->getBornLocation()) : nullptr;
    if (!home) return;
    home->removeAllChildren();
    addShipByShipInfo(ship);
}

void QZ_LayerRedChiffMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    switch (number) {
        case RedCliff::kPositionPush: {
            resetMyAndTeamState();
            uint16_t count = r.get<uint16_t>();
            std::vector<uint32_t> roles;
            // An entry has 25 bytes: 4 for the role id and 21 skipped (1 + 2 + 2 + 8 + 8). The
            // skipped values are not needed, because the redraw works from the stored ship record.
            for (auto each = r.entries(count, 25); each.next();) {
                roles.push_back(r.get<uint32_t>());
                r.skip(1 + 2 + 2 + 8 + 8);
            }
            // The ids are all read before the first redraw, so reading is finished when nodes are
            // rebuilt and requests go out.
            for (uint32_t role : roles) {
                redrawShip(role);
                if (role != own) continue;
                ServerShipInfo* me = getMyInfo();
                if (!me) continue;
                // The journey is over, so the next one starts with the turn-back buttons hidden.
                if (me->getState() != RedCliff::kStateSailing) m_turnBackShown = false;
                checkMoveButton();
                // Arriving at an island asks for its detail just as a click on it would.
                if (me->getState() == RedCliff::kStateLying && RedCliff::isIsland(me->getStartLocation()))
                    openIsland(me->getStartLocation());
            }
            break;
        }
        case RedCliff::kShipChangePush: {
            uint32_t role = r.get<uint32_t>();
            uint16_t type = r.get<uint16_t>();
            ServerShipInfo* ship = cliff()->getServerShipInfoByRoleId(role);
            // Only the picture of the existing node changes, so the ship is not rebuilt. A ship
            // without a node is passed over.
            if (Qz_NodeShipUnit* node = ship ? shipNodeOf(ship) : nullptr) node->showShipById(type);
            break;
        }
        case RedCliff::kBlowInfoPush: {
            uint32_t role = r.get<uint32_t>();
            uint8_t status = r.get<uint8_t>();
            ServerShipInfo* ship = cliff()->getServerShipInfoByRoleId(role);
            if (Qz_NodeShipUnit* node = ship ? shipNodeOf(ship) : nullptr) node->showBlowBubble(status == 1);
            break;
        }
        case RedCliff::kFortInfoReply:
            // The result byte is read whether or not a detail is awaited. The flag is cleared
            // after opening, so a further reply without a new request opens no second popup.
            if (r.get<uint8_t>() == 1 && m_openDetailPending) {
                ServerShipInfo* me = getMyInfo();
                pushLayer(QZ_NodeIslandDetail::create(m_detailIslandId, me && me->getState() == RedCliff::kStateInFort), false);
                m_openDetailPending = false;
            }
            break;
        case RedCliff::kRankInfoReply: pushLayer(QZ_NodeKillList::create(), false); break;
        case RedCliff::kRicePush:
        case RedCliff::kFortOwnerPush: resetTitleInfo(); break;
        case RedCliff::kBigWindPush: updateWindState(); break;
        case RedCliff::kChatInfoReply:
            if (r.get<uint8_t>() == 1) pushLayer(QZ_LayerRedCliffChatMain::create(), false);
            break;
        // The rewards can come before the end popup is closed, so they are only noted here;
        // onEndSureClick shows them.
        case RedCliff::kWinRewardPush: m_winRewardPending = true; break;
        case RedCliff::kBattleEndPush: {
            // The clocks and the camera stop even if the server ends the battle before its planned
            // end time.
            stopAllTimers();
            cliff()->setBattleId(0);
            QZ_NodeFightWarn* warn = QZ_NodeFightWarn::create();
            warn->setIntro(QZ_TextMgr::getText("60000202"));
            // Marks the warning as the end popup, whose closing leads on to onEndSureClick.
            warn->setIsEnd(true);
            pushLayer(warn, false);
            break;
        }
        default: break;
    }
}

// The end popup closed: the end screen, then the first-win rewards when they came.
void QZ_LayerRedChiffMain::onEndSureClick() {
    pushLayer(QZ_NodeRedCliffEnd::create(), false);
    // Pushed last, so the rewards lie over the end screen and are seen first.
    if (m_winRewardPending) pushLayer(QZ_LayerRewardMore::create(cliff()->getFirstWinRewardList(), 0), false);
}
