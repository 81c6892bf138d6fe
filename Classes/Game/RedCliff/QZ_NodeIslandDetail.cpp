/*
 * Shows one island of the red cliff battle and lets the player join its fort, leave it or read its
 * fight reports. Clicks send requests through the data manager; the replies arrive in
 * onServerMsgRecv, which switches pages, marks the panel for redraw or closes it. onResetWnd
 * redraws from the manager's data, and separate timers run the fight count-down, the own cool-down
 * and the check for a sunk ship. Popups opened here report their closing through the listener
 * calls, and two flags decide whether the ships can be tapped.
 */
#include "Game/RedCliff/QZ_NodeIslandDetail.h"

#include <cinttypes>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/IslandDetailInfo.h"
#include "Game/RedCliff/MemberTemplete.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_NodeBackCamp.h"
#include "Game/RedCliff/QZ_NodeFightWarn.h"
#include "Game/RedCliff/QZ_NodeIslandShip.h"
#include "Game/RedCliff/QZ_NodeViewUnit.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/RedCliff/ReplayTemplete.h"
#include "Game/RedCliff/ServerShipInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using GuildScreenKit::show;

namespace {
// updateLefttime takes one second off the cool-down per tick, so another interval would make that
// clock run wrong. TimeTick works from the server time and would only refresh at another pace.
constexpr float kTick = 1.0f;
QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
// Tolerates a label that the layout did not bind.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
int64_t serverNow() { return SocketClient::getInstance()->getServerTime(); }
}  // namespace

QZ_NodeIslandDetail* QZ_NodeIslandDetail::create(uint16_t islandId, bool inFort) {
    auto* panel = new QZ_NodeIslandDetail();
    return engine::autoreleasedIfInit(panel, panel->init(islandId, inFort));
}

QZ_NodeIslandDetail::~QZ_NodeIslandDetail() {
    unschedule(schedule_selector(QZ_NodeIslandDetail::TimeTick));
    unschedule(schedule_selector(QZ_NodeIslandDetail::updateLefttime));
    unschedule(schedule_selector(QZ_NodeIslandDetail::checkMyLife));
    // The registrations made in init point at this object, so they have to go before it does, or a
    // later reply would call a dead panel. The guards leave the socket singletons alone when they
    // are already gone.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    for (engine::LabelTTF** l : {&m_pLabelIslandName, &m_pLabelRoberName, &m_pLabelProduce, &m_pLabelAttackName,
                                 &m_pLabelDefName, &m_pLabelAttackFight, &m_pLabelDefFight, &m_pLabelFightTime, &m_backTime})
        engine::safeRelease(*l);
    for (engine::Node** n : {&m_pNodeScrollAtk, &m_pNodeScrollDef, &m_pNodeViewList, &m_pNodeInfo, &m_pNodeScroll,
                             &m_viewNodeSize})
        engine::safeRelease(*n);
    engine::safeRelease(m_pButtonJoin);
    engine::safeRelease(m_pButtonBackCamp);
    QZ_RELEASE_MEMBER_ARRAY(m_pNorthTeam);
    QZ_RELEASE_MEMBER_ARRAY(m_pSouthTeam);
}

bool QZ_NodeIslandDetail::init(uint16_t islandId, bool inFort) {
    if (!QZ_LayerWindow::init()) return false;
    m_islandId = islandId;
    m_inFort = inFort;
    // These numbers must match the cases in onServerMsgRecv; a reply that is not registered here
    // does not reach the panel.
    for (uint16_t n : {RedCliff::kFortInfoReply, RedCliff::kEnterFortReply, RedCliff::kLeaveFortReply,
                       RedCliff::kBattleListReply, RedCliff::kBattleEndPush, RedCliff::kFortFightPush})
        SocketManager::getInstance()->registerResponseObject(n, callfuncND_selector(QZ_NodeIslandDetail::onServerMsgRecv),
                                                             this);
    QZ_LayoutFile::readMembersOnly(kMemberLayout, this);
    QZ_LayoutFile::readMembersOnly(kReportLayout, this);
    QZ_LayoutFile::readInto(this, kIslandLayout, this);
    show(m_pNodeInfo, true);
    show(m_pNodeViewList, false);
    // Runs until the own ship is found sunk, then checkMyLife removes it.
    schedule(schedule_selector(QZ_NodeIslandDetail::checkMyLife));
    checkJoniButton();
    // Row size and row count are set before the table is added, because the table asks this panel
    // for both.
    m_rowSize = m_viewNodeSize ? m_viewNodeSize->getContentSize() : engine::Size(0, 0);
    m_rows = cliff()->getReplayList()->count();
    if (m_pNodeScroll) {
        m_table = GuildScreenKit::addTable(m_pNodeScroll, this, this);
        // The info page is shown first, so the hidden report list must not take touches until the
        // reports arrive.
        if (m_table) m_table->setTouchEnabled(false);
    }
    onResetWnd();
    return true;
}

bool QZ_NodeIslandDetail::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelIslandName", engine::LabelTTF*, m_pLabelIslandName);
    QZ_BIND_MEMBER("m_pLabelRoberName", engine::LabelTTF*, m_pLabelRoberName);
    QZ_BIND_MEMBER("m_pLabelProduce", engine::LabelTTF*, m_pLabelProduce);
    QZ_BIND_MEMBER("m_pLabelAttackName", engine::LabelTTF*, m_pLabelAttackName);
    QZ_BIND_MEMBER("m_pLabelDefName", engine::LabelTTF*, m_pLabelDefName);
    QZ_BIND_MEMBER("m_pLabelAttackFight", engine::LabelTTF*, m_pLabelAttackFight);
    QZ_BIND_MEMBER("m_pLabelDefFight", engine::LabelTTF*, m_pLabelDefFight);
    QZ_BIND_MEMBER("m_pLabelFightTime", engine::LabelTTF*, m_pLabelFightTime);
    QZ_BIND_MEMBER("m_backTime", engine::LabelTTF*, m_backTime);
    QZ_BIND_MEMBER("m_pNodeScrollAtk", engine::Node*, m_pNodeScrollAtk);
    QZ_BIND_MEMBER("m_pNodeScrollDef", engine::Node*, m_pNodeScrollDef);
    QZ_BIND_MEMBER("m_pButtonJoin", engine::ControlButton*, m_pButtonJoin);
    QZ_BIND_MEMBER("m_pButtonBackCamp", engine::ControlButton*, m_pButtonBackCamp);
    QZ_BIND_MEMBER("m_pNodeViewList", engine::Node*, m_pNodeViewList);
    QZ_BIND_MEMBER("m_pNodeInfo", engine::Node*, m_pNodeInfo);
    QZ_BIND_MEMBER("m_pNodeScroll", engine::Node*, m_pNodeScroll);
    QZ_BIND_MEMBER_ARRAY("m_pNorthTeam%d", engine::Node*, m_pNorthTeam, 1);
    QZ_BIND_MEMBER_ARRAY("m_pSouthTeam%d", engine::Node*, m_pSouthTeam, 1);
    QZ_BIND_MEMBER("viewNodeSize", engine::Node*, m_viewNodeSize);
    if (target == this && memberName == "nodeSize") return true;  // the row's own size; not needed here
    return false;
}

engine::SEL_MenuHandler QZ_NodeIslandDetail::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_NodeIslandDetail::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeIslandDetail::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onJoinClick", QZ_NodeIslandDetail::onJoinClick);
    QZ_BIND_CONTROL("onBackCampClick", QZ_NodeIslandDetail::onBackCampClick);
    QZ_BIND_CONTROL("onReportClick", QZ_NodeIslandDetail::onReportClick);
    QZ_BIND_CONTROL("onInfoClick", QZ_NodeIslandDetail::onInfoClick);
    return nullptr;
}

// Exactly one of the two buttons is meant to show. onResetWnd does not touch them, so a change of
// m_inFort needs its own call to this.
void QZ_NodeIslandDetail::checkJoniButton() {
    show(m_pButtonJoin, !m_inFort);
    show(m_pButtonBackCamp, m_inFort);
}

// Redraws the info page from the manager and restarts both count-downs. It can run repeatedly, so
// values that might not be written again are cleared first.
void QZ_NodeIslandDetail::onResetWnd() {
    QZ_DataRedCliff* d = cliff();
    IslandDetailInfo* detail = d->getIslandDetail();
    setText(m_pLabelIslandName, d->getIslandNameById(m_islandId));
    // An owner outside these three leaves the label's text as it was.
    switch (d->getIslandOwnerById(m_islandId)) {
        case RedCliff::kCampShu: setText(m_pLabelRoberName, QZ_TextMgr::getText("60000205")); break;
        case RedCliff::kCampWei: setText(m_pLabelRoberName, QZ_TextMgr::getText("60000204")); break;
        case RedCliff::kNeutral: setText(m_pLabelRoberName, QZ_TextMgr::getText("60000203")); break;
        default: break;
    }
    setText(m_pLabelProduce, engine::formatString("%u", static_cast<unsigned>(detail->getProduce())));
    // Either list may be empty or start with a member of no known camp, and nothing below would
    // then overwrite the old names and powers.
    for (engine::LabelTTF* l : {m_pLabelAttackName, m_pLabelDefName, m_pLabelAttackFight, m_pLabelDefFight}) setText(l, "");
    checkLeftTime();
    // The first member of each list stands for a side, but its camp picks the labels, not the
    // list: a Shu defender goes into the attack labels, a Wei attacker into the defence labels.
    for (engine::Array* list : {detail->getAttackerList(), detail->getDefenderList()}) {
        if (list->count() == 0) continue;
        auto* m = static_cast<MemberTemplete*>(list->objectAtIndex(0));
        std::string power = engine::formatString("%" PRIu64, m->getFightPower());
        uint8_t camp = d->getRoleCampById(m->getRoleId());
        if (camp == RedCliff::kCampShu) {
            setText(m_pLabelAttackName, m->getRoleName());
            setText(m_pLabelAttackFight, power);
        } else if (camp == RedCliff::kCampWei) {
            setText(m_pLabelDefName, m->getRoleName());
            setText(m_pLabelDefFight, power);
        }
    }
    refreshShip();
    // A direct call draws the count-down now instead of a second later.
    TimeTick(0);
    schedule(schedule_selector(QZ_NodeIslandDetail::TimeTick), kTick);
}

engine::Node* QZ_NodeIslandDetail::shipAt(bool north, int slot) const {
    // Slots count from 1 for callers and from 0 in the arrays: shipAt(true, 3) reads
    // m_pNorthTeam[2]. A slot out of range, an unbound holder and an empty slot each give null.
    if (slot < 1 || slot > kSlots) return nullptr;
    engine::Node* holder = north ? m_pNorthTeam[slot - 1] : m_pSouthTeam[slot - 1];
    return holder ? holder->getChildByTag(RedCliff::kTagIslandShip) : nullptr;
}

// Defenders then attackers into the slots of their camp (north 3, south 2) by list index; a member
// at index 5 or beyond has no slot and is not shown.
void QZ_NodeIslandDetail::refreshShip() {
    for (engine::Node* n : m_pNorthTeam)
        if (n) n->removeAllChildren();
    for (engine::Node* n : m_pSouthTeam)
        if (n) n->removeAllChildren();
    QZ_DataRedCliff* d = cliff();
    IslandDetailInfo* detail = d->getIslandDetail();
    for (engine::Array* list : {detail->getDefenderList(), detail->getAttackerList()}) {
        int index = 0;
        for (engine::Ref* o : *list) {
            auto* m = static_cast<MemberTemplete*>(o);
            // The index advances before the camp is known, so a member without a camp leaves a
            // gap: if the second of three has none, the others take slots 1 and 3.
            int slot = index++;
            if (slot >= kSlots) break;
            uint32_t role = m->getRoleId();
            uint8_t camp = d->getRoleCampById(role);
            engine::Node* holder = camp == RedCliff::kCampShu ? m_pNorthTeam[slot]
                                   : camp == RedCliff::kCampWei ? m_pSouthTeam[slot]
                                                                : nullptr;
            if (!holder) continue;
            QZ_NodeIslandShip* ship = QZ_NodeIslandShip::create();
            if (!ship) continue;
            ship->showShip(d->getShipTypeById(role), camp, role, m->getRoleName());
            holder->addChild(ship, 0, RedCliff::kTagIslandShip);
            // onFortFight leaves the killer's role id and kill count here. They are used once and
            // cleared, so the next redraw does not repeat the speech; if that role is not drawn
            // now, they wait for a later redraw.
            if (role == m_killRoleId) {
                ship->sayByKillNum(m_killCount);
                m_killRoleId = 0;
                m_killCount = 0;
            }
            // A role without ship info gets no bubble.
            ServerShipInfo* info = d->getServerShipInfoByRoleId(role);
            ship->showBlowBubble(info && info->getBlowStatus() == 1);
        }
    }
    // The ships are new objects, so the present click state has to be applied to them again.
    setShipsClickable();
}

void QZ_NodeIslandDetail::setShipsClickable() {
    // Both flags must be down; closing one popup while the other is still open keeps the ships
    // locked.
    bool on = !m_backConfirmOpen && !m_fightMessageOpen;
    // An empty slot gives null, which the cast passes on, so it is skipped.
    for (bool north : {true, false})
        for (int slot = 1; slot <= kSlots; ++slot)
            if (auto* ship = dynamic_cast<QZ_NodeIslandShip*>(shipAt(north, slot))) ship->setCanClick(on);
}

// Past the fight time the count-down shows zero and asks for the fort again, at most once per 5 s.
void QZ_NodeIslandDetail::TimeTick(float) {
    if (!QZ_DataRedCliff::isReady()) return;
    int64_t remaining = RedCliffKit::secondsUntil(cliff()->getIslandDetail()->getNextFightTime());
    // Exactly zero still counts as running; the fort is asked for only after the time has passed.
    if (remaining < 0) {
        int64_t now = serverNow();
        // A negative m_lastAsk means nothing was asked yet, so the first request goes out at once.
        // After one at server time 1000 the next waits until 1005, even if the reply brings a time
        // that is also past.
        if (m_lastAsk < 0 || now - m_lastAsk >= kAskAgain) {
            m_lastAsk = now;
            cliff()->cs_familyShip_fortInfo(m_islandId);
        }
        remaining = 0;
    }
    // 7384 seconds give 2, 3 and 4: 7384 / 3600, then 184 / 60, then 184 % 60.
    setText(m_pLabelFightTime, QZ_Format::fillKey("30000863", static_cast<int>(remaining / 3600),
                                                  static_cast<int>(remaining % 3600 / 60), static_cast<int>(remaining % 3600 % 60)));
    setShipsClickable();
}

// No cool-down: the label hides (showing " ") and the tick stops.
void QZ_NodeIslandDetail::stopCoolDown() {
    show(m_backTime, false);
    setText(m_backTime, " ");
    unschedule(schedule_selector(QZ_NodeIslandDetail::updateLefttime));
}

void QZ_NodeIslandDetail::checkLeftTime() {
    // The manager's value replaces the local one, so a redraw picks up whatever cool-down it holds
    // now.
    m_coolDown = cliff()->getLeftCD();
    if (m_coolDown == 0) {
        stopCoolDown();
        return;
    }
    setText(m_backTime, RedCliffKit::clockText(static_cast<int64_t>(m_coolDown)));
    show(m_backTime, true);
    schedule(schedule_selector(QZ_NodeIslandDetail::updateLefttime), kTick);
}

void QZ_NodeIslandDetail::updateLefttime(float) {
    // The counter is unsigned; without this check the decrement below would wrap from zero to a
    // huge value.
    if (m_coolDown == 0) {
        stopCoolDown();
        return;
    }
    // The value is shown before it is lowered. From 3, the ticks show 3, 2 and 1, and the fourth
    // hides the label.
    setText(m_backTime, RedCliffKit::clockText(static_cast<int64_t>(m_coolDown)));
    --m_coolDown;
    // Written back so that checkLeftTime, which reads the manager, continues from here and does
    // not jump back to the old value.
    if (QZ_DataRedCliff::isReady()) cliff()->setLeftCD(m_coolDown);
}

// Once the own ship is sunk, join and back close the panel and the leave confirmation goes.
void QZ_NodeIslandDetail::checkMyLife(float) {
    if (!QZ_DataRedCliff::isReady()) return;
    uint32_t own = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    ServerShipInfo* mine = nullptr;
    for (engine::Ref* o : *cliff()->getShipList())
        if (static_cast<ServerShipInfo*>(o)->getRoleId() == own) mine = static_cast<ServerShipInfo*>(o);
    // A dead time of zero means the ship is still afloat. With no own ship in the list the check
    // simply runs again.
    if (!mine || mine->getDeadTime() == 0) return;
    // Nothing sets this back, so for this panel a sunk ship stays sunk.
    m_ownShipSunk = true;
    // The confirmation is removed directly, without its own closing path, so the flag is cleared
    // here. The ships become tappable at the next TimeTick.
    if (m_backConfirmOpen) {
        if (engine::Node* confirm = getChildByTag(RedCliff::kTagBackCamp)) confirm->removeFromParentAndCleanup(true);
        m_backConfirmOpen = false;
    }
    unschedule(schedule_selector(QZ_NodeIslandDetail::checkMyLife));
}

void QZ_NodeIslandDetail::removeFightMes() {
    m_fightMessageOpen = false;
    setShipsClickable();
}

void QZ_NodeIslandDetail::removeBackMes() {
    m_backConfirmOpen = false;
    setShipsClickable();
}

void QZ_NodeIslandDetail::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_NodeIslandDetail::onJoinClick(engine::Ref*, unsigned int) {
    if (m_ownShipSunk) popLayer(false);
    else cliff()->cs_familyShip_enterFort(m_islandId);
}

void QZ_NodeIslandDetail::onBackCampClick(engine::Ref*, unsigned int) {
    // The sunk check comes before the cool-down, so a sunk player can close the panel even while
    // the cool-down runs.
    if (m_ownShipSunk) {
        popLayer(false);
        return;
    }
    if (m_coolDown != 0) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("90000108").c_str());
        return;
    }
    QZ_NodeBackCamp* confirm = QZ_NodeBackCamp::create();
    if (!confirm) return;
    // checkMyLife finds the confirmation by this tag.
    confirm->setTag(RedCliff::kTagBackCamp);
    pushLayer(confirm, false);
    m_backConfirmOpen = true;
    setShipsClickable();
}

// The page does not change here; it switches when the battle list reply arrives.
void QZ_NodeIslandDetail::onReportClick(engine::Ref*, unsigned int) { cliff()->cs_familyShip_viewBattleList(m_islandId); }

void QZ_NodeIslandDetail::onInfoClick(engine::Ref*, unsigned int) {
    show(m_pNodeViewList, false);
    show(m_pNodeInfo, true);
    if (m_table) m_table->setTouchEnabled(false);
    dirty();
}

TableViewCell* QZ_NodeIslandDetail::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::Array* list = cliff()->getReplayList();
    QZ_NodeViewUnit* row = nullptr;
    // m_rows was counted earlier and the list may have become shorter since; such an index gets a
    // cell with a null row.
    if (idx < list->count()) {
        auto* r = static_cast<ReplayTemplete*>(list->objectAtIndex(idx));
        row = QZ_NodeViewUnit::create();
        if (row) row->setInfo(r->getReplayId(), r->getAtkName(), r->getDefName(), r->getWinnerName(), m_islandId);
    }
    return GuildScreenKit::cellWithRow(table, row, m_rowSize);
}

// 16455: string attacker, string defender, u32 role id, u16 kills, u8 flag (not 0: "90000105";
// 0: "60000209" with the defender, then the attacker). An open fight popup closes first.
void QZ_NodeIslandDetail::onFortFight(SerBuffer* buffer) {
    ReplyReader r(buffer);
    std::string first, second;
    r.str(first);
    r.str(second);
    // Kept for the next refreshShip, which lets the ship of this role speak.
    m_killRoleId = r.get<uint32_t>();
    m_killCount = r.get<uint16_t>();
    uint8_t flag = r.get<uint8_t>();
    std::string text = flag != 0 ? QZ_TextMgr::getText("90000105") : QZ_Format::fillKey("60000209", second, first);
    // Closing the old popup calls removeFightMes on its opener, which clears m_fightMessageOpen.
    // It therefore has to happen before the flag is set for the new popup.
    if (auto* open = dynamic_cast<QZ_NodeFightWarn*>(getChildByTag(RedCliff::kTagFightWarn))) open->onCloseClick(nullptr, 0);
    QZ_NodeFightWarn* warn = QZ_NodeFightWarn::create();
    if (!warn) return;
    warn->setIntro(text);
    // The tag lets the next fight push find and close this popup.
    warn->setTag(RedCliff::kTagFightWarn);
    warn->setIsReadCliff(true);
    pushLayer(warn, false);
    m_fightMessageOpen = true;
    m_fightText = text;
    setShipsClickable();
}

void QZ_NodeIslandDetail::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("%d", number);
    // Handled before the reader below is made, because onFortFight reads the buffer from its start
    // with its own reader.
    if (number == RedCliff::kFortFightPush) {
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        onFortFight(buffer);
        return;
    }
    ReplyReader r(buffer);
    switch (number) {
        case RedCliff::kFortInfoReply: dirty(); break;
        case RedCliff::kBattleListReply:
            show(m_pNodeInfo, false);
            show(m_pNodeViewList, true);
            // The count has to be renewed before reloadData, since the table asks for it again.
            m_rows = cliff()->getReplayList()->count();
            if (m_table) {
                m_table->setTouchEnabled(true);
                m_table->reloadData();
            }
            break;
        case RedCliff::kEnterFortReply: {
            // A refused entry (2, 3) leaves the panel as it was.
            uint8_t result = r.get<uint8_t>();
            if (result == 2 || result == 3) break;
            m_inFort = true;
            dirty();
            checkJoniButton();
            break;
        }
        case RedCliff::kLeaveFortReply:
            // Only 1 means the player has left. Any other result keeps the panel open and takes
            // the cool-down from the manager again.
            if (r.get<uint8_t>() == 1) popLayer(true);
            else checkLeftTime();
            break;
        case RedCliff::kBattleEndPush: popLayer(false); break;
        default: break;
    }
}
