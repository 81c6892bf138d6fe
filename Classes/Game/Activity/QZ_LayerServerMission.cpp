/*
 * Draws two progress bars with their markers, tips and numbers from QZ_ServerMissionManager, and
 * counts down to the event's end. init reads the layout, swaps both bar sprites for progress
 * timers, starts the count-down and then draws through onResetWnd. Each redraw calls drawBar once
 * per bar, and percentOf gives the fill that also sets the tip's height. Both bars share m_p_open:
 * the power bar owns the first seven markers, the level bar the next seven.
 */
#include "Game/Activity/QZ_LayerServerMission.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_ServerMissionManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using ServerMissionIds::kMarkers;

namespace {
constexpr int kStages = QZ_ServerMissionManager::kStages;

// Accepts a null label, so the page still runs with a layout that lacks one.
void show(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_LayerServerMission::~QZ_LayerServerMission() {
    engine::safeRelease(m_pLabelTime);
    engine::safeRelease(m_pOddBar);
    engine::safeRelease(m_pEventBar);
    engine::safeRelease(m_pOddBarExt);
    engine::safeRelease(m_pEventBarExt);
    engine::safeRelease(m_pGetNumLeft1);
    engine::safeRelease(m_pGetNumLeft2);
    engine::safeRelease(m_pGetNumRight1);
    engine::safeRelease(m_pGetNumRight2);
    QZ_RELEASE_MEMBER_ARRAY(m_p_open);
    QZ_RELEASE_MEMBER_ARRAY(m_p_closed);
    engine::safeRelease(m_powerBar);
    engine::safeRelease(m_levelBar);
}

bool QZ_LayerServerMission::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pOddBar", engine::Sprite*, m_pOddBar);
    QZ_BIND_MEMBER("m_pEventBar", engine::Sprite*, m_pEventBar);
    QZ_BIND_MEMBER("m_pOddBarExt", engine::Node*, m_pOddBarExt);
    QZ_BIND_MEMBER("m_pEventBarExt", engine::Node*, m_pEventBarExt);
    QZ_BIND_MEMBER("m_pGetNumLeft1", engine::LabelTTF*, m_pGetNumLeft1);
    QZ_BIND_MEMBER("m_pGetNumLeft2", engine::LabelTTF*, m_pGetNumLeft2);
    QZ_BIND_MEMBER("m_pGetNumRight1", engine::LabelTTF*, m_pGetNumRight1);
    QZ_BIND_MEMBER("m_pGetNumRight2", engine::LabelTTF*, m_pGetNumRight2);
    QZ_BIND_MEMBER_ARRAY("m_p_open%d", engine::Sprite*, m_p_open, 1);
    QZ_BIND_MEMBER_ARRAY("m_p_closed%d", engine::Sprite*, m_p_closed, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerServerMission::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerServerMission::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The sprite leaves its parent; a bar timer of it takes its place, position, scale and z-order,
// anchored at its bottom centre and filling upward.
engine::ProgressTimer* QZ_LayerServerMission::replaceWithBar(engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    if (!bar) return nullptr;
    // This is the reference the destructor releases; it keeps the bar alive even if the sprite had
    // no parent to add it to.
    bar->retain();
    bar->setType(engine::kProgressTimerTypeBar);
    bar->setAnchorPoint(engine::Point(0.5f, 0.0f));
    // The midpoint at the bottom and a change rate in y alone make the bar grow upward at full
    // width.
    bar->setMidpoint(engine::Point(0.5f, 0.0f));
    bar->setBarChangeRate(engine::Point(0.0f, 1.0f));
    bar->setPercentage(0);
    bar->setPosition(sprite->getPosition());
    bar->setScaleX(sprite->getScaleX());
    bar->setScaleY(sprite->getScaleY());
    // Parent and z-order are read before the removal, because a removed node no longer knows its
    // parent.
    engine::Node* parent = sprite->getParent();
    const int z = sprite->getZOrder();
    sprite->removeFromParentAndCleanup(false);
    if (parent) parent->addChild(bar, z);
    return bar;
}

bool QZ_LayerServerMission::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, ServerMissionIds::kPageLayout, this);
    // The swap needs the sprites bound by readInto, and must be done before onResetWnd, which
    // draws into the new bars.
    m_powerBar = replaceWithBar(m_pOddBar);
    m_levelBar = replaceWithBar(m_pEventBar);
    schedule(schedule_selector(QZ_LayerServerMission::tickCountDown), 1.0f);
    // Runs after schedule, so that an event already over can cancel the timer on this first call.
    tickCountDown(0);
    onResetWnd();
    return true;
}

void QZ_LayerServerMission::tickCountDown(float) {
    // Both times are widened to signed values first, so an end already past comes out below 1
    // rather than as a huge number.
    const int64_t left = int64_t(QZ_ServerMissionManager::getInstance()->getTime()) -
                         int64_t(SocketClient::getInstance()->getServerTime());
    if (left < 1) {
        show(m_pLabelTime, QZ_TextMgr::getText(ServerMissionText::kEnded));
        unschedule(schedule_selector(QZ_LayerServerMission::tickCountDown));
        return;
    }
    // For example, left = 3725 gives 0 days, 1 hour, 2 minutes and 5 seconds.
    show(m_pLabelTime, QZ_Format::fillKey(ServerMissionText::kCountDown, static_cast<int>(left / 86400),
                                          static_cast<int>(left % 86400 / 3600), static_cast<int>(left % 3600 / 60),
                                          static_cast<int>(left % 60)));
}

float QZ_LayerServerMission::percentOf(uint8_t stage, uint64_t total, uint64_t previous, uint64_t next) {
    // kLastStage is a marker, not a threshold, so it is caught before it can enter the width.
    if (next == QZ_ServerMissionManager::kLastStage) return 100.0f;
    // Converting before subtracting keeps the differences signed; in uint64_t a total below
    // previous would wrap around.
    const float width = static_cast<float>(next) - static_cast<float>(previous);
    // A stage without width (next = previous) adds nothing rather than dividing by zero.
    const float share = width != 0.0f ? (static_cast<float>(total) - static_cast<float>(previous)) / width : 0.0f;
    // Each stage fills a seventh of the bar: stage 2 with total 150 between 100 and 200 has a
    // share of 0.5, giving 28.6 + 7.1, about 35.7.
    return static_cast<float>(stage) * 100.0f / kStages + share * 100.0f / kStages;
}

std::string QZ_LayerServerMission::numberText(uint64_t value) {
    // Tested first, so the marker value is never shown as a number. Below that, 9999 stays as it
    // is, while 25999 becomes 2 ten-thousands, as the division drops the rest.
    if (value == QZ_ServerMissionManager::kLastStage) return QZ_TextMgr::getText(ServerMissionText::kLastStage);
    if (value >= 10000)
        return QZ_Format::fillKey(ServerMissionText::kTenThousands, static_cast<long long>(value / 10000));
    return QZ_Format::fill("%llu", static_cast<unsigned long long>(value));
}

void QZ_LayerServerMission::drawBar(engine::ProgressTimer* bar, engine::Node* tip, int firstMarker, uint8_t stage,
                                    uint64_t total, uint64_t previous, uint64_t next, float tipOffset) {
    const float percent = percentOf(stage, total, previous, next);
    if (bar) bar->setPercentage(percent);
    // Stage 3 lights the bar's first three markers, and the last stage lights all seven. The cap
    // keeps the index inside this bar's own markers; past it the power bar would light the level
    // bar's, and the level bar would leave the array.
    const int lit = next == QZ_ServerMissionManager::kLastStage || stage >= kStages ? kStages : stage;
    for (int i = 0; i < lit; ++i)
        if (engine::Sprite* marker = m_p_open[firstMarker + i]) marker->setVisible(true);
    // One height for both bars: from the power bar up to the power bar's seventh marker.
    if (!bar || !tip || !m_powerBar || !m_p_open[kStages - 1]) return;
    const float height = m_p_open[kStages - 1]->getPosition().y - m_powerBar->getPosition().y;
    // A bar's position is its bottom edge, where replaceWithBar anchors it. With the bar at y 100,
    // a height of 400, 50 percent and an offset of 10, the tip lands at 100 + 200 - 10 = 290.
    tip->setPosition(engine::Point(bar->getPosition().x, bar->getPosition().y + percent / 100.0f * height - tipOffset));
}

void QZ_LayerServerMission::onResetWnd() {
    // drawBar only turns markers on, so all are hidden first; otherwise markers of an earlier,
    // higher stage would stay lit.
    for (engine::Sprite* marker : m_p_open)
        if (marker) marker->setVisible(false);
    QZ_ServerMissionManager* m = QZ_ServerMissionManager::getInstance();
    // Passing kStages as the first marker gives the level bar indices 7 to 13, which are m_p_open8
    // to m_p_open14 in the layout.
    drawBar(m_levelBar, m_pEventBarExt, kStages, m->getStageLevel(), m->getTotalLevel(), m->getPreTotalLevel(),
            m->getNextTotalLevel(), ServerMissionIds::kLevelTipOffset);
    drawBar(m_powerBar, m_pOddBarExt, 0, m->getStagePower(), m->getTotalPower(), m->getPreTotalPower(),
            m->getNextTotalPower(), ServerMissionIds::kPowerTipOffset);
    show(m_pGetNumLeft1, numberText(m->getTotalPower()));
    // The next total may be kLastStage, which numberText turns into its own text.
    show(m_pGetNumLeft2, numberText(m->getNextTotalPower()));
    show(m_pGetNumRight1, numberText(m->getTotalLevel()));
    show(m_pGetNumRight2, numberText(m->getNextTotalLevel()));
}
