/*
 * Builds the main screen around a scrollable chapter map and opens the proficiency and box screens
 * when the server answers. init() registers for two replies, reads the layout and lets
 * onResetWnd() fill the label, the holders, the map and the red dot from the manager. The two
 * buttons only send requests; the screens are pushed from onServerMsgRecv(), once the manager
 * holds the data they show. m_rewardRequested links a box click to its reply.
 */
#include "Game/BloodWar/QZ_LayerPalaceTreasureMain.h"

#include "Common/QZ_ReplyManager.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureView.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEnhance.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureMainMap.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureReward.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"

using namespace PalaceTreasureIds;

namespace {
QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }
}  // namespace

QZ_LayerPalaceTreasureMain* QZ_LayerPalaceTreasureMain::create() {
    auto* screen = new QZ_LayerPalaceTreasureMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerPalaceTreasureMain::~QZ_LayerPalaceTreasureMain() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_mapSizeNode);
    engine::safeRelease(m_difficultyLab);
    engine::safeRelease(m_rewardTipNode);
    QZ_RELEASE_MEMBER_ARRAY(m_gerNode);
}

bool QZ_LayerPalaceTreasureMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kWinRewardInfoReply, kProficientInfoReply},
                            callfuncND_selector(QZ_LayerPalaceTreasureMain::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kMainLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerPalaceTreasureMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_mapSizeNode", engine::Node*, m_mapSizeNode);
    QZ_BIND_MEMBER("m_difficultyLab", engine::LabelTTF*, m_difficultyLab);
    QZ_BIND_MEMBER("m_rewardTipNode", engine::Node*, m_rewardTipNode);
    QZ_BIND_MEMBER_ARRAY("m_gerNode%d", engine::Node*, m_gerNode, 0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPalaceTreasureMain::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPalaceTreasureMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_CONTROL("onEnhanceClicked", QZ_LayerPalaceTreasureMain::onEnhanceClicked);
    QZ_BIND_CONTROL("onRewardClicked", QZ_LayerPalaceTreasureMain::onRewardClicked);
    return nullptr;
}

void QZ_LayerPalaceTreasureMain::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    BloodWarView::setNumber(m_difficultyLab, pt()->getCurDifficultLevel());
    loadGer();
    buildMap();
    checkReardTip();
}

void QZ_LayerPalaceTreasureMain::loadGer() { PalaceTreasureView::fillHolders(m_gerNode); }

void QZ_LayerPalaceTreasureMain::buildMap() {
    // Cleared first because m_scroll holds no reference of its own: removing the children below
    // can free the old view, and getScroll() must not return a stale pointer, even after the early
    // return.
    m_scroll = nullptr;
    if (!m_mapSizeNode) return;
    m_mapSizeNode->removeAllChildrenWithCleanup(true);
    engine::Size view = m_mapSizeNode->getContentSize();
    m_scroll = engine::ScrollView::create(view);
    m_scroll->setPosition(engine::Point(0, 0));
    m_scroll->setSwallowsTouches(true);
    m_scroll->setDirection(engine::ScrollViewDirection::Both);
    m_scroll->setTouchEnabled(true);
    m_scroll->setBounceable(false);
    m_mapSizeNode->addChild(m_scroll, 0, kScrollTag);
    // Creating the map also makes it ask the server for the challenged chapters, from its own
    // onResetWnd(), so each rebuild here sends that request again.
    QZ_LayerPalaceTreasureMainMap* map = QZ_LayerPalaceTreasureMainMap::create();
    // Without a map, the empty scroll view stays in place and m_scroll still points to it.
    if (!map) return;
    engine::Size size = map->getMapSize();
    // The map is laid out around its own origin, so half its size moves its lower left corner to
    // the corner of the scroll content.
    map->setPosition(engine::Point(size.width / 2, size.height / 2));
    m_scroll->addChild(map);
    m_scroll->setContentSize(size);
    // Centres the map in the view. A view of 600 x 400 and a map of 1000 x 800 give (300 - 500,
    // 200 - 400) = (-200, -200), which leaves as much map hidden on the left as on the right.
    m_scroll->setContentOffset(engine::Point(view.width / 2 - size.width / 2, view.height / 2 - size.height / 2), false);
}

void QZ_LayerPalaceTreasureMain::checkReardTip() {
    QZ_ManagerPalaceTreasure* m = pt();
    // One ready box out of the three is enough to light the dot.
    bool ready = m->getRewardGet1() == kBoxReady || m->getRewardGet2() == kBoxReady || m->getRewardGet3() == kBoxReady;
    BloodWarView::show(m_rewardTipNode, ready);
}

// 20312 (win boxes) and 20318 (proficiencies): u8 result; the manager has stored the rest.
void QZ_LayerPalaceTreasureMain::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    uint8_t result = 0;
    if (!QZ_Replies::result(data, result) || result != 1) return;
    // No flag guards this branch, unlike the boxes below: a successful 20318 opens the proficiency
    // screen whoever sent the request.
    if (number == kProficientInfoReply) {
        pushLayer(QZ_LayerPalaceTreasureEnhance::create(), false);
        return;
    }
    if (m_rewardRequested) {
        // Cleared before the push, so a further 20312 that this screen did not ask for updates the
        // dot without stacking a second box screen.
        m_rewardRequested = false;
        pushLayer(QZ_LayerPalaceTreasureReward::create(), false);
    }
    checkReardTip();
}

void QZ_LayerPalaceTreasureMain::onEnhanceClicked(engine::Ref*, unsigned int) { pt()->cs_hgbz_proficient_info(); }

void QZ_LayerPalaceTreasureMain::onRewardClicked(engine::Ref*, unsigned int) {
    // Set before sending, so that the reply finds it.
    m_rewardRequested = true;
    pt()->cs_hgbz_win_reward_info();
}
