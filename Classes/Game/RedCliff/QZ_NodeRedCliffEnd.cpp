/*
 * Shows the outcome of a battle from the end lists held by the data manager, then leaves on a
 * server reply. init() registers for that reply, reads two layouts and redraws: first the two
 * scrolling lists, then the reward, the score and one of three effects. The lists and the fight
 * result must be in the manager before create(), since init() draws at once. The close button only
 * sends a request; the screen changes when the reply arrives.
 */
#include "Game/RedCliff/QZ_NodeRedCliffEnd.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Dungeon/HorseRunKit.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_NodeHero.h"
#include "Game/RedCliff/RankInfoTemplete.h"
#include "Game/RedCliff/RedCliffIds.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
// Each pair is a group and a screen for enterLayer: 1 and 0 for home, 3 and 44 for the begin
// screen.
constexpr int kHomeGroup = 1, kHomeScreen = 0;
constexpr int kPvpGroup = 3, kBeginScreen = 44;
constexpr uint8_t kModeClosed = 3;
}  // namespace

QZ_NodeRedCliffEnd* QZ_NodeRedCliffEnd::create() {
    auto* screen = new QZ_NodeRedCliffEnd();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_NodeRedCliffEnd::~QZ_NodeRedCliffEnd() {
    // The socket objects may already be gone when the screen is destroyed, so both are checked
    // first. Without the unregistering, the manager would keep a target that no longer exists.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The completion callback points at this screen, so it is cleared while m_animation is still
    // held; the animation manager may have other owners and outlive the screen.
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    engine::safeRelease(m_animation);
    engine::safeRelease(m_pLabelReward);
    engine::safeRelease(m_pLabelScore);
    // The loop runs over the addresses of the members, so safeRelease works on the members
    // themselves and not on copies. A newly bound node has to be added here too.
    for (engine::Node** n : {&m_pNodeWinner, &m_pNodeLoser, &m_pNodeNormal, &m_pNodeDraw, &m_pNodeEffectWin,
                             &m_pNodeEffectLose, &m_pNodeEffectDraw, &m_nodeSize})
        engine::safeRelease(*n);
}

bool QZ_NodeRedCliffEnd::init() {
    if (!QZ_LayerWindow::init()) return false;
    SocketManager::getInstance()->registerResponseObject(RedCliff::kFightInfoReply,
                                                         callfuncND_selector(QZ_NodeRedCliffEnd::onServerMsgRecv), this);
    // Read for its bound members only: it supplies nodeSize, the height of one hero row, which
    // makeList needs before any row exists. Both layouts must be read before onResetWnd().
    QZ_LayoutFile::readMembersOnly(kHeroLayout, this);
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    // All effects start hidden, because initReward only shows the one it picks and hides none.
    for (engine::Node* effect : {m_pNodeEffectWin, m_pNodeEffectLose, m_pNodeEffectDraw}) show(effect, false);
    onResetWnd();
    return true;
}

bool QZ_NodeRedCliffEnd::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelReward", engine::LabelTTF*, m_pLabelReward);
    QZ_BIND_MEMBER("m_pLabelScore", engine::LabelTTF*, m_pLabelScore);
    QZ_BIND_MEMBER("m_pNodeWinner", engine::Node*, m_pNodeWinner);
    QZ_BIND_MEMBER("m_pNodeLoser", engine::Node*, m_pNodeLoser);
    QZ_BIND_MEMBER("m_pNodeNormal", engine::Node*, m_pNodeNormal);
    QZ_BIND_MEMBER("m_pNodeDraw", engine::Node*, m_pNodeDraw);
    QZ_BIND_MEMBER("m_pNodeEffectWin", engine::Node*, m_pNodeEffectWin);
    QZ_BIND_MEMBER("m_pNodeEffectLose", engine::Node*, m_pNodeEffectLose);
    QZ_BIND_MEMBER("m_pNodeEffectDraw", engine::Node*, m_pNodeEffectDraw);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_nodeSize);
    return false;  // the hero row's labels belong to the row
}

engine::SEL_MenuHandler QZ_NodeRedCliffEnd::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_NodeRedCliffEnd::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeRedCliffEnd::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

void QZ_NodeRedCliffEnd::onResetWnd() {
    initScroll();
    initReward();
}

// Compares the player's id with every entry of the first list until one matches; an empty list
// gives false. The fight result is not looked at, so callers must rule out a draw themselves, as
// initReward does.
bool QZ_NodeRedCliffEnd::checkIsWinner() const {
    uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (engine::Ref* o : *cliff()->getEndRankList1())
        if (static_cast<RankInfoTemplete*>(o)->getRoleId() == own) return true;
    return false;
}

RewardTempleteValue* QZ_NodeRedCliffEnd::getRewardInfoByPos(unsigned i) const {
    engine::Array* list = cliff()->getEndRewardList();
    // With two rewards, positions 0 and 1 pass and 2 gives null, so callers must check the result.
    if (i < list->count()) return static_cast<RewardTempleteValue*>(list->objectAtIndex(i));
    engine::log("search error");
    return nullptr;
}

void QZ_NodeRedCliffEnd::initScroll() {
    // The former view goes in and the new one comes back, so the member never keeps a view that
    // makeList has removed.
    m_winnerView = makeList(m_pNodeWinner, cliff()->getEndRankList1(), m_winnerView);
    m_loserView = makeList(m_pNodeLoser, cliff()->getEndRankList2(), m_loserView);
}

// A vertical view of the holder's size, first row at the top; it replaces the view made before.
engine::ScrollView* QZ_NodeRedCliffEnd::makeList(engine::Node* holder, engine::Array* entries, engine::ScrollView* old) {
    if (!holder) return nullptr;
    if (old) old->removeFromParentAndCleanup(true);
    engine::Size view = holder->getContentSize();
    // Without the size node the row height is 0: the content gets no height and all rows land on
    // the same spot.
    engine::Size row = m_nodeSize ? m_nodeSize->getContentSize() : engine::Size(0, 0);
    // With three entries and rows 40 high the content is 120 high.
    float height = entries->count() * row.height;
    engine::ScrollView* list = engine::ScrollView::create(view);
    list->setDirection(engine::ScrollViewDirection::Vertical);
    list->setAnchorPoint(engine::Point(0, 0));
    list->setContentSize(engine::Size(view.width, height));
    unsigned i = 0;
    for (engine::Ref* o : *entries) {
        QZ_NodeHero* hero = QZ_NodeHero::create();
        // A hero that could not be made is skipped without advancing i, so the next one takes its
        // place and no gap appears between rows; the spare height is left at the bottom.
        if (!hero) continue;
        hero->setInfo(static_cast<RankInfoTemplete*>(o));
        // The y axis points up, so rows are placed from the top down by their middle: at height
        // 120 and row height 40 they stand at 100, 60 and 20.
        hero->setPosition(engine::Point(view.width * 0.5f, height - (i + 0.5f) * row.height));
        list->addChild(hero);
        ++i;
    }
    holder->addChild(list);
    // Brings the top of the content to the top of the view. A view 100 high with content 120 high
    // gets offset -20; with content only 40 high it gets 60, so a short list also starts at the
    // top.
    list->setContentOffset(engine::Point(0, view.height - height), false);
    return list;
}

void QZ_NodeRedCliffEnd::initReward() {
    QZ_DataRedCliff* d = cliff();
    bool draw = d->getFightResult() == kDraw;
    show(m_pNodeNormal, !draw);
    show(m_pNodeDraw, draw);
    setText(m_pLabelReward, RedCliffKit::rewardText(d->getEndRewardList()));
    engine::Node* effect = nullptr;
    const char* timeline = nullptr;
    // The draw is tested before the winner because the player may stand in the first list on a
    // draw as well. A draw uses the same text key as a win, but with 1 in place of 3.
    if (draw) {
        setText(m_pLabelScore, QZ_Format::fillKey("60000207", 1));
        effect = m_pNodeEffectDraw;
        timeline = kTimelineDraw;
    } else if (checkIsWinner()) {
        setText(m_pLabelScore, QZ_Format::fillKey("60000207", 3));
        effect = m_pNodeEffectWin;
        timeline = kTimelineWin;
    } else {
        setText(m_pLabelScore, QZ_Format::fillKey("60000208", 3));
        effect = m_pNodeEffectLose;
        timeline = kTimelineLose;
    }
    show(effect, true);
    // Without an animation manager nothing calls onEffectDone, so the chosen effect simply stays
    // visible.
    if (!m_animation) return;
    // Set before the timeline starts, so that its end cannot be missed.
    m_animation->setAnimationCompletedCallback(this, callfunc_selector(QZ_NodeRedCliffEnd::onEffectDone));
    m_animation->runAnimationsForSequenceNamed(timeline);
}

// Hides all three effects, so it need not know which one ran, and drops the callback so that a
// later timeline does not trigger it again.
void QZ_NodeRedCliffEnd::onEffectDone() {
    for (engine::Node* effect : {m_pNodeEffectWin, m_pNodeEffectLose, m_pNodeEffectDraw}) show(effect, false);
    if (m_animation) m_animation->clearAnimationCompletedCallback();
}

void QZ_NodeRedCliffEnd::onCloseClick(engine::Ref*) { cliff()->cs_familyShip_fight_info(); }

// 16411: the mode closed (status 3) goes home with the main frame shown; otherwise the red
// cliff's begin screen without it.
void QZ_NodeRedCliffEnd::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number) || number != RedCliff::kFightInfoReply) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) return;
    // Read once into a local, so that the screen and the main frame follow the same status. Status
    // 3 enters group 1, screen 0 with the frame; any other status enters group 3, screen 44
    // without it.
    bool closed = cliff()->getStatus() == kModeClosed;
    main->enterLayer(closed ? kHomeGroup : kPvpGroup, closed ? kHomeScreen : kBeginScreen, false);
    HorseRunKit::showMainFrame(closed);
}
