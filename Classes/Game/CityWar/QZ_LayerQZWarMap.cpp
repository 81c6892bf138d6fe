/*
 * Runs the kingdom war's map screen: it builds the city and boss nodes on a scrollable, zoomable
 * map and redraws it as server replies arrive. Requests go out through the shared war data
 * manager, which stores each reply before onServerMsgRecv is called, so the handlers mostly read
 * the manager's state and not the buffer. The round's state decides what moves on the map: arrows
 * to neighbouring cities in state 1, marching horses in state 2. Dragging, centring and zooming
 * share m_lastPos, the last position the map was sent to. Layouts must be read before anything
 * else in init, because they fill the members the rest uses.
 */
#include "Game/CityWar/QZ_LayerQZWarMap.h"

#include <algorithm>
#include <cstdio>

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/Util.h"
#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_LayerQZWarBossInfo.h"
#include "Game/CityWar/QZ_LayerQZWarCityInfo.h"
#include "Game/CityWar/QZ_LayerQZWarKingdomInfo.h"
#include "Game/CityWar/QZ_LayerQZWarMessage.h"
#include "Game/CityWar/QZ_LayerQZWarRank.h"
#include "Game/CityWar/QZ_LayerQZWarReport.h"
#include "Game/CityWar/QZ_LayerQZWarTeamRank.h"
#include "Game/CityWar/QZ_LayerQZWarTeleport.h"
#include "Game/CityWar/QZ_LayerQZWarUserGuide.h"
#include "Game/CityWar/QZ_NodeQZWarArrow.h"
#include "Game/CityWar/QZ_NodeQZWarBoss.h"
#include "Game/CityWar/QZ_NodeQZWarCity.h"
#include "Game/CityWar/QZ_NodeQZWarHorse.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/SettingsStore.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
// Constructor and destructor walk this same list, so registering and unregistering stay matched.
// kCampReply is left out on purpose: it is registered in willEnterCamp and dropped again by its
// reply.
const uint16_t kReplies[] = {QZWarMsg::kInfoReply,        QZWarMsg::kBattleFieldReply, QZWarMsg::kHorseReply,
                             QZWarMsg::kEmbattleReply,    QZWarMsg::kStatePush,        QZWarMsg::kStagePush,
                             QZWarMsg::kFightRecordReply, QZWarMsg::kRebornReply,      QZWarMsg::kBalanceReply,
                             QZWarMsg::kMsgNewReply,      QZWarMsg::kMassReply,        QZWarMsg::kTPReply};
constexpr float kWait = 15.0f;
constexpr float kBalanceRetry = 3.0f;
constexpr int kTouchPriority = 0;
constexpr int kHudPriority = -1;
constexpr int kCoveredHudPriority = 2;
constexpr int kArrowZOrder = 100;
constexpr double kMinMarch = 0.0001;
// Half of kScaleStep. A map 2000 wide grows by 200 per step, so moving it 0.05 * 2000 = 100
// towards the negative side keeps its middle in place.
constexpr float kZoomShift = 0.05f;

QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }
// Menu items are bound by name from the layout and stay null when the layout lacks them, hence the
// check.
void enable(engine::MenuItem* item, bool on) {
    if (item) item->setEnabled(on);
}
void toastKey(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
// A city without a configuration counts as no born point.
bool isBornPoint(uint32_t city) {
    const QZWarCityConfig* c = war()->getCityConfig(static_cast<int32_t>(city));
    return c && c->getBornPoint() != 0;
}
}  // namespace

QZ_LayerQZWarMap* QZ_LayerQZWarMap::create() {
    auto* screen = new QZ_LayerQZWarMap();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerQZWarMap::QZ_LayerQZWarMap() {
    war();  // the manager stores a reply before the map reads it
    for (uint16_t n : kReplies)
        SocketManager::getInstance()->registerResponseObject(n, callfuncND_selector(QZ_LayerQZWarMap::onServerMsgRecv),
                                                             this);
    // Lets other code reach the open map through the manager; the destructor takes the pointer
    // back only if it still names this screen.
    war()->setLayerQZWarMap(this);
}

QZ_LayerQZWarMap::~QZ_LayerQZWarMap() {
    // init reads this value back under the same key, so the zoom survives closing the screen.
    // Without content the default is stored.
    float scale = m_content ? m_content->getScale() : kDefaultScale;
    engine::log("store KEY_QZWAR_LAST_SCALE=%f", scale);
    engine::SettingsStore::getInstance()->setFloatForKey(kScaleKey, scale);
    engine::SettingsStore::getInstance()->flush();
    // After a logout's teardown the manager is gone: nothing to clear then.
    if (QZ_QZWarData::exists() && war()->getLayerQZWarMap() == this) war()->setLayerQZWarMap(nullptr);
    // Balances the retain made for each position node in onAssignCCBMemberVariable.
    for (auto& [id, node] : m_cityPos) engine::safeRelease(node);
    // std::ref makes the loop work on the members themselves and not on copies of the pointers. A
    // new member bound in onAssignCCBMemberVariable also belongs in one of these lists. City,
    // boss, horse and arrow nodes do not: they are held here as plain pointers and belong to their
    // parents.
    for (engine::Node*& n : {std::ref(worldMap), std::ref(m_pNodeDisPlay), std::ref(m_pNodeAlive),
                             std::ref(m_pNodeDead), std::ref(m_pNodeFuncHide), std::ref(m_pNodeFuncShow),
                             std::ref(m_pMsgNotify)})
        engine::safeRelease(n);
    for (engine::LabelTTF*& l :
         {std::ref(m_pKingdom), std::ref(m_pPlayerScore), std::ref(m_pEndTime), std::ref(m_pTextEndTime),
          std::ref(m_pBattleEndTime), std::ref(m_pGroupID), std::ref(m_pCity), std::ref(m_pRebornTime),
          std::ref(m_pRebornCost), std::ref(m_pGatherTime), std::ref(m_pMessage)})
        engine::safeRelease(l);
    for (engine::MenuItem*& m : {std::ref(m_pMenuItemReport), std::ref(m_pMenuItemGather),
                                 std::ref(m_pMenuItemTeamRank), std::ref(m_pMenuItemTeleport)})
        engine::safeRelease(m);
    engine::safeRelease(m_pButtonBigger);
    engine::safeRelease(m_pButtonLower);
    // The socket objects may already be gone at shutdown, and getInstance must not be called for
    // them then.
    if (SocketClient::isAlive() && SocketManager::exists()) {
        for (uint16_t n : kReplies) SocketManager::getInstance()->unregisterResponseObject(n, this);
        // Covers a screen that closes while a camp request is still waiting for its answer.
        SocketManager::getInstance()->unregisterResponseObject(QZWarMsg::kCampReply, this);
    }
}

bool QZ_LayerQZWarMap::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Reading the layout calls onAssignCCBMemberVariable, which fills m_cityPos for the loop
    // below.
    m_content = QZ_LayoutFile::readInto(this, kMapLayout, this);
    m_hud = QZ_LayoutFile::readInto(this, kHudLayout, this);
    if (m_hud) GuildScreenKit::setTouchPriorityBelow(m_hud, kHudPriority);
    if (m_pNodeDisPlay) PlatformHelper::convertScollerViewSuitable(m_pNodeDisPlay);
    QZ_QZWarData* data = war();
    for (auto& [id, pos] : m_cityPos) {
        const QZWarCityConfig* city = data->getCityConfig(id);
        // A tag on the map without a configuration gets no city node, but its position stays in
        // m_cityPos, so cityPoint still finds it.
        if (!city) {
            engine::log("error city on map, id=%d", id);
            continue;
        }
        // Born point 4 marks a boss camp. An id lands in m_bosses or in m_cities, not in both, so
        // getCityNode gives null for a boss camp.
        if (city->getBornPoint() == 4) {
            if (QZ_NodeQZWarBoss* boss = QZ_NodeQZWarBoss::create(id)) {
                pos->addChild(boss);
                m_bosses[static_cast<uint32_t>(id)] = boss;
            }
        } else if (QZ_NodeQZWarCity* node = QZ_NodeQZWarCity::create(id)) {
            pos->addChild(node);
            m_cities[static_cast<uint32_t>(id)] = node;
        }
    }
    float scale = engine::SettingsStore::getInstance()->getFloatForKey(kScaleKey, kDefaultScale);
    engine::log("int with KEY_QZWAR_LAST_SCALE = %f", scale);
    // Must come before moveMapTo, whose limits are computed from the current scale.
    if (m_content) m_content->setScale(scale);
    if (m_pNodeDisPlay) {
        engine::Size d = m_pNodeDisPlay->getContentSize();
        // A starting position inside the limits, which stays if onEnterMap below cannot find the
        // player's city to centre on.
        moveMapTo(m_pNodeDisPlay->convertToWorldSpace(engine::Point(d.width / 2, d.height / 2)));
    }
    setTouchEnabled(true);
    onResetWnd();
    // Once a second, to keep the countdowns running.
    schedule(schedule_selector(QZ_LayerQZWarMap::updateTime), 1.0f);
    onEnterMap();
    return true;
}

bool QZ_LayerQZWarMap::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    // The layout uses this one name for many nodes, so it cannot go through the one-member
    // bindings below; the tag tells the cities apart.
    if (target == this && memberName == "m_pCityPos") {
        int id = node ? node->getTag() : 0;
        // The first node with a given tag wins. Later duplicates and nodes without a positive tag
        // are not kept.
        if (id > 0 && !m_cityPos.count(id)) {
            node->retain();
            m_cityPos[id] = node;
        }
        // True even when the node was skipped: the name is handled here and must not reach the
        // bindings below.
        return true;
    }
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("worldMap", engine::Node*, worldMap);
    QZ_BIND_MEMBER("m_pNodeDisPlay", engine::Node*, m_pNodeDisPlay);
    QZ_BIND_MEMBER("m_pKingdom", engine::LabelTTF*, m_pKingdom);
    QZ_BIND_MEMBER("m_pPlayerScore", engine::LabelTTF*, m_pPlayerScore);
    QZ_BIND_MEMBER("m_pEndTime", engine::LabelTTF*, m_pEndTime);
    QZ_BIND_MEMBER("m_pTextEndTime", engine::LabelTTF*, m_pTextEndTime);
    QZ_BIND_MEMBER("m_pBattleEndTime", engine::LabelTTF*, m_pBattleEndTime);
    QZ_BIND_MEMBER("m_pGroupID", engine::LabelTTF*, m_pGroupID);
    QZ_BIND_MEMBER("m_pNodeAlive", engine::Node*, m_pNodeAlive);
    QZ_BIND_MEMBER("m_pCity", engine::LabelTTF*, m_pCity);
    QZ_BIND_MEMBER("m_pNodeDead", engine::Node*, m_pNodeDead);
    QZ_BIND_MEMBER("m_pRebornTime", engine::LabelTTF*, m_pRebornTime);
    QZ_BIND_MEMBER("m_pRebornCost", engine::LabelTTF*, m_pRebornCost);
    QZ_BIND_MEMBER("m_pNodeFuncHide", engine::Node*, m_pNodeFuncHide);
    QZ_BIND_MEMBER("m_pNodeFuncShow", engine::Node*, m_pNodeFuncShow);
    QZ_BIND_MEMBER("m_pMenuItemReport", engine::MenuItem*, m_pMenuItemReport);
    QZ_BIND_MEMBER("m_pMenuItemGather", engine::MenuItem*, m_pMenuItemGather);
    QZ_BIND_MEMBER("m_pMenuItemTeamRank", engine::MenuItem*, m_pMenuItemTeamRank);
    QZ_BIND_MEMBER("m_pMenuItemTeleport", engine::MenuItem*, m_pMenuItemTeleport);
    QZ_BIND_MEMBER("m_pGatherTime", engine::LabelTTF*, m_pGatherTime);
    QZ_BIND_MEMBER("m_pMessage", engine::LabelTTF*, m_pMessage);
    QZ_BIND_MEMBER("m_pMsgNotify", engine::Node*, m_pMsgNotify);
    QZ_BIND_MEMBER("m_pButtonBigger", engine::ControlButton*, m_pButtonBigger);
    QZ_BIND_MEMBER("m_pButtonLower", engine::ControlButton*, m_pButtonLower);
    return false;
}

engine::SEL_MenuHandler QZ_LayerQZWarMap::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    // The strings must match the names stored in the layout, so a method may be renamed but its
    // string may not. An unknown name falls through to null.
    QZ_BIND_MENU("onMessageClick", QZ_LayerQZWarMap::onMessageClick);
    QZ_BIND_MENU("onUserGuideClick", QZ_LayerQZWarMap::onUserGuideClick);
    QZ_BIND_MENU("onRankClick", QZ_LayerQZWarMap::onRankClick);
    QZ_BIND_MENU("onKingdomInfoClick", QZ_LayerQZWarMap::onKingdomInfoClick);
    QZ_BIND_MENU("onBuyRebornClick", QZ_LayerQZWarMap::onBuyRebornClick);
    QZ_BIND_MENU("onReportClick", QZ_LayerQZWarMap::onReportClick);
    QZ_BIND_MENU("onCenterMyCityClick", QZ_LayerQZWarMap::onCenterMyCityClick);
    QZ_BIND_MENU("onGatherClick", QZ_LayerQZWarMap::onGatherClick);
    QZ_BIND_MENU("onTeamRankClick", QZ_LayerQZWarMap::onTeamRankClick);
    QZ_BIND_MENU("onTeleportClick", QZ_LayerQZWarMap::onTeleportClick);
    QZ_BIND_MENU("onFuncHideClick", QZ_LayerQZWarMap::onFuncHideClick);
    QZ_BIND_MENU("onFuncShowClick", QZ_LayerQZWarMap::onFuncShowClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerQZWarMap::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    // "onBigerClicked" keeps the layout's spelling; correcting it here would disconnect the
    // button.
    QZ_BIND_CONTROL("onBigerClicked", QZ_LayerQZWarMap::onBigerClicked);
    QZ_BIND_CONTROL("onLowerClicked", QZ_LayerQZWarMap::onLowerClicked);
    return nullptr;
}

// Null for a city without a position node; cityPoint turns that into false.
engine::Node* QZ_LayerQZWarMap::getCityPos(uint32_t city) const {
    auto it = m_cityPos.find(static_cast<int>(city));
    return it == m_cityPos.end() ? nullptr : it->second;
}

QZ_NodeQZWarCity* QZ_LayerQZWarMap::getCityNode(uint32_t city) const {
    auto it = m_cities.find(city);
    return it == m_cities.end() ? nullptr : it->second;
}

QZ_NodeQZWarBoss* QZ_LayerQZWarMap::getBossNode(uint32_t city) const {
    auto it = m_bosses.find(city);
    return it == m_bosses.end() ? nullptr : it->second;
}

// Goes through world coordinates because the position node may sit deeper in the layout than the
// content's direct children. With the content's origin at world (100, 0) and scale 0.5, a city at
// world (400, 200) comes out as (600, 400). Arrows and horses are children of the content, so they
// can use the result directly. On false, out is left unchanged.
bool QZ_LayerQZWarMap::cityPoint(uint32_t city, engine::Point& out) const {
    engine::Node* pos = getCityPos(city);
    if (!pos || !m_content) return false;
    engine::Node* parent = pos->getParent();
    engine::Point world = parent ? parent->convertToWorldSpace(pos->getPosition()) : pos->getPosition();
    out = m_content->convertToNodeSpace(world);
    return true;
}

// --- touches

void QZ_LayerQZWarMap::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool QZ_LayerQZWarMap::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    bool claimed = QZ_LayerWindow::ccTouchBegan(touch, event);
    // Remembered once per touch, as ccTouchMoved works from the start and not from the previous
    // move.
    if (m_content) m_touchStartPos = m_content->getPosition();
    // The display is out of the way while the finger is down; the end or cancel of the touch
    // brings it back, as does onResetWnd.
    show(m_hud, false);
    return claimed;
}

void QZ_LayerQZWarMap::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    // Start position plus the finger's whole travel. Because steps are not summed up, a finger
    // that went 50 past the map's edge has to come back 50 before the map moves again.
    moveMapTo(m_touchStartPos + (touch->getLocation() - touch->getStartLocation()));
}

void QZ_LayerQZWarMap::ccTouchEnded(engine::Touch*, engine::Event*) { show(m_hud, true); }
void QZ_LayerQZWarMap::ccTouchCancelled(engine::Touch*, engine::Event*) { show(m_hud, true); }

void QZ_LayerQZWarMap::tickDirty(float dt) {
    QZ_LayerWindow::tickDirty(dt);
    // Checked here on each tick because closing a popup does not notify the map; opening one
    // through openOver calls coverHud directly.
    coverHud();
}

void QZ_LayerQZWarMap::coverHud() {
    bool covered = getSubLayer() != nullptr;
    // Acts only on a change, so the priorities of the display's whole tree are not set again on
    // each tick.
    if (covered == m_hudCovered || !m_hud) return;
    m_hudCovered = covered;
    GuildScreenKit::setTouchPriorityBelow(m_hud, covered ? kCoveredHudPriority : kHudPriority);
}

// --- placing and zooming

void QZ_LayerQZWarMap::moveMapTo(const engine::Point& p) {
    if (!m_content || !worldMap || !m_pNodeDisPlay) return;
    float s = m_content->getScale();
    engine::Size w = worldMap->getContentSize();
    engine::Point wp = worldMap->getPosition();
    engine::Size d = m_pNodeDisPlay->getContentSize();
    engine::Point q = p;
    q.x = std::max(q.x, d.width - s * w.width + s * wp.x);
    // The upper limit is applied last and so wins when the scaled map is smaller than the display:
    // a 550 wide map in an 800 wide display gets limits 250 and 0, and ends at 0.
    q.x = std::min(q.x, s * wp.x);
    q.y = std::max(q.y, d.height - s * w.height + s * wp.y);
    q.y = std::min(q.y, s * wp.y);
    m_content->setPosition(q);
    // zoom starts from this position, so any move that bypasses this method must update it too.
    m_lastPos = q;
}

// Sets m_clampSize to the map's size at the current scale. No position changes here, in spite of
// the name.
void QZ_LayerQZWarMap::clearOffset() {
    if (!m_content || !worldMap) return;
    engine::Size w = worldMap->getContentSize();
    float s = m_content->getScale();
    m_clampSize = engine::Size(w.width * s, w.height * s);
}

void QZ_LayerQZWarMap::centerCity(uint32_t city) {
    engine::Point at;
    // cityPoint also fails without content, so m_content can be used below without another check.
    if (!m_pNodeDisPlay || !cityPoint(city, at)) return;
    engine::Size d = m_pNodeDisPlay->getContentSize();
    engine::Point centre = m_pNodeDisPlay->convertToWorldSpace(engine::Point(d.width / 2, d.height / 2));
    engine::Node* parent = m_content->getParent();
    if (parent) centre = parent->convertToNodeSpace(centre);
    float s = m_content->getScale();
    // Solves centre = position + at * scale for the position. With the centre at (400, 240), a
    // city at (1000, 600) and scale 0.75 the map goes to (-350, -210). moveMapTo still applies its
    // limits, so a city near the edge may end up off centre.
    moveMapTo(engine::Point(centre.x - at.x * s, centre.y - at.y * s));
}

void QZ_LayerQZWarMap::onBigerClicked(engine::Ref*, unsigned int) { zoom(true); }
void QZ_LayerQZWarMap::onLowerClicked(engine::Ref*, unsigned int) { zoom(false); }

// One zoom step: scale and position are animated side by side, and zoomDone ends the step. The
// limits are worked out for the scale at the end of the animation, which is why moveMapTo, using
// the current scale, is not called.
void QZ_LayerQZWarMap::zoom(bool in) {
    if (!m_content || !worldMap) return;
    bool& running = in ? m_zoomingIn : m_zoomingOut;
    // A second press in the same direction is ignored while the step runs; a press in the other
    // direction interrupts it.
    if (running) return;
    (in ? m_zoomingOut : m_zoomingIn) = false;
    running = true;
    // This also drops the interrupted step's call to zoomDone, so its flag had to be cleared by
    // hand above.
    m_content->stopAllActions();
    // Gives the limits below a valid size when the scale is at its end and neither branch sets
    // one.
    clearOffset();
    engine::Size w = worldMap->getContentSize();
    float s = m_content->getScale();
    // The target of the last move, not the place an interrupted animation happened to reach.
    engine::Point p = m_lastPos;
    // Zooming in tests the scale after the step, zooming out the scale before it: 1.5 does not
    // grow, since 1.6 is over 1.55, while 0.6 does shrink, to 0.5.
    if (in && static_cast<double>(s) + kScaleStep <= kMaxScale) {
        float next = s + static_cast<float>(kScaleStep);
        p = engine::Point(p.x - kZoomShift * w.width, p.y - kZoomShift * w.height);
        m_content->runAction(engine::ScaleTo::create(kZoomTime, next));
        // The animation has only begun, so getScale would still give the old value; the coming
        // size is computed from next.
        m_clampSize = engine::Size(w.width * next, w.height * next);
    } else if (!in && static_cast<double>(s) >= kMinScale) {
        float next = s - static_cast<float>(kScaleStep);
        p = engine::Point(p.x + kZoomShift * w.width, p.y + kZoomShift * w.height);
        m_content->runAction(engine::ScaleTo::create(kZoomTime, next));
        m_clampSize = engine::Size(w.width * next, w.height * next);
    }
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // Keeps the far edge of the scaled map from coming inside the window. With a window 800 wide,
    // a size of 1700 and x = -1000, 800 + 1000 is over 1700, so x becomes 800 - 1700 = -900. The
    // near edge is then held at 0 or below.
    if (win.width - p.x > m_clampSize.width) p.x = win.width - m_clampSize.width;
    p.x = std::min(p.x, 0.0f);
    if (win.height - p.y > m_clampSize.height) p.y = win.height - m_clampSize.height;
    p.y = std::min(p.y, 0.0f);
    m_lastPos = p;
    // Runs even when the scale did not change, because zoomDone is what clears the running flag;
    // without it the button would stay blocked.
    m_content->runAction(engine::Sequence::create(engine::MoveTo::create(kZoomTime, p),
                                                  engine::CallFunc::create([this] { zoomDone(); })));
}

void QZ_LayerQZWarMap::zoomDone() {
    m_zoomingIn = false;
    m_zoomingOut = false;
    float s = m_content ? m_content->getScale() : kDefaultScale;
    // The same two tests as in zoom, so a button is enabled exactly when its next press would
    // change the scale.
    bool bigger = static_cast<double>(s) + kScaleStep <= kMaxScale;
    bool lower = static_cast<double>(s) >= kMinScale;
    if (m_pButtonBigger) m_pButtonBigger->setEnabled(bigger);
    if (m_pButtonLower) m_pButtonLower->setEnabled(lower);
    engine::log("getScale() + SCALE_STEP : %f , BIG : %f , LOW : %f ", static_cast<double>(s) + kScaleStep, kMaxScale,
                kMinScale);
}

// --- the round

void QZ_LayerQZWarMap::onEnterMap() {
    QZ_QZWarData* data = war();
    uint8_t state = data->getBattleField().cur_state;
    // The horse list is not drawn here; its reply arrives later and leads to drawHorses.
    if (state == 2) data->cs_alliance_horse_info();
    if (state == 1) {
        data->cs_alliance_fight_camp();
        createArrows();
    }
    // The record requested next is only for display. Opening the screen must not start a replay;
    // that is left to onStateChange.
    m_autoPlay = false;
    data->cs_alliance_fight_record();
    data->cs_alliance_msg_new();
    data->cs_alliance_tp_info();
    // Replaces the middle position set in init once the player's city is known.
    centerCity(data->getBattleField().my_local);
}

void QZ_LayerQZWarMap::onStateChange() {
    QZ_QZWarData* data = war();
    // Stage 3 is the stage in which this map is played; a state push in any other stage is
    // ignored.
    if (data->getCurStage() != 3) {
        engine::log("onStateChange while not in battlefiled!");
        return;
    }
    uint8_t state = data->getBattleField().cur_state;
    if (state == 2) {
        removeArrows();
        data->cs_alliance_horse_info();
    } else if (state == 1) {
        for (QZ_NodeQZWarHorse* h : m_horses) h->removeFromParentAndCleanup(true);
        // The list holds plain pointers, so it has to be emptied together with removing the nodes.
        m_horses.clear();
        // The arrows for the new round are not made here: the reply to this request calls
        // createArrows with the fresh field.
        data->cs_alliance_enter_battleField();
        data->cs_alliance_fight_camp();
        // Set before the record is requested, since its reply runs checkAutoPlayMyRecord, which
        // uses up the flag.
        m_autoPlay = true;
        data->cs_alliance_fight_record();
    }
    data->cs_alliance_msg_new();
}

void QZ_LayerQZWarMap::checkAutoPlayMyRecord() {
    if (!m_autoPlay) return;
    // Cleared before the checks, so one state change gives at most one automatic replay, whatever
    // the outcome.
    m_autoPlay = false;
    QZ_QZWarData* data = war();
    if (!data->getIsLastFightHappen()) {
        engine::log("=== no my fight happen! NO AUTO PLAY ====");
        return;
    }
    // The record must be no older than the previous round. In round 5 a record of round 4 passes
    // (4 + 1 is not below 5), while one of round 3 is dropped.
    if (static_cast<int>(data->getFightRecord().round) + 1 < static_cast<int>(data->getBattleField().round)) return;
    const auto& replays = data->getMyReplays();
    // A fight took place but has no replay to show, so the results are shown instead.
    if (replays.empty()) {
        gotoAllResultView();
        return;
    }
    // The index has to agree with the replay asked for in the next line, the first of the list.
    data->setCurReplayIndex(0);
    data->cs_alliance_view_replay(replays.front().replay_id);
}

void QZ_LayerQZWarMap::gotoAllResultView() {
    // An open report is switched to its results and not opened a second time. The cast gives null
    // when no report is open, which leads to the creation below.
    if (auto* report = dynamic_cast<QZ_LayerQZWarReport*>(war()->getLayerQZWarReport())) {
        report->onResultClick(nullptr);
        return;
    }
    openInPlace(QZ_LayerQZWarReport::create(QZ_LayerQZWarReport::kResultTab));
}

void QZ_LayerQZWarMap::removeArrows() {
    for (QZ_NodeQZWarArrow* a : m_arrows) a->removeFromParentAndCleanup(true);
    m_arrows.clear();
}

// Rebuilds all arrows from the player's city to its neighbours, so it can be called again after
// any change of place, target or field.
void QZ_LayerQZWarMap::createArrows() {
    removeArrows();
    QZ_QZWarData* data = war();
    const QZWarBattleFieldInfo& field = data->getBattleField();
    const QZWarCityConfig* own = data->getCityConfig(static_cast<int32_t>(field.my_local));
    // The old arrows are already gone at this point, so state 3 or an unknown own city leaves the
    // map without arrows.
    if (field.cur_state == 3 || !own || !m_content) return;
    engine::Point from;
    for (int32_t id : own->arround) {
        // Zero is an unused slot in the neighbour list.
        if (id == 0) continue;
        uint32_t target = static_cast<uint32_t>(id);
        // Boss camps get an arrow only while the boss is available; ordinary cities have no boss
        // info and pass.
        if (data->getBossInfo(target) && !data->isBossAvailable(target)) continue;
        engine::Point to;
        if (!cityPoint(field.my_local, from) || !cityPoint(target, to)) continue;
        QZ_NodeQZWarArrow* arrow = QZ_NodeQZWarArrow::create(id);
        if (!arrow) continue;
        // The high z-order puts arrows above the horses, which are added with the default one. The
        // city id serves as the tag.
        m_content->addChild(arrow, kArrowZOrder, id);
        arrow->setState(target == field.my_target ? QZ_NodeQZWarArrow::kSelected : QZ_NodeQZWarArrow::kUnselected,
                        from, to);
        m_arrows.push_back(arrow);
    }
}

// A reply of 16312 (already stored): horses only for a non-empty list. Time left is counted
// signed, so a march past its total does not move.
void QZ_LayerQZWarMap::drawHorses() {
    QZ_QZWarData* data = war();
    // An empty list returns before the removal below, so horses already on the map stay.
    if (data->getHorses().empty() || !m_content) return;
    for (QZ_NodeQZWarHorse* h : m_horses) h->removeFromParentAndCleanup(true);
    m_horses.clear();
    const QZWarBattleFieldInfo& field = data->getBattleField();
    for (const p_horse_info& h : data->getHorses()) {
        engine::Point from, to;
        if (!cityPoint(h.from, from)) {
            engine::log("horse form null city %d", h.from);
            continue;
        }
        if (!cityPoint(h.to, to)) {
            engine::log("horse to null city %d", h.to);
            continue;
        }
        QZ_NodeQZWarHorse* horse = QZ_NodeQZWarHorse::create(h.kingdom);
        if (!horse) continue;
        // Stays hidden until its place is known. With a total time of zero it remains hidden, but
        // is still listed for removal.
        horse->setVisible(false);
        m_content->addChild(horse);
        m_horses.push_back(horse);
        if (field.march_total_time == 0) continue;
        // All horses share the field's march times. With 15 of 60 passed and x going from 100 to
        // 500, progress is 0.25, the horse starts at x = 200 and has 45 left for the rest of the
        // way.
        double progress = static_cast<double>(field.march_time) / static_cast<double>(field.march_total_time);
        engine::Point at(static_cast<float>(from.x * (1 - progress) + to.x * progress),
                         static_cast<float>(from.y * (1 - progress) + to.y * progress));
        horse->setPosition(at);
        horse->setVisible(true);
        // The flag is true when the target lies to the left of the horse or straight above or
        // below it.
        horse->startPlayAnime(at.x >= to.x);
        double left = static_cast<double>(static_cast<int64_t>(field.march_total_time) -
                                          static_cast<int64_t>(field.march_time));
        // Uses the remaining time as the duration, so a horse drawn late still arrives when the
        // march ends. The difference is a whole number, so the limit lets through 1 and more.
        if (left > kMinMarch) horse->runAction(engine::MoveTo::create(static_cast<float>(left), to));
    }
    resetNodes();
}

void QZ_LayerQZWarMap::resetNodes() {
    for (auto& [id, boss] : m_bosses) boss->onResetWnd();
    for (auto& [id, city] : m_cities) city->onResetWnd();
}

// --- actions of the nodes

void QZ_LayerQZWarMap::willEnterCamp(uint32_t city) {
    // Registers once per waiting period: a second call before the answer sends another request but
    // adds no second registration.
    if (!m_awaitingCamp)
        SocketManager::getInstance()->registerResponseObject(
            QZWarMsg::kCampReply, callfuncND_selector(QZ_LayerQZWarMap::onServerMsgRecv), this);
    m_awaitingCamp = true;
    // Shown until enterCampReply removes it.
    QZ_Message::sharedQZ_Message()->showMessage("", kWait);
    war()->cs_alliance_enter_camp(city);
}

void QZ_LayerQZWarMap::willTeleport(uint32_t city) { war()->cs_alliance_tp(city); }

void QZ_LayerQZWarMap::willShowBossInfo(uint32_t city) {
    openOver(QZ_LayerQZWarBossInfo::create(static_cast<int32_t>(city)));
}

void QZ_LayerQZWarMap::onArrowClick(uint32_t city) {
    // The clicked arrow is not marked here. The selection changes when the embattle reply rebuilds
    // the arrows from the stored target.
    war()->cs_alliance_embattle(war()->getBattleField().my_local, city);
}

void QZ_LayerQZWarMap::openOver(QZ_LayerWindow* window) {
    if (!window) return;
    pushLayer(window, false);
    coverHud();  // at once: a touch of this frame already goes to the popup
}

void QZ_LayerQZWarMap::openInPlace(QZ_LayerWindow* window) {
    // Passes true to pushLayer where openOver passes false, and leaves any change of the display's
    // priority to tickDirty.
    if (window) pushLayer(window, true);
}

// --- replies (the manager has stored each one first)

void QZ_LayerQZWarMap::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // Without a readable reply there is nothing to dispatch.
    if (!buffer) return;
    switch (number) {
        case QZWarMsg::kRebornReply:
            // Takes away the wait message put up by onBuyRebornClick.
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            dirty();
            break;
        case QZWarMsg::kInfoReply:
        case QZWarMsg::kMsgNewReply: dirty(); break;
        case QZWarMsg::kBattleFieldReply:
            createArrows();
            dirty();
            break;
        case QZWarMsg::kHorseReply: {
            ReplyReader r(buffer);
            uint8_t result = 0;
            // Just the result byte is read here; drawHorses takes the list from the manager.
            if (r.u8(result) && result == 1) drawHorses();
            break;
        }
        case QZWarMsg::kCampReply: enterCampReply(buffer); break;
        case QZWarMsg::kEmbattleReply:
            // Refreshes the selection only while arrows are shown, so a reply arriving after state
            // 2 began does not bring them back.
            if (!m_arrows.empty()) createArrows();
            break;
        case QZWarMsg::kStatePush: onStateChange(); break;
        case QZWarMsg::kStagePush: stageChange(); break;
        case QZWarMsg::kFightRecordReply:
            checkAutoPlayMyRecord();
            dirty();
            break;
        case QZWarMsg::kBalanceReply:
            // An empty balance is not ready yet and is ignored; the timer set in stageChange asks
            // again.
            if (!war()->getBalance().empty())
                if (QZ_SceneMain* main = QZ_SceneMain::getRunning())
                    main->enterLayer(QZWarMsg::kMainGroup, QZWarMsg::kScreenSignUp, false);
            break;
        // Only the gather cooldown changed, so the time labels and buttons are refreshed without a
        // full reset.
        case QZWarMsg::kMassReply: updateTime(0); break;
        case QZWarMsg::kTPReply: teleportReply(buffer); break;
        default: break;
    }
}

// 16314: u8 result; on 1 u32 city.
void QZ_LayerQZWarMap::enterCampReply(SerBuffer* buffer) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // Done before the result is read, so a refused or short reply also leaves willEnterCamp ready
    // for the next request.
    SocketManager::getInstance()->unregisterResponseObject(QZWarMsg::kCampReply, this);
    m_awaitingCamp = false;
    ReplyReader r(buffer);
    uint8_t result = 0;
    uint32_t city = 0;
    if (!r.u8(result) || result != 1 || !r.u32(city)) return;
    // A city window that is already open is kept, and no second one is stacked on it.
    if (!war()->getLayerQZWarCityInfo()) openOver(QZ_LayerQZWarCityInfo::create(city));
}

// 16353: u8 result.
void QZ_LayerQZWarMap::teleportReply(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result) || result != 1) return;
    toastKey("70000203");
    // The manager has stored the reply first, so this is read as the player's city after the
    // teleport.
    uint32_t local = war()->getBattleField().my_local;
    centerCity(local);
    willEnterCamp(local);
    // The neighbours depend on the player's city, so the arrows have to be rebuilt.
    createArrows();
    dirty();
}

void QZ_LayerQZWarMap::stageChange() {
    switch (war()->getCurStage()) {
        case 3: break;
        case 4:
            // Asks at once, then every 3 seconds through the timer, as the first answer may still
            // be empty.
            delayGotoBalanceView();
            schedule(schedule_selector(QZ_LayerQZWarMap::delayGotoBalanceView), kBalanceRetry);
            break;
        default:
            // Any stage other than 3 and 4 leaves the map.
            if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(1, 0, false);
            break;
    }
}

void QZ_LayerQZWarMap::delayGotoBalanceView(float) { war()->cs_alliance_balance(); }

// --- the head-up display

void QZ_LayerQZWarMap::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Also brings back a display hidden by a touch in progress.
    show(m_hud, true);
    resetNodes();
    QZ_QZWarData* data = war();
    const QZWarBattleFieldInfo& field = data->getBattleField();
    setText(m_pKingdom, QZ_QZWarData::getKingdomString(field.my_alliance));
    setText(m_pPlayerScore, std::to_string(field.my_point));
    setText(m_pGroupID, std::to_string(field.group_id));
    // Exactly one of the two panels shows; the cost of rebirth is filled in only for the dead one.
    show(m_pNodeDead, field.is_dead != 0);
    show(m_pNodeAlive, field.is_dead == 0);
    if (field.is_dead) setText(m_pRebornCost, std::to_string(field.reborn_need));
    const QZWarCityConfig* city = data->getCityConfig(static_cast<int32_t>(field.my_local));
    setText(m_pCity, city ? city->getName() : std::string());
    // Any state other than 1 and 2 leaves the caption and the teleport button as they were.
    if (field.cur_state == 1) {
        setText(m_pTextEndTime, QZ_TextMgr::getText("70000183") + "：");
        enable(m_pMenuItemTeleport, true);
    } else if (field.cur_state == 2) {
        setText(m_pTextEndTime, QZ_TextMgr::getText("70000184") + "：");
        enable(m_pMenuItemTeleport, false);
    }
    enable(m_pMenuItemReport, !data->getFightRecord().battles.empty());
    std::string message = QZ_TextMgr::getText("70000195");
    // The number of stored messages follows the caption, as in "(3)"; with none there are no
    // brackets.
    if (!data->getMsgType2().empty()) message += "(" + std::to_string(data->getMsgType2().size()) + ")";
    setText(m_pMessage, message);
    show(m_pMsgNotify, false);
    // Each refresh folds the function buttons away, even if the player had just opened them.
    onFuncHideClick(nullptr);
    // Fills the countdowns now, without waiting up to a second for the timer.
    updateTime(0);
}

// Called by the timer with the elapsed time and by hand with 0; the argument is not used, since
// each label is computed from a stored end time.
void QZ_LayerQZWarMap::updateTime(float) {
    QZ_QZWarData* data = war();
    const QZWarBattleFieldInfo& field = data->getBattleField();
    setText(m_pEndTime, QZWarKit::timeLeft(field.state_end_time));
    setText(m_pBattleEndTime, QZWarKit::timeLeft(data->getStageEndTime()));
    setText(m_pRebornTime, QZWarKit::timeLeft(field.reborn_time));
    // The gather label doubles as the cooldown's countdown. Once less than a second is left it
    // shows its caption again, and the button works for a living player who is not at a born
    // point.
    if (QZWarKit::secondsTo(data->getMassCDEnd()) < 1) {
        setText(m_pGatherTime, QZ_TextMgr::getText("70000193"));
        enable(m_pMenuItemGather, field.is_dead == 0 && !isBornPoint(field.my_local));
    } else {
        setText(m_pGatherTime, Util::getTimeString(data->getMassCDEnd(), false));
        enable(m_pMenuItemGather, false);
    }
    if (field.cur_state == 1) enable(m_pMenuItemTeleport, true);
    else if (field.cur_state == 2) enable(m_pMenuItemTeleport, false);
}

// --- buttons

void QZ_LayerQZWarMap::onMessageClick(engine::Ref*) { openInPlace(QZ_LayerQZWarMessage::create()); }
void QZ_LayerQZWarMap::onUserGuideClick(engine::Ref*) { openInPlace(QZ_LayerQZWarUserGuide::create()); }

void QZ_LayerQZWarMap::onRankClick(engine::Ref*) {
    onFuncHideClick(nullptr);
    openInPlace(QZ_LayerQZWarRank::create());
}

void QZ_LayerQZWarMap::onKingdomInfoClick(engine::Ref*) {
    onFuncHideClick(nullptr);
    openOver(QZ_LayerQZWarKingdomInfo::create());
}

void QZ_LayerQZWarMap::onBuyRebornClick(engine::Ref*) {
    // Without enough gold no request is sent and no wait message appears.
    if (!QZWarKit::goldCovers(war()->getBattleField().reborn_need)) return;
    QZ_Message::sharedQZ_Message()->showMessage("", kWait);
    war()->cs_alliance_gold_reborn();
}

void QZ_LayerQZWarMap::onReportClick(engine::Ref*) {
    onFuncHideClick(nullptr);
    // Prevents a second report on top of an open one.
    if (!war()->getLayerQZWarReport()) openInPlace(QZ_LayerQZWarReport::create(0));
}

// Besides centring, this asks to enter the camp, so the city's window opens when the reply
// arrives.
void QZ_LayerQZWarMap::onCenterMyCityClick(engine::Ref*) {
    uint32_t local = war()->getBattleField().my_local;
    centerCity(local);
    willEnterCamp(local);
}

// The reply to this request comes back as kMassReply and refreshes the cooldown.
void QZ_LayerQZWarMap::onGatherClick(engine::Ref*) { war()->cs_alliance_mass(1, war()->getBattleField().my_local); }

void QZ_LayerQZWarMap::onTeamRankClick(engine::Ref*) {
    onFuncHideClick(nullptr);
    openOver(QZ_LayerQZWarTeamRank::create());
}

void QZ_LayerQZWarMap::onTeleportClick(engine::Ref*) {
    onFuncHideClick(nullptr);
    openOver(QZ_LayerQZWarTeleport::create());
}

// Other methods call this with a null sender, so the argument must stay unused. m_pNodeFuncHide is
// the node shown in the folded state, m_pNodeFuncShow the one in the open state; exactly one is
// visible.
void QZ_LayerQZWarMap::onFuncHideClick(engine::Ref*) {
    show(m_pNodeFuncHide, true);
    show(m_pNodeFuncShow, false);
}

void QZ_LayerQZWarMap::onFuncShowClick(engine::Ref*) {
    show(m_pNodeFuncHide, false);
    show(m_pNodeFuncShow, true);
}
