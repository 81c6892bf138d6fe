/*
 * Shows the fight records of one inspected fighter and runs the attack on that fighter from
 * request to replay. The screen keeps the fighter's role id and looks the fighter up in the shared
 * war data whenever it is needed. A tap on the attack button leads, directly or through a
 * confirmation box, to one request guarded by a flag that the next redraw clears. A won reply is
 * parsed into a fight and pushed as a scene on top of this one, while star updates append records
 * to the list.
 */
#include "Game/Guild/QZ_LayerUnionFightDetail.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_NodeUnionFightDetailUnite.h"
#include "Game/Guild/QZ_UnionFighteRecord.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/SceneTransition.h"

namespace {
// Both numbers reach one handler, which tells them apart. Another number added here needs its own
// branch there, because everything but the attack reply is read as a star update.
constexpr uint16_t kRegistered[] = {UnionWarMsg::kAttackReply, UnionWarMsg::kUpdateStar};
constexpr float kWait = 15;
constexpr uint8_t kUnionWarFight = 11;
constexpr uint8_t kReplayType = 5;
QZ_UnionWarDataManager* war() { return QZ_UnionWarDataManager::getInstance(); }
}  // namespace

QZ_LayerUnionFightDetail* QZ_LayerUnionFightDetail::create(engine::Array* records, const std::string& name) {
    auto* screen = new QZ_LayerUnionFightDetail();
    return engine::autoreleasedIfInit(screen, screen->init(records, name));
}

QZ_LayerUnionFightDetail::QZ_LayerUnionFightDetail() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerUnionFightDetail::onServerMsgRecv), this);
}

QZ_LayerUnionFightDetail::~QZ_LayerUnionFightDetail() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_records);
    engine::safeRelease(m_pScroller);
    engine::safeRelease(m_pNode);
    engine::safeRelease(m_pRoleName);
}

bool QZ_LayerUnionFightDetail::init(engine::Array* records, const std::string& name) {
    if (!QZ_LayerWindow::init()) return false;
    // The caller's array is shared, not copied, so a record appended by readStars appears there
    // too. Null becomes an empty array, which lets the table methods use count() without a check.
    m_records = records ? records : engine::Array::create();
    m_records->retain();
    // Without an inspected fighter the id stays 0.
    if (QZ_UnionFighter* f = war()->getNowCheckFighter()) m_roleId = f->getRoleId();
    QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::setText(m_pRoleName, name);
    // This row is built only to be measured; the size has to be known before the table is filled.
    if (QZ_NodeUnionFightDetailUnite* probe = QZ_NodeUnionFightDetailUnite::create()) m_cellSize = probe->getNodeSize();
    // Needs m_pScroller, so it comes after the layout is read; the first onResetWnd then fills the
    // table.
    m_table = GuildScreenKit::addTable(m_pScroller, this, this);
    onResetWnd();
    return true;
}

bool QZ_LayerUnionFightDetail::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroller", engine::Node*, m_pScroller);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    QZ_BIND_MEMBER("m_pRoleName", engine::LabelTTF*, m_pRoleName);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionFightDetail::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerUnionFightDetail::onCloseClick);
    QZ_BIND_MENU("onBattleClick", QZ_LayerUnionFightDetail::onBattleClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionFightDetail::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

QZ_UnionFighter* QZ_LayerUnionFightDetail::inspected() const {
    // The left side holds the player's own guild and the right side the enemy. A null result is
    // normal, and the callers check for it.
    QZ_FightUnionData* side = war()->getCheckIsOur() ? war()->getUinionLeft() : war()->getUinionRight();
    return side ? side->findFighter(m_roleId) : nullptr;
}

// The attack group only for an enemy fighter while the player has attacks left.
void QZ_LayerUnionFightDetail::onResetWnd() {
    m_attackInFlight = false;
    // Hidden first and shown again only when the conditions hold, so the button group disappears
    // on the redraw after the last attack is spent.
    GuildScreenKit::show(m_pNode, false);
    QZ_UnionFighter* me = war()->getIFighter();
    if (!war()->getCheckIsOur() && me && me->getAttackTimes() > 0) GuildScreenKit::show(m_pNode, true);
    if (!m_table) return;
    m_table->reloadData();
    // The offset is set only when records fill at least the three minimum rows; with fewer, it
    // stays as the reload left it.
    if (m_records->count() >= kLeastRows) m_table->setContentOffset(engine::Point(0, 0));
}

engine::Size QZ_LayerUnionFightDetail::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerUnionFightDetail::numberOfCellsInTableView(TableView*) {
    // No records give 3 rows, 2 give 3, and 5 give 5.
    return m_records->count() > kLeastRows ? m_records->count() : kLeastRows;
}

TableViewCell* QZ_LayerUnionFightDetail::tableCellAtIndex(TableView* table, unsigned idx) {
    QZ_NodeUnionFightDetailUnite* row = QZ_NodeUnionFightDetailUnite::create();
    // Rows past the records get null: with one record, row 0 receives it and rows 1 and 2 stay
    // empty.
    if (row)
        row->setData(idx < m_records->count() ? static_cast<QZ_UnionFighteRecord*>(m_records->objectAtIndex(idx))
                                              : nullptr,
                     static_cast<int>(idx));
    return GuildScreenKit::cellWithRow(table, row, m_cellSize);
}

void QZ_LayerUnionFightDetail::onCloseClick(engine::Ref*) {
    // Clears the shared inspected fighter, which would otherwise outlive this screen in the war
    // data.
    war()->setNowCheckFighter(nullptr);
    popLayer(false);
}

// A fighter without defence left asks first ("50000046"); otherwise one attack until the redraw.
void QZ_LayerUnionFightDetail::onBattleClick(engine::Ref*) {
    QZ_UnionFighter* target = inspected();
    if (!target) return;
    // The flag is not raised on this path, since the player may still decline; confirmAttack
    // raises it.
    if (target->getDefineTimes() == 0) {
        QZ_Message::sharedQZ_Message()->showMessage(
            "", GuildPrompts::text("50000046").c_str(), GuildPrompts::text("10000014").c_str(),
            GuildPrompts::text("10000003").c_str(), this, menu_selector(QZ_LayerUnionFightDetail::confirmAttack), nullptr);
        return;
    }
    if (m_attackInFlight) return;
    m_attackInFlight = true;
    sendAttack();
}

void QZ_LayerUnionFightDetail::confirmAttack(engine::Ref*) {
    // Checked again because the box is answered later, when an attack may already be under way.
    if (m_attackInFlight) return;
    m_attackInFlight = true;
    sendAttack();
}

void QZ_LayerUnionFightDetail::sendAttack() {
    // An attack goes only against the right side, whose server and family ids the request carries
    // together with the role id.
    QZ_FightUnionData* enemy = war()->getUinionRight();
    if (!enemy || !inspected()) return;
    GuildPrompts::wait(kWait);
    war()->cs_family_fight_attack(enemy->getServerId(), enemy->getFamilyId(), m_roleId);
}

void QZ_LayerUnionFightDetail::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    if (number == UnionWarMsg::kAttackReply) readAttack(buffer);
    else readStars(buffer);
}

// 13511: u8 result; for 1: u64 replay id, u8 stars (the result screen's score), then the fight
// record, played as a guild war fight (type 11) with the inspected fighter's name first; the
// player's attacks fall by one, never below 0. Otherwise "50000034" + result.
void QZ_LayerUnionFightDetail::readAttack(SerBuffer* buffer) {
    // Takes down the mask raised by sendAttack before anything else, so it goes whatever the
    // result is.
    GuildPrompts::removeAll();
    ReplyReader r(buffer);
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        // Result 2 shows text 50000036, for example.
        GuildPrompts::toastKey(50000034u + result);
        return;
    }
    // The attack is spent as soon as the server reports success, before the fight is parsed, so a
    // record that cannot be played still counts. The check for more than 0 keeps the 8-bit count
    // from wrapping to 255.
    if (QZ_UnionFighter* me = war()->getIFighter())
        if (me->getAttackTimes() > 0) me->setAttackTimes(static_cast<uint8_t>(me->getAttackTimes() - 1));
    uint64_t replayId = 0;
    uint8_t stars = 0;
    r.u64(replayId);
    r.u8(stars);
    // Marked before the early returns below, so the lower attack count is redrawn even when no
    // replay opens.
    dirty();
    if (r.failed()) return;
    QZ_NetStructFight parser;
    // The parser continues in the same buffer, so the replay id and the stars must have been read
    // first.
    sc_fight* fight = parser.sc_fight_request(&r.buffer());
    if (!fight) return;
    fight->fightType = kUnionWarFight;
    QZ_UnionFighter* target = inspected();
    // The fighter may have left the list since the attack was sent; the name kept in the war data
    // then stands in.
    std::string name = target ? target->getRoleName() : war()->checkFighterName;
    engine::Scene* scene = QZ_SceneGame::scene(fight, name.c_str(), QZ_RoleData::getInstance()->getName(),
                                               replayId, stars, kReplayType);
    if (scene)
        engine::Director::getInstance()->pushScene(scene,
                                                   engine::SceneTransition(engine::TransitionKind::SlideInRight, 0.2f));
}

// 13523: u32 attacker, u32 defender, u8, u16 stars, then a fight record entry that joins the list
// when the defender is the inspected fighter.
void QZ_LayerUnionFightDetail::readStars(SerBuffer* buffer) {
    ReplyReader r(buffer);
    uint32_t attacker = 0, defender = 0;
    r.u32(attacker);
    r.u32(defender);
    // Steps over the u8 and the u16 stars, which this screen does not use, to reach the record.
    r.skip(1 + 2);
    // Updates about other defenders are dropped here with the rest of the message unread.
    if (r.failed() || defender != m_roleId) return;
    QZ_UnionFighteRecord* record = QZ_UnionFighteRecord::create(r);
    // The record is built from the reader, so failure can be tested only afterwards; a truncated
    // one never enters the list.
    if (r.failed()) return;
    m_records->addObject(record);
    if (m_table) m_table->reloadData();
    dirty();
}
