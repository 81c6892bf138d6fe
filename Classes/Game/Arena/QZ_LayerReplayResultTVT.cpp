/*
 * Replays the list of fights as a tally to build the result screen: each fight marks the next
 * member of the losing side as beaten, and the members left over are added unmarked. init reads
 * the layout first, because the slots it fills are bound by that reading, then takes squads and
 * fights from QZ_TVTManager and decides between the success and failure nodes. The two buttons
 * lead out of the screen: one has the parent fight scene play again and removes this layer, the
 * other leaves the fight.
 */
#include "Game/Arena/QZ_LayerReplayResultTVT.h"

#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/QZ_TVTNodeItem.h"
#include "Game/Arena/TVTIds.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"

namespace {
// The side numbers select a squad in getReplaySide and the layout numbers go to
// QZ_TVTNodeItem::create. They do not match (own is side 1 but layout 0), so neither can stand in
// for the other.
constexpr uint8_t kOwnSide = 1, kOtherSide = 2;
constexpr uint8_t kOwnLayout = 0, kEnemyLayout = 1;
}  // namespace

QZ_LayerReplayResultTVT* QZ_LayerReplayResultTVT::create() {
    auto* screen = new QZ_LayerReplayResultTVT();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Releases what the layout binding stored, so a member added to the binding needs its release here
// too.
QZ_LayerReplayResultTVT::~QZ_LayerReplayResultTVT() {
    engine::safeRelease(m_pNodeSuccess);
    engine::safeRelease(m_pNodeFailed);
    QZ_RELEASE_MEMBER_ARRAY(m_pLeftTeam);
    QZ_RELEASE_MEMBER_ARRAY(m_pRightTeam);
}

// A member the replay squad does not have leaves its slot empty.
bool QZ_LayerReplayResultTVT::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, TVTIds::kReplayResultLayout, this);
    QZ_TVTManager* tvt = QZ_TVTManager::getInstance();
    const std::vector<p_team_member>& others = tvt->getReplaySide(kOtherSide);
    const std::vector<p_team_member>& own = tvt->getReplaySide(kOwnSide);
    size_t beatenOthers = 0, beatenOwn = 0;
    for (sc_fight* fight : tvt->getFightList()) {
        // Stops once either side has three beaten. Each fight raises one count by one, so the
        // counts stay within the slots and cannot both reach three; further fights are ignored.
        if (beatenOthers >= kSlots || beatenOwn >= kSlots) break;
        if (!fight) continue;
        // Results 1, 0, 1, 1 beat the other side's first member, the own first, then the other
        // side's second and third: 3 to 1. Any result but 1 counts against the own side.
        if (fight->fightResult == 1) {
            // The count rises even when the squad has no such member, so a short squad can still
            // reach three.
            if (beatenOthers < others.size())
                place(m_pLeftTeam[beatenOthers], QZ_TVTNodeItem::create(others[beatenOthers], kEnemyLayout, true));
            ++beatenOthers;
        } else {
            if (beatenOwn < own.size())
                place(m_pRightTeam[beatenOwn], QZ_TVTNodeItem::create(own[beatenOwn], kOwnLayout, true));
            ++beatenOwn;
        }
    }
    if (beatenOthers < kSlots) {
        for (size_t i = beatenOthers; i < kSlots && i < others.size(); ++i)
            place(m_pLeftTeam[i], QZ_TVTNodeItem::create(others[i], kEnemyLayout, false));
        if (m_pNodeSuccess) m_pNodeSuccess->setVisible(false);
        if (m_pNodeFailed) m_pNodeFailed->setVisible(true);
    }
    // Runs after the block above and overrides its choice, so the failure node remains only when
    // all three own members are beaten. If the fights end with both sides below three, success is
    // shown.
    if (beatenOwn < kSlots) {
        for (size_t i = beatenOwn; i < kSlots && i < own.size(); ++i)
            place(m_pRightTeam[i], QZ_TVTNodeItem::create(own[i], kOwnLayout, false));
        if (m_pNodeSuccess) m_pNodeSuccess->setVisible(true);
        if (m_pNodeFailed) m_pNodeFailed->setVisible(false);
    }
    setTouchEnabled(true);
    return true;
}

void QZ_LayerReplayResultTVT::place(engine::Node* slot, engine::Node* unit) {
    // A slot missing from the layout or a unit that was not created leaves a gap, and the others
    // are still placed.
    if (!slot || !unit) return;
    const engine::Size& size = slot->getContentSize();
    unit->setPosition(engine::Point(size.width / 2, size.height / 2));
    slot->addChild(unit);
}

bool QZ_LayerReplayResultTVT::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // These strings have to match the layout's names letter for letter, "m_pRigthTeam%d" included;
    // a slot that is not bound stays empty.
    QZ_BIND_MEMBER("m_pNodeSuccess", engine::Node*, m_pNodeSuccess);
    QZ_BIND_MEMBER("m_pNodeFailed", engine::Node*, m_pNodeFailed);
    QZ_BIND_MEMBER_ARRAY("m_pLeftTeam%d", engine::Node*, m_pLeftTeam, 1);
    QZ_BIND_MEMBER_ARRAY("m_pRigthTeam%d", engine::Node*, m_pRightTeam, 1);
    return false;
}

// Both buttons are controls, resolved below, so there is no menu selector to give.
engine::SEL_MenuHandler QZ_LayerReplayResultTVT::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerReplayResultTVT::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onReplayClicked", QZ_LayerReplayResultTVT::onReplayClicked);
    QZ_BIND_CONTROL("onBackClicked", QZ_LayerReplayResultTVT::onBackClicked);
    return nullptr;
}

void QZ_LayerReplayResultTVT::onReplayClicked(engine::Ref*, unsigned int) {
    // Keeps the layer alive to the end of the method, as the replay or the removal may give up its
    // last reference. The parent is fetched before the removal, which detaches the layer from it.
    engine::RetainScope keep(this);
    if (auto* scene = dynamic_cast<QZ_SceneGame*>(getParent())) scene->rePlay();
    removeFromParentAndCleanup(true);
}

void QZ_LayerReplayResultTVT::onBackClicked(engine::Ref*, unsigned int) {
    // A second tap before the screen is gone must not leave the fight twice.
    if (m_closing) return;
    m_closing = true;
    ArenaText::leaveFight();
}
