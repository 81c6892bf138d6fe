/*
 * Draws the world map with its cities under an overlay of guild texts, count-down and zoom
 * buttons, and opens the bidding, result or fight screen of a city. Cities, owners and times come
 * from the shared data manager; a city list or phase message marks the screen dirty, and
 * onResetWnd fills the slots and reads the overlay again. Dragging, zooming and centring on a city
 * share m_mapPos and m_mapSize, the map's size at its present or coming scale, and limit the
 * position so that a large enough map keeps covering the window.
 */
#include "Game/CityWar/QZ_LayerCityBattleMap.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_LayerCityBattleFighte.h"
#include "Game/CityWar/QZ_LayerCityBattleHelp.h"
#include "Game/CityWar/QZ_LayerCityBattleMain.h"
#include "Game/CityWar/QZ_LayerCityBattleRankList.h"
#include "Game/CityWar/QZ_LayerCityBattleResult.h"
#include "Game/CityWar/QZ_NodeCityBattleCity.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Main/QZ_LayerRoleInfoHeader.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

using namespace CityBattleKit;

namespace {
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
engine::Size window() { return engine::Director::getInstance()->getWinSize(); }
// Phases 2, 3 and 4 have their own texts; every other value, 0 included, shares the default, so
// the key is never null.
const char* phaseKey(uint8_t phase) {
    switch (phase) {
        case 2: return "30000843";
        case 3: return "30000859";
        case 4: return "30000844";
        default: return "30000842";
    }
}
}  // namespace

QZ_LayerCityBattleMap* QZ_LayerCityBattleMap::create() {
    auto* screen = new QZ_LayerCityBattleMap();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerCityBattleMap::QZ_LayerCityBattleMap() {
    // Fetches the manager before registering, since the reply handler and the drawing both read
    // from it.
    data();
    QZ_Replies::registerAll(this, {CityBattleMsg::kCityInfoReply, CityBattleMsg::kPhasePush},
                            callfuncND_selector(QZ_LayerCityBattleMap::onServerMsgRecv));
    engine::log("QZ_LayerCityBattleMap::QZ_LayerCityBattleMap (0x%x)", static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
}

QZ_LayerCityBattleMap::~QZ_LayerCityBattleMap() {
    // Done first, so that no reply is delivered to an object being taken apart.
    QZ_Replies::unregisterAll(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pCity);
    // These are the nodes bound from the layouts. m_map and m_overlay are not among them, because
    // this class takes no reference of its own to either.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pNodeSize, m_pGuildName, m_pGuildFighter, m_pGuildRice,
                                                               m_pCityNum, m_pCountDown, m_pTimeType, m_pNodeMap,
                                                               m_pWorldMap, m_pButtonBigger, m_pButtonLower})
        engine::safeRelease(n);
    engine::log("QZ_LayerCityBattleMap::~QZ_LayerCityBattleMap (0x%x)", static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
}

bool QZ_LayerCityBattleMap::init() {
    if (!QZ_LayerWindow::init()) return false;
    // The map is required and init fails without it. The overlay may be missing, and the code that
    // uses it tests for that.
    m_map = QZ_LayoutFile::readInto(this, kMapLayout, this);
    if (!m_map) return false;
    readOverlay();
    if (m_pNodeSize) m_nodeSize = m_pNodeSize->getContentSize();
    // m_mapSize is the size on screen, not the content size: content 1000 wide at scale 1.2 gives
    // 1200.
    if (m_pWorldMap) {
        engine::Size content = m_pWorldMap->getContentSize();
        m_mapSize = engine::Size(content.width * m_map->getScale(), content.height * m_map->getScale());
    }
    engine::Size win = window();
    // Centres the map; one 1200 wide in a window 960 wide starts at x -120.
    m_mapPos = engine::Point(win.width * 0.5f - m_mapSize.width * 0.5f, win.height * 0.5f - m_mapSize.height * 0.5f);
    // The role header is raised just above the overlay. Its height is kept for ccTouchMoved, where
    // it is the least map height that allows vertical dragging.
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) {
        if (QZ_LayerRoleInfoHeader* header = main->getLayerRoleInfoHeader()) {
            header->setZOrder((m_overlay ? m_overlay->getZOrder() : 0) + 1);
            m_headerHeight = static_cast<float>(header->getRoleHeaderHeight());
        }
    }
    // Slots are stored counted from 1, and refreshMapPosition takes the 1 off again: the third id
    // is stored as 3 and uses m_pCity[2]. An id is entered only if the city list has it, ids
    // beyond kSlots are ignored, and emplace keeps the first slot of a repeated id.
    const std::vector<uint32_t>& ids = data()->getCityIDList();
    for (size_t i = 0; i < ids.size() && i < static_cast<size_t>(kSlots); ++i)
        for (engine::Ref* o : *data()->getCityList())
            if (static_cast<CB_CityInfo*>(o)->getCityID() == ids[i]) m_slotOf.emplace(ids[i], static_cast<int>(i) + 1);
    setTouchEnabled(true);
    TimeTick(0);
    schedule(schedule_selector(QZ_LayerCityBattleMap::TimeTick), 1.0f);
    m_map->setPosition(m_mapPos);
    onResetWnd();
    return true;
}

// The old overlay is found by its tag and removed first, or a further one would pile up at each
// redraw. The buttons are bound anew by the read, so their touch priority has to be set again.
void QZ_LayerCityBattleMap::readOverlay() {
    if (engine::Node* old = getChildByTag(kOverlayTag)) old->removeFromParentAndCleanup(true);
    m_overlay = QZ_LayoutFile::readInto(this, kOverlayLayout, this);
    if (m_overlay) m_overlay->setTag(kOverlayTag);
    for (engine::ControlButton* b : {m_pButtonBigger, m_pButtonLower})
        if (b) b->setTouchPriority(kButtonPriority);
}

void QZ_LayerCityBattleMap::onResetWnd() {
    const std::vector<uint32_t>& ids = data()->getCityIDList();
    for (size_t i = 0; i < ids.size() && i < static_cast<size_t>(kSlots); ++i) {
        engine::Node* slot = m_pCity[i];
        if (!slot) continue;
        // Redraws repeat, so the button of the last one must go before a new one is added.
        slot->removeAllChildrenWithCleanup(true);
        slot->setVisible(true);
        // Stays null when the city list has no entry for the id; the button is still asked for,
        // with the id alone.
        CB_CityInfo* info = nullptr;
        for (engine::Ref* o : *data()->getCityList())
            if (static_cast<CB_CityInfo*>(o)->getCityID() == ids[i]) {
                info = static_cast<CB_CityInfo*>(o);
                break;
            }
        if (QZ_NodeCityBattleCity* button = QZ_NodeCityBattleCity::create(info, this, ids[i])) slot->addChild(button);
    }
    // Button states and texts must follow this call, since it replaces the nodes they are written
    // to. Set earlier, they would be lost with the old overlay.
    readOverlay();
    setZoomButtons();
    setText(m_pTimeType, QZ_TextMgr::getText(phaseKey(data()->getActivityState())));
    // Only a player with a guild gets the server's name joined to the guild name.
    if (data()->getGuildID() != 0)
        setText(m_pGuildName, serverName(QZ_ServerList::getNowServerID(), data()->getGuildName()));
    else
        setText(m_pGuildName, data()->getGuildName());
    setText(m_pGuildRice, QZ_Format::fill("%d", data()->getGuildRice()));
    setText(m_pCityNum, QZ_Format::fill("%d", getCapcturedCity()));
    showCountdown(static_cast<int64_t>(data()->getRemainTime()) - serverTime());
}

void QZ_LayerCityBattleMap::showCountdown(int64_t remaining) { setText(m_pCountDown, countdownText(remaining)); }

// Once the end time has passed the timer stops itself; onServerMsgRecv starts it again when a city
// list brings a later end.
void QZ_LayerCityBattleMap::TimeTick(float) {
    int64_t remaining = static_cast<int64_t>(data()->getRemainTime()) - serverTime();
    showCountdown(remaining);
    if (remaining < 0) unschedule(schedule_selector(QZ_LayerCityBattleMap::TimeTick));
}

void QZ_LayerCityBattleMap::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    engine::log("%d", static_cast<int>(number));
    // TimeTick may have stopped itself when the last phase ran out, and without this the
    // count-down would stand still in the next one. An end time already reached starts nothing.
    if (number == CityBattleMsg::kCityInfoReply &&
        static_cast<int64_t>(::data()->getRemainTime()) > serverTime())
        schedule(schedule_selector(QZ_LayerCityBattleMap::TimeTick), 1.0f);
    dirty();
}

// Counts the cities held by the own guild. As a side effect the id of the last one found stays in
// m_lastCaptured, which keeps its former value when none is found.
unsigned QZ_LayerCityBattleMap::getCapcturedCity() {
    uint32_t guild = ownGuild();
    unsigned n = 0;
    // A city nobody owns carries guild id 0, so a player without a guild would otherwise be
    // credited with all of those.
    if (guild == 0) return 0;
    for (engine::Ref* o : *data()->getCityList()) {
        auto* city = static_cast<CB_CityInfo*>(o);
        if (city->getOwnerGuildID() != guild) continue;
        ++n;
        m_lastCaptured = city->getCityID();
    }
    return n;
}

// --- the zoom buttons and dragging

void QZ_LayerCityBattleMap::setZoomButtons() {
    // These limits are the same as in zoom() and must change together with them. Zooming in is
    // judged by the scale after the step, zooming out by the scale before it.
    double scale = m_map ? m_map->getScale() : 1.0;
    if (m_pButtonBigger) m_pButtonBigger->setEnabled(scale + kZoomStep <= kMaxZoom);
    if (m_pButtonLower) m_pButtonLower->setEnabled(scale >= kMinZoom);
}

void QZ_LayerCityBattleMap::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool QZ_LayerCityBattleMap::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // The first move is measured from this point. Returning true claims the touch, so that its
    // moves are delivered.
    m_lastTouch = touch->getLocation();
    return true;
}

void QZ_LayerCityBattleMap::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_map) return;
    engine::Point at = touch->getLocation();
    engine::Size win = window();
    engine::Point p = m_map->getPosition();
    // Sideways dragging needs a map wider than the window, which also keeps low below 0 as
    // std::clamp requires. With a window of 960 and a map of 1200, x runs from -240 to 0.
    if (m_mapSize.width > win.width) {
        float low = win.width - m_mapSize.width;
        // A position already outside the range takes no shift and is just brought back to the
        // nearest limit.
        if (p.x >= low && p.x <= 0) p.x += at.x - m_lastTouch.x;
        p.x = std::clamp(p.x, low, 0.0f);
    }
    if (m_mapSize.height >= m_headerHeight) {
        // The lower limit lies kBottomBar further down than the map's height alone would give. The
        // min with 0 keeps the range valid for std::clamp when the map is short.
        float low = std::min(win.height - kBottomBar - m_mapSize.height, 0.0f);
        if (p.y >= low && p.y <= 0) p.y += at.y - m_lastTouch.y;
        p.y = std::clamp(p.y, low, 0.0f);
    }
    // Moves the reference point along, so that the next move adds just its own shift and not the
    // whole drag again.
    m_lastTouch = at;
    m_mapPos = p;
    m_map->setPosition(p);
}

// Keeps the map's edges from coming inside the window: with a window of 960 and a map of 1200, x
// -300 would leave a gap of 60 and becomes -240. The test against 0 comes second, so a map smaller
// than the window ends at 0. m_mapSize must already hold the size the map will have at this
// position.
engine::Point QZ_LayerCityBattleMap::clampToWindow(engine::Point t) const {
    engine::Size win = window();
    if (win.width - t.x > m_mapSize.width) t.x = win.width - m_mapSize.width;
    if (t.x > 0) t.x = 0;
    if (win.height - t.y > m_mapSize.height) t.y = win.height - m_mapSize.height;
    if (t.y > 0) t.y = 0;
    return t;
}

// Brings m_mapSize back to the scale the map has now, because an interrupted zoom had already set
// it to the size it was heading for.
void QZ_LayerCityBattleMap::clearOffset() {
    if (!m_map || !m_pWorldMap) return;
    engine::Size content = m_pWorldMap->getContentSize();
    m_mapSize = engine::Size(content.width * m_map->getScale(), content.height * m_map->getScale());
}

void QZ_LayerCityBattleMap::onBigerClicked(engine::Ref*, unsigned int) { zoom(true); }

void QZ_LayerCityBattleMap::onLowerClicked(engine::Ref*, unsigned int) { zoom(false); }

void QZ_LayerCityBattleMap::zoom(bool in) {
    if (!m_map || !m_pWorldMap) return;
    // A second press in the same direction is ignored while that zoom runs; a press in the other
    // direction goes on and takes over.
    if (in ? m_zoomingIn : m_zoomingOut) return;
    clearOffset();
    // This also drops the CallFunc that would have run zoomDone, so the flag of the interrupted
    // direction is cleared by hand below. Left set, it would block that direction. The scale read
    // next may lie between two steps, and the new step starts from there.
    m_map->stopAllActions();
    (in ? m_zoomingIn : m_zoomingOut) = true;
    (in ? m_zoomingOut : m_zoomingIn) = false;
    double scale = m_map->getScale();
    engine::Size content = m_pWorldMap->getContentSize();
    engine::Point target = m_map->getPosition();
    // Half of what a change of 0.1 in scale adds to the map: content 1000 wide gives 50. Shifting
    // the corner by this much against the growth keeps the middle of the map in place.
    float dx = content.width * 0.1f * 0.5f, dy = content.height * 0.1f * 0.5f;
    if (in) {
        setZoomButtons();
        if (scale + kZoomStep <= kMaxZoom) {
            float to = static_cast<float>(scale + kZoomStep);
            target = engine::Point(target.x - dx, target.y - dy);
            m_map->runAction(engine::ScaleTo::create(kZoomTime, to));
            // The final size is stored before the scaling has run, because clampToWindow below
            // must judge the target by it.
            m_mapSize = engine::Size(content.width * to, content.height * to);
        }
    } else if (scale >= kMinZoom) {
        float to = static_cast<float>(scale - kZoomStep);
        target = engine::Point(target.x + dx, target.y + dy);
        m_map->runAction(engine::ScaleTo::create(kZoomTime, to));
        m_mapSize = engine::Size(content.width * to, content.height * to);
    }
    // Also runs when the limit allowed no step; the map then keeps its scale and at most moves
    // back within its limits.
    m_mapPos = clampToWindow(target);
    // The move and the scaling both last kZoomTime. zoomDone follows the move and frees this
    // direction for the next press.
    m_map->runAction(engine::Sequence::create(engine::MoveTo::create(kZoomTime, m_mapPos),
                                              engine::CallFunc::create([this, in] { zoomDone(in); })));
}

void QZ_LayerCityBattleMap::zoomDone(bool in) {
    (in ? m_zoomingIn : m_zoomingOut) = false;
    double scale = m_map ? m_map->getScale() : 1.0;
    engine::log("getScale() + 0.1 : %f , BIG : %f , LOW : %f ", scale + kZoomStep, kMaxZoom, kMinZoom);
    // The scale has changed since zoom() began, so a limit may have been reached or left.
    setZoomButtons();
}

// Moves the map so that a city's slot lies in the middle of the window, as far as the edges allow:
// a slot at x 700 in a window of 960 gives -220 before clamping. A city without a slot leaves the
// map where it is.
void QZ_LayerCityBattleMap::refreshMapPosition(uint32_t cityID) {
    auto it = m_slotOf.find(cityID);
    if (it == m_slotOf.end() || !m_map) return;
    engine::Node* slot = m_pCity[it->second - 1];
    if (!slot) return;
    engine::Size win = window();
    m_mapPos = clampToWindow(engine::Point(-slot->getPositionX() + win.width * 0.5f, -slot->getPositionY() + win.height * 0.5f));
    m_map->setPosition(m_mapPos);
}

// --- opening a city

void QZ_LayerCityBattleMap::goMain(CB_CityDetail* detail, CB_CityInfo*, const std::string& cityName) {
    if (!detail) return;
    // A refusal shows a text and leaves the player on the map.
    if (!mayOpenBidding(detail->getCityID())) return toast("30000837");
    pushLayer(QZ_LayerCityBattleMain::create(detail, cityName), true);
}

void QZ_LayerCityBattleMap::goResult(CB_CityDetail* detail) {
    if (!detail) return;
    // Owner guild 0 means that nobody holds the city, so there is no result to open.
    if (detail->getOwnerGuildID() == 0) return toast("30000838");
    pushLayer(QZ_LayerCityBattleResult::create(detail), true);
}

void QZ_LayerCityBattleMap::goFight(CB_CityDetail* detail) {
    if (!detail) return;
    engine::log("getOwnerGuildID : %d ", static_cast<int>(detail->getOwnerGuildID()));
    // The refusal is a text key, or null when the fight may be opened.
    if (const char* refusal = fightRefusal(detail)) return toast(refusal);
    pushLayer(QZ_LayerCityBattleFighte::create(detail), true);
}

void QZ_LayerCityBattleMap::onHelpClicked(engine::Ref*, unsigned int) { pushLayer(QZ_LayerCityBattleHelp::create(), true); }

void QZ_LayerCityBattleMap::onMyCityClicked(engine::Ref*, unsigned int) {
    pushLayer(QZ_LayerCityBattleRankList::create(this), true);
}

bool QZ_LayerCityBattleMap::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    // Both the map and the overlay layout bind through here, so readOverlay replaces the labels
    // and buttons at each redraw. The strings are the layouts' names and need not match the
    // members, as "worldMap" shows.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER_ARRAY("city%d", engine::Node*, m_pCity, 1);
    QZ_BIND_MEMBER("m_pGuildName", engine::LabelTTF*, m_pGuildName);
    QZ_BIND_MEMBER("m_pGuildFighter", engine::LabelTTF*, m_pGuildFighter);
    QZ_BIND_MEMBER("m_pGuildRice", engine::LabelTTF*, m_pGuildRice);
    QZ_BIND_MEMBER("m_pCityNum", engine::LabelTTF*, m_pCityNum);
    QZ_BIND_MEMBER("m_pCountDown", engine::LabelTTF*, m_pCountDown);
    QZ_BIND_MEMBER("m_pTimeType", engine::LabelTTF*, m_pTimeType);
    QZ_BIND_MEMBER("m_pNodeMap", engine::Node*, m_pNodeMap);
    QZ_BIND_MEMBER("worldMap", engine::Node*, m_pWorldMap);
    QZ_BIND_MEMBER("m_pButtonBigger", engine::ControlButton*, m_pButtonBigger);
    QZ_BIND_MEMBER("m_pButtonLower", engine::ControlButton*, m_pButtonLower);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCityBattleMap::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCityBattleMap::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    // The spelling, as in "onBigerClicked", has to stay the same as in the layouts, or the button
    // finds no handler.
    QZ_BIND_CONTROL("onMyCityClicked", QZ_LayerCityBattleMap::onMyCityClicked);
    QZ_BIND_CONTROL("onBigerClicked", QZ_LayerCityBattleMap::onBigerClicked);
    QZ_BIND_CONTROL("onLowerClicked", QZ_LayerCityBattleMap::onLowerClicked);
    QZ_BIND_CONTROL("onHelpClicked", QZ_LayerCityBattleMap::onHelpClicked);
    return nullptr;
}
