/*
 * Puts one place on the campaign or adventure map, showing its state and opening what lies behind
 * it. The node type picks the layout and whether the id names a chapter or an encounter; init
 * binds the nodes, then setNodeId and setCloseTime fill them from the managers' records. A click
 * either opens a panel at once or registers for a reply, sends the request and goes on in
 * onServerMsgRecv. Records are looked up by id at each use instead of being kept, so every step
 * copes with one that has gone.
 */
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"

#include <cmath>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Campaign/CampaignBags.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_ExplorerShop.h"
#include "Game/Campaign/QZ_LayerAdventure.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_LayerNodeDownInfoAdvance.h"
#include "Game/Campaign/QZ_LayerNodeDownInfoHard.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Campaign/QZ_NodeFastCollect.h"
#include "Game/Campaign/QZ_NodeGerShop.h"
#include "Game/Campaign/QZ_NodeItemShop.h"
#include "Game/Campaign/QZ_NodeSteriousShop.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_LayerShopCommon.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace CampaignIds;

namespace {

const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }

// The layouts do not all bind the same nodes, so a missing one is simply passed over.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The default is the layout of an encounter, whose place types have no case of their own.
const char* layoutOf(int nodeType) {
    switch (nodeType) {
        case kTypeNormal: return "ccbfiles/obj_dungeon_coordinate_x.ccbi";
        case kTypeElite: return "ccbfiles/obj_dungeon_coordinate_x2.ccbi";
        case kTypeHard: return "ccbfiles/obj_dungeon_coordinate_x3.ccbi";
        case kTypeLockedPlace: return "ccbfiles/obj_dungeon_coordinate_2.ccbi";
        case kTypeEmptyPlace: return "ccbfiles/obj_dungeon_coordinate_1.ccbi";
        case kTypeFirstBoss:
        case kTypeClimb:
        case kTypeEventMark: return "ccbfiles/obj_dungeon_coordinate_y.ccbi";
        default: return "ccbfiles/obj_dungeon_coordinate.ccbi";
    }
}

// Encounter kinds.
constexpr int kEncounterFight = 1;
// These are compared with the record's getType(), not with m_nodeType, which says what sort of
// place the node is.
constexpr int kEncounterItemShop = 2;
constexpr int kEncounterGerShop = 3;
constexpr int kCollectItem = 4;
constexpr int kCollectGeneral = 5;
constexpr int kEncounterMysteryShop = 14;
constexpr int kEncounterCommonShop = 17;
constexpr uint16_t kCollectShareType = 10004;
// Time limit of the wait box; the reply normally removes it earlier through removeALLMessage.
constexpr float kChapterWait = 600.0f;
constexpr float kMissingWait = 2.0f;

// Collect encounters have two times, the end of ripening and the closing, and so take their own
// path through the countdown and the click.
bool isCollect(int type) { return type == kCollectItem || type == kCollectGeneral; }

// Signed, so that a close time minus now can fall below 0 once the time has passed.
int serverNow() { return static_cast<int>(SocketClient::getInstance()->getServerTime()); }

}  // namespace

QZ_NodeDungeonCooinate* QZ_NodeDungeonCooinate::create(int nodeType) {
    auto* node = new QZ_NodeDungeonCooinate();
    return engine::autoreleasedIfInit(node, node->init(nodeType));
}

QZ_NodeDungeonCooinate::~QZ_NodeDungeonCooinate() {
    // Must come first: a reply must not be dispatched to a node that is going away.
    CampaignWire::unlistenAll(this);
    engine::safeRelease(m_pAnimationManager);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pName, m_pNumber, m_pCloseTime, m_pTimeBar, m_pCloseTime1, m_pTimeBar1, m_pSize, m_pNodeBattleWarn,
             m_pNodeEndTime, m_pNodeCloseTime, m_pNodeLimit, m_pLevelLimit, m_pSpriteBox, m_pScrollMenu})
        engine::safeRelease(n);
}

bool QZ_NodeDungeonCooinate::init(int nodeType) {
    if (!engine::Node::init()) return false;
    m_nodeType = nodeType;
    // Binds the members and hands over the animation manager, so everything below depends on it
    // having run.
    QZ_LayoutFile::readInto(this, layoutOf(nodeType), this, m_pAnimationManager);
    if (m_pScrollMenu) {
        // The menu leaves its touches unswallowed, so a touch that starts on a place can also
        // reach other receivers.
        m_pScrollMenu->setSwallowsTouches(false);
        m_pScrollMenu->setTouchPriority(1);
    }
    if (isChapterPlace() && m_pSize) setContentSize(m_pSize->getContentSize());
    // These two kinds have no record that could set their state later, so their timeline starts
    // right here.
    if (nodeType == kTypeLockedPlace || nodeType == kTypeEmptyPlace) {
        play("active");
        m_active = true;
    }
    if (isEventPlace() || nodeType == kTypeEventMark) showEventPlace();
    return true;
}

bool QZ_NodeDungeonCooinate::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_MEMBER("coordinateName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("coordinateNumber", engine::Sprite*, m_pNumber);
    // This label has two uses: a chapter place shows its reached and total dungeons in it, an
    // encounter its countdown.
    QZ_BIND_MEMBER("closeTime", engine::LabelTTF*, m_pCloseTime);
    QZ_BIND_MEMBER("timebar", engine::Node*, m_pTimeBar);
    QZ_BIND_MEMBER("closeTime1", engine::LabelTTF*, m_pCloseTime1);
    QZ_BIND_MEMBER("timebar1", engine::Node*, m_pTimeBar1);
    QZ_BIND_MEMBER_ARRAY("m_pStar%d", engine::Node*, m_pStar, 1);
    QZ_BIND_MEMBER("size", engine::Node*, m_pSize);
    QZ_BIND_MEMBER("m_pNodeBattleWarn", engine::Node*, m_pNodeBattleWarn);
    QZ_BIND_MEMBER("m_pNodeEndTime", engine::Node*, m_pNodeEndTime);
    QZ_BIND_MEMBER("m_pNodeCloseTime", engine::Node*, m_pNodeCloseTime);
    QZ_BIND_MEMBER("m_pNodeLimit", engine::Node*, m_pNodeLimit);
    QZ_BIND_MEMBER("m_pLevelLimit", engine::LabelTTF*, m_pLevelLimit);
    QZ_BIND_MEMBER("m_pSpriteBox", engine::Sprite*, m_pSpriteBox);
    QZ_BIND_MEMBER("scrollmenu", engine::Menu*, m_pScrollMenu);
    return false;
}

engine::SEL_MenuHandler QZ_NodeDungeonCooinate::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    // Both names lead to one handler, which tells the cases apart by node type and state.
    QZ_BIND_MENU("clickGo", QZ_NodeDungeonCooinate::onGetChapterClick);
    QZ_BIND_MENU("clickActive", QZ_NodeDungeonCooinate::onGetChapterClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeDungeonCooinate::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_NodeDungeonCooinate::isChapterPlace() const {
    return m_nodeType == kTypeNormal || m_nodeType == kTypeElite || m_nodeType == kTypeHard;
}

// Meaningful for chapter places only, where the node type is also the type of the chapter set that
// the id is searched in.
QZ_ChapterData* QZ_NodeDungeonCooinate::chapter() const {
    return QZ_ChapterManager::getInstance()->setOfType(static_cast<uint8_t>(m_nodeType)).chapterByID(
        static_cast<uint16_t>(m_nodeId));
}

// Null once the manager has dropped the encounter, so callers check it each time.
QZ_ExplorerData* QZ_NodeDungeonCooinate::encounter() const {
    return QZ_ExplorerManager::getInstance()->getExplorerDataByID(static_cast<uint16_t>(m_nodeId));
}

void QZ_NodeDungeonCooinate::play(const char* timeline) {
    // Remembered even when the layout came without an animation manager.
    m_timeline = timeline;
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(timeline);
}

void QZ_NodeDungeonCooinate::clearTimelineCallback() {
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
}

void QZ_NodeDungeonCooinate::setLabel(const std::string& label) {
    if (m_pName) m_pName->setString(label);
}

void QZ_NodeDungeonCooinate::setFrame(const std::string& frameName) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // The sheet is loaded before the search, so its frames can be found; an unknown name leaves
    // the sprite as it was.
    cache->addSpriteFramesWithFile(kChapterSheet);
    if (engine::SpriteFrame* frame = cache->findSpriteFrame(frameName))
        if (m_pNumber) m_pNumber->setDisplayFrame(frame);
}

void QZ_NodeDungeonCooinate::setNodeId(int id) {
    // Stored first, because chapter() and encounter() search by it.
    m_nodeId = id;
    if (!isChapterPlace()) {
        QZ_ExplorerData* record = encounter();
        if (!record) return;
        // A rate of 3 hides the stars at index 3 and 4; the others stay as the layout has them.
        for (int i = 0; i < 5; ++i)
            if (i >= record->getChapterrate()) show(m_pStar[i], false);
        return;
    }
    // Hidden first; showChapterState brings it back for an open chapter that is not yet passed.
    show(m_pNodeBattleWarn, false);
    if (QZ_ChapterData* found = chapter()) showChapterState(found);
}

// Closed below its level or while its needed chapter is not behind the set's frontier; open it
// shows one star (not passed: its dungeons below the frontier and the fight marker), two
// (passed) or three (fully starred).
void QZ_NodeDungeonCooinate::showChapterState(QZ_ChapterData* found) {
    QZ_ChapterSet& set = QZ_ChapterManager::getInstance()->setOfType(static_cast<uint8_t>(m_nodeType));
    // Two conditions close a place. Needing level 10 closes it at level 9 and not at 10. Needing
    // chapter 5 closes it while the frontier is at 5 and lets it open at 6, because the needed
    // chapter must lie behind the frontier.
    bool closed = static_cast<int>(QZ_RoleData::getInstance()->getLevel()) < found->getNeedLevel() ||
                  found->getNeedPass() >= static_cast<int>(set.nowChapter());
    if (closed) {
        play("closed");
        clearTimelineCallback();
        // setActive and onGetChapterClick read this flag: a closed place plays no active timeline
        // and answers a click with a message.
        m_open = false;
        for (int i = 0; i < 3; ++i) show(m_pStar[i], false);
        if (m_pName) m_pName->setColor(m_nodeType == kTypeNormal ? engine::Color3B(230, 136, 13) : engine::Color3B(0, 0, 0));
        return;
    }
    m_open = true;
    play("open");
    engine::Array* dungeons = set.dungeons(found->getID());
    int count = dungeons ? static_cast<int>(dungeons->count()) : 0;
    // The full count holds for a passed chapter; it is replaced below only when the chapter is not
    // passed.
    int reached = count;
    // Stars are taken away step by step: the third when not fully starred, then the second when
    // not passed either.
    if (!found->getIsNicePass()) {
        show(m_pStar[2], false);
        if (found->getIsPassed() != 1) {
            show(m_pStar[1], false);
            reached = 0;
            // With dungeons 101, 102 and 103 and the frontier at 103, two lie below it and the
            // label gets 2 of 3. The frontier dungeon itself is not counted.
            if (dungeons)
                for (engine::Ref* o : *dungeons)
                    if (static_cast<QZ_DungeonData*>(o)->getID() < set.nowDungeon()) ++reached;
            if (m_pNodeBattleWarn) {
                // Emptied first, so that a repeated call does not stack a second marker on the old
                // one.
                m_pNodeBattleWarn->removeAllChildrenWithCleanup(true);
                m_pNodeBattleWarn->setVisible(true);
                QZ_LayoutFile::readInto(m_pNodeBattleWarn, kChapterBattleWarn, nullptr);
            }
        }
    }
    if (m_pCloseTime) m_pCloseTime->setString(QZ_Format::fillKey("10000618", reached, count));
}

std::string QZ_NodeDungeonCooinate::countDownText(int seconds) {
    // 3725 seconds give "1:02:05". Hours are not wrapped at a day, so 90000 seconds give
    // "25:00:00".
    return engine::formatString("%d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// A day has 86400 seconds, so 864 are one percent, and the share is cut down to whole percents:
// 43200 seconds give 0.5, 863 give 0.
float QZ_NodeDungeonCooinate::dayShare(int seconds) { return std::floor(seconds / 864.0f) / 100.0f; }

// Needs setNodeId first, since the record decides which of the two time nodes is shown.
void QZ_NodeDungeonCooinate::setCloseTime(int closeTime) {
    m_closeTime = closeTime;
    // The value is kept even so, as setActive chooses its timeline by it.
    if (closeTime < 0) return;
    QZ_ExplorerData* record = encounter();
    if (record && isCollect(record->getType())) {
        show(m_pNodeCloseTime, false);
        show(m_pNodeEndTime, true);
    } else {
        // An encounter that can't be given up shows no countdown, and a missing record ends here
        // as well.
        if (!record || record->getChapterisgiveup() == 0) return;
        show(m_pNodeCloseTime, true);
        show(m_pNodeEndTime, false);
    }
    play("notactive");
    // Called once directly so that label and bar are right at once; the schedule would first write
    // them a second later.
    tickCountDown(0);
    schedule(schedule_selector(QZ_NodeDungeonCooinate::tickCountDown), 1.0f);
}

void QZ_NodeDungeonCooinate::showTimeLeft(int seconds) {
    // The visible node decides which label and bar are written, so a caller must set the
    // visibility before calling this.
    bool main = m_pNodeCloseTime && m_pNodeCloseTime->isVisible();
    engine::LabelTTF* label = main ? m_pCloseTime : m_pCloseTime1;
    engine::Node* bar = main ? m_pTimeBar : m_pTimeBar1;
    if (label) label->setString(countDownText(seconds));
    if (bar) bar->setScaleX(dayShare(seconds));
}

// A remainder below 0 is never shown: its end runs first.
void QZ_NodeDungeonCooinate::tickCountDown(float) {
    int seconds = m_closeTime - serverNow();
    // At exactly 0 the label still shows "0:00:00"; the end comes with the first tick after that.
    if (seconds >= 0) {
        showTimeLeft(seconds);
        return;
    }
    // True from onCountDownEnded means that a second countdown has begun and the ticks must go on.
    if (!onCountDownEnded()) unschedule(schedule_selector(QZ_NodeDungeonCooinate::tickCountDown));
}

// A collect encounter whose ripening time passed counts down to its close time once (with its
// state layout shown); any other end, or that one's, rebuilds the adventure map.
bool QZ_NodeDungeonCooinate::onCountDownEnded() {
    QZ_ExplorerData* record = encounter();
    if (record && isCollect(record->getType()) && !m_collectSwitched) {
        // Lets the switch happen once; the next end skips this block and goes to the map.
        m_collectSwitched = true;
        // From here on the ticks count to the closing instead of the ripening.
        m_closeTime = record->getCloseTime();
        show(m_pNodeCloseTime, false);
        show(m_pNodeEndTime, false);
        QZ_LayoutFile::readInto(this, record->getType() == kCollectItem ? kCollectStateLayout4 : kCollectStateLayout5,
                                nullptr);
        // A negative close time means there is nothing more to count: the ticks stop and the map
        // is left as it is.
        if (m_closeTime < 0) return false;
        int left = m_closeTime - serverNow();
        if (left >= 0) {
            // Made visible before showTimeLeft, which would otherwise write to the other label.
            show(m_pNodeCloseTime, true);
            showTimeLeft(left);
            return true;
        }
    }
    // Goes through dirty() and not onResetWnd(), as this runs inside the node's own tick.
    resetAdventure(false);
    return false;
}

void QZ_NodeDungeonCooinate::resetAdventure(bool now) {
    // Outside an adventure map there is no such ancestor, and the call does nothing.
    if (auto* adventure = engine::findAncestor<QZ_LayerAdventure>(this)) {
        if (now) adventure->onResetWnd();
        else adventure->dirty();
    }
}

void QZ_NodeDungeonCooinate::setActive(bool active) {
    m_active = active;
    if (!active) {
        clearTimelineCallback();
        // A normal chapter falls back to "open" only if it is open, so a closed one keeps its
        // look. The other kinds choose by the close time: below 1 means no countdown is set, hence
        // "open".
        if (m_nodeType == kTypeNormal) {
            if (m_open) play("open");
        } else {
            play(m_closeTime < 1 ? "open" : "notactive");
        }
        return;
    }
    // The flag above is stored even for a place that isn't open; only the timeline is left alone.
    if (!m_open) return;
    play(m_nodeType == kTypeElite ? "open" : "active");
    clearTimelineCallback();
}

void QZ_NodeDungeonCooinate::onGetChapterClick(engine::Ref*) {
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (isChapterPlace()) {
        QZ_ChapterData* found = chapter();
        if (!found) return;
        // A closed chapter explains itself with a message and sends nothing.
        if (!m_open) {
            message->showMessage(text("10000600"), text("10000599"), text("10000014"));
            return;
        }
        message->showMessage(text("10000601"), kChapterWait);
        // Registered before the request, so the reply finds this node; onServerMsgRecv drops the
        // registration again.
        CampaignWire::listen(this, kChapterInfoReply, callfuncND_selector(QZ_NodeDungeonCooinate::onServerMsgRecv));
        QZ_ChapterManager::getInstance()->cs_battle_info(found->getID(), static_cast<uint8_t>(m_nodeType));
        return;
    }
    if (m_nodeType == kTypeEmptyPlace) return;
    if (isEventPlace() || m_nodeType == kTypeEventMark) {
        onEventPlaceClick();
        return;
    }
    if (m_nodeType == kTypeLockedPlace) {
        // The price is put into the question; the unlock request goes out from goExploreFree, the
        // handler given to the box.
        std::string body = QZ_Format::fillKey("10000596", QZ_RoleData::getInstance()->getExplorFreeNeedMonney());
        message->showMessage(" ", body.c_str(), text("10000155"), text("30000013"), this,
                             menu_selector(QZ_NodeDungeonCooinate::goExploreFree), nullptr);
        return;
    }
    QZ_ExplorerData* record = encounter();
    // The encounter may have left the manager while its place was still on the map.
    if (!record) {
        message->showMessage(text("10000602"), kMissingWait);
        return;
    }
    switch (record->getType()) {
        case kEncounterFight:
            // Only the fight kind has to ask the server for its dungeons first; the shops open
            // straight from the record.
            message->showMessage(text("10000601"), kChapterWait);
            cs_explore_dungeon_list(record->getID());
            break;
        case kEncounterGerShop: showPanel(QZ_NodeGerShop::create(dynamic_cast<QZ_ExplorerShop*>(record))); break;
        case kEncounterMysteryShop: showPanel(QZ_NodeSteriousShop::create(dynamic_cast<QZ_ExplorerShop*>(record))); break;
        case kEncounterCommonShop: showPanel(QZ_LayerShopCommon::create(dynamic_cast<QZ_ExplorerShop*>(record))); break;
        case kEncounterItemShop:
            // Checked before the shop is made. When the call reports a refusal no panel opens, and
            // the two handlers lead to the bags.
            if (CampaignBags::refuseWhenFull(this, menu_selector(QZ_NodeDungeonCooinate::goTreasureBag),
                                             menu_selector(QZ_NodeDungeonCooinate::goEquipmentBag)))
                return;
            showPanel(QZ_NodeItemShop::create(dynamic_cast<QZ_ExplorerShop*>(record)));
            break;
        case kCollectItem:
        case kCollectGeneral:
            if (!QZ_LayerMainCampaign::runningHub()) return;
            // With the end at 1000, a click at 999 leaves 1 second and opens the fast-collect
            // panel; from 1000 on the difference is below 1 and the collect request is sent.
            if (record->getCollectEndTime() - serverNow() < 1) cs_explore_collect(record->getID());
            else showPanel(QZ_NodeFastCollect::create(record->getID()));
            break;
        default: break;
    }
}

void QZ_NodeDungeonCooinate::showPanel(QZ_LayerWindow* panel) {
    // Creation may have failed, so null is dropped here once for every caller.
    if (!panel) return;
    if (QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(getParent())) hub->showSubLayer(panel);
}

void QZ_NodeDungeonCooinate::goExploreFree(engine::Ref*) { cs_explore_free(); }
void QZ_NodeDungeonCooinate::goTreasureBag(engine::Ref*) { CampaignBags::openBag(CampaignBags::kTreasureBag); }
void QZ_NodeDungeonCooinate::goEquipmentBag(engine::Ref*) { CampaignBags::openBag(CampaignBags::kEquipmentBag); }

void QZ_NodeDungeonCooinate::cs_explore_dungeon_list(uint16_t chapterID) {
    CampaignWire::listen(this, kEncounterDungeonsReply, callfuncND_selector(QZ_NodeDungeonCooinate::onServerMsgRecv));
    QZ_ExplorerManager::getInstance()->initDungeonsByChapterID(chapterID);
    CampaignWire::sendU16(kEncounterDungeonsRequest, chapterID);
}

void QZ_NodeDungeonCooinate::cs_explore_collect(uint16_t chapterID) {
    CampaignWire::listen(this, kCollectReply, callfuncND_selector(QZ_NodeDungeonCooinate::onServerMsgRecv));
    CampaignWire::sendU16(kCollectRequest, chapterID);
}

void QZ_NodeDungeonCooinate::cs_explore_free() {
    // The request itself is sent by the role data, but its reply is handled by this node.
    CampaignWire::listen(this, kUnlockPlaceReply, callfuncND_selector(QZ_NodeDungeonCooinate::onServerMsgRecv));
    QZ_RoleData::getInstance()->cs_explore_free();
}

// Every answer first clears the popups, then drops its registration:
//   10204 (the chapter's dungeons, read by the chapter manager): the popup of the place kind;
//   10505 (an encounter's dungeons): the encounter's popup;
//   10515: u16 encounter id, u8 result; 10531: u8 result (1: a place was unlocked).
void QZ_NodeDungeonCooinate::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // Without a buffer nothing is changed: the wait box and the registration both stay.
    if (!buffer) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // Event places keep their registrations and so can go on receiving answers.
    if (!isEventPlace()) CampaignWire::unlisten(this, number);
    switch (number) {
        case kChapterInfoReply: onChapterInfo(); break;
        case kEncounterDungeonsReply: onEncounterDungeons(); break;
        case kCollectReply: onCollected(buffer); break;
        case kUnlockPlaceReply: onPlaceUnlocked(buffer); break;
        // Numbers outside the four above belong to the event places.
        default: onEventAnswer(number); break;
    }
}

// The popup replaces the hub's sub-screen (this map among it, freed after the dispatch).
void QZ_NodeDungeonCooinate::onChapterInfo() {
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::runningHub();
    if (!hub) return;
    QZ_ChapterManager* manager = QZ_ChapterManager::getInstance();
    // The branches search by the same id but in different chapter sets, so the node type has to
    // choose the lookup.
    uint16_t id = static_cast<uint16_t>(m_nodeId);
    QZ_LayerWindow* popup = nullptr;
    if (m_nodeType == kTypeHard) {
        if (QZ_ChapterData* found = manager->getChapterDataByIDUltra(id)) {
            // The type is put on the record before the popup is built from it.
            found->setType(kTypeHard);
            popup = QZ_LayerNodeDownInfoHard::create(found, kTypeHard);
        }
    } else if (m_nodeType != kTypeNormal) {
        // Only chapter places ask for this reply, so what is neither hard nor normal here is
        // elite.
        if (QZ_ChapterData* found = manager->getChapterDataByID2(id)) {
            found->setType(kTypeElite);
            popup = QZ_LayerNodeDownInfoAdvance::create(found, static_cast<uint8_t>(m_nodeType));
        }
    } else if (QZ_ChapterData* found = manager->getChapterDataByID(id)) {
        popup = QZ_NodeDowninfo::create(found, kTypeNormal);
    }
    hub->showSubLayer(popup);
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // The tutorial step is completed after the popup has been handed to the hub.
    if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
}

void QZ_NodeDungeonCooinate::onEncounterDungeons() {
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::runningHub();
    QZ_ExplorerData* record = encounter();
    if (!hub || !record) return;
    // The popup takes the place's type; any value other than kTypeNormal makes it build the
    // encounter list.
    hub->showSubLayer(QZ_NodeDowninfo::create(record, static_cast<uint8_t>(m_nodeType)));
}

void QZ_NodeDungeonCooinate::onCollected(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint16_t id = 0;
    uint8_t result = 0;
    // A reply too short for both values is ignored without a message.
    if (!r.u16(id) || !r.u8(result)) return;
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (result == 1) {
        if (!QZ_LayerMainCampaign::runningHub()) return;
        QZ_ExplorerManager* explorer = QZ_ExplorerManager::getInstance();
        QZ_ExplorerData* record = explorer->getExplorerInAllDataByID(id);
        if (!record) return;
        // Keeps the record alive past its removal from the manager, as its type and amounts are
        // still read below.
        engine::RetainScope keep(record);
        // Looked up before the rebuild, which may take this node off the map and so cut its way to
        // the ancestor.
        QZ_LayerAdventure* adventure = engine::findAncestor<QZ_LayerAdventure>(this);
        // Removed before the rebuild, so that the new map no longer shows the collected encounter.
        explorer->removeExplorerByChapterId(id);
        if (adventure) adventure->onResetWnd();
        // Item collecting reports its number in a message; general collecting opens a reward popup
        // with type, value and number.
        if (record->getType() == kCollectItem) {
            message->showMessage(QZ_Format::fillKey("10000630", record->getCollectNum()).c_str());
        } else if (QZ_LayerRewardOne* popup = QZ_LayerRewardOne::create(
                       record->getCollectType(), record->getCollectValue(), static_cast<uint32_t>(record->getCollectNum()))) {
            popup->setShareType(kCollectShareType);
            if (adventure) adventure->pushLayer(popup, false);
        }
        return;
    }
    // Results 2 to 5 each have their own text; any other value stays silent.
    const char* body = result == 2 ? "10000631" : result == 3 ? "10000632" : result == 4 ? "30000342"
                     : result == 5 ? "10000633" : nullptr;
    if (body) message->showMessage(text("30000766"), text(body), text("30000357"));
}

void QZ_NodeDungeonCooinate::onPlaceUnlocked(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint8_t result = 0;
    // Rebuilds the map at once, not through dirty(), so the unlocked place appears right away; a
    // failed result changes nothing.
    if (r.u8(result) && result == 1) resetAdventure(true);
}
