/*
 * Shows both matched teams and the islands they chose, then hands over to the battle map. init
 * measures a member cell, binds the screen's layout, draws the chosen islands and, through
 * onResetWnd, builds the two member views and starts the count-down. The island buttons only send
 * a choice; the picture changes when kChoseUpdateReply makes checkTeamChose draw all islands anew.
 * m_entered marks that the hand-over has begun and keeps the timer and the delayed entry from
 * starting a second one.
 */
#include "Game/RedCliff/QZ_LayerEntry.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ScrollViewEX.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/ChoseFortInfo.h"
#include "Game/RedCliff/MemberTemplete.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerBattleShipBegin.h"
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"
#include "Game/RedCliff/QZ_NodeMemberInfo.h"
#include "Game/RedCliff/QZ_NodeMiniShip.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::setText;

namespace {
constexpr float kTick = 1.0f;

QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }

// Tells whether the player belongs to this member list. The user id is cut to 32 bits, the width
// in which the member's role id is compared.
bool hasPlayer(engine::Array* members) {
    uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    for (engine::Ref* o : *members)
        if (static_cast<MemberTemplete*>(o)->getRoleId() == own) return true;
    return false;
}
}  // namespace

QZ_LayerEntry* QZ_LayerEntry::create() {
    auto* screen = new QZ_LayerEntry();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// The two member views are not released here: their pointers are borrowed, and the holder nodes
// own the views as children.
QZ_LayerEntry::~QZ_LayerEntry() {
    unscheduleAllSelectors();
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pLabelTime);
    for (engine::Node** n : {&m_pNodeLetfSide, &m_pNodeRightSide, &m_pNodeSize}) engine::safeRelease(*n);
    QZ_RELEASE_MEMBER_ARRAY(m_pLocationLeft);
    QZ_RELEASE_MEMBER_ARRAY(m_pLocationMid);
    QZ_RELEASE_MEMBER_ARRAY(m_pLocationRight);
}

bool QZ_LayerEntry::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {RedCliff::kMainInfoReply, RedCliff::kChoseFortReply, RedCliff::kChoseUpdateReply},
                            callfuncND_selector(QZ_LayerEntry::onServerMsgRecv));
    // The member layout is read just for its nodeSize node, whose size becomes the cell size. This
    // must come before onResetWnd, because fillView multiplies by m_cellSize for the content width
    // and the cell positions.
    QZ_LayoutFile::readMembersOnly(kMemberLayout, this);
    if (m_pNodeSize) m_cellSize = m_pNodeSize->getContentSize();
    QZ_LayoutFile::readInto(this, kLayout, this);
    hideMainMenu();
    checkTeamChose();
    onResetWnd();
    return true;
}

// Serves both layouts that init reads: nodeSize for the member cell and the rest for the screen.
// The numbered locations are bound as arrays whose names start at 1, so m_pLocationLeft1 is
// element 0.
bool QZ_LayerEntry::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pNodeLetfSide", engine::Node*, m_pNodeLetfSide);
    QZ_BIND_MEMBER("m_pNodeRightSide", engine::Node*, m_pNodeRightSide);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER_ARRAY("m_pLocationLeft%d", engine::Node*, m_pLocationLeft, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLocationMid%d", engine::Node*, m_pLocationMid, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLocationRight%d", engine::Node*, m_pLocationRight, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEntry::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                      const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerEntry::onCloseClicked);
    QZ_BIND_MENU("onLeftClick", QZ_LayerEntry::onLeftClick);
    QZ_BIND_MENU("onMidClick", QZ_LayerEntry::onMidClick);
    QZ_BIND_MENU("onRightClick", QZ_LayerEntry::onRightClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEntry::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerEntry::hideMainMenu() { QZ_LayerBattleShipBegin::hideMainMenu(); }

// May run again: fillView removes the view it made before, and initScroll reads the begin time
// afresh.
void QZ_LayerEntry::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    initScroll();
}

// A horizontal view of the holder's size with one cell per member; the view made by an earlier
// reset goes.
ScrollViewEX* QZ_LayerEntry::fillView(engine::Node* holder, engine::Array* members, ScrollViewEX* old) {
    // Comes before the holder test, so the old view also goes when no new one can be made. The
    // caller stores the result in place of the old pointer, which must not be used after this
    // line.
    if (old) old->removeFromParentAndCleanup(true);
    if (!holder) return nullptr;
    ScrollViewEX* view = ScrollViewEX::create(holder->getContentSize(), nullptr);
    if (!view) return nullptr;
    view->setDirection(engine::ScrollViewDirection::Horizontal);
    holder->addChild(view);
    unsigned count = members ? members->count() : 0;
    // As wide as its cells together: 5 members with cells 100 wide give 500. No list gives a width
    // of 0 and an empty view.
    view->setContentSize(engine::Size(count * m_cellSize.width, holder->getContentSize().height));
    // Asked once for the whole list: every cell is told whether its side is the player's own, not
    // whether the member is the player.
    bool ownSide = members && hasPlayer(members);
    for (unsigned i = 0; i < count; ++i) {
        auto* m = static_cast<MemberTemplete*>(members->objectAtIndex(i));
        QZ_NodeMemberInfo* cell = QZ_NodeMemberInfo::create();
        if (!cell) continue;
        cell->setInfo(m->getRoleName(), m->getIsMale(), m->getTitle(), m->getFightPower(), m->getLevel(), m->getRoleId(),
                      ownSide);
        // Placed by its middle: with a cell width of 100, member 0 stands at 50 and member 2 at
        // 250. A cell that could not be made leaves its place empty, and the others do not move
        // up.
        cell->setPosition(engine::Point((i + 0.5f) * m_cellSize.width, m_cellSize.height / 2));
        view->getContainer()->addChild(cell);
    }
    return view;
}

void QZ_LayerEntry::initScroll() {
    bool ready = QZ_DataRedCliff::isReady();
    m_leftView = fillView(m_pNodeLetfSide, ready ? cliff()->getSecondMemberList() : nullptr, m_leftView);
    m_rightView = fillView(m_pNodeRightSide, ready ? cliff()->getFirstMemberList() : nullptr, m_rightView);
    // Without the data manager the count is 0; tickTime then returns before counting, so no battle
    // is opened.
    m_count = ready ? RedCliffKit::secondsUntil(cliff()->getBattleBeginTime()) : 0;
    schedule(schedule_selector(QZ_LayerEntry::tickTime), kTick);
    tickTime(0);  // after scheduling: a count-down already over stops the timer
}

// Island 10001 fills the next free left location, 10002 the middle, 10003 the right; players
// without a ship, other islands and a sixth chooser of an island are not shown.
void QZ_LayerEntry::checkTeamChose() {
    // Starts from empty locations, since the list holds all choices and not just the latest; a
    // player who changed islands would otherwise stand on two.
    for (int island = 0; island < 3; ++island)
        for (int k = 0; k < kLocations; ++k)
            if (engine::Node* n = locations(island)[k]) n->removeAllChildrenWithCleanup(true);
    if (!QZ_DataRedCliff::isReady()) return;
    int filled[3] = {};
    for (engine::Ref* o : *cliff()->getChoseFortList()) {
        auto* chose = static_cast<ChoseFortInfo*>(o);
        ServerShipInfo* ship = cliff()->getServerShipInfoByRoleId(chose->getRoleId());
        if (!ship || !RedCliff::isIsland(chose->getIslandId())) continue;
        // The island ids follow one another, so the difference is the index for locations() and
        // filled: 10003 - 10001 = 2, the right one. The isIsland test above keeps it within 0 to
        // 2.
        int island = chose->getIslandId() - RedCliff::kIslandLeft;
        if (filled[island] >= kLocations) continue;
        // The place is counted as used even if its node or the small ship is missing, so the next
        // chooser goes to the following location.
        engine::Node* place = locations(island)[filled[island]++];
        QZ_NodeMiniShip* mini = QZ_NodeMiniShip::create();
        if (!place || !mini) continue;
        mini->setInfo(ship->getRoleCamp(), ship->getRoleName());
        place->addChild(mini);
    }
}

void QZ_LayerEntry::tickTime(float) {
    if (!QZ_DataRedCliff::isReady() || m_entered) return;
    // Counts before it shows: a start value of 10 puts 9 on the label in the direct call from
    // initScroll, and the ninth timer run reaches 0 and enters the battle.
    --m_count;
    setText(m_pLabelTime, QZ_Format::fill("%d", m_count));
    if (m_count > 0) return;
    unschedule(schedule_selector(QZ_LayerEntry::tickTime));
    enterBattle();
}

// Without a parent (the screen is still being made) the replacement waits for its first frame.
void QZ_LayerEntry::enterBattle() {
    if (!getParent()) {
        scheduleOnce(schedule_selector(QZ_LayerEntry::enterBattleLater), 0);
        return;
    }
    // Set before the replacement, so that a late tickTime or enterBattleLater finds it and does
    // nothing.
    m_entered = true;
    if (QZ_LayerRedChiffMain* map = QZ_LayerRedChiffMain::create()) replaceLayer(map, false);
    hideMainMenu();
}

// Runs once on a later frame, when init is over. If there is still no parent, enterBattle puts it
// off once more.
void QZ_LayerEntry::enterBattleLater(float) {
    if (!m_entered) enterBattle();
}

void QZ_LayerEntry::onCloseClicked(engine::Ref*) {}
void QZ_LayerEntry::onLeftClick(engine::Ref*) { cliff()->cs_familyShip_choseFort(RedCliff::kIslandLeft); }
void QZ_LayerEntry::onMidClick(engine::Ref*) { cliff()->cs_familyShip_choseFort(RedCliff::kIslandMiddle); }
void QZ_LayerEntry::onRightClick(engine::Ref*) { cliff()->cs_familyShip_choseFort(RedCliff::kIslandRight); }

// 16418 and 16463: the boxes go; 16464 redraws the chosen islands.
void QZ_LayerEntry::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (number == RedCliff::kChoseUpdateReply) checkTeamChose();
}
