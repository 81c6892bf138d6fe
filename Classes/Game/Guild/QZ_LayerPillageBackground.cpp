/*
 * Shows the station map with its labels, centring buttons and folding menu, all fed from the
 * shared store. Requests leave through the store's cs_ calls and the answers come back to
 * refresh(), which updates single labels and buttons, while onResetWnd() redraws them from the
 * store in one pass. tick() runs the countdown and the polling; it stops itself once the stage has
 * ended, and a garrison info answer with a later end starts it again. onFuncClick(), menuMoved()
 * and update() share m_menuState to fold the menu. playRob() turns a robbery reply into a fight
 * scene and books its result.
 */
#include "Game/Guild/QZ_LayerPillageBackground.h"

#include <algorithm>

#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerGuildMemberInfo.h"
#include "Game/Guild/QZ_LayerPillageHelp.h"
#include "Game/Guild/QZ_LayerPillageRank.h"
#include "Game/Guild/QZ_LayerPillageReplay.h"
#include "Game/Guild/QZ_NodePillageConfirm.h"
#include "Game/Guild/QZ_NodePillageMap.h"
#include "Game/Guild/p_result_pillage.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Clock.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/NodeSearch.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
constexpr int kTouchPriority = -10;
// The priority registerWithTouchDispatcher() registers with; it doesn't use kTouchPriority, which
// init() only hands to setTouchPriority().
constexpr int kTouchRegistered = 0;
constexpr int kMapZOrder = -2;
constexpr float kWait = 30;
constexpr uint8_t kRobFightType = 19;
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
double nowMs() { return engine::Clock::get()->now() * 1000.0; }

// A node's rectangle in its parent's space from its position, anchor and size.
engine::Rect frameOf(const engine::Node* n) {
    // Position (100, 50), anchor (0.5, 0.5) and size 40 x 20 give the rectangle (80, 40, 40, 20).
    // Scale and rotation aren't taken into account.
    engine::Size s = n->getContentSize();
    engine::Point a = n->getAnchorPoint();
    engine::Point p = n->getPosition();
    return engine::Rect(p.x - a.x * s.width, p.y - a.y * s.height, s.width, s.height);
}

// A function button's top edge as the clip sees it.
float topOf(const engine::Node* button) {
    // Adding the parent's y lets the result follow the menu as its holder moves. Half the height
    // is added, so the button must be anchored at its vertical middle.
    float parentY = button->getParent() ? button->getParent()->getPositionY() : 0;
    return button->getPositionY() + button->getContentSize().height / 2 + parentY;
}

bool hitsInWorld(engine::Node* n, const engine::Point& world) {
    // The touch is converted into the parent's space because frameOf() measures there. Hidden
    // buttons never count as hit, so a folded menu doesn't block dragging.
    return n && n->isVisible() && n->getParent() && frameOf(n).containsPoint(n->getParent()->convertToNodeSpace(world));
}
}  // namespace

QZ_LayerPillageBackground* QZ_LayerPillageBackground::create() {
    auto* screen = new QZ_LayerPillageBackground();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerPillageBackground* QZ_LayerPillageBackground::of(engine::Node* node) {
    return engine::findSelfOrAncestor<QZ_LayerPillageBackground>(node);
}

QZ_LayerPillageBackground::QZ_LayerPillageBackground() {
    // These five types stay registered for the screen's whole life; the replay list is added only
    // by onReplayClick() and removed again in onResetWnd().
    store()->registDelegate(this, dispach_selector(QZ_LayerPillageBackground::refresh),
                            {plgDelegateTypeBossInfo, plgDelegateTypeChapterRefresh, plgDelegateTypeRobFight,
                             plgDelegateTypeGarrisonInfo, plgDelegateTypeOwnBase});
}

QZ_LayerPillageBackground::~QZ_LayerPillageBackground() {
    // The store is asked for only while it exists, so closing the screen doesn't touch a store
    // that has gone.
    if (QZ_GuildPillageData::exists()) store()->unrigistDelegate(this);
    // Releases the nodes bound from the layout. m_map isn't in the list, since the screen only
    // points at it and m_pMap holds it as a child.
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pRank, m_pResources, m_pTime, m_pStage, m_pMap, m_pReplayBtn, m_pGuildInfoBtn, m_pRankBtn, m_pChapter,
             m_pBase, m_pBoss, m_pFuncMenu, m_pNodeFuncBtn, m_pTouchRect})
        engine::safeRelease(n);
}

bool QZ_LayerPillageBackground::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Fills the m_p members, so everything below that measures or shows a node has to come after
    // it. A node the layout doesn't supply stays null, hence the checks.
    QZ_LayoutFile::readInto(this, kLayout, this);
    setTouchPriority(kTouchPriority);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    QZ_NodePillageConfirm::m_sNodeCount = 0;
    schedule(schedule_selector(QZ_LayerPillageBackground::tick), kTick);
    scheduleUpdate();
    if (m_pTouchRect) m_touchRect = frameOf(m_pTouchRect);
    if (m_pFuncMenu) m_clip = frameOf(m_pFuncMenu);
    if (m_pMap) {
        m_map = QZ_NodePillageMap::create();
        if (m_map) m_pMap->addChild(m_map, kMapZOrder);
    }
    // Runs while m_initialised is still false, so the click gap doesn't apply and the map is
    // placed at once instead of sliding.
    onBaseClick(nullptr, 0);
    show(m_pBoss, false);
    show(m_pChapter, false);
    if (m_pNodeFuncBtn) {
        m_openPos = m_pNodeFuncBtn->getPosition();
        float buttonTop = m_pGuildInfoBtn ? m_pGuildInfoBtn->getPositionY() + m_pGuildInfoBtn->getContentSize().height / 2
                                          : 0;
        // Stops the menu where the guild info button's top lies one unit below the clip's top
        // edge, so update() finds it under the edge. With a clip top of 300 and a button top of 80
        // the folded y is 219, and 219 + 80 = 299.
        m_foldedPos = engine::Point(m_openPos.x, m_clip.getMaxY() - buttonTop - 1);
    }
    for (engine::Node* b : std::initializer_list<engine::Node*>{m_pRankBtn, m_pGuildInfoBtn, m_pReplayBtn}) show(b, false);
    // Counts the opening as a centring, so a click in the first 330 ms is refused.
    m_lastCentringMs = nowMs();
    // Folded from open, animated.
    m_menuState = kOpen;
    // Needs kOpen set just before: from kFolded the same call would open the menu instead.
    onFuncClick(nullptr);
    // Shows the boss and chapter buttons hidden above again if the store already has something for
    // them.
    onResetWnd();
    GuildPrompts::removeAll();
    // Set last, because from here on the click gap applies and centring is animated.
    m_initialised = true;
    return true;
}

bool QZ_LayerPillageBackground::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pResources", engine::LabelTTF*, m_pResources);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER("m_pStage", engine::LabelTTF*, m_pStage);
    QZ_BIND_MEMBER("m_pMap", engine::Node*, m_pMap);
    QZ_BIND_MEMBER("m_pReplayBtn", engine::ControlButton*, m_pReplayBtn);
    QZ_BIND_MEMBER("m_pGuildInfoBtn", engine::ControlButton*, m_pGuildInfoBtn);
    QZ_BIND_MEMBER("m_pRankBtn", engine::ControlButton*, m_pRankBtn);
    QZ_BIND_MEMBER("m_pChapter", engine::ControlButton*, m_pChapter);
    QZ_BIND_MEMBER("m_pBase", engine::ControlButton*, m_pBase);
    QZ_BIND_MEMBER("m_pBoss", engine::ControlButton*, m_pBoss);
    QZ_BIND_MEMBER("m_pFuncMenu", engine::MenuItem*, m_pFuncMenu);
    QZ_BIND_MEMBER("m_pNodeFuncBtn", engine::Node*, m_pNodeFuncBtn);
    QZ_BIND_MEMBER("m_pTouchRect", engine::Node*, m_pTouchRect);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPillageBackground::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onFuncClick", QZ_LayerPillageBackground::onFuncClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPillageBackground::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerPillageBackground::onCloseClick);
    QZ_BIND_CONTROL("onDetailClick", QZ_LayerPillageBackground::onDetailClick);
    QZ_BIND_CONTROL("onReplayClick", QZ_LayerPillageBackground::onReplayClick);
    QZ_BIND_CONTROL("onRankClick", QZ_LayerPillageBackground::onRankClick);
    QZ_BIND_CONTROL("onGuildInfoClick", QZ_LayerPillageBackground::onGuildInfoClick);
    QZ_BIND_CONTROL("onBossClick", QZ_LayerPillageBackground::onBossClick);
    QZ_BIND_CONTROL("onBaseClick", QZ_LayerPillageBackground::onBaseClick);
    QZ_BIND_CONTROL("onChapterClick", QZ_LayerPillageBackground::onChapterClick);
    return nullptr;
}

// --- touches: the map drags inside the touch rectangle, off the function buttons

void QZ_LayerPillageBackground::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchRegistered, true);
}

bool QZ_LayerPillageBackground::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::Point world = touch->getLocation();
    // m_touchRect was measured in this layer's space, so the touch is converted to it first.
    // Refusing the touch leaves it to others.
    if (!m_touchRect.containsPoint(convertToNodeSpace(world))) return false;
    // A press on a visible function button isn't claimed, so the button gets it instead of the
    // drag.
    for (engine::Node* b : std::initializer_list<engine::Node*>{m_pRankBtn, m_pGuildInfoBtn, m_pReplayBtn})
        if (hitsInWorld(b, world)) return false;
    return true;
}

void QZ_LayerPillageBackground::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_pMap || !m_map) return;
    engine::Point delta = touch->getDelta();
    engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Size map = m_map->getMapSize();
    engine::Point p = m_pMap->getPosition();
    // Each axis is judged on its own, so a map stopped at its left or right edge can still slide
    // up and down in the same drag.
    if (PillageKit::acceptsDrag(p.x + delta.x, delta.x, map.width, window.width)) p.x += delta.x;
    if (PillageKit::acceptsDrag(p.y + delta.y, delta.y, map.height, window.height)) p.y += delta.y;
    m_pMap->setPosition(p);
}

// --- the tick and the folding menu

void QZ_LayerPillageBackground::tick(float dt) {
    // Both timers count seconds. At a tick of 0.5 s the garrison info is asked for after about 120
    // ticks and the chapters after about 720, unless an answer has reset the timer earlier.
    m_infoTimer += dt;
    m_chapterTimer += dt;
    if (m_infoTimer >= kInfoPeriod) {
        m_infoTimer = 0;
        store()->cs_familygarrison_info();
    }
    if (m_chapterTimer >= kChapterPeriod) {
        store()->cs_familyGarrison_chapter_info();
        m_chapterTimer = 0;
    }
    // Signed, so an end time that has passed gives a negative number: end 100 and now 105 give -5.
    // At exactly 0 the countdown still runs.
    int64_t remaining = static_cast<int64_t>(store()->getStageEndTime()) - GuildScreenKit::now();
    if (remaining < 0) {
        setText(m_pTime, PillageKit::countdownText(-1));
        // Stopping the tick stops both polls too. The request below is what brings it back: its
        // answer reaches refresh(), which schedules the tick again if the new end lies ahead.
        unschedule(schedule_selector(QZ_LayerPillageBackground::tick));
        store()->cs_familygarrison_info();
        return;
    }
    setText(m_pTime, PillageKit::countdownText(remaining));
}

void QZ_LayerPillageBackground::onFuncClick(engine::Ref*) {
    // A click during the 0.45 s move is ignored, so a move isn't turned round halfway.
    if (moving() || !m_pNodeFuncBtn) return;
    engine::Point to;
    if (m_menuState == kFolded) {
        m_menuState = kOpening;
        to = m_openPos;
    } else {
        m_menuState = kFolding;
        to = m_foldedPos;
    }
    m_pNodeFuncBtn->stopAllActions();
    // The state holds its moving bit until the action ends, when menuMoved() clears it and
    // update() sets the final visibility.
    m_pNodeFuncBtn->runAction(engine::Sequence::create(engine::MoveTo::create(kMenuMove, to),
                                                       engine::CallFunc::create([this] { menuMoved(); })));
}

// Clearing bit 0 turns a moving state into the resting one it leads to: kFolding (1) becomes
// kFolded (0) and kOpening (3) becomes kOpen (2).
void QZ_LayerPillageBackground::menuMoved() { m_menuState &= ~1; }

// One function button crosses the clip's top edge per frame while the menu moves.
void QZ_LayerPillageBackground::update(float) {
    // Listed in the order they appear on opening; folding walks the list backwards, so the last
    // one shown is the first one hidden.
    engine::ControlButton* order[3] = {m_pGuildInfoBtn, m_pReplayBtn, m_pRankBtn};
    float edge = m_clip.getMaxY();
    switch (m_menuState) {
        case kOpen:
        case kFolded:
            // At rest the state alone decides, which also corrects a button the frame-by-frame
            // steps didn't reach before the move ended.
            for (engine::ControlButton* b : order) show(b, m_menuState == kOpen);
            return;
        case kOpening:
            for (engine::ControlButton* b : order)
                if (b && !b->isVisible() && topOf(b) > edge) {
                    b->setVisible(true);
                    return;
                }
            return;
        default:
            for (int i = 2; i >= 0; --i)
                if (order[i] && order[i]->isVisible() && topOf(order[i]) < edge) {
                    order[i]->setVisible(false);
                    return;
                }
            return;
    }
}

// --- buttons

bool QZ_LayerPillageBackground::takeCentringClick() {
    double now = nowMs();
    // A refused click leaves the time as it was, so quick tapping doesn't prolong the wait. After
    // an accepted click at 0 ms, one at 200 is refused and one at 400 passes. The gap is longer
    // than kMapMove (250 ms), so the slide in onBaseClick() is over before the next centring.
    if (m_initialised && now - m_lastCentringMs < kCentringGapMs) return false;
    m_lastCentringMs = now;
    return true;
}

void QZ_LayerPillageBackground::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

void QZ_LayerPillageBackground::onDetailClick(engine::Ref*, unsigned int) {
    if (moving()) return;
    if (QZ_LayerPillageHelp* help = QZ_LayerPillageHelp::create()) pushLayer(help, false);
}

void QZ_LayerPillageBackground::onRankClick(engine::Ref*, unsigned int) {
    if (moving()) return;
    if (QZ_LayerPillageRank* ranks = QZ_LayerPillageRank::create()) pushLayer(ranks, false);
}

void QZ_LayerPillageBackground::onGuildInfoClick(engine::Ref*, unsigned int) {
    if (moving()) return;
    // Without an own station there is no page to show, only the notice.
    if (!store()->getOwnStation()) {
        GuildPrompts::toast("80000159");
        return;
    }
    if (QZ_LayerGuildMemberInfo* page = QZ_LayerGuildMemberInfo::create()) pushLayer(page, false);
}

void QZ_LayerPillageBackground::onReplayClick(engine::Ref*, unsigned int) {
    if (moving()) return;
    if (!store()->getOwnStation()) {
        GuildPrompts::toast("80000159");
        return;
    }
    GuildPrompts::wait(kWait);
    // Registered before the request goes out, so the answer finds this screen listening. refresh()
    // then sets m_replayArrived, and onResetWnd() unregisters the type and opens the page.
    store()->registDelegate(this, dispach_selector(QZ_LayerPillageBackground::refresh), {plgDelegateTypeReplayList});
    store()->cs_familyGarrison_replay(1);
}

void QZ_LayerPillageBackground::onBaseClick(engine::Ref*, unsigned int) {
    if (!takeCentringClick()) return;
    // True only for the call from init().
    bool immediate = !m_initialised;
    if (store()->getOwnStation() && m_map) {
        m_map->moveTargetBaseToMid(m_map->getOwnIndex(), immediate);
        return;
    }
    if (!m_pMap || !m_map) return;
    engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Size map = m_map->getMapSize();
    // With no own station the middle of the map goes to the middle of the window: a window 960
    // wide and a map 2000 wide give x = -520.
    engine::Point centre((window.width - map.width) / 2, (window.height - map.height) / 2);
    // Ends a slide still under way, which would otherwise go on moving the map against the new
    // position.
    m_pMap->stopAllActions();
    if (immediate)
        m_pMap->setPosition(centre);
    else
        m_pMap->runAction(engine::MoveTo::create(kMapMove, centre));
}

void QZ_LayerPillageBackground::onBossClick(engine::Ref*, unsigned int) {
    // takeCentringClick() is asked last because it records the time; a click with no boss to show
    // thus doesn't use up the gap for the other centring buttons.
    if (store()->getBosses().empty() || !m_map || !takeCentringClick()) return;
    m_map->moveTargetBossToMid(m_map->getBossIndex(), false);
}

void QZ_LayerPillageBackground::onChapterClick(engine::Ref*, unsigned int) {
    // The same order of checks as in onBossClick(), for the same reason.
    if (store()->getChapters().empty() || !m_map || !takeCentringClick()) return;
    m_map->moveTargetChapterToMid(m_map->getChapterIndex(), false);
}

void QZ_LayerPillageBackground::onStageOverClose(engine::Ref*) { popLayer(false); }

// --- the store's news

void QZ_LayerPillageBackground::showStage(bool withBox) {
    // Any stage other than the two named ones counts as over. The box is shown only when withBox
    // is set, which the garrison info answer does and a plain redraw doesn't, and its button
    // closes the screen.
    uint64_t stage = store()->getstage();
    if (stage == PillageMsg::kBattleStage) {
        setText(m_pStage, GuildPrompts::text("80000149"));
    } else if (stage == PillageMsg::kListedStage) {
        setText(m_pStage, GuildPrompts::text("80000150"));
        setText(m_pTime, "");
    } else {
        setText(m_pStage, GuildPrompts::text("80000151"));
        if (withBox)
            QZ_Message::sharedQZ_Message()->showMessage("", GuildPrompts::text("80000176").c_str(),
                                                        GuildPrompts::text("60000010").c_str(), this,
                                                        menu_selector(QZ_LayerPillageBackground::onStageOverClose));
    }
}

void QZ_LayerPillageBackground::refresh(int type, SerBuffer* buffer) {
    switch (type) {
        case plgDelegateTypeOwnBase:
            if (const pillageBase* own = store()->getOwnStation())
                setText(m_pResources, QZ_Format::fill("%d", own->resources));
            return;
        case plgDelegateTypeGarrisonInfo:
            // Restarts the poll from this answer, whoever asked for it, so the next request is a
            // full period away.
            m_infoTimer = 0;
            showStage(true);
            if (static_cast<int64_t>(store()->getStageEndTime()) > GuildScreenKit::now()) {
                // Removed before it is added, so an already running tick isn't scheduled twice.
                unschedule(schedule_selector(QZ_LayerPillageBackground::tick));
                schedule(schedule_selector(QZ_LayerPillageBackground::tick), kTick);
            }
            return;
        case plgDelegateTypeBossInfo: {
            bool any = !store()->getBosses().empty();
            show(m_pBoss, any);
            if (m_pBoss) m_pBoss->setEnabled(any);
            return;
        }
        case plgDelegateTypeChapterRefresh: {
            bool any = !store()->getChapters().empty();
            show(m_pChapter, any);
            if (m_pChapter) m_pChapter->setEnabled(any);
            // An answer to any chapter request also restarts the chapter poll.
            m_chapterTimer = 0;
            return;
        }
        case plgDelegateTypeReplayList:
            // The page is opened by onResetWnd(), which takes the flag back down.
            m_replayArrived = true;
            onResetWnd();
            return;
        case plgDelegateTypeRobFight: playRob(buffer); return;
        default: return;
    }
}

void QZ_LayerPillageBackground::onResetWnd() {
    const auto& bosses = store()->getBosses();
    // The button needs a first boss that still has hp; an empty list is checked first because
    // front() must not be called on it.
    bool boss = !bosses.empty() && bosses.front()->hp > 0;
    show(m_pBoss, boss);
    if (m_pBoss) m_pBoss->setEnabled(boss);
    const auto& chapters = store()->getChapters();
    // The chapter button goes once the reward is taken, a mark the dungeon screen sets in the
    // store itself.
    bool chapter = !chapters.empty() && !chapters.front()->rewardTaken;
    show(m_pChapter, chapter);
    if (m_pChapter) m_pChapter->setEnabled(chapter);
    const pillageBase* own = store()->getOwnStation();
    show(m_pBase, own != nullptr);
    if (m_pBase) m_pBase->setEnabled(own != nullptr);
    showStage(false);
    // "xx" stands in the labels as long as there is no own station.
    setText(m_pResources, own ? QZ_Format::fill("%d", own->resources) : "xx");
    setText(m_pRank, own ? QZ_Format::fill("%d", own->rank) : "xx");
    if (m_replayArrived) {
        // Cleared before the page is pushed, so one arrived list opens one page even if this
        // method runs again.
        m_replayArrived = false;
        store()->unrigistDelegate(this, {plgDelegateTypeReplayList});
        if (QZ_LayerPillageReplay* reports = QZ_LayerPillageReplay::create()) pushLayer(reports, false);
    }
}

void QZ_LayerPillageBackground::countRob(uint32_t amount) {
    // Works on the store's own row, so the change shows in whatever reads that row later. A player
    // who isn't in the member list is skipped.
    pillageGuildMember* self = store()->findMember(static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()));
    if (!self) return;
    self->gotResources += amount;
    if (self->attacksLeft > 0) --self->attacksLeft;
    // Counted even when attacksLeft was already 0.
    ++self->attacksMade;
}

// 15: the fight record, u16 n reward blocks, u32 robbed amount, two u32 skipped, string
// defender name, string defender guild.
void QZ_LayerPillageBackground::playRob(SerBuffer* buffer) {
    if (!buffer) return;
    ReplyReader r(buffer);
    QZ_NetStructFight parser;
    // The reads below follow the order of the bytes, so none can be moved or left out. Without a
    // playable fight nothing is built and nothing is booked.
    sc_fight* fight = parser.sc_fight_playable(r, "pillage rob fight");
    if (!fight) return;
    auto* result = new p_result_pillage();
    uint16_t blocks = 0;
    r.u16(blocks);
    for (uint32_t i : r.entries(blocks, QZ_RewardData::kEmptyBlockBytes)) {
        (void)i;
        result->addReward(QZ_RewardData::create(r));
    }
    uint32_t amount = 0, skipped = 0;
    std::string first, second;
    r.u32(amount);
    // Both values are read only to step past them; otherwise the two names would be read from the
    // wrong place.
    r.u32(skipped);
    r.u32(skipped);
    r.str(first);
    r.str(second);
    result->attackerText = QZ_RoleData::getInstance()->getName();
    result->defenderText = first + "-" + second;
    result->spareText2 = second;
    result->side = 0;
    result->won = fight->fightResult == 1 ? 1 : 0;
    result->amount = static_cast<int32_t>(amount);
    // A win asks for fresh garrison data at once instead of waiting for the poll; the robbery
    // itself is booked below whether the fight was won or lost.
    if (result->won) store()->cs_familygarrison_info();
    countRob(amount);
    fight->fightType = kRobFightType;
    if (engine::Scene* scene = QZ_SceneGame::scene(fight, result)) engine::Director::getInstance()->pushScene(scene);
}
